/*
 * Out-of-line class-info definition for the deceased-member service order row.
 */
#include "Common.Dto.InformacoesObitoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TInformacoesObitoContratoDto)
