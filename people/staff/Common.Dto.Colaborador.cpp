/*
 * Holds the class registration of TColaboradorDto, the staff list row.
 */
#include "Common.Dto.Colaborador.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorDto)
