/*
 * Holds the class registration of TColaboradorEquipeDto, one team member row.
 */
#include "Common.Dto.ColaboradorEquipe.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorEquipeDto)
