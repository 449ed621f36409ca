/*
 * Declares the processing log list's columns, each with a width or, for the two dates, a display
 * format, and passes a cancellation straight to the service with the log's id.
 */
#include "App.Presenter.LogProcessamento.h"

ZUNTA_REGISTER_PRESENTER(TLogProcessamentoPresenter)

TLogProcessamentoPresenter::TLogProcessamentoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TLogProcessamentoPresenter"),
                           { { "DEVICE_REQUEST", 100 },
                             { "RESOURCE", 200 },
                             { "DATA_CADASTRO", 0, "dd/mm/yyyy hh:nn:ss" },
                             { "DATA_CONCLUSAO", 0, "dd/mm/yyyy" },
                             { "STATUS_PROCESSAMENTO", 100 },
                             { "USUARIO_REQUISICAO", 200 },
                             { "USUARIO_CONCLUSAO", 200 },
                             { "USUARIO_DISPOSITIVO", 200 } })
{ }

void TLogProcessamentoPresenter::cancelamento(std::int64_t AId)
{
    service().cancelamento(AId);
}
