/*
 * Defines the class information that ZUNTA_CLASS declares for TOrdemServicoFilterClass.
 */
#include "Common.FilterClass.OrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TOrdemServicoFilterClass)
