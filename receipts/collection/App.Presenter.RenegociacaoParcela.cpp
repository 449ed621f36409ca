/*
 * Defines the renegotiation list's presenter: its columns, one for each field of
 * TRenegociacaoParcelaDto, and its cancellation.
 */
#include "App.Presenter.RenegociacaoParcela.h"

namespace ListagemRenegociacao {

TRenegociacaoParcelaPresenter::TRenegociacaoParcelaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TRenegociacaoParcelaPresenter"),
                           { { "TITULAR", 200 },
                             { "ID_TITULO", 0, "0000000000" },
                             { "NUMERO_CONTRATO" },
                             { "PARCELAS_RENEGOCIADAS", 300 },
                             { "VALOR_TOTAL_RENEGOCIADO", 0, ",0.00" },
                             { "VALOR_TOTAL_RECEBIDO_RENEGOCIACAO", 0, ",0.00" },
                             { "IS_CANCELADO" },
                             { "USUARIO_RENEGOCIACAO", 200 },
                             { "MOTIVO", 300 } })
{ }

TAcaoSemResposta TRenegociacaoParcelaPresenter::AcaoCancelamento(std::int64_t AId)
{
    // The same text and id on every call, so the window's Liberar check and the send in
    // Cancelamento refer to one action.
    return TAcaoSemResposta(QStringLiteral("o cancelamento da renegociação selecionada"),
                            QString::number(AId));
}

void TRenegociacaoParcelaPresenter::Cancelamento(std::int64_t AId, const QString &AMotivo)
{
    // AMotivo is captured by reference, so the caller's string must stay alive while Enviar runs
    // the call.
    AcaoCancelamento(AId).Enviar([this, AId, &AMotivo] { service().Cancelamento(AId, AMotivo); });
}

} // namespace ListagemRenegociacao
