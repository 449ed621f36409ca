/*
 * Declares the four row types the layout service reads: one for each kind of batch file and one
 * for the billing workbook. Each type derives from the base DTO, uses the class macro that pairs
 * with a definition in the source file, and after the class lists its base and members in a
 * Boost.Describe declaration, so code driven by that reflection can reach the fields. The NEW and
 * PAG rows carry the server access next to the batch data, while the situation and workbook rows
 * carry none.
 */
#pragma once

#include "Common.Base.Dto.h"
#include "DateTime.h"

#include <cstdint>

// The rows the back end computes for the insurer's files of one send batch. Every row of a
// batch repeats the batch's header data and the insurer's SFTP access (PasswordFtp encoded).

// A row of the NEW file: one request for draw numbers.
class TLayoutMapfreNewDto final : public TBaseDto
{
    // Must be matched by its definition in the source file.
    ZUNTA_CLASS(TLayoutMapfreNewDto)

    int CodigoCliente = 0;
    int CodigoPlano = 0;
    TDateTime DataGeracao;
    int Ano = 0;
    int Sequencial = 0;
    int LoteEnvioCliente = 0;
    int QuantidadeNumeroSorte = 0;
    // Text with no initializer starts empty.
    QString ReservadoUsoCliente;
    int OrdemDia = 0;
    QString HostFtp;
    int PortFtp = 0;
    QString LoginFtp;
    QString PasswordFtp;
};
// Boost.Describe sees only the members named here, so a member added to the class must be added
// here too.
BOOST_DESCRIBE_STRUCT(TLayoutMapfreNewDto,
                      (TBaseDto),
                      (CodigoCliente,
                       CodigoPlano,
                       DataGeracao,
                       Ano,
                       Sequencial,
                       LoteEnvioCliente,
                       QuantidadeNumeroSorte,
                       ReservadoUsoCliente,
                       OrdemDia,
                       HostFtp,
                       PortFtp,
                       LoginFtp,
                       PasswordFtp))

// A row of the PAG file: one draw number with its holder.
class TLayoutMapfrePagDto final : public TBaseDto
{
    ZUNTA_CLASS(TLayoutMapfrePagDto)

    int CodigoCliente = 0;
    int CodigoPlano = 0;
    int CodigoEstipulante = 0;
    TDateTime DataGeracao;
    int Ano = 0;
    int Sequencial = 0;
    TDateTime DataFiliacao;
    int NumeroSerieDistribuicao = 0;
    int NumeroSorte = 0;
    double ValorTitulo = 0.0;
    TDateTime DataVigenciaSorteio;
    QString IdentificacaoCliente;
    int NumeroSequencialRegistro = 0;
    int OrdemDia = 0;
    // Kept as text, not as a number.
    QString CodigoTipoSorteio;
    // As text the value keeps any leading zeros it arrives with.
    QString Cpf;
    QString HostFtp;
    int PortFtp = 0;
    QString LoginFtp;
    QString PasswordFtp;
};
// The list has to name this class's own members, which differ from the NEW row's.
BOOST_DESCRIBE_STRUCT(TLayoutMapfrePagDto,
                      (TBaseDto),
                      (CodigoCliente,
                       CodigoPlano,
                       CodigoEstipulante,
                       DataGeracao,
                       Ano,
                       Sequencial,
                       DataFiliacao,
                       NumeroSerieDistribuicao,
                       NumeroSorte,
                       ValorTitulo,
                       DataVigenciaSorteio,
                       IdentificacaoCliente,
                       NumeroSequencialRegistro,
                       OrdemDia,
                       CodigoTipoSorteio,
                       Cpf,
                       HostFtp,
                       PortFtp,
                       LoginFtp,
                       PasswordFtp))

// A row of the situation kind (rows only; no file is written from them).
class TLayoutMapfreSitDto final : public TBaseDto
{
    ZUNTA_CLASS(TLayoutMapfreSitDto)

    int CodigoCliente = 0;
    int CodigoPlano = 0;
    TDateTime DataGeracao;
    int Ano = 0;
    int Sequencial = 0;
    TDateTime DataFiliacao;
    // The distribution field has a different name here than in the PAG row, and the describe list
    // uses this name.
    int NumeroLoteDistribuicao = 0;
    int NumeroSorte = 0;
    int CodigoEstipulante = 0;
    TDateTime DataCancelamentoSorteio;
    int NumeroSequencialRegistro = 0;
    int OrdemDia = 0;
};
BOOST_DESCRIBE_STRUCT(TLayoutMapfreSitDto,
                      (TBaseDto),
                      (CodigoCliente,
                       CodigoPlano,
                       DataGeracao,
                       Ano,
                       Sequencial,
                       DataFiliacao,
                       NumeroLoteDistribuicao,
                       NumeroSorte,
                       CodigoEstipulante,
                       DataCancelamentoSorteio,
                       NumeroSequencialRegistro,
                       OrdemDia))

// A row of the billing workbook.
class TLayoutMapfreExcelDto final : public TBaseDto
{
    ZUNTA_CLASS(TLayoutMapfreExcelDto)

    int CodigoContrato = 0;
    QString Parentesco;
    QString NomeCompletoSegurado;
    TDateTime DataNascimento;
    TDateTime DataFiliacao;
    // Here the plan code is text, while the file rows hold it as an int.
    QString CodigoPlano;
    // Both amounts are doubles, carried as the back end sends them.
    double ValorMorteAcidental = 0.0;
    double ValorTitulo = 0.0;
    QString Cpf;
    int CodigoCliente = 0;
    QString EnderecoTitular;
    QString StatusPagamento;
    TDateTime DataBaixa;
    QString Nacionalidade;
    QString EstadoCivil;
    QString Sexo;
};
// Describes all sixteen members in declaration order.
BOOST_DESCRIBE_STRUCT(TLayoutMapfreExcelDto,
                      (TBaseDto),
                      (CodigoContrato,
                       Parentesco,
                       NomeCompletoSegurado,
                       DataNascimento,
                       DataFiliacao,
                       CodigoPlano,
                       ValorMorteAcidental,
                       ValorTitulo,
                       Cpf,
                       CodigoCliente,
                       EnderecoTitular,
                       StatusPagamento,
                       DataBaixa,
                       Nacionalidade,
                       EstadoCivil,
                       Sexo))
