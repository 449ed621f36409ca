/*
 * Sends a service order's cancellation or closing to the back end as a JSON POST. Both public
 * calls serialise their DTO and go through postOperacao. postOperacao stores the outcome text in
 * m_desfecho, which Desfecho() later returns to the caller.
 */
#include "App.Service.OrdemServico.h"

#include "App.Lib.Utils.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"
#include "SysUtils.h"

ZUNTA_REGISTER_SERVICE(TOrdemServicoService)

TOrdemServicoService::TOrdemServicoService()
    : TBaseService(QStringLiteral("TOrdemServicoService"))
{ }

bool TOrdemServicoService::CancelarOrdemServico(
    const TCancelamentoOrdemServicoDto &ACancelamentoDto)
{
    return postOperacao(QStringLiteral("/cancelamento"),
                        TDravikJson::ObjectToJson(ACancelamentoDto));
}

bool TOrdemServicoService::FecharOrdemServico(const TFechamentoOrdemServicoDto &AFechamentoDto)
{
    return postOperacao(QStringLiteral("/fechamento"), TDravikJson::ObjectToJson(AFechamentoDto));
}

bool TOrdemServicoService::postOperacao(const QString &AAction, const QString &ABody)
{
    // Cleared first, so a request that ends in EPostOutcomeUnknown leaves no earlier outcome
    // behind.
    m_desfecho.clear();
    try {
        ClearRequest();
        SetTimeOut(OperacaoTimeOut);
        Request().AddBody(ABody, QStringLiteral("application/json"));
        // The action path is appended to the service's resource name, so "/cancelamento" and
        // "/fechamento" share one resource.
        ExecutePostAction(ResourceName() + AAction);
        m_desfecho = QStringLiteral("SUCCESSOperação realizada com sucesso.");
        return true;
    } catch (const EPostOutcomeUnknown &) {
        // Not a refusal: the caller keeps the doubt before it shows it.
        throw;
    } catch (const Exception &failure) {
        // The failure's own message becomes the text the caller shows, and false reports the
        // refusal.
        m_desfecho = failure.Message();
        return false;
    }
}
