#pragma once

#include "App.Base.Adapter.ServicoPlano.h"

// A row of a plan's included services: the service, its index, uses and usage kind, the price
// captured when the row was saved and the value it gives.
class TServicoPlanoFrameAdapter final : public TFrameBaseAdapterServicoPlano
{
    Q_OBJECT

public:
    explicit TServicoPlanoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
};
