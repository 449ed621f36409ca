#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// Where collection stands for one contract, as the back end computes it: the latest
// appointment, the open and settled charges with their due dates and totals, and the latest
// payment.
class TAcompanhamentoCobrancaDto final : public TBaseDto
{
    ZUNTA_CLASS(TAcompanhamentoCobrancaDto)

    double ValorUltimaBaixa = 0;
    TDateTime UltimaDataAgendada;
    std::int64_t IdCarteira = 0;
    double TotalValorAberto = 0;
    int QuantidadeCobrancasAbertas = 0;
    TDateTime UltimaHoraAgendada;
    QString Colaborador;
    TDateTime MaiorVencimentoAberto;
    int QuantidadeCobrancasBaixadas = 0;
    std::int64_t IdPessoa = 0;
    TDateTime MenorVencimentoAberto;
    QString Carteira;
    int CodigoContrato = 0;
    TDateTime MaiorVencimentoBaixado;
    QString NomeTitular;
    std::int64_t IdColaborador = 0;
    double TotalValorBaixado = 0;
};
BOOST_DESCRIBE_STRUCT(TAcompanhamentoCobrancaDto,
                      (TBaseDto),
                      (ValorUltimaBaixa,
                       UltimaDataAgendada,
                       IdCarteira,
                       TotalValorAberto,
                       QuantidadeCobrancasAbertas,
                       UltimaHoraAgendada,
                       Colaborador,
                       MaiorVencimentoAberto,
                       QuantidadeCobrancasBaixadas,
                       IdPessoa,
                       MenorVencimentoAberto,
                       Carteira,
                       CodigoContrato,
                       MaiorVencimentoBaixado,
                       NomeTitular,
                       IdColaborador,
                       TotalValorBaixado))
