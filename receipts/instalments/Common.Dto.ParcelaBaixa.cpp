/*
 * Holds the ZUNTA_DEFINE_CLASS expansion for TParcelaBaixaDto, whose fields the header declares
 * and describes.
 */
#include "Common.Dto.ParcelaBaixa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TParcelaBaixaDto)
