#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One payment line of a settlement: the account the money enters (receivable titles) or leaves
// (payable titles), the payment method (a row of the system list "FORMA_BAIXA_FINANCEIRA"), its
// date and amount. The cheque ids, the bank authentication, the observation and the
// reconciliation are the back end's; this client sends them empty, and the card token too.
class TFormaBaixaFinanceiraEntity : public TBaseEntity
{
    ZUNTA_CLASS(TFormaBaixaFinanceiraEntity)

    std::int64_t IdContaEntrada = 0;
    std::int64_t IdContaSaida = 0;
    std::int64_t IdChequeRecebimento = 0;
    std::int64_t IdChequePagamento = 0;
    std::int64_t ListaFormaPagamento = 0;
    TDateTime Data;
    double Valor = 0;
    QString CodigoAutenticacaoBancaria;
    QString TokenCartao;
    QString Observacao;
    TDateTime DataConciliacao;
    double ValorConciliacao = 0;
};
BOOST_DESCRIBE_STRUCT(TFormaBaixaFinanceiraEntity,
                      (TBaseEntity),
                      (IdContaEntrada,
                       IdContaSaida,
                       IdChequeRecebimento,
                       IdChequePagamento,
                       ListaFormaPagamento,
                       Data,
                       Valor,
                       CodigoAutenticacaoBancaria,
                       TokenCartao,
                       Observacao,
                       DataConciliacao,
                       ValorConciliacao))
