/*
 * Registers the commission-table service, which adds no calls of its own.
 */
#include "App.Service.Comissao.h"

ZUNTA_REGISTER_SERVICE(TComissaoService)

TComissaoService::TComissaoService()
    : TBaseService(QStringLiteral("TComissaoService"))
{ }
