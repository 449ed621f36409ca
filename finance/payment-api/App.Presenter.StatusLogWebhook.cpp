/*
 * Presenter for the webhook logs. The constructor declares the list columns, including
 * JSON_WRAPPER, which each list row parses for its amounts. The cancellation and reprocessing
 * requests are wrapped in TAcaoSemResposta actions, and a fresh TStatusLogWebhookService is
 * created for each call. The job's state comes from a processing-log service that is created by
 * class name and reached through its interface.
 */
#include "App.Presenter.StatusLogWebhook.h"

#include "App.Interf.Service.LogProcessamento.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TStatusLogWebhookPresenter)

TStatusLogWebhookPresenter::TStatusLogWebhookPresenter()
    : TCadastroPresenterOf(QStringLiteral("TStatusLogWebhookPresenter"),
                           { { "ID_OWNER", 0, "0000000000" },
                             { "DATA_CADASTRO", 0, "dd/mm/yyyy" },
                             { "ID_LOG_WEBHOOK", 0, "0000000000" },
                             { "LISTA_STATUS", 0, "0000000000" },
                             { "STATUS", 100 },
                             { "USUARIO", 100 },
                             { "MENSAGEM", 200 },
                             { "JSON", 0 },
                             { "JSON_WRAPPER", 0 },
                             { "LISTA_TIPO_LOG", 0, "0000000000" },
                             { "CODIGO_TIPO_LOG", 100 },
                             { "TIPO_LOG", 200 },
                             { "NOME_TITULAR", 200 },
                             { "POSSIVEL_SOLUCAO", 200 } })
{ }

TAcaoSemResposta TStatusLogWebhookPresenter::AcaoCancelamento(std::int64_t AId)
{
    // The action is keyed by the id's decimal text, so 57 becomes "57".
    return TAcaoSemResposta(QStringLiteral("o cancelamento do reprocessamento selecionado"),
                            QString::number(AId));
}

void TStatusLogWebhookPresenter::cancelamentoReprocessamento(std::int64_t AId,
                                                             const QString &AJustificativa)
{
    // The reason is captured by reference, so it stays valid only while this call is still
    // running.
    AcaoCancelamento(AId).Enviar([AId, &AJustificativa] {
        TStatusLogWebhookService().cancelamentoReprocessamento(AId, AJustificativa);
    });
}

TAcaoSemResposta TStatusLogWebhookPresenter::AcaoReprocessamento()
{
    // The action has no id, so it stands for the whole reprocessing rather than for one log.
    return TAcaoSemResposta(QStringLiteral("o reprocessamento"), QString());
}

void TStatusLogWebhookPresenter::reprocessarParcelas()
{
    try {
        AcaoReprocessamento().EnviarAceita(
            [] { return TStatusLogWebhookService().reprocessarParcelas(); });
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // Shown like a refusal: the caller searches again either way.
        TAppUtils::MessageSystem(TDravikHandleException::MessageOf(std::current_exception()));
    }
}

QString TStatusLogWebhookPresenter::getMensagemStatusReprocessamento()
{
    const QString classe = QStringLiteral("TLogProcessamentoService");
    // The service is created from its name at run time, and the cast checks that it implements the
    // interface. A null result or an unrelated class both lead to the warning.
    std::unique_ptr<TBaseService> service = TBaseService::CreateService(classe);
    auto *log = dynamic_cast<ILogProcessamentoService *>(service.get());
    if (!log)
        throw Exception(Format(QStringLiteral("WARNING:O estado do reprocessamento não está "
                                              "disponível: a classe %s não está registrada."),
                               { classe }));
    // The service is released when this returns. The message is returned by value.
    return log->getMensagemStatusReprocessamento();
}
