/*
 * Class info definition for the death record's attachment entity.
 */
#include "Common.Entity.AnexoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAnexoOrdemServicoEntity)
