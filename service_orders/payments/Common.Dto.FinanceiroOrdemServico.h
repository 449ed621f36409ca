/*
 * Declares the payment line as the back end lists it. It has the entity's fields plus two texts,
 * and Boost.Describe lists the fields so they can be enumerated by name.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One payment line of a service order as the back end lists it, with the payment form's and the
// account's descriptions.
class TFinanceiroOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TFinanceiroOrdemServicoDto)

    std::int64_t IdOrdemServico = 0;
    TDateTime Vencimento;
    double Valor = 0;
    // This is the payment form's description, while ListaFormaPagamento holds its id. The
    // presenter's FORMA_PAGAMENTO column shows this text.
    QString FormaPagamento;
    std::int64_t IdContaEntrada = 0;
    std::int64_t ListaFormaPagamento = 0;
    TDateTime VencimentoChequeRecebimento;
    std::int64_t IdBancoChequeRecebimento = 0;
    std::int32_t NumeroChequeRecebimento = 0;
    QString ContaChequeRecebimento;
    QString NomeChequeRecebimento;
    std::int32_t AgenciaChequeRecebimento = 0;
    TDateTime DataChequeRecebimento;
    // This is the receiving account's description, shown in the CONTA column beside
    // IdContaEntrada.
    QString Conta;
};
// Only the members named here are enumerated through Boost.Describe. A member added to the class
// but not listed here is left out of anything that walks these descriptors.
BOOST_DESCRIBE_STRUCT(TFinanceiroOrdemServicoDto,
                      (TBaseDto),
                      (IdOrdemServico,
                       Vencimento,
                       Valor,
                       FormaPagamento,
                       IdContaEntrada,
                       ListaFormaPagamento,
                       VencimentoChequeRecebimento,
                       IdBancoChequeRecebimento,
                       NumeroChequeRecebimento,
                       ContaChequeRecebimento,
                       NomeChequeRecebimento,
                       AgenciaChequeRecebimento,
                       DataChequeRecebimento,
                       Conta))
