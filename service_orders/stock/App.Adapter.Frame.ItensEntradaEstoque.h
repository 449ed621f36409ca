#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a stock entry's item list: the service, its quantity, unit value and the total of
// both, computed for the row whatever total it carries.
class TItensEntradaEstoqueFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TItensEntradaEstoqueFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleQuantidade;
    TLabel *LabelQuantidade;
    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TLabel *LabelTitleTotal;
    TLabel *LabelTotal;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
