/*
 * The simulator service's one request: a GET carrying the caller's filter, whose reply becomes a
 * new price object only when the status is 200.
 */
#include "App.Service.SimuladorCalculo.h"

#include "Common.Dto.SimuladorCalculo.h"
#include "Common.FilterClass.SimuladorCalculo.h"

ZUNTA_REGISTER_SERVICE(TSimuladorCalculoService)

TSimuladorCalculoService::TSimuladorCalculoService()
    : TBaseService(QStringLiteral("TSimuladorCalculoService"))
{ }

std::unique_ptr<TSimuladorCalculoDto>
TSimuladorCalculoService::GetValoresContrato(const TSimuladorCalculoFilterClass &AFilterClass)
{
    ClearRequest();
    ExecuteGetWithFilter(ResourceName(), &AFilterClass);
    // Only an exact 200 is read: 201 or 204 also raise.
    if (StatusCode() != 200)
        raiseReply();
    return readReplyObject<TSimuladorCalculoDto>();
}
