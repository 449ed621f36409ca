/*
 * Defines the registered class of a title's chart-of-accounts share row.
 */
#include "Common.Dto.PlanoContasTitulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoContasTituloDto)
