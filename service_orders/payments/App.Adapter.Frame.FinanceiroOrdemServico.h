#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a service order's payment lines: amount, due date, account, payment form and whether
// the line has one.
class TFinanceiroOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TFinanceiroOrdemServicoFrameAdapter(QWidget *AOwner = nullptr,
                                                 const QString &name = {});

    TLabel *LabelValor;
    TLabel *LabelTitleVencimento;
    TLabel *LabelVencimento;
    TLabel *LabelTitleConta;
    TLabel *LabelConta;
    TLabel *LabelTitleFormaPagamento;
    TLabel *LabelFormaPagamento;
    TLabel *LabelTitleContemFormaBaixa;
    TLabel *LabelContemFormaBaixa;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
