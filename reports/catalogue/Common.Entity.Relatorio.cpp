/*
 * Defines the class-registry entry for TRelatorioEntity declared in its header.
 */
#include "Common.Entity.Relatorio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRelatorioEntity)
