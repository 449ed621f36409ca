/*
 * Holds the ZUNTA_DEFINE_CLASS expansion of TVendedorPlanoEntity, with the class-info build
 * header.
 */
#include "Common.Entity.VendedorPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TVendedorPlanoEntity)
