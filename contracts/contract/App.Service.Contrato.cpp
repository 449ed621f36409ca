/*
 * Sends the contract's named actions and reads to the back end. Every POST goes through postAction
 * and every GET through getAction, and both clear the request first. The actions then pass the
 * reply to TServiceResultado, which either raises unless the status is 200 or shows the outcome
 * and returns whether it was 200. The reads check the status themselves before parsing the reply.
 * BeforeRequest gives every other call the long contract time-out.
 */
#include "App.Service.Contrato.h"

#include "App.Lib.Service.Resultado.h"
#include "Common.Dto.AlterarDataUltimaCobrancaImportacaoContrato.h"
#include "Common.Dto.AlterarMotivoEncerramentoContrato.h"
#include "Common.Dto.AtualizacaoTitularContrato.h"
#include "Common.Dto.Contrato.h"
#include "Common.Dto.InformacoesObitoContrato.h"
#include "Common.Dto.Servico.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TContratoService)

TContratoService::TContratoService()
    : TBaseService(QStringLiteral("TContratoService"))
{ }

void TContratoService::BeforeRequest()
{
    TBaseService::BeforeRequest();
    // This runs after the base's own preparation, so ContratoTimeOut (600000 ms) is the value left
    // in place for the generic calls.
    SetTimeOut(ContratoTimeOut);
}

void TContratoService::postAction(const QString &AAction, int ATimeOut, const QString &ABody)
{
    ClearRequest();
    // Each action sets its own time-out on the freshly cleared request, for example 30000 ms for
    // OperacaoTimeOut or 3000000 ms for AtualizarTitularTimeOut.
    SetTimeOut(ATimeOut);
    // An empty body is not attached, so the POST goes out without one.
    if (!ABody.isEmpty())
        Request().AddBody(ABody, QStringLiteral("application/json"));
    ExecutePost(ResourceName() + AAction);
}

void TContratoService::getAction(const QString &AAction, std::int64_t AId)
{
    ClearRequest();
    // The id is appended as decimal text, so contract 42 asks for ResourceName() followed by
    // "/servicos/42".
    ExecuteGetWithFilter(ResourceName() + AAction + QString::number(AId), nullptr);
}

void TContratoService::AlterarDataUltimaCobrancaImportacao(
    const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto)
{
    postAction(QStringLiteral("/alterar-data-ultima-cobranca-importacao"),
               OperacaoTimeOut,
               TDravikJson::ObjectToJson(ADto));
    // Unlike the other actions, a status other than 200 raises here instead of being shown.
    TServiceResultado::RaiseUnless200(*this);
}

bool TContratoService::AlterarMotivoEncerramento(const TAlterarMotivoEncerramentoContratoDto &ADto)
{
    postAction(QStringLiteral("/alterar-motivo-encerramento"),
               OperacaoTimeOut,
               TDravikJson::ObjectToJson(ADto));
    return TServiceResultado::ShowResultado(*this, true);
}

bool TContratoService::AtualizarOrdemContratos(const TObjectList<TContratoDto> &AList)
{
    postAction(QStringLiteral("/atualizar-ordem-cobranca"),
               OperacaoTimeOut,
               TDravikJson::ListToJson(AList));
    return TServiceResultado::ShowResultado(*this, true);
}

bool TContratoService::AtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao)
{
    postAction(QStringLiteral("/atualizar-titular"),
               AtualizarTitularTimeOut,
               TDravikJson::ObjectToJson(AAtualizacao));
    return TServiceResultado::ShowResultado(*this, true);
}

std::int64_t TContratoService::findIdPlanoPeriodoContratoVigenteByContrato(std::int64_t AIdContrato)
{
    getAction(QStringLiteral("/plano_periodo_contrato/"), AIdContrato);
    // Error statuses raise before anything is parsed, and a 304 means there is no current plan.
    if (StatusCode() >= 400)
        raiseReply();
    if (StatusCode() == 304)
        return 0;
    bool ok = false;
    // A reply that fails to parse gives 0: "123" gives 123, while "" or "abc" gives 0.
    const std::int64_t id = readReplyText().toLongLong(&ok);
    return ok ? id : 0;
}

std::optional<TObjectList<TInformacoesObitoContratoDto>>
TContratoService::findInformacoesObito(std::int64_t AIdContrato)
{
    getAction(QStringLiteral("/informacoes-obito/"), AIdContrato);
    // A read that failed is no "no deceased member": only the back end's 404 is none.
    if (StatusCode() >= 400 && StatusCode() != 404)
        raiseReply();
    // Only a 200 reaches the parse; a 404 or a 304 returns no list.
    if (StatusCode() != 200)
        return std::nullopt;
    return readReplyListIfAny<TInformacoesObitoContratoDto>();
}

std::optional<TObjectList<TServicoDto>>
TContratoService::findServicosByNumeroContrato(int ANumeroContrato)
{
    getAction(QStringLiteral("/servicos/"), ANumeroContrato);
    // This read checks no status itself; the reply's status is left to readReplyListIfAny.
    return readReplyListIfAny<TServicoDto>();
}
