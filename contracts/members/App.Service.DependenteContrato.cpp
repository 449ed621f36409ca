/*
 * Sends member requests to the /dependente-contrato resource through the base service's shared
 * request state. Each public call first clears the request, then sets the time-out, parameters or
 * body it needs, runs one GET or POST and reads the reply. The three member-list reads share
 * readDependentes, which adds the page, the limit and the search text.
 */
#include "App.Service.DependenteContrato.h"

#include "App.Lib.Service.Resultado.h"
#include "Common.ComplexPost.DependenteContrato.ValidadeCartao.h"
#include "Common.Dto.DependenteContrato.ValidadeCartao.h"
#include "Common.Dto.DependenteContrato.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TDependenteContratoService)

TDependenteContratoService::TDependenteContratoService()
    : TBaseService(QStringLiteral("TDependenteContratoService"))
{ }

std::optional<TObjectList<TDependenteContratoDto>>
TDependenteContratoService::readDependentes(const QString &APath, const QString &ASearch)
{
    // Page 1 with DependenteLimit rows: a contract with more members than that is cut to its first
    // 200.
    ExecuteGet(ResourceName() + APath, ASearch, QString(), true, 1, DependenteLimit, QString());
    return readReplyListIfAny<TDependenteContratoDto>();
}

std::optional<TObjectList<TDependenteContratoDto>> TDependenteContratoService::fillDependenteAtivo(
    std::int64_t AIdContrato, bool AIsFilterFaixaEtaria, const QString &ASearch)
{
    // Clearing comes first so that no parameter from an earlier call is sent. readDependentes does
    // not clear, so the age-range flag set here survives into the GET.
    ClearRequest();
    Request().AddParameter(QStringLiteral("is-filter-faixa-etaria"),
                           AIsFilterFaixaEtaria ? QStringLiteral("-1") : QStringLiteral("0"));
    return readDependentes(QStringLiteral("/ativo/") + QString::number(AIdContrato), ASearch);
}

std::optional<TObjectList<TDependenteContratoDto>>
TDependenteContratoService::fillDependenteContrato(std::int64_t AIdContrato)
{
    ClearRequest();
    return readDependentes(QStringLiteral("/contrato/") + QString::number(AIdContrato), QString());
}

std::optional<TObjectList<TDependenteContratoDto>>
TDependenteContratoService::fillDependenteContratoByPlano(std::int64_t AIdContrato,
                                                          std::int64_t AIdPlano)
{
    ClearRequest();
    return readDependentes(QStringLiteral("/contrato/") + QString::number(AIdContrato)
                               + QStringLiteral("/plano/") + QString::number(AIdPlano),
                           QString());
}

std::unique_ptr<TFechamentoOrdemServicoDto>
TDependenteContratoService::findDependenteIsTitular(std::int64_t AIdPessoa)
{
    ClearRequest();
    SetTimeOut(ConsultaTimeOut);
    ExecuteGetWithFilter(
        ResourceName() + QStringLiteral("/is-titular/") + QString::number(AIdPessoa), nullptr);
    // Any status other than 200 raises before the body is read, so a refused check never returns a
    // record.
    if (StatusCode() != 200)
        raiseReply();
    return readReplyObject<TFechamentoOrdemServicoDto>();
}

std::optional<TObjectList<TValidadeCartaoDependenteContratoDto>>
TDependenteContratoService::findValidadeCartao(const TListInt64 &AIdsDependenteContrato)
{
    // An empty id list returns before ClearRequest, so nothing is sent and the request state of
    // the previous call is left as it was.
    if (AIdsDependenteContrato.empty())
        return std::nullopt;
    ClearRequest();
    SetTimeOut(ConsultaTimeOut);
    // The ids travel as the JSON built by ListInt64ToJson, passed as the last argument of the GET.
    ExecuteGet(ResourceName() + QStringLiteral("/validade-cartao"),
               QString(),
               QString(),
               true,
               1,
               100,
               TDravikJson::ListInt64ToJson(AIdsDependenteContrato));
    return readReplyListIfAny<TValidadeCartaoDependenteContratoDto>();
}

void TDependenteContratoService::postValidadeCartao(
    const TValidadeCartaoDependenteContratoComplexPost &AValidade)
{
    ClearRequest();
    SetTimeOut(ValidadeCartaoTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(AValidade), QStringLiteral("application/json"));
    ExecutePost(ResourceName() + QStringLiteral("/validade-cartao"));
    // Raises unless the status is 200; a successful post returns nothing.
    TServiceResultado::RaiseUnless200(*this);
}

bool TDependenteContratoService::AtualizarNumerosSorteioFaltantes()
{
    ClearRequest();
    SetTimeOut(ConsultaTimeOut);
    ExecutePost(ResourceName() + QStringLiteral("/numero-sorteio"));
    return TServiceResultado::ShowResultado(*this, false);
}
