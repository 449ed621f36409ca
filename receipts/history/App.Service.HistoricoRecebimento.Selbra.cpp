/*
 * Reads one page of a client's imported records: getPagina sends the paged request, then
 * readReplyListIfAny reads that reply. The two calls must stay in this order.
 */
#include "App.Service.HistoricoRecebimento.Selbra.h"

ZUNTA_REGISTER_SERVICE(THistoricoRecebimentoSelbraService)

THistoricoRecebimentoSelbraService::THistoricoRecebimentoSelbraService()
    : TBaseServiceHistoricoRecebimento(QStringLiteral("THistoricoRecebimentoSelbraService"))
{ }

std::optional<TObjectList<THistoricoRecebimentoSelbraDto>>
THistoricoRecebimentoSelbraService::fillHistoricoRecebimentoSelbra(std::int64_t AIdCliente,
                                                                   int APage,
                                                                   int ALimit)
{
    getPagina(AIdCliente, APage, ALimit);
    return readReplyListIfAny<THistoricoRecebimentoSelbraDto>();
}
