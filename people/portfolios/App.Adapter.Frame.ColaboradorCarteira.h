#pragma once

#include "App.Base.Adapter.ColaboradorPeriodo.h"

// A row of a portfolio's collector history: the collector, the start and end dates and the end
// reason.
class TColaboradorCarteiraFrameAdapter final : public TFrameBaseAdapterColaboradorPeriodo
{
    Q_OBJECT

public:
    using TFrameBaseAdapterColaboradorPeriodo::TFrameBaseAdapterColaboradorPeriodo;
};
