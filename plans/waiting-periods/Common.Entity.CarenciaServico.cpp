/*
 * Defines the class information of TCarenciaServicoEntity, which links a service and a rule.
 */
#include "Common.Entity.CarenciaServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarenciaServicoEntity)
