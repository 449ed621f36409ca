/*
 * Reads a service order's services block by the order's id. It also reads the services of a
 * deceased's contract for a date, each with the carência the back end applies. The contract read
 * builds its own GET with a date parameter instead of using the parent lookup.
 */
#include "App.Service.ServicoOrdemServico.h"

#include "Common.Dto.Servico.ItemFalecido.h"
#include "Common.Dto.ServicoOrdemServico.h"

#include "JsonWriter.h"
#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TServicoOrdemServicoService)

TServicoOrdemServicoService::TServicoOrdemServicoService()
    : TBaseService(QStringLiteral("TServicoOrdemServicoService"))
{ }

std::optional<TObjectList<TServicoOrdemServicoDto>>
TServicoOrdemServicoService::fillServicoOrdemServico(std::int64_t AIdOrdemServico)
{
    return findListByParent<TServicoOrdemServicoDto>(QStringLiteral("ordem-servico"),
                                                     AIdOrdemServico);
}

std::optional<TObjectList<TItemFalecidoServicoDto>>
TServicoOrdemServicoService::fillServicosByFalecido(std::int64_t AIdPessoa,
                                                    TDateTime ADataCompetencia)
{
    ClearRequest();
    // The date is sent as text in the JSON writer's date-time format.
    Request().AddParameter(QStringLiteral("date"),
                           QString::fromStdString(TJsonWriter::FormatDateTime(ADataCompetencia)));
    // The person's id follows /falecido/, and the arguments 1 and 100 ask for page 1 of up to 100
    // rows.
    ExecuteGet(ResourceName() + QStringLiteral("/falecido/") + QString::number(AIdPessoa),
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    // Returns an empty optional for a 304 reply or for one without JSON or listHelper.
    return readReplyListIfAny<TItemFalecidoServicoDto>();
}
