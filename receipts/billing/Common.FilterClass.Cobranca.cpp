/*
 * Registers the billing filter's class info, with no JSON names renamed.
 */
#include "Common.FilterClass.Cobranca.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCobrancaFilterClass)
