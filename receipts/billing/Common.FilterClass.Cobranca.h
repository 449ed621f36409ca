#pragma once

#include "Common.Base.FilterClass.h"

// The filter of every billing report: charges, receipts, booklets, receipt histories and the
// collection schedule. Every member is a filter text (value "#" display text) and travels even when
// empty; the report window copies its controls into it by property name, and windows that print one
// report by code set a few members themselves ("IdPessoa" "7#7") and leave the rest empty.
class TCobrancaFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TCobrancaFilterClass)

    QString IdCarteira;
    QString IdVendedor;
    QString DiaFinal;
    QString DiaInicial;
    QString IdColaborador;
    QString IdPessoa;
    QString ListaParcelaTitulo;
    QString ListaStatusCobranca;
    QString Competencia;
    QString SomenteCobrancasBonificadas;
    QString SomenteCobrancasCanceladas;
    // "TRUE" alone (no "#") on the settlement voucher.
    QString IsComprovanteCobranca;
    QString SomenteCobrancasPagas;
    QString TodasCobrancas;
    QString SomenteCobrancasAbertas;
    QString PeriodoFinal;
    QString PeriodoInicial;
    QString ImpressaoCupomNaoFiscal;
    QString ImpressaoMatricial;
    QString SomenteCobrancasRenegociadas;
    QString IsReciboCobrancaByData;
    QString IdReciboAvulso;
    QString VisualizacaoRegraSequencial;
    QString IdMunicipio;
    QString IdBairro;
    QString IdEmpresa;
    QString PeriodoRecebimentoFinal;
    QString PeriodoRecebimentoInicial;
    // Never filled by this client; the back end still expects them.
    QString QuantidadeCobrancasAbertas;
    QString IsCobradorUniversal;
    QString QuantidadeCobrancasAbertasFinal;
    QString QuantidadeCobrancasAbertasInicial;
    QString IncluirSituacaoFinanceira;
    QString IdContrato;
    QString VerificarApiFinanceiraGerada;
};
BOOST_DESCRIBE_STRUCT(TCobrancaFilterClass,
                      (TBaseFilterClass),
                      (IdCarteira,
                       IdVendedor,
                       DiaFinal,
                       DiaInicial,
                       IdColaborador,
                       IdPessoa,
                       ListaParcelaTitulo,
                       ListaStatusCobranca,
                       Competencia,
                       SomenteCobrancasBonificadas,
                       SomenteCobrancasCanceladas,
                       IsComprovanteCobranca,
                       SomenteCobrancasPagas,
                       TodasCobrancas,
                       SomenteCobrancasAbertas,
                       PeriodoFinal,
                       PeriodoInicial,
                       ImpressaoCupomNaoFiscal,
                       ImpressaoMatricial,
                       SomenteCobrancasRenegociadas,
                       IsReciboCobrancaByData,
                       IdReciboAvulso,
                       VisualizacaoRegraSequencial,
                       IdMunicipio,
                       IdBairro,
                       IdEmpresa,
                       PeriodoRecebimentoFinal,
                       PeriodoRecebimentoInicial,
                       QuantidadeCobrancasAbertas,
                       IsCobradorUniversal,
                       QuantidadeCobrancasAbertasFinal,
                       QuantidadeCobrancasAbertasInicial,
                       IncluirSituacaoFinanceira,
                       IdContrato,
                       VerificarApiFinanceiraGerada))
