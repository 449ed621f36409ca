/*
 * Reads one page of a service's stock from the resource's own path. The query is built with the
 * requested page and limit. Then the reply's child list is read as stock DTOs.
 */
#include "App.Service.Servico.Estoque.h"

#include "Common.Dto.Servico.Estoque.h"

TServicoEstoqueService::TServicoEstoqueService()
    : TBaseService(QStringLiteral("TServicoEstoqueService"))
{ }

std::optional<TObjectList<TServicoEstoqueDto>>
TServicoEstoqueService::fillServicoEstoque(std::int64_t AIdServico, int APage, int ALimit)
{
    // The request is reset before each GET.
    ClearRequest();
    ExecuteGet(ResourceName() + u'/' + QString::number(AIdServico),
               QString(),
               QString(),
               true,
               APage,
               ALimit,
               QString());
    return readReplyChildList<TServicoEstoqueDto>();
}
