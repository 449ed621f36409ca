#include "App.Service.ParcelaBaixaSimplificada.h"

ZUNTA_REGISTER_SERVICE(TParcelaBaixaSimplificadaService)

TParcelaBaixaSimplificadaService::TParcelaBaixaSimplificadaService()
    : TBaseService(QStringLiteral("TParcelaBaixaSimplificadaService"))
{ }
