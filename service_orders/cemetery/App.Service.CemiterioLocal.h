#pragma once

#include "App.Base.Service.h"

// The cemetery plots (/cemiterio-local); the base calls serve it, the complex post saves a plot
// with its uses.
class TCemiterioLocalService final : public TBaseService
{
public:
    TCemiterioLocalService();
};
