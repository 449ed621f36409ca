#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the vehicle list: the model, then its make and plate.
class TVeiculoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TVeiculoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelModelo;
    TLabel *LabelTitleMarca;
    TLabel *LabelMarca;
    TLabel *LabelTitlePlaca;
    TLabel *LabelPlaca;
};
