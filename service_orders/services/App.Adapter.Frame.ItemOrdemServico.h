#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include <functional>

// A row of the item list: the service, quantity, unit value and total, whether it is given free,
// whether a carência applies and, then, what it would cost without it. Removing the row
// recomputes the order's totals.
class TItemOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TItemOrdemServicoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelServico;
    TLabel *LabelTitleQuantidade;
    TLabel *LabelQuantidade;
    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TLabel *LabelTitleTotal;
    TLabel *LabelTotal;
    TLabel *LabelTitleIsServicoBonificado;
    TLabel *LabelIsServicoBonificado;
    TLabel *LabelTitleContemCarencia;
    TLabel *LabelContemCarencia;
    TLabel *LabelTitleTotalSemCarencia;
    TLabel *LabelTotalSemCarencia;

    // Run after the row was removed.
    std::function<void()> ProcExcluirCalcularTotal;

    void SpeedButtonRemoveClick() override;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
