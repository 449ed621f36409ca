/*
 * Reads every member-plan link of one route into a single list, page after page, and registers the
 * link service.
 */
#include "App.Service.PlanoDependenteContrato.h"

#include "Common.Dto.PlanoDependenteContrato.h"

ZUNTA_REGISTER_SERVICE(TPlanoDependenteContratoService)

TPlanoDependenteContratoService::TPlanoDependenteContratoService()
    : TBaseService(QStringLiteral("TPlanoDependenteContratoService"))
{ }

std::optional<TObjectList<TPlanoDependenteContratoDto>>
TPlanoDependenteContratoService::fillPlanoDependenteContrato(std::int64_t AId,
                                                             bool AByContrato,
                                                             bool AByPlanoPeriodo)
{
    // The contract route wins when both flags are set; with neither set, the id is taken as a
    // member id.
    const QString route = AByContrato ? QStringLiteral("/contrato/")
        : AByPlanoPeriodo             ? QStringLiteral("/plano-periodo-contrato/")
                                      : QStringLiteral("/dependente-contrato/");
    const QString path = ResourceName() + route + QString::number(AId);
    const auto readPage = [&](int APage) {
        ClearRequest();
        ExecuteGet(path, QString(), QString(), true, APage, LinkLimit, QString());
        return readReplyListIfAny<TPlanoDependenteContratoDto>();
    };
    // No first page means no list at all, so a 304 or a reply without JSON gives no list rather
    // than an empty one.
    std::optional<TObjectList<TPlanoDependenteContratoDto>> links = readPage(1);
    if (!links)
        return links;
    const int pages = TotalPages();
    bool lastEmpty = links->empty();
    // TotalPages is read once, after the first page. Whether another page is asked for rests on
    // ReadsNextPage, given the page count and whether the last page was empty.
    for (int page = 2; ReadsNextPage(page, pages, lastEmpty); ++page) {
        std::optional<TObjectList<TPlanoDependenteContratoDto>> more = readPage(page);
        // A later page without a list ends paging and keeps the rows already gathered.
        if (!more)
            break;
        lastEmpty = more->empty();
        for (auto &link : *more)
            links->push_back(std::move(link));
    }
    return links;
}
