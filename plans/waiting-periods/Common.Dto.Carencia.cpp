/*
 * Defines the class information of TCarenciaDto, the rule list's row.
 */
#include "Common.Dto.Carencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarenciaDto)
