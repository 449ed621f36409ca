/*
 * Holds the class registration of TFuncaoEntity, the job function body.
 */
#include "Common.Entity.Funcao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFuncaoEntity)
