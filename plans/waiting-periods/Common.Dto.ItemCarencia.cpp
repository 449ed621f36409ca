/*
 * Defines the class information of TItemCarenciaDto, a listed item of a rule.
 */
#include "Common.Dto.ItemCarencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemCarenciaDto)
