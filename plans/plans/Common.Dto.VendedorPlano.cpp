/*
 * Holds the ZUNTA_DEFINE_CLASS expansion of TVendedorPlanoDto, with the class-info build header.
 */
#include "Common.Dto.VendedorPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TVendedorPlanoDto)
