/*
 * Reads one page of a contract's instalments: getPagina issues the paged request before
 * readReplyListIfAny reads its reply, so the order matters.
 */
#include "App.Service.HistoricoRecebimento.h"

ZUNTA_REGISTER_SERVICE(THistoricoRecebimentoService)

THistoricoRecebimentoService::THistoricoRecebimentoService()
    : TBaseServiceHistoricoRecebimento(QStringLiteral("THistoricoRecebimentoService"))
{ }

std::optional<TObjectList<THistoricoRecebimentoDto>>
THistoricoRecebimentoService::fillHistoricoRecebimento(std::int64_t AIdContrato,
                                                       int APage,
                                                       int ALimit)
{
    getPagina(AIdContrato, APage, ALimit);
    return readReplyListIfAny<THistoricoRecebimentoDto>();
}
