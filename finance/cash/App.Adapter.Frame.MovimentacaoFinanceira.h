#pragma once

#include "App.Base.Adapter.Frame.Movimentacao.h"

// A row of the cash movement list: the movement's fields, its payment form and user, and the
// accounts of a transfer. A payable shows its value negated; the contract only when there is one.
// The reversal button hands the row to ProcEstornar.
class TMovimentacaoFinanceiraFrameAdapter final : public TFrameBaseMovimentacaoAdapter
{
    Q_OBJECT

public:
    explicit TMovimentacaoFinanceiraFrameAdapter(QWidget *AOwner = nullptr,
                                                 const QString &name = {});
    bool Refillable() const override { return IsClass(staticMetaObject); }

    TLabel *LabelTitleFormaPagamento;
    TLabel *LabelFormaPagamento;
    TLabel *LabelTitleUsuario;
    TLabel *LabelUsuario;
    TLabel *LabelInformacaoConta;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
