#pragma once

#include "App.Base.Adapter.ColaboradorPeriodo.h"

// A row of a team's member history: the staff member, the start and end dates and the end
// reason.
class TColaboradorEquipeFrameAdapter final : public TFrameBaseAdapterColaboradorPeriodo
{
    Q_OBJECT

public:
    using TFrameBaseAdapterColaboradorPeriodo::TFrameBaseAdapterColaboradorPeriodo;
};
