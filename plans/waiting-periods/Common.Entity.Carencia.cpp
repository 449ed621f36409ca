/*
 * Defines the class information of TCarenciaEntity, the saved body of a rule.
 */
#include "Common.Entity.Carencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarenciaEntity)
