/*
 * Defines the class information of TCarenciaPlanoEntity, which links a plan and a rule.
 */
#include "Common.Entity.CarenciaPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarenciaPlanoEntity)
