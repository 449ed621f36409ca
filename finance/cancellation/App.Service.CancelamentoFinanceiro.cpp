/*
 * Registers the cancellation service. Its batch post clears the earlier request and sets the long
 * EmLoteTimeOut. It then attaches the body serialized as JSON and posts it to the resource name
 * followed by "/complex".
 */
#include "App.Service.CancelamentoFinanceiro.h"

#include "Common.ComplexPost.CancelamentoFinanceiro.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TCancelamentoFinanceiroService)

TCancelamentoFinanceiroService::TCancelamentoFinanceiroService()
    : TBaseService(QStringLiteral("TCancelamentoFinanceiroService"))
{ }

void TCancelamentoFinanceiroService::postCancelamentoFinanceiroEmLote(
    const TCancelamentoFinanceiroComplexPost &AComplexPost)
{
    ClearRequest();
    SetTimeOut(EmLoteTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(AComplexPost), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + QStringLiteral("/complex"));
}
