/*
 * Removes items on the back end off the main thread and reloads the list on success. Any failure
 * is turned into a WARNING exception that carries the reason.
 */
#include "App.Base.Presenter.Cadastro.h"

#include "SysUtils.h"

#include <exception>

bool TBaseCadastroPresenter::deleteItems(const TListInt64 &AListRemove)
{
    // The base removal runs first, before the request.
    TBasePresenter::deleteItems(AListRemove);
    try {
        // With no entity, an empty class name is sent.
        const QString className = Entity() ? Entity()->ClassInfo().Name() : QString();
        bool removed = false;
        runOffMainThread([&] { removed = Service()->deleteItems(AListRemove, className); });
        // The reload runs only when the back end reports a removal and a reload callback is set.
        if (removed && ProcReloadDados)
            ProcReloadDados();
        return removed;
    } catch (const Exception &failure) {
        throw Exception(Format(QStringLiteral("WARNING:Não foi possível remover os itens.\r\n%s."),
                               { failure.Message() }));
    } catch (const std::exception &failure) {
        throw Exception(Format(QStringLiteral("WARNING:Não foi possível remover os itens.\r\n%s."),
                               { QString::fromUtf8(failure.what()) }));
    }
}
