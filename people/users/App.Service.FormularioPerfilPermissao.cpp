/*
 * Fetches one profile's permission rows, one per window of the system, in a single page.
 */
#include "App.Service.FormularioPerfilPermissao.h"

#include "Common.Dto.FormularioPerfilPermissao.h"

ZUNTA_REGISTER_SERVICE(TFormularioPerfilPermissaoService)

TFormularioPerfilPermissaoService::TFormularioPerfilPermissaoService()
    : TBaseService(QStringLiteral("TFormularioPerfilPermissaoService"))
{ }

std::optional<TObjectList<TFormularioPerfilPermissaoDto>>
TFormularioPerfilPermissaoService::findAllFormulario(std::int64_t AIdPerfilPermissao)
{
    ClearRequest();
    // Asking for page 1 with LimitFormularios rows per page brings the whole list in one reply.
    ExecuteGet(ResourceName() + QStringLiteral("/perfil-permissao/")
                   + QString::number(AIdPerfilPermissao),
               QString(),
               QString(),
               true,
               1,
               LimitFormularios,
               QString());
    return readReplyChildList<TFormularioPerfilPermissaoDto>();
}
