/*
 * Sends the two webhook-log actions to the back end. BeforeRequest overrides the base step so that
 * every request of this service, including the inherited list calls, carries the ten-hour timeout.
 */
#include "App.Service.StatusLogWebhook.h"

#include "App.Lib.Service.Resultado.h"
#include "Common.Entity.StatusLogWebhook.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TStatusLogWebhookService)

TStatusLogWebhookService::TStatusLogWebhookService()
    : TBaseService(QStringLiteral("TStatusLogWebhookService"))
{ }

void TStatusLogWebhookService::BeforeRequest()
{
    TBaseService::BeforeRequest();
    // The timeout is set after the base preparation, so it replaces any value that step may have
    // set.
    SetTimeOut(LogTimeOut);
}

void TStatusLogWebhookService::cancelamentoReprocessamento(std::int64_t AId,
                                                           const QString &AJustificativa)
{
    // Only Id and Mensagem are filled. The user's reason travels in Mensagem.
    TStatusLogWebhookEntity body;
    body.Id = AId;
    body.Mensagem = AJustificativa;
    ClearRequest();
    Request().AddBody(TDravikJson::ObjectToJson(body), QStringLiteral("application/json"));
    ExecutePost(ResourceName() + QStringLiteral("/cancelamento"));
    TServiceResultado::RaiseUnless200(*this);
}

bool TStatusLogWebhookService::reprocessarParcelas()
{
    ClearRequest();
    ExecutePost(ResourceName() + QStringLiteral("/reprocessa-webhook"));
    return TServiceResultado::ShowResultado(*this, true);
}
