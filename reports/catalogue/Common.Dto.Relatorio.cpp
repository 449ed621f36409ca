/*
 * Defines the class-registry entry for TRelatorioDto declared in its header.
 */
#include "Common.Dto.Relatorio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRelatorioDto)
