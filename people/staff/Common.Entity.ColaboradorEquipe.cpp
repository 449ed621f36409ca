/*
 * Holds the class registration of TColaboradorEquipeEntity, one team membership.
 */
#include "Common.Entity.ColaboradorEquipe.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorEquipeEntity)
