/*
 * Defines the class entry for the API instalment charge record declared in its header.
 */
#include "Common.Entity.ParcelaCobrancaApi.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TParcelaCobrancaApiEntity)
