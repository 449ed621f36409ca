/*
 * Sets the persons service's time-out before each request, and asks the back end for a contract
 * member's current holder, unpacking the reply into a holder record.
 */
#include "App.Service.Pessoa.h"

#include "Common.Entity.Pessoa.h"
#include "Common.Lib.JSON.h"

#include "SysUtils.h"

ZUNTA_REGISTER_SERVICE(TPessoaService)

TPessoaService::TPessoaService()
    : TBaseService(QStringLiteral("TPessoaService"))
{ }

void TPessoaService::BeforeRequest()
{
    // The base step runs first, so the time-out set here is the one left in place.
    TBaseService::BeforeRequest();
    SetTimeOut(PessoaTimeOut);
}

std::optional<TTitularAtual>
TPessoaService::findTitularAtualByDependente(std::int64_t AIdDependenteContrato)
{
    ClearRequest();
    SetTimeOut(TitularAtualTimeOut);
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/titular-atual/")
                             + QString::number(AIdDependenteContrato),
                         nullptr);
    // A read that failed is no "nobody replaced the deceased": the cancellation that asks would
    // go without the holder's former kinship. Only a missing record (404) answers nothing.
    if (StatusCode() >= 400 && StatusCode() != 404)
        raiseReply();
    // Here the status is below 400 or is 404, so 404, 204 or 304 all give nothing.
    if (StatusCode() != 200)
        return std::nullopt;
    const TJsonValue &reply = ResponseJson();
    const QStringList flags = reply.Names();
    // The one member's name is the flag and its value is the record. For example, {"true": {...}}
    // sets AtualizarParentesco to true.
    if (flags.size() != 1
        || (flags.first() != QLatin1String("true") && flags.first() != QLatin1String("false")))
        throw Exception(TDravikJson::StructureErrorText());
    TTitularAtual titular;
    titular.AtualizarParentesco = flags.first() == QLatin1String("true");
    titular.Pessoa
        = TDravikJson::JsonToObject<TPessoaEntity>(reply.Value(flags.first().toStdString()));
    return titular;
}
