/*
 * Defines the class info of a deceased's contract service DTO.
 */
#include "Common.Dto.Servico.ItemFalecido.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemFalecidoServicoDto)
