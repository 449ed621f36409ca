/*
 * Holds the class registration of TColaboradorEmpresaEntity, one staff employment.
 */
#include "Common.Entity.ColaboradorEmpresa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorEmpresaEntity)
