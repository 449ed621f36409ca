/*
 * Expands ZUNTA_DEFINE_CLASS for TServicoPlanoDto, using the class-info build header.
 */
#include "Common.Dto.ServicoPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoPlanoDto)
