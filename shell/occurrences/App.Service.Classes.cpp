/*
 * Registers the class-name service; every request is handled by the base.
 */
#include "App.Service.Classes.h"

ZUNTA_REGISTER_SERVICE(TClassesService)

TClassesService::TClassesService()
    : TBaseService(QStringLiteral("TClassesService"))
{ }
