/*
 * Posts a charge generation body as JSON and reads the back end's answer. postGeracao is shared by
 * both posts: it takes a new token, clears the reused request, sets the time-out, adds the body
 * and posts. The constructor turns on TCP keep-alive once for every request of this service.
 */
#include "App.Service.GeradorCobranca.h"

#include "Common.ComplexPost.GeradorCobranca.h"
#include "Common.Dto.Mensagem.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TGeradorCobrancaService)

TGeradorCobrancaService::TGeradorCobrancaService()
    : TBaseService(QStringLiteral("TGeradorCobrancaService"))
{
    Request().SetTcpKeepAlive(true);
}

void TGeradorCobrancaService::postGeracao(const QString &AResource,
                                          int ATimeOut,
                                          const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    RenewToken();
    // The request object is reused from call to call, so it is cleared before this body is added.
    ClearRequest();
    SetTimeOut(ATimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(AGeradorCobranca),
                      QStringLiteral("application/json"));
    ExecutePostAction(AResource);
}

QString TGeradorCobrancaService::gerarCobranca(const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    postGeracao(ResourceName(), GerarCobrancaTimeOut, AGeradorCobranca);
    // "ok", "Ok" and "OK" all mean that nothing was left out.
    if (ResponseContent().toUpper() == QStringLiteral("OK"))
        return QString();
    const TJsonValue &reply = ResponseJson();
    // An array, a bare value or an empty reply carries no message and counts as everything
    // generated.
    if (!reply.IsObject())
        return QString();
    return TDravikJson::JsonToObject<TMensagemDto>(reply)->CorpoMensagem;
}

void TGeradorCobrancaService::gerarCobrancaSimplificada(
    const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    postGeracao(ResourceName() + QStringLiteral("/simplificada"),
                GerarCobrancaSimplificadaTimeOut,
                AGeradorCobranca);
}

void TGeradorCobrancaService::gerarCobrancasPrevisaoCalculoCarteira(std::int64_t AIdContrato)
{
    TGeradorCobrancaComplexPost body;
    body.Contratos->push_back(AIdContrato);
    body.PrevisaoCalculoFinanceiroCarteira = true;
    // What was not generated is discarded here; only a failure reaches the caller.
    gerarCobranca(body);
}
