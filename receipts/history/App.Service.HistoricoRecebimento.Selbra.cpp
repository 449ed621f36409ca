#include "App.Service.HistoricoRecebimento.Selbra.h"

ZUNTA_REGISTER_SERVICE(THistoricoRecebimentoSelbraService)

THistoricoRecebimentoSelbraService::THistoricoRecebimentoSelbraService()
    : TBaseService(QStringLiteral("THistoricoRecebimentoSelbraService"))
{ }

std::optional<TObjectList<THistoricoRecebimentoSelbraDto>>
THistoricoRecebimentoSelbraService::fillHistoricoRecebimentoSelbra(std::int64_t AIdCliente,
                                                                   int APage,
                                                                   int ALimit)
{
    ClearRequest();
    ExecuteGet(ResourceName() + u'/' + QString::number(AIdCliente),
               QString(),
               QString(),
               true,
               APage,
               ALimit,
               QString());
    return readReplyListIfAny<THistoricoRecebimentoSelbraDto>();
}
