/*
 * Holds the class registration of TEquipeColaboradorEmpresaDto, one employment team row.
 */
#include "Common.Dto.EquipeColaboradorEmpresa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEquipeColaboradorEmpresaDto)
