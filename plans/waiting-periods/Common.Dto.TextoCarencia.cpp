/*
 * Defines the class information of TTextoCarenciaDto, the evaluated waiting-period text.
 */
#include "Common.Dto.TextoCarencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTextoCarenciaDto)
