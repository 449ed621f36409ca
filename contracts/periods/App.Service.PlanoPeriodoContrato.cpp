/*
 * Each request first clears what the previous call left in the request, then builds its path from
 * ResourceName() and an id. The list read sends GET with no filter object and takes a list only
 * when the reply holds one. The three signature calls set AssinaturaTimeOut. Post and delete
 * report success only as status 200 and show nothing. ShowReplyAssinatura reads the status of the
 * last request made on this service, so it must follow them with no other request in between.
 */
#include "App.Service.PlanoPeriodoContrato.h"

#include "App.Lib.Service.Resultado.h"
#include "App.Lib.Utils.h"
#include "Common.Dto.PlanoPeriodoContrato.h"
#include "Common.Entity.PlanoPeriodoContrato.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.PictureText.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TPlanoPeriodoContratoService)

TPlanoPeriodoContratoService::TPlanoPeriodoContratoService()
    : TBaseService(QStringLiteral("TPlanoPeriodoContratoService"))
{ }

std::optional<TObjectList<TPlanoPeriodoContratoDto>>
TPlanoPeriodoContratoService::fillPlanoPeriodoContrato(std::int64_t AIdContrato)
{
    ClearRequest();
    // No filter object is sent: the contract id travels only in the path, so id 42 asks for
    // <resource>/contrato/42.
    ExecuteGetWithFilter(
        ResourceName() + QStringLiteral("/contrato/") + QString::number(AIdContrato), nullptr);
    return readReplyListIfAny<TPlanoPeriodoContratoDto>();
}

QString TPlanoPeriodoContratoService::GetBase64Assinatura(std::int64_t AIdPlanoPeriodoContrato)
{
    ClearRequest();
    SetTimeOut(AssinaturaTimeOut);
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/assinatura/")
                             + QString::number(AIdPlanoPeriodoContrato),
                         nullptr);
    // Only 200 counts as success, so a 204 or 304 also raises; an empty return therefore means a
    // 200 reply with no text.
    if (StatusCode() != 200)
        raiseReply();
    return readReplyText();
}

bool TPlanoPeriodoContratoService::PostAssinatura(std::int64_t AIdPlanoPeriodoContrato,
                                                  const QString &APictureText)
{
    ClearRequest();
    SetTimeOut(AssinaturaTimeOut);
    // A fresh entity, so nothing from an earlier plan goes into this body.
    TPlanoPeriodoContratoEntity assinatura;
    assinatura.Id = AIdPlanoPeriodoContrato;
    assinatura.Assinatura = TPictureText::Encode(APictureText);
    Request().AddBody(TDravikJson::ObjectToJson(assinatura), QStringLiteral("application/json"));
    ExecutePost(ResourceName() + QStringLiteral("/assinatura"));
    // Unlike GetBase64Assinatura this never raises; the reply stays in the service for
    // ShowReplyAssinatura.
    return StatusCode() == 200;
}

bool TPlanoPeriodoContratoService::DeleteAssinatura(std::int64_t AIdPlanoPeriodoContrato)
{
    ClearRequest();
    SetTimeOut(AssinaturaTimeOut);
    ExecuteDelete(ResourceName() + QStringLiteral("/assinatura/")
                  + QString::number(AIdPlanoPeriodoContrato));
    return StatusCode() == 200;
}

// Reads the status of the service's last request, so a request made after the post or delete would
// change what is told here.
void TPlanoPeriodoContratoService::ShowReplyAssinatura() const
{
    // A refusal in the base service's words: its message, never the JSON it came in; an accepted
    // signature without words (nothing, a page) is told as done.
    if (StatusCode() == 200)
        TServiceResultado::ShowAceito(*this);
    else
        TAppUtils::MessageSystem(replyMessage());
}
