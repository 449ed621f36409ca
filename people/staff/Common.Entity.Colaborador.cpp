/*
 * Holds the class registration of TColaboradorEntity, a staff member body.
 */
#include "Common.Entity.Colaborador.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorEntity)
