#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.StatusLogWebhook.h"
#include "Common.Dto.StatusLogWebhook.h"
#include "Common.Entity.StatusLogWebhook.h"

// The webhook logs: the reprocessing window lists TStatusLogWebhookDto rows through it, cancels
// one log's reprocessing, starts the reprocessing and reads the job's state.
class TStatusLogWebhookPresenter final : public TCadastroPresenterOf<TStatusLogWebhookEntity,
                                                                     TStatusLogWebhookDto,
                                                                     TStatusLogWebhookService>
{
public:
    TStatusLogWebhookPresenter();

    // One log's cancellation as an action whose reply may never come: the window asks Liberar
    // before it sends one. The reason is no part of its identity: the log is cancelled once.
    static TAcaoSemResposta AcaoCancelamento(std::int64_t AId);
    // The service's cancellation; a refusal raises the reply's text, and a request that got no
    // reply is remembered for AcaoCancelamento before it raises. Any thread.
    void cancelamentoReprocessamento(std::int64_t AId, const QString &AJustificativa);
    // The reprocessing as an action whose reply may never come: the window asks Liberar before
    // it starts one.
    static TAcaoSemResposta AcaoReprocessamento();
    // Shows its own outcome and never raises: the unreachable server, and a request that got no
    // reply (remembered for AcaoReprocessamento), are shown like a refusal. Any thread.
    void reprocessarParcelas();
    // The reprocessing job's state as the processing-log service (created by its class name)
    // returns it, whatever the status. Raises a warning naming the class when no such service
    // is registered. Any thread.
    static QString getMensagemStatusReprocessamento();
};
