#include "App.Presenter.ParcelaBaixaSimplificada.h"

#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"

#include "MemTable.h"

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

void TParcelaBaixaSimplificadaPresenter::baixarParcela(std::int64_t AIdParcelaTitulo,
                                                       std::int64_t AIdConta,
                                                       std::int64_t AFormaPagamento,
                                                       const QString &ATipoTitulo,
                                                       double AValor,
                                                       TDateTime ADataParcela)
{
    const auto baixa = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    const auto parcelas = TBasePresenter::Create<TParcelaBaixaPresenter>();
    const auto linhas = TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>();
    baixa->TipoTitulo = ATipoTitulo;
    TMemTable &parcela = parcelas->DataSetInfo();
    if (!parcela.Active())
        parcela.CreateDataSet();
    baixa->Tabelas.Parcela = &parcela;
    baixa->Tabelas.FormaBaixa = &linhas->DataSetInfo();

    linhas->BeginSave(ADataParcela,
                      AIdConta,
                      AFormaPagamento,
                      QStringLiteral("01"),
                      QString(),
                      QString(),
                      AValor);
    linhas->EndSave();
    parcela.Append();
    parcela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AIdParcelaTitulo);
    parcela.FieldByName(QStringLiteral("TOTAL_BAIXA"))->SetAsFloat(AValor);
    parcela.Post();
    // No renegotiation and no contract: nothing is asked.
    baixa->BaixaFinanceira(baixa->Decidir());
}
