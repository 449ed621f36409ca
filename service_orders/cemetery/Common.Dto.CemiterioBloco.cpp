/*
 * Defines the class info that ZUNTA_CLASS declares for the block row.
 */
#include "Common.Dto.CemiterioBloco.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioBlocoDto)
