/*
 * Hands the receipt screen's tables to a settlement presenter through chained setters, each
 * returning the connector. SetPresenterBaixaFinanceira must be called first: every table setter
 * goes through one private helper that writes into that presenter's tables, and a table given
 * before any presenter is set is not kept.
 */
#include "App.Connector.RecebimentoContrato.h"

std::unique_ptr<TRecebimentoContratoConnector> TRecebimentoContratoConnector::New()
{
    return std::make_unique<TRecebimentoContratoConnector>();
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::SetPresenterBaixaFinanceira(TBaixaFinanceiraPresenter *AValue)
{
    FPresenter = AValue;
    return *this;
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::set(TMemTable *TBaixaFinanceiraTabelas::*ATable, TMemTable *AValue)
{
    // The pointer to member picks which slot of the presenter's tables takes the table, so each
    // public setter is one line naming its slot.
    if (FPresenter)
        FPresenter->Tabelas.*ATable = AValue;
    return *this;
}

TRecebimentoContratoConnector &TRecebimentoContratoConnector::SetDataSetParcela(TMemTable *AValue)
{
    return set(&TBaixaFinanceiraTabelas::Parcela, AValue);
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::SetDataSetFormaBaixa(TMemTable *AValue)
{
    return set(&TBaixaFinanceiraTabelas::FormaBaixa, AValue);
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::SetDataSetBonificacaoFinanceira(TMemTable *AValue)
{
    return set(&TBaixaFinanceiraTabelas::BonificacaoFinanceira, AValue);
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::SetDataSetCancelamentoParcela(TMemTable *AValue)
{
    return set(&TBaixaFinanceiraTabelas::CancelamentoParcela, AValue);
}

TRecebimentoContratoConnector &
TRecebimentoContratoConnector::SetDataSetRenegociacaoParcela(TMemTable *AValue)
{
    return set(&TBaixaFinanceiraTabelas::RenegociacaoParcela, AValue);
}
