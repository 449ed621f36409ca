/*
 * Defines, with ZUNTA_DEFINE_CLASS, the class TComunicaoExternaEntity declares through
 * ZUNTA_CLASS.
 */
#include "Common.Entity.ComunicaoExterna.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TComunicaoExternaEntity)
