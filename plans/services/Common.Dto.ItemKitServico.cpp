/*
 * Defines the class info of the kit-member DTO.
 */
#include "Common.Dto.ItemKitServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemKitServicoDto)
