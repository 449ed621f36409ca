/*
 * Carries one imported receipt record as read from the back end's JSON, one instance per row of
 * the Selbra history page. The presenter copies these fields into its table columns. The dates are
 * TDateTime values, the times are separate text, and the amounts are doubles. totalizar later
 * reads TipoBaixa, Vencimento, DataClientePagou and ValorPago from that table.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One receipt record the earlier system kept for a client, as the back end imported it.
// TipoBaixa: "BONI" bonus, "CANC" cancellation, empty when not settled, any other code a payment.
class THistoricoRecebimentoSelbraDto final : public TBaseDto
{
    ZUNTA_CLASS(THistoricoRecebimentoSelbraDto)

    QString Contrato;
    QString Nome;
    std::int64_t IdParcela = 0;
    QString Referencia;
    TDateTime Vencimento;
    QString TipoParcela;
    QString InformacaoReinicio;
    int NumeroParcela = 0;
    bool IsAtivacao = false;
    double ValorParcela = 0;
    TDateTime DataClientePagou;
    // The payment time is kept as text, apart from the DataClientePagou date.
    QString HoraClientePagou;
    TDateTime DataLancouSistema;
    QString HoraLancouSistem;
    double ValorPago = 0;
    QString TipoBaixa;
    QString UsuarioBaixa;
    QString Plano;
    double Saldo = 0;
    QString FormaBaixa;
    QString TipoDocumento;
    QString ArquivoBaixa;
    double Desconto = 0;
    double Juros = 0;
    double Multa = 0;
    double Parcelamento = 0;
    double Adicional = 0;
    double Seguro = 0;
    double Opcionais = 0;
};
// Boost.Describe lists the base and every member here, so a member left out of this list is not
// described even if the class declares it.
BOOST_DESCRIBE_STRUCT(THistoricoRecebimentoSelbraDto,
                      (TBaseDto),
                      (Contrato,
                       Nome,
                       IdParcela,
                       Referencia,
                       Vencimento,
                       TipoParcela,
                       InformacaoReinicio,
                       NumeroParcela,
                       IsAtivacao,
                       ValorParcela,
                       DataClientePagou,
                       HoraClientePagou,
                       DataLancouSistema,
                       HoraLancouSistem,
                       ValorPago,
                       TipoBaixa,
                       UsuarioBaixa,
                       Plano,
                       Saldo,
                       FormaBaixa,
                       TipoDocumento,
                       ArquivoBaixa,
                       Desconto,
                       Juros,
                       Multa,
                       Parcelamento,
                       Adicional,
                       Seguro,
                       Opcionais))
