#pragma once

#include "Common.Base.PlainObject.h"
#include "Common.ComplexPost.Titulo.h"
#include "Common.Entity.ChequePagamento.h"
#include "Common.Entity.ChequeRecebimento.h"
#include "Common.Entity.FormaBaixaFinanceira.h"
#include "Common.Entity.MovimentacaoFinanceira.h"

#include <cstdint>
#include <memory>

// The parts of a settlement body: each creates its records with itself, so a builder only fills
// them, and travels without a class name.

// A cheque the company receives and the payment line it pays (receivable titles).
class TChequeRecebimentoFormaBaixa final : public TPlainObject
{
    ZUNTA_CLASS(TChequeRecebimentoFormaBaixa)

    std::unique_ptr<TChequeRecebimentoEntity> ChequeRecebimento
        = std::make_unique<TChequeRecebimentoEntity>();
    std::unique_ptr<TFormaBaixaFinanceiraEntity> FormaBaixaFinanceira
        = std::make_unique<TFormaBaixaFinanceiraEntity>();
};
BOOST_DESCRIBE_STRUCT(TChequeRecebimentoFormaBaixa,
                      (TPlainObject),
                      (ChequeRecebimento, FormaBaixaFinanceira))

// A cheque the company issues and the payment line it pays (payable titles).
class TChequePagamentoFormaBaixa final : public TPlainObject
{
    ZUNTA_CLASS(TChequePagamentoFormaBaixa)

    std::unique_ptr<TChequePagamentoEntity> ChequePagamento
        = std::make_unique<TChequePagamentoEntity>();
    std::unique_ptr<TFormaBaixaFinanceiraEntity> FormaBaixaFinanceira
        = std::make_unique<TFormaBaixaFinanceiraEntity>();
};
BOOST_DESCRIBE_STRUCT(TChequePagamentoFormaBaixa,
                      (TPlainObject),
                      (ChequePagamento, FormaBaixaFinanceira))

// A waived instalment: its id, the date and the value.
class TBonificacaoFinanceiraFormaBaixa final : public TPlainObject
{
    ZUNTA_CLASS(TBonificacaoFinanceiraFormaBaixa)

    std::unique_ptr<TMovimentacaoFinanceiraEntity> MovimentacaoFinanceira
        = std::make_unique<TMovimentacaoFinanceiraEntity>();
};
BOOST_DESCRIBE_STRUCT(TBonificacaoFinanceiraFormaBaixa, (TPlainObject), (MovimentacaoFinanceira))

// A cancelled instalment with the reason and its justification (the client leaves both empty).
class TCancelamentoParcelaFormaBaixa final : public TPlainObject
{
    ZUNTA_CLASS(TCancelamentoParcelaFormaBaixa)

    std::unique_ptr<TMovimentacaoFinanceiraEntity> MovimentacaoFinanceira
        = std::make_unique<TMovimentacaoFinanceiraEntity>();
    std::int32_t IdMotivo = 0;
    QString Justificativa;
};
BOOST_DESCRIBE_STRUCT(TCancelamentoParcelaFormaBaixa,
                      (TPlainObject),
                      (MovimentacaoFinanceira, IdMotivo, Justificativa))

// A renegotiated instalment and the new title it goes into; of the parts of one renegotiation
// only the first carries the filled title.
class TRenegociacaoParcelaFormaBaixa final : public TPlainObject
{
    ZUNTA_CLASS(TRenegociacaoParcelaFormaBaixa)

    std::unique_ptr<TMovimentacaoFinanceiraEntity> MovimentacaoFinanceira
        = std::make_unique<TMovimentacaoFinanceiraEntity>();
    std::unique_ptr<TTituloComplexPost> TituloComplexPost = std::make_unique<TTituloComplexPost>();
};
BOOST_DESCRIBE_STRUCT(TRenegociacaoParcelaFormaBaixa,
                      (TPlainObject),
                      (MovimentacaoFinanceira, TituloComplexPost))

// A settlement (POST /baixa-financeira): the instalments paid, with how much, by which payment
// lines and into or out of which accounts, the instalments waived, cancelled or renegotiated into
// a new title, and whether the payment API's charges of those instalments are withdrawn. The seven
// lists exist from the start and own their parts, so an empty one travels as {"listHelper":[]};
// the back end does all the accounting.
class TBaixaFinanceiraComplexPost final : public TSerializeObject
{
    ZUNTA_CLASS(TBaixaFinanceiraComplexPost)

    // 0 when the settlement does not come from a contract.
    std::int64_t IdContrato = 0;
    std::unique_ptr<TObjectList<TMovimentacaoFinanceiraEntity>> MovimentacaoFinanceiras
        = std::make_unique<TObjectList<TMovimentacaoFinanceiraEntity>>();
    std::unique_ptr<TObjectList<TChequePagamentoFormaBaixa>> ChequePagamentos
        = std::make_unique<TObjectList<TChequePagamentoFormaBaixa>>();
    // Payment lines without a cheque: plain, card and PIX lines.
    std::unique_ptr<TObjectList<TFormaBaixaFinanceiraEntity>> FormaBaixaFinanceiras
        = std::make_unique<TObjectList<TFormaBaixaFinanceiraEntity>>();
    std::unique_ptr<TObjectList<TChequeRecebimentoFormaBaixa>> ChequeRecebimentos
        = std::make_unique<TObjectList<TChequeRecebimentoFormaBaixa>>();
    std::unique_ptr<TObjectList<TBonificacaoFinanceiraFormaBaixa>> BonificacaoFinanceiras
        = std::make_unique<TObjectList<TBonificacaoFinanceiraFormaBaixa>>();
    std::unique_ptr<TObjectList<TCancelamentoParcelaFormaBaixa>> CancelamentoParcelas
        = std::make_unique<TObjectList<TCancelamentoParcelaFormaBaixa>>();
    std::unique_ptr<TObjectList<TRenegociacaoParcelaFormaBaixa>> RenegociacaoParcelas
        = std::make_unique<TObjectList<TRenegociacaoParcelaFormaBaixa>>();
    // Always sent: true only when the user agreed to withdraw the payment API's charges.
    bool RemoverParcelasApi = false;
};
BOOST_DESCRIBE_STRUCT(TBaixaFinanceiraComplexPost,
                      (TSerializeObject),
                      (IdContrato,
                       MovimentacaoFinanceiras,
                       ChequePagamentos,
                       FormaBaixaFinanceiras,
                       ChequeRecebimentos,
                       BonificacaoFinanceiras,
                       CancelamentoParcelas,
                       RenegociacaoParcelas,
                       RemoverParcelasApi))
