#pragma once

#include "App.Base.Service.h"
#include "App.Interf.Service.LogProcessamento.h"

#include <QString>

#include <cstdint>

// The processing logs (/log-processamento): the base calls, the cancellation of a log and the
// state of the back end's reprocessing, which the webhook reprocessing window shows.
class TLogProcessamentoService final : public TBaseService, public ILogProcessamentoService
{
public:
    TLogProcessamentoService();

    // POST /log-processamento/cancelamento/<id> without a body; any status but 200 raises the
    // reply's text.
    void cancelamento(std::int64_t AId);
    QString getMensagemStatusReprocessamento() override;
};
