/*
 * Declares the contract filter in two layers. TContratoFilterClassRelatorio holds the report
 * window's criteria, and TContratoFilterClass derives from it and adds the search criteria. Each
 * layer names its own base in BOOST_DESCRIBE_STRUCT, so reflection walks the whole chain. Every
 * criterion is a string in filter-text form except ListaDependenteContratos, a list of ids that
 * the filter owns. The two macro lists repeat the declaration order, and that order is the order
 * in which the members are written.
 */
#pragma once

#include "Common.Base.FilterClass.h"

#include <cstdint>
#include <memory>

// The last criteria of the contract filter, all of them the report window's (transfers, grouping
// and order, payment periods, collector, paid instalment, period). A class describes at most 52
// members, so they live in this base of TContratoFilterClass; a base's members are written after
// the class's own, which keeps the members on the wire in the filter's order.
class TContratoFilterClassRelatorio : public TBaseFilterClass
{
    ZUNTA_CLASS(TContratoFilterClassRelatorio)

    QString DataFinalTransferencia;
    QString DataInicialTransferencia;
    QString IdPessoaEmpresaTransferencia;
    QString AgruparPorPlano;
    QString OrdenarPorNumeroContrato;
    QString PeriodoPagamentoFinal;
    QString PeriodoPagamentoInicial;
    QString IdCobrador;
    QString OrdemParcelaPaga;
    QString PeriodoFinal;
    QString PeriodoInicial;
};
// Eleven names, in declaration order. This list, not the declarations, decides what reflection
// sees and in which order.
BOOST_DESCRIBE_STRUCT(TContratoFilterClassRelatorio,
                      (TBaseFilterClass),
                      (DataFinalTransferencia,
                       DataInicialTransferencia,
                       IdPessoaEmpresaTransferencia,
                       AgruparPorPlano,
                       OrdenarPorNumeroContrato,
                       PeriodoPagamentoFinal,
                       PeriodoPagamentoInicial,
                       IdCobrador,
                       OrdemParcelaPaga,
                       PeriodoFinal,
                       PeriodoInicial))

// The filter of contract searches and contract reports. Every member but ListaDependenteContratos
// is a filter text (value, "#" and the shown text; empty when not filled); the back end reads the
// criteria.
class TContratoFilterClass final : public TContratoFilterClassRelatorio
{
    ZUNTA_CLASS(TContratoFilterClass)

    QString IdColaborador;
    QString IdMunicipio;
    // Each range is two members with Final declared before Inicial. The describe list keeps that
    // order, so the body carries the end of a range before its start.
    QString DiaVencimentoFinal;
    QString DiaVencimentoInicial;
    QString DataContratoFinal;
    QString DataContratoInicial;
    QString DataFiliacaoFinal;
    QString DataFiliacaoInicial;
    QString IdBairro;
    QString IdPlano;
    QString IdCarteira;
    QString ListaFormaRecebimento;
    QString TipoCadastroIncompleto;
    QString IdContrato;
    QString ListaBaixaContrato;
    QString ApenasAtivos;
    QString IgnorarIdadeMenor1Ano;
    QString ApenasTitularContrato;
    QString ApenasObservacaoAviso;
    QString ApenasContratosAtivos;
    QString IdMotivo;
    QString ApenasPagamentoDia;
    QString IdSeguradora;
    QString NaoSegurados;
    QString PeriodoDataContratoFinal;
    QString PeriodoDataContratoInicial;
    QString PeriodoBaixaContratoFinal;
    QString PeriodoBaixaContratoInicial;
    QString IdadeCompletaAteData;
    QString IdadeFinal;
    QString IdadeInicial;
    QString IdSexo;
    QString IdBairroCarteira;
    QString PeriodoDataCadastroFinal;
    QString PeriodoDataCadastroInicial;
    QString MostrarFinanceiro;
    QString IdEmpresa;
    QString ContratosComServicosAdicionais;
    QString PesquisarPorDependentes;
    QString IdDependenteContrato;
    QString IncluirFalecidosNaPesquisa;
    QString IdVendedor;
    QString IncluirTextoCarencia;
    QString ApenasTitularesFalecidos;
    QString DataFinalServico;
    QString DataInicialServico;
    QString ListaTipoServico;
    QString IdServico;
    // The only criterion that is not text. It is a list of ids created empty with the filter and
    // owned by it, so it exists even when no member is chosen.
    std::unique_ptr<TListInt64> ListaDependenteContratos = std::make_unique<TListInt64>();
    QString ContratosComApenasUmPagamento;
    QString ContratosSemPagamentos;
    QString ListaCarencia;

    // "<id>#<id>": how code fills IdContrato and IdDependenteContrato for one record.
    static QString FilterTextOfId(std::int64_t AId);
};
// Exactly 52 names, the limit noted on the base class. Any new criterion therefore has to go into
// TContratoFilterClassRelatorio and its list, and there it is written after these members.
BOOST_DESCRIBE_STRUCT(TContratoFilterClass,
                      (TContratoFilterClassRelatorio),
                      (IdColaborador,
                       IdMunicipio,
                       DiaVencimentoFinal,
                       DiaVencimentoInicial,
                       DataContratoFinal,
                       DataContratoInicial,
                       DataFiliacaoFinal,
                       DataFiliacaoInicial,
                       IdBairro,
                       IdPlano,
                       IdCarteira,
                       ListaFormaRecebimento,
                       TipoCadastroIncompleto,
                       IdContrato,
                       ListaBaixaContrato,
                       ApenasAtivos,
                       IgnorarIdadeMenor1Ano,
                       ApenasTitularContrato,
                       ApenasObservacaoAviso,
                       ApenasContratosAtivos,
                       IdMotivo,
                       ApenasPagamentoDia,
                       IdSeguradora,
                       NaoSegurados,
                       PeriodoDataContratoFinal,
                       PeriodoDataContratoInicial,
                       PeriodoBaixaContratoFinal,
                       PeriodoBaixaContratoInicial,
                       IdadeCompletaAteData,
                       IdadeFinal,
                       IdadeInicial,
                       IdSexo,
                       IdBairroCarteira,
                       PeriodoDataCadastroFinal,
                       PeriodoDataCadastroInicial,
                       MostrarFinanceiro,
                       IdEmpresa,
                       ContratosComServicosAdicionais,
                       PesquisarPorDependentes,
                       IdDependenteContrato,
                       IncluirFalecidosNaPesquisa,
                       IdVendedor,
                       IncluirTextoCarencia,
                       ApenasTitularesFalecidos,
                       DataFinalServico,
                       DataInicialServico,
                       ListaTipoServico,
                       IdServico,
                       ListaDependenteContratos,
                       ContratosComApenasUmPagamento,
                       ContratosSemPagamentos,
                       ListaCarencia))
