/*
 * Defines the class information of TItemCarenciaEntity, one saved item of a rule.
 */
#include "Common.Entity.ItemCarencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemCarenciaEntity)
