/*
 * Loads the profile links a user holds in every company. Only the filter change is posted to the
 * main thread, and the table is not emptied here first. The back-end read runs on the calling
 * thread, and a missing result reaches fillDataSetInfo as null.
 */
#include "App.Presenter.UsuarioEmpresaPerfilPermissao.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TUsuarioEmpresaPerfilPermissaoPresenter)

TUsuarioEmpresaPerfilPermissaoPresenter::TUsuarioEmpresaPerfilPermissaoPresenter()
    : TPresenterOf(QStringLiteral("TUsuarioEmpresaPerfilPermissaoPresenter"),
                   { { "ID_EMPRESA" },
                     { "EMPRESA", 50 },
                     { "ID_PERFIL_PERMISSAO" },
                     { "PERFIL_PERMISSAO", 50 } })
{ }

void TUsuarioEmpresaPerfilPermissaoPresenter::loadRows()
{
    runOnMainThread([this] { DataSetInfo().SetFiltered(false); });
    const auto rows = service().findAllUsuarioEmpresaPerfilPermissao(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
