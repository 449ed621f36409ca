/*
 * Service for plots; it adds nothing to the base service.
 */
#include "App.Service.CemiterioLocal.h"

ZUNTA_REGISTER_SERVICE(TCemiterioLocalService)

TCemiterioLocalService::TCemiterioLocalService()
    : TBaseService(QStringLiteral("TCemiterioLocalService"))
{ }
