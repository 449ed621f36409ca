/*
 * Supplies the ZUNTA_DEFINE_CLASS counterpart to the header's ZUNTA_CLASS declaration.
 */
#include "Common.FilterClass.SimuladorCalculo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TSimuladorCalculoFilterClass)
