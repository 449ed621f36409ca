/*
 * Registers the cemetery-street service; its base is named after the class.
 */
#include "App.Service.CemiterioRua.h"

ZUNTA_REGISTER_SERVICE(TCemiterioRuaService)

TCemiterioRuaService::TCemiterioRuaService()
    : TBaseService(QStringLiteral("TCemiterioRuaService"))
{ }
