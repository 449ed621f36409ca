/*
 * Defines the class entry for the electronic charge transfer object declared in its header.
 */
#include "Common.Dto.CobrancaEletronica.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCobrancaEletronicaDto)
