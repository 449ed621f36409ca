#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One instalment of a contract's receipt history as the back end keeps it: open, overdue,
// settled, bonified, cancelled, renegotiated, part of a renegotiation title or an imported
// balance ("SALDO IMPORTADO EM CREDITO" / "SALDO IMPORTADO EM DEBITO" in DescricaoTitulo).
class THistoricoRecebimentoDto final : public TBaseDto
{
    ZUNTA_CLASS(THistoricoRecebimentoDto)

    QString Titular;
    double ValorJurosMulta = 0;
    double ValorTaxa = 0;
    double ValorAcrescimo = 0;
    double ValorDesconto = 0;
    // Greater than 0 while something is still owed.
    double ValorSaldoFim = 0;
    QString ServicoDependente;
    QString ServicoContrato;
    double ValorPagar = 0;
    double ValorPago = 0;
    int CodigoContrato = 0;
    // 0 while never settled.
    TDateTime DataRecebimento;
    QString Referencia;
    QString Usuario;
    double ValorSaldo = 0;
    double ValorBaixado = 0;
    TDateTime Vencimento;
    QString Plano;
    bool IsBonificacao = false;
    // Empty while the instalment was never settled.
    QString FormaBaixa;
    bool IsCancelamento = false;
    QString Conta;
    bool IsCobrancaEletronica = false;
    std::int64_t IdParcelaTitulo = 0;
    TDateTime DataCadastro;
    bool IsRenegociado = false;
    bool IsTituloRenegociacao = false;
    QString BoletoLinkCarne;
    QString BoletoLinhaDigitavel;
    QString BoletoLink;
    QString DescricaoTitulo;
    int NumeroSequencialParcela = 0;
};
BOOST_DESCRIBE_STRUCT(THistoricoRecebimentoDto,
                      (TBaseDto),
                      (Titular,
                       ValorJurosMulta,
                       ValorTaxa,
                       ValorAcrescimo,
                       ValorDesconto,
                       ValorSaldoFim,
                       ServicoDependente,
                       ServicoContrato,
                       ValorPagar,
                       ValorPago,
                       CodigoContrato,
                       DataRecebimento,
                       Referencia,
                       Usuario,
                       ValorSaldo,
                       ValorBaixado,
                       Vencimento,
                       Plano,
                       IsBonificacao,
                       FormaBaixa,
                       IsCancelamento,
                       Conta,
                       IsCobrancaEletronica,
                       IdParcelaTitulo,
                       DataCadastro,
                       IsRenegociado,
                       IsTituloRenegociacao,
                       BoletoLinkCarne,
                       BoletoLinhaDigitavel,
                       BoletoLink,
                       DescricaoTitulo,
                       NumeroSequencialParcela))
