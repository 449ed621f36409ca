/*
 * Declares the row record of the cash movement list and describes it to Boost.Describe with
 * TBaseDto as its base. Each field starts empty, 0 or false, so a field missing from a reply reads
 * as that default. A movement either belongs to a title's instalment or, with IsTransferenciaSaldo
 * set, is one side of a balance transfer.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One cash movement of the list: the title and instalment it belongs to, what was moved, and
// the accounts of a balance transfer. CodigoTipoTitulo is "R" for a receivable, "D" for a
// payable.
class TMovimentacaoFinanceiraDto final : public TBaseDto
{
    ZUNTA_CLASS(TMovimentacaoFinanceiraDto)

    QString SiglaTipoDocumento;
    TDateTime DataTitulo;
    double ValorParcela = 0;
    double ValorTitulo = 0;
    double ValorDesconto = 0;
    TDateTime Vencimento;
    double ValorBaixa = 0;
    QString Favorecido;
    double ValorMulta = 0;
    double ValorJuros = 0;
    TDateTime Data;
    QString NumeroDocumento;
    // A number here, while the filter's ListaTipoTitulo of the same name is a filter text.
    std::int64_t ListaTipoTitulo = 0;
    QString DescricaoTipoTitulo;
    QString CodigoTipoTitulo;
    QString DescricaoTitulo;
    std::int32_t QuantidadeParcelas = 0;
    double Latitude = 0;
    double Longitude = 0;
    QString Observacao;
    // Marks the movement as one side of a balance transfer, the case the account fields below
    // belong to.
    bool IsTransferenciaSaldo = false;
    TDateTime DataCadastro;
    std::int32_t NumeroContrato = 0;
    // ContaSaida and ContaEntrada are text for display, unlike the numeric account ids a transfer
    // is sent with.
    QString ContaSaida;
    QString ContaEntrada;
    QString Empresa;
    QString FormaPagamento;
    QString NumeroDocumentoApp;
    std::int32_t NumeroSequencialParcela = 0;
    QString Usuario;
};
// The list follows the declaration order field for field; a field added to the class must also be
// added here, or code walking the description never sees it.
BOOST_DESCRIBE_STRUCT(TMovimentacaoFinanceiraDto,
                      (TBaseDto),
                      (SiglaTipoDocumento,
                       DataTitulo,
                       ValorParcela,
                       ValorTitulo,
                       ValorDesconto,
                       Vencimento,
                       ValorBaixa,
                       Favorecido,
                       ValorMulta,
                       ValorJuros,
                       Data,
                       NumeroDocumento,
                       ListaTipoTitulo,
                       DescricaoTipoTitulo,
                       CodigoTipoTitulo,
                       DescricaoTitulo,
                       QuantidadeParcelas,
                       Latitude,
                       Longitude,
                       Observacao,
                       IsTransferenciaSaldo,
                       DataCadastro,
                       NumeroContrato,
                       ContaSaida,
                       ContaEntrada,
                       Empresa,
                       FormaPagamento,
                       NumeroDocumentoApp,
                       NumeroSequencialParcela,
                       Usuario))
