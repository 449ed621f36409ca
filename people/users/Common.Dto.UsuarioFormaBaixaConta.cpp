/*
 * Holds the ZUNTA_DEFINE_CLASS counterpart of the header's ZUNTA_CLASS declaration.
 */
#include "Common.Dto.UsuarioFormaBaixaConta.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TUsuarioFormaBaixaContaDto)
