#include "App.Service.LogProcessamento.h"

ZUNTA_REGISTER_SERVICE(TLogProcessamentoService)

TLogProcessamentoService::TLogProcessamentoService()
    : TBaseService(QStringLiteral("TLogProcessamentoService"))
{ }

void TLogProcessamentoService::cancelamento(std::int64_t AId)
{
    ClearRequest();
    ExecutePostAction(ResourceName() + QStringLiteral("/cancelamento/") + QString::number(AId));
}

QString TLogProcessamentoService::getMensagemStatusReprocessamento()
{
    ClearRequest();
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/status-reprocessamento"), nullptr);
    // The back end's prefix chooses the dialog, also for a failure, whose text is the reply's
    // message (never the JSON it came in); a reply without words (nothing, a page) is told as
    // such.
    const QString texto = replyText();
    return StatusCode() >= 400 || texto.isEmpty() ? replyMessage() : texto;
}
