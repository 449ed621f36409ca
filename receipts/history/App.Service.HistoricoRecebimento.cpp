#include "App.Service.HistoricoRecebimento.h"

ZUNTA_REGISTER_SERVICE(THistoricoRecebimentoService)

THistoricoRecebimentoService::THistoricoRecebimentoService()
    : TBaseService(QStringLiteral("THistoricoRecebimentoService"))
{ }

std::optional<TObjectList<THistoricoRecebimentoDto>>
THistoricoRecebimentoService::fillHistoricoRecebimento(std::int64_t AIdContrato,
                                                       int APage,
                                                       int ALimit)
{
    ClearRequest();
    ExecuteGet(ResourceName() + u'/' + QString::number(AIdContrato),
               QString(),
               QString(),
               true,
               APage,
               ALimit,
               QString());
    return readReplyListIfAny<THistoricoRecebimentoDto>();
}
