#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a plan's service rows (the plan's included services, a dependent's extra services):
// under the service, its index, uses and usage kind, the price captured when the row was saved
// and the value it gives.
class TFrameBaseAdapterServicoPlano : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    using TFrameBaseAdapterCadastro::TFrameBaseAdapterCadastro;

    TLabel *LabelTitleIndice;
    TLabel *LabelIndice;
    TLabel *LabelTitleUtilizacao;
    TLabel *LabelUtilizacao;
    TLabel *LabelTitleTipoUtilizacao;
    TLabel *LabelTipoUtilizacao;
    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TLabel *LabelTitleValorServico;
    TLabel *LabelValorServico;

protected:
    // The fields under the row's headline.
    void addServicoFields();
    // The value of the row: the price captured when it was saved times the index, in cents.
    void fillRow(const TMemTable &ADataSet) override;
};
