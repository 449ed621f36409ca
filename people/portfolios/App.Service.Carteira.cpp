/*
 * Sends title moves to the portfolio resource as a JSON POST.
 */
#include "App.Service.Carteira.h"

#include "Common.ComplexPost.AlteracaoTituloCarteira.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TCarteiraService)

TCarteiraService::TCarteiraService()
    : TBaseService(QStringLiteral("TCarteiraService"))
{ }

void TCarteiraService::postAlteracaoTitulo(const TAlteracaoTituloCarteiraComplexPost &AComplexPost)
{
    // Clears the shared request so that nothing from an earlier call is sent along.
    ClearRequest();
    SetTimeOut(45000);
    Request().AddBody(TDravikJson::ObjectToJson(AComplexPost), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + QStringLiteral("/alteracao-titulo"));
}
