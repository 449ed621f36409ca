/*
 * Sends a renegotiation's cancellation to the back end as a JSON message carrying the reason; the
 * service's other calls come from the base.
 */
#include "App.Service.RenegociacaoParcela.h"

#include "Common.Dto.Mensagem.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TRenegociacaoParcelaService)

TRenegociacaoParcelaService::TRenegociacaoParcelaService()
    : TBaseService(QStringLiteral("TRenegociacaoParcelaService"))
{ }

void TRenegociacaoParcelaService::Cancelamento(std::int64_t AId, const QString &AMotivo)
{
    TMensagemDto mensagem;
    mensagem.Id = AId;
    mensagem.Descricao = AMotivo;
    // The request is cleared before the timeout and body are set, so this call starts from an
    // empty request.
    ClearRequest();
    SetTimeOut(CancelamentoTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(mensagem), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + QStringLiteral("/cancelamento"), 204);
}
