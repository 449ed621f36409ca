#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.BaixaFinanceira.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBaixaFinanceiraComplexPost;
class TMemTable;

// The borrowed tables a settlement is built from; any may be absent (a title settlement has no
// bonus, cancellation or renegotiation). None is owned.
struct TBaixaFinanceiraTabelas
{
    TMemTable *Parcela = nullptr; // open instalments to pay
    TMemTable *FormaBaixa = nullptr; // payment lines
    TMemTable *BonificacaoFinanceira = nullptr;
    TMemTable *CancelamentoParcela = nullptr;
    TMemTable *RenegociacaoParcela = nullptr;
    // The new instalments of the renegotiation: ID_CONTRATO, ID_PESSOA, VALOR, VENCIMENTO.
    TMemTable *RenegociacaoRecebimentoParcela = nullptr;
};

// What the user answered before a settlement is built.
struct TBaixaFinanceiraRespostas
{
    bool GerarBoletos = false; // charges for the renegotiation's new title
    bool RemoverParcelasApi = false; // withdraw the payment API's charges
};

// The settlement body of the tables, in the order the back end reads it: paid instalments (all
// dated with the first payment line's date), the "01", "05" and card payment lines, bonus,
// cancellation and renegotiation parts (the first carrying the new title), then the cheques of
// the title's kind. ALista receives the ids of every instalment settled: paid, waived, cancelled,
// renegotiated. Reads the tables only (their filters are switched off); runs on any thread.
std::unique_ptr<TBaixaFinanceiraComplexPost>
MontarBaixaFinanceira(const TBaixaFinanceiraTabelas &ATabelas,
                      std::int64_t AIdContrato,
                      const QString &ATipoTitulo,
                      const QString &ADescricaoRenegociacao,
                      const TBaixaFinanceiraRespostas &ARespostas,
                      QStringList &ALista);

// Turns the tables of a settlement window into one settlement and posts it, moves instalment rows
// between the open instalments and the bonus, cancellation and renegotiation lists, and prints the
// receipt voucher of the last settlement. A settlement runs in three steps: Decidir on the main
// thread (refusals and the questions) and LiberarBaixa (a settlement of the same instalments whose
// reply never came is read back first), then BaixaFinanceira with the answers, on the window's
// worker (it reads the tables, which the window's wait overlay keeps still, and posts).
class TBaixaFinanceiraPresenter final
    : public TAcaoPresenterOf<TBasePresenter, TBaixaFinanceiraService>
{
public:
    TBaixaFinanceiraPresenter();

    std::int64_t IdContrato = 0;
    TBaixaFinanceiraTabelas Tabelas;
    // "R" receivable or "D" payable: which account of a line is filled, which cheque applies.
    QString TipoTitulo;
    // The contract is linked to the payment API: ask whether its charges are withdrawn.
    bool ContemIntegracao = false;
    QString DescricaoRenegociacao;

    // The ids of every instalment of the last settlement, as text; callers that print the
    // voucher of one instalment fill it themselves.
    QStringList ListaParcelaTitulo;

    // Refuses what cannot be settled, each with its warning: nothing to pay, waive, cancel or
    // renegotiate; instalments to pay without a payment line; an instalment's interest, fine,
    // discount or settled amount below zero (named as the row's field); a line whose method the
    // body cannot carry (none, or a code other than "01" to "05"), whose amount is below zero,
    // that has no account, or whose account the body cannot carry (a plain or PIX line of a
    // title neither receivable nor payable), and on any title but a receivable one a cheque
    // line without its number or a card line; payment lines that do not add up, to the cent, to
    // the instalments' "Total para Baixa" or to what the movements settle (both totals named);
    // a renegotiation without new instalments. Reads the tables only.
    void Verificar() const;
    // Main thread, before the work: Verificar, then asks whether to issue the renegotiation's
    // charges (only with a renegotiation) and whether to withdraw the payment API's charges (only
    // for a contract linked to it).
    TBaixaFinanceiraRespostas Decidir();
    // Main thread, after Decidir, before the work: whether the settlement of the tables'
    // instalments (every part: paid, waived, cancelled, renegotiated) is sent. When an earlier
    // settlement of any of these instalments got no reply, they are read again: none of them open
    // any more, the clerk is told that it was done and AJaFeita runs (nothing is sent); all of
    // them open, it is sent, unless one is paid in part only (it may stay open for the rest);
    // otherwise the clerk is asked.
    bool LiberarBaixa(const std::function<void()> &AJaFeita);
    // The same for the instalments of these ids, of the contract's open instalments when
    // AIdContrato is set, else read by their ids; AParcial: one is paid in part only.
    static bool LiberarBaixa(const TListInt64 &AIds,
                             std::int64_t AIdContrato,
                             bool AParcial,
                             const std::function<void()> &AJaFeita);
    // The settlement of these instalments as an action whose reply may never come: a doubt on any
    // of them holds every settlement that includes it.
    static TAcaoSemResposta AcaoBaixa(const TListInt64 &AIds);
    // Builds the settlement from the tables and posts it; failures raise unchanged. A settlement
    // whose reply never came is remembered for LiberarBaixa.
    void BaixaFinanceira(const TBaixaFinanceiraRespostas &ARespostas);

    // The six row moves (main thread): the instalment's row is copied, column for column, to the
    // other table and leaves its own; into the bonus, cancellation or renegotiation list it is
    // dated today, the date its row shows and its movement carries. An id not in the source table
    // does nothing.
    void CopyDataSetToBonificacaoFinanceira(std::int64_t AIdParcelaBaixa);
    void CopyDataSetToCancelamentoParcela(std::int64_t AIdParcelaBaixa);
    void CopyDataSetToRenegociacaoParcela(std::int64_t AIdParcelaBaixa);
    void CopyBonificacaoToParcelaBaixa(std::int64_t AIdParcelaBaixa);
    void CopyCancelamentoToParcelaBaixa(std::int64_t AIdParcelaBaixa);
    void CopyRenegociacaoToParcelaBaixa(std::int64_t AIdParcelaBaixa);

    // Prints "recibo-cobranca" for the instalments of ListaParcelaTitulo through the billing
    // report window; AIsByRecebimentoContrato: the voucher of a receipt just made. Without the
    // window: "WARNING:O formulário TFormCobrancaFilterReport não está disponível.".
    void PrintReportComprovanteRecebimento(bool AIsByRecebimentoContrato);
};
