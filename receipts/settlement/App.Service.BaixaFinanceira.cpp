/*
 * Serializes a settlement body to JSON and posts it to the service's resource, with the long
 * settlement timeout and the is-zunta-app parameter.
 */
#include "App.Service.BaixaFinanceira.h"

#include "Common.ComplexPost.BaixaFinanceira.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TBaixaFinanceiraService)

TBaixaFinanceiraService::TBaixaFinanceiraService()
    : TBaseService(QStringLiteral("TBaixaFinanceiraService"))
{ }

void TBaixaFinanceiraService::baixaFinanceira(const TBaixaFinanceiraComplexPost &ABaixaFinanceira)
{
    ClearRequest();
    SetTimeOut(BaixaTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(ABaixaFinanceira),
                      QStringLiteral("application/json"));
    Request().AddParameter(QStringLiteral("is-zunta-app"), QStringLiteral("-1"));
    // Sent only after the timeout, body and parameter are all set on the cleared request.
    ExecutePostAction(ResourceName());
}
