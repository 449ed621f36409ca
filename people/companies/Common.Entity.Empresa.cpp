/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the company body TEmpresaEntity.
 */
#include "Common.Entity.Empresa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEmpresaEntity)
