#pragma once

#include "App.Base.Adapter.Periodo.h"

// A row of a portfolio's neighbourhood history: the neighbourhood, its town and state, the start
// and end dates and the end reason.
class TBairroCarteiraFrameAdapter final : public TFrameBaseAdapterPeriodo
{
    Q_OBJECT

public:
    explicit TBairroCarteiraFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});
    bool Refillable() const override { return IsClass(staticMetaObject); }

    TLabel *LabelBairro;
    TLabel *LabelMunicipioUf;
};
