#pragma once

#include "App.Presenter.BaixaFinanceira.h"

#include <memory>

class TMemTable;

// The fluent wiring of the receipt screen's tables into its settlement presenter; each setter
// hands its table over when a presenter is set. Freed right after.
class TRecebimentoContratoConnector final
{
public:
    static std::unique_ptr<TRecebimentoContratoConnector> New();

    TRecebimentoContratoConnector &SetPresenterBaixaFinanceira(TBaixaFinanceiraPresenter *AValue);
    TRecebimentoContratoConnector &SetDataSetParcela(TMemTable *AValue);
    TRecebimentoContratoConnector &SetDataSetFormaBaixa(TMemTable *AValue);
    TRecebimentoContratoConnector &SetDataSetBonificacaoFinanceira(TMemTable *AValue);
    TRecebimentoContratoConnector &SetDataSetCancelamentoParcela(TMemTable *AValue);
    TRecebimentoContratoConnector &SetDataSetRenegociacaoParcela(TMemTable *AValue);

private:
    TRecebimentoContratoConnector &set(TMemTable *TBaixaFinanceiraTabelas::*ATable,
                                       TMemTable *AValue);

    TBaixaFinanceiraPresenter *FPresenter = nullptr;
};
