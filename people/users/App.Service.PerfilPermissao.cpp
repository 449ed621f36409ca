/*
 * Registers the profile service, which adds nothing to the base calls.
 */
#include "App.Service.PerfilPermissao.h"

ZUNTA_REGISTER_SERVICE(TPerfilPermissaoService)

TPerfilPermissaoService::TPerfilPermissaoService()
    : TBaseService(QStringLiteral("TPerfilPermissaoService"))
{ }
