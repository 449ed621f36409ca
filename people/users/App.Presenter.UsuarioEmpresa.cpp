/*
 * Loads a user's company rows. The filter change is posted to the main thread before the back-end
 * read, which runs on the calling thread. A missing result reaches fillDataSetInfo as null.
 */
#include "App.Presenter.UsuarioEmpresa.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TUsuarioEmpresaPresenter)

TUsuarioEmpresaPresenter::TUsuarioEmpresaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TUsuarioEmpresaPresenter"),
                           { { "ID_EMPRESA" }, { "EMPRESA", 150 }, { "ATIVO" } })
{ }

void TUsuarioEmpresaPresenter::loadRows()
{
    runOnMainThread([this] { DataSetInfo().SetFiltered(false); });
    const auto rows = service().findAllEmpresa(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
