/*
 * Class info definition for the listed death record, paired with ZUNTA_CLASS in its header.
 */
#include "Common.Dto.ObitoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TObitoOrdemServicoDto)
