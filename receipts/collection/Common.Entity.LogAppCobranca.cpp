/*
 * Defines the class entry for the collectors' application log record declared in its header.
 */
#include "Common.Entity.LogAppCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLogAppCobrancaEntity)
