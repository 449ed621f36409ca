/*
 * Defines the class info that ZUNTA_CLASS declares for the block body.
 */
#include "Common.Entity.CemiterioBloco.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioBlocoEntity)
