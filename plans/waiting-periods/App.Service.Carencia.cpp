#include "App.Service.Carencia.h"

#include "Common.Dto.TextoCarencia.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TCarenciaService)

TCarenciaService::TCarenciaService()
    : TBaseService(QStringLiteral("TCarenciaService"))
{ }

std::unique_ptr<TTextoCarenciaDto> TCarenciaService::GetTextoCarencia(std::int64_t AIdPessoa,
                                                                      std::int64_t AIdContrato)
{
    ClearRequest();
    SetTimeOut(TextoCarenciaTimeOut);
    const bool byPessoa = AIdPessoa > 0;
    Request().AddParameter(QStringLiteral("is-by-pessoa"),
                           byPessoa ? QStringLiteral("-1") : QStringLiteral("0"));
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/texto-carencia/")
                             + QString::number(byPessoa ? AIdPessoa : AIdContrato),
                         nullptr);
    // No text for it: 304, or the back end's answer that it knows none (404).
    if (StatusCode() == 304 || StatusCode() == 404)
        return nullptr;
    if (StatusCode() != 200)
        raiseReply();
    // A missing or non-object reply is the structure error.
    return TDravikJson::JsonToObject<TTextoCarenciaDto>(ResponseJson());
}
