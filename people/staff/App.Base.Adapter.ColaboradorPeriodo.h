#pragma once

#include "App.Base.Adapter.Periodo.h"

// A row of a staff member's period in a group (a portfolio's collectors, a team's members): the
// staff member, the start and end dates and the end reason.
class TFrameBaseAdapterColaboradorPeriodo : public TFrameBaseAdapterPeriodo
{
    Q_OBJECT

public:
    explicit TFrameBaseAdapterColaboradorPeriodo(QWidget *AOwner = nullptr,
                                                 const QString &name = {});
    bool Refillable() const override { return IsClass(staticMetaObject); }

    TLabel *LabelColaborador;
};
