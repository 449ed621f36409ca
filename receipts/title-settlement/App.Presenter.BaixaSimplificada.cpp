/*
 * Backs the quick settlement window: it reads a title's first instalment away from the main thread
 * and runs the required-field check on the bound controls.
 */
#include "App.Presenter.BaixaSimplificada.h"

#include "App.Lib.ManagerControls.h"
#include "App.Service.ParcelaTitulo.h"
#include "Common.Dto.ParcelaTitulo.h"

ZUNTA_REGISTER_PRESENTER(TBaixaSimplificadaPresenter)

TBaixaSimplificadaPresenter::TBaixaSimplificadaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TBaixaSimplificadaPresenter"))
{ }

std::int64_t TBaixaSimplificadaPresenter::findParcelaByTitulo(std::int64_t AIdTitulo)
{
    // Off the main thread: the screen paints while the title's instalments are read.
    std::int64_t id = 0;
    runOffMainThread([&id, AIdTitulo] {
        TParcelaTituloService service;
        const auto parcelas = service.fillParcelaTitulo(AIdTitulo);
        // A null or empty list gives 0, which the window's save then refuses.
        id = parcelas && !parcelas->empty() ? parcelas->front()->Id : 0;
    });
    return id;
}

bool TBaixaSimplificadaPresenter::IsValidate()
{
    return ManagerControls().ValidControls();
}
