/*
 * Sends the three payment-API actions to the back end under the service's resource path. Each call
 * clears the request, sets the 300000 ms timeout and posts or gets, with the id and any flags
 * carried in the path and never in a body. TServiceResultado then shows the outcome. A
 * configuration read returns the parsed DTO only when the status is 200.
 */
#include "App.Service.IntegracaoApiFinanceira.h"

#include "App.Lib.Service.Resultado.h"
#include "Common.Lib.JSON.h"

ZUNTA_REGISTER_SERVICE(TIntegracaoApiFinanceiraService)

namespace {

// Turns a flag into a path segment: true gives "-1" and false gives "0". For example,
// PostNotificacao(7, true, false) posts to …/notificacao/7/-1/0.
QString flagIntegracaoApi(bool AValue)
{
    return AValue ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

TIntegracaoApiFinanceiraService::TIntegracaoApiFinanceiraService()
    : TBaseService(QStringLiteral("TIntegracaoApiFinanceiraService"))
{ }

std::unique_ptr<TConfiguracaoPagamentoEletronico>
TIntegracaoApiFinanceiraService::GetRecuperarConfiguracao(std::int64_t AId)
{
    // The request is cleared before each call so that it carries nothing left over from an earlier
    // call on this service.
    ClearRequest();
    SetTimeOut(ApiTimeOut);
    ExecuteGet(ResourceName() + QStringLiteral("/configuracao/") + QString::number(AId),
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    // Any status other than 200 shows the problem and yields null, so callers must check the
    // result before they use it.
    if (StatusCode() != 200) {
        TServiceResultado::ShowResultado(*this, false);
        return nullptr;
    }
    return TDravikJson::JsonToObject<TConfiguracaoPagamentoEletronico>(ResponseJson());
}

void TIntegracaoApiFinanceiraService::PostConfiguracao(std::int64_t AId, bool AAtivar)
{
    ClearRequest();
    SetTimeOut(ApiTimeOut);
    ExecutePost(ResourceName() + QStringLiteral("/configuracao/") + QString::number(AId) + u'/'
                + flagIntegracaoApi(AAtivar));
    TServiceResultado::ShowResultado(*this, false);
}

QString TIntegracaoApiFinanceiraService::PostNotificacao(std::int64_t AId,
                                                         bool AHabilitar,
                                                         bool ASomenteAtivos)
{
    ClearRequest();
    SetTimeOut(ApiTimeOut);
    ExecutePost(ResourceName() + QStringLiteral("/notificacao/") + QString::number(AId) + u'/'
                + flagIntegracaoApi(AHabilitar) + u'/' + flagIntegracaoApi(ASomenteAtivos));
    TServiceResultado::ShowResultado(*this, false);
    // The reply's text is returned even when the status was not 200, after the outcome has already
    // been shown.
    return ResponseContent();
}
