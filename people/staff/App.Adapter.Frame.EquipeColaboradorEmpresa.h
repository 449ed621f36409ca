#pragma once

#include "App.Base.Adapter.Periodo.h"

// A row of an employment's team history: the team, the start and end dates and the end reason.
class TEquipeColaboradorEmpresaFrameAdapter final : public TFrameBaseAdapterPeriodo
{
    Q_OBJECT

public:
    explicit TEquipeColaboradorEmpresaFrameAdapter(QWidget *AOwner = nullptr,
                                                   const QString &name = {});
    bool Refillable() const override { return IsClass(staticMetaObject); }

    TLabel *LabelEquipe;
};
