/*
 * Registers the commission-model service, which adds no calls of its own.
 */
#include "App.Service.ModeloComissao.h"

ZUNTA_REGISTER_SERVICE(TModeloComissaoService)

TModeloComissaoService::TModeloComissaoService()
    : TBaseService(QStringLiteral("TModeloComissaoService"))
{ }
