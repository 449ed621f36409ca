/*
 * Defines the class-registry entry for TRegraRelatorioEntity declared in its header.
 */
#include "Common.Entity.RegraRelatorio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRegraRelatorioEntity)
