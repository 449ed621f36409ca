/*
 * Lists the profiles a user holds per company through the base's parent lookup.
 */
#include "App.Service.UsuarioEmpresaPerfilPermissao.h"

TUsuarioEmpresaPerfilPermissaoService::TUsuarioEmpresaPerfilPermissaoService()
    : TBaseService(QStringLiteral("TUsuarioEmpresaPerfilPermissaoService"))
{ }

std::optional<TObjectList<TUsuarioEmpresaPerfilPermissaoDto>>
TUsuarioEmpresaPerfilPermissaoService::findAllUsuarioEmpresaPerfilPermissao(std::int64_t AIdUsuario)
{
    // An id of 0 or below returns an engaged but empty optional, which is distinct from the
    // missing list of a 304.
    if (AIdUsuario <= 0)
        return TObjectList<TUsuarioEmpresaPerfilPermissaoDto>();
    return findListByParent<TUsuarioEmpresaPerfilPermissaoDto>(QStringLiteral("usuario"),
                                                               AIdUsuario);
}
