/*
 * Defines the class info of the stored trip entity.
 */
#include "Common.Entity.DeslocamentoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDeslocamentoOrdemServicoEntity)
