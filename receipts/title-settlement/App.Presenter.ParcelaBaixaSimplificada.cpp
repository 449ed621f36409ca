/*
 * Lists the instalments offered to the quick settlement and settles one of them through the full
 * settlement presenter. A throwaway TBaixaUmaParcela fills a one-row instalment table and a
 * one-line payment table on its own presenters and points the settlement presenter's tables at
 * them. That set is then only checked or actually settled. Each call builds and discards its own
 * set, so the two calls share no state.
 */
#include "App.Presenter.ParcelaBaixaSimplificada.h"

#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"

#include "MemTable.h"

#include <memory>

ZUNTA_REGISTER_PRESENTER(TParcelaBaixaSimplificadaPresenter)

TParcelaBaixaSimplificadaPresenter::TParcelaBaixaSimplificadaPresenter()
    : TListPresenterOf(QStringLiteral("TParcelaBaixaSimplificadaPresenter"),
                       { { "ID_TITULO", 0, "0000000000" },
                         { "NUMERO_CONTRATO" },
                         { "VALOR", 0, ",0.00" },
                         { "NOME", 100 },
                         { "VENCIMENTO", 0, "dd/mm/yyyy" },
                         { "NUMERO_DOCUMENTO", 100 },
                         { "PARCELA", 0, "0000000000" },
                         { "TIPO_TITULO", 10 } })
{ }

namespace {

// The settlement of one instalment paid whole by one line, built as the receipt screen builds
// its own.
struct TBaixaUmaParcela
{
    // Baixa keeps only pointers into the two tables below, which Parcelas and Linhas own.
    std::unique_ptr<TBaixaFinanceiraPresenter> Baixa
        = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    std::unique_ptr<TParcelaBaixaPresenter> Parcelas
        = TBasePresenter::Create<TParcelaBaixaPresenter>();
    std::unique_ptr<TFormaBaixaFinanceiraPresenter> Linhas
        = TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>();

    TBaixaUmaParcela(std::int64_t AIdParcelaTitulo,
                     std::int64_t AIdConta,
                     std::int64_t AFormaPagamento,
                     const QString &ATipoTitulo,
                     double AValor,
                     TDateTime ADataParcela)
    {
        Baixa->TipoTitulo = ATipoTitulo;
        TMemTable &parcela = Parcelas->DataSetInfo();
        // A fresh presenter's table may not be open yet, and Append needs an active dataset.
        if (!parcela.Active())
            parcela.CreateDataSet();
        Baixa->Tabelas.Parcela = &parcela;
        Baixa->Tabelas.FormaBaixa = &Linhas->DataSetInfo();

        // One line with the clerk's date, account and method id, the fixed code "01", two empty
        // strings and the whole value.
        Linhas->BeginSave(ADataParcela,
                          AIdConta,
                          AFormaPagamento,
                          QStringLiteral("01"),
                          QString(),
                          QString(),
                          AValor);
        Linhas->EndSave();
        parcela.Append();
        // TOTAL_BAIXA equals the line's value, so the instalment is paid in whole: a value of
        // 250.00 gives a 250.00 row and a 250.00 line.
        parcela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AIdParcelaTitulo);
        parcela.FieldByName(QStringLiteral("TOTAL_BAIXA"))->SetAsFloat(AValor);
        parcela.Post();
    }
};

} // namespace

void TParcelaBaixaSimplificadaPresenter::verificarParcela(std::int64_t AIdParcelaTitulo,
                                                          std::int64_t AIdConta,
                                                          std::int64_t AFormaPagamento,
                                                          const QString &ATipoTitulo,
                                                          double AValor,
                                                          TDateTime ADataParcela)
{
    // The temporary lives to the end of the full expression, so Verificar still sees its tables.
    TBaixaUmaParcela(AIdParcelaTitulo, AIdConta, AFormaPagamento, ATipoTitulo, AValor, ADataParcela)
        .Baixa->Verificar();
}

void TParcelaBaixaSimplificadaPresenter::baixarParcela(std::int64_t AIdParcelaTitulo,
                                                       std::int64_t AIdConta,
                                                       std::int64_t AFormaPagamento,
                                                       const QString &ATipoTitulo,
                                                       double AValor,
                                                       TDateTime ADataParcela)
{
    // Named, so the tables outlive both Decidir and BaixaFinanceira.
    const TBaixaUmaParcela baixa(
        AIdParcelaTitulo, AIdConta, AFormaPagamento, ATipoTitulo, AValor, ADataParcela);
    // No renegotiation and no contract: nothing is asked.
    baixa.Baixa->BaixaFinanceira(baixa.Baixa->Decidir());
}
