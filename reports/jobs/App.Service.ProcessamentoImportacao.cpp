/*
 * Posts the import processing request as JSON with a long timeout; status 200 returns at once, and
 * any other status becomes an exception.
 */
#include "App.Service.ProcessamentoImportacao.h"

#include "Common.Dto.ProcessamentoImportacao.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TProcessamentoImportacaoService)

TProcessamentoImportacaoService::TProcessamentoImportacaoService()
    : TBaseService(QStringLiteral("TProcessamentoImportacaoService"))
{ }

void TProcessamentoImportacaoService::executarProcessamento(
    const TProcessamentoImportacaoDto &AProcessamento)
{
    ClearRequest();
    SetTimeOut(ProcessamentoTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(AProcessamento),
                      QStringLiteral("application/json"));
    ExecutePost(ResourceName());
    if (StatusCode() == 200)
        return;
    // An empty reply has no text to raise, so a fixed error message is thrown instead.
    if (ResponseContent().isEmpty())
        throw Exception(QStringLiteral("ERROR:Houve um problema e não foi possível retornar a "
                                       "requisição solicitada."));
    raiseReply();
}
