/*
 * Defines the registered class of the title-list row.
 */
#include "Common.Dto.Titulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTituloDto)
