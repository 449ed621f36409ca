/*
 * Defines the registered class of a title's company-share row.
 */
#include "Common.Dto.EmpresaTitulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEmpresaTituloDto)
