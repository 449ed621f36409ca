#pragma once

#include "App.Base.Adapter.ServicoPlano.h"

// A row of a dependent's extra services: the service, its index, uses and usage kind, the price
// captured when the row was saved and the value it gives.
class TServicoDependentePlanoFrameAdapter final : public TFrameBaseAdapterServicoPlano
{
    Q_OBJECT

public:
    explicit TServicoDependentePlanoFrameAdapter(QWidget *AOwner = nullptr,
                                                 const QString &name = {});

    TLabel *LabelServico;
};
