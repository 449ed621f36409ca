/*
 * Client calls of the cash movement resource. Each request gets MovimentacaoTimeOut once the base
 * setup has run. The resource answers the payment-line check from the first line of its reply text
 * and returns the totals of a selection as JSON. It also posts balance transfers after renewing
 * the token.
 */
#include "App.Service.MovimentacaoFinanceira.h"

#include "App.Lib.Service.Resultado.h"
#include "App.Lib.Utils.h"
#include "Common.Base.FilterClass.h"
#include "Common.Dto.TransferenciaSaldo.h"
#include "Common.Lib.JSON.h"
#include "RestRequest.h"

#include "FormatSettings.h"
#include "SysUtils.h"

ZUNTA_REGISTER_SERVICE(TMovimentacaoFinanceiraService)

TMovimentacaoFinanceiraService::TMovimentacaoFinanceiraService()
    : TBaseService(QStringLiteral("TMovimentacaoFinanceiraService"))
{ }

void TMovimentacaoFinanceiraService::BeforeRequest()
{
    TBaseService::BeforeRequest();
    // Set after the base setup, so it holds for every call unless a method sets its own.
    SetTimeOut(MovimentacaoTimeOut);
}

bool TMovimentacaoFinanceiraService::getExistsMessageCompl(std::int64_t AId)
{
    ClearRequest();
    ExecuteGet(ResourceName() + QStringLiteral("/movimentacao-forma-baixa/") + QString::number(AId),
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    // An error page must never answer the question with its first line.
    if (StatusCode() != 200 && !ResponseContent().isEmpty())
        raiseReply();
    // An empty body, whatever the status, raises the generic problem text.
    if (ResponseContent().isEmpty())
        throw Exception(TServiceResultado::ProblemaText());
    // Only the first line counts, trimmed: a reply "true\n..." gives true.
    return StrToBool(readReplyText().section(u'\n', 0, 0).trimmed());
}

std::unique_ptr<TTotalizadorMovimentacaoFinanceiraDto>
TMovimentacaoFinanceiraService::getTotalizadores(const QString &ATextSearch,
                                                 const QString &AValueFixFilter,
                                                 const TBaseFilterClass *AFilterClass)
{
    ClearRequest();
    // The totals call runs with its own timeout.
    SetTimeOut(TotalizadoresTimeOut);
    ExecuteGet(ResourceName() + QStringLiteral("/totalizadores"),
               ATextSearch,
               AValueFixFilter,
               false,
               0,
               0,
               GetFilterBody(AFilterClass));
    // Any status other than 200 raises the reply.
    if (StatusCode() != 200)
        raiseReply();
    return TDravikJson::JsonToObject<TTotalizadorMovimentacaoFinanceiraDto>(ResponseJson());
}

void TMovimentacaoFinanceiraService::postTransferenciaSaldo(const TTransferenciaSaldoDto &ADto)
{
    // The token is renewed before the request is cleared and built.
    RenewToken();
    ClearRequest();
    Request().AddBody(TDravikJson::ObjectToJson(ADto), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + QStringLiteral("/transferencia-saldo"));
    // The back end's own words; a transfer accepted without any (nothing, a page) is told as done,
    // never as an empty error or as the page's markup.
    TServiceResultado::ShowAceito(*this);
}
