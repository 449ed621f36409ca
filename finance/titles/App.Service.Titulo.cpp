/*
 * Registers the title service and its two boleto requests for one instalment: a POST asking the
 * back end to issue it, and a GET whose reply text is the link. Each clears the request and sets
 * the 30000 ms timeout before sending, so an earlier call's parameters and timeout don't carry
 * over.
 */
#include "App.Service.Titulo.h"

#include "App.Lib.Utils.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TTituloService)

TTituloService::TTituloService()
    : TBaseService(QStringLiteral("TTituloService"))
{ }

void TTituloService::GerarBoleto(std::int64_t AIdParcelaTitulo)
{
    ClearRequest();
    SetTimeOut(BoletoTimeOut);
    ExecutePostAction(ResourceName() + QStringLiteral("/gerar-boleto/")
                      + QString::number(AIdParcelaTitulo));
    TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
}

QString TTituloService::GetLinkBoleto(std::int64_t AIdParcelaTitulo)
{
    ClearRequest();
    SetTimeOut(BoletoTimeOut);
    ExecuteGet(ResourceName() + QStringLiteral("/link-boleto/") + QString::number(AIdParcelaTitulo),
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    return StatusCode() == 200 ? ResponseContent() : QString();
}
