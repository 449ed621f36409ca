/*
 * Defines the registered class of the title filter.
 */
#include "Common.FilterClass.Titulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTituloFilterClass)
