/*
 * Class info definition for the stored death record, paired with ZUNTA_CLASS.
 */
#include "Common.Entity.ObitoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TObitoOrdemServicoEntity)
