#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One payment line of a service order: amount, due date, the account receiving it, the payment
// form (a row of "FORMA_BAIXA_FINANCEIRA"; code "02" is the cheque) and the cheque's data.
class TFinanceiroOrdemServicoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TFinanceiroOrdemServicoEntity)

    std::int64_t IdOrdemServico = 0;
    TDateTime Vencimento;
    double Valor = 0;
    std::int64_t IdContaEntrada = 0;
    std::int64_t ListaFormaPagamento = 0;
    TDateTime VencimentoChequeRecebimento;
    std::int64_t IdBancoChequeRecebimento = 0;
    std::int32_t NumeroChequeRecebimento = 0;
    QString ContaChequeRecebimento;
    QString NomeChequeRecebimento;
    std::int32_t AgenciaChequeRecebimento = 0;
    TDateTime DataChequeRecebimento;
};
BOOST_DESCRIBE_STRUCT(TFinanceiroOrdemServicoEntity,
                      (TBaseEntity),
                      (IdOrdemServico,
                       Vencimento,
                       Valor,
                       IdContaEntrada,
                       ListaFormaPagamento,
                       VencimentoChequeRecebimento,
                       IdBancoChequeRecebimento,
                       NumeroChequeRecebimento,
                       ContaChequeRecebimento,
                       NomeChequeRecebimento,
                       AgenciaChequeRecebimento,
                       DataChequeRecebimento))
