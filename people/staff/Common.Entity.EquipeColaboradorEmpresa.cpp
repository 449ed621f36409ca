/*
 * Holds the class registration of TEquipeColaboradorEmpresaEntity, one employment team.
 */
#include "Common.Entity.EquipeColaboradorEmpresa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEquipeColaboradorEmpresaEntity)
