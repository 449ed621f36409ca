/*
 * Gives the vehicle service its name; everything else comes from TBaseService.
 */
#include "App.Service.Veiculo.h"

ZUNTA_REGISTER_SERVICE(TVeiculoService)

TVeiculoService::TVeiculoService()
    : TBaseService(QStringLiteral("TVeiculoService"))
{ }
