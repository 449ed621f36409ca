/*
 * Supplies the ZUNTA_DEFINE_CLASS counterpart to the header's ZUNTA_CLASS declaration.
 */
#include "Common.Dto.AlterarMotivoEncerramentoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAlterarMotivoEncerramentoContratoDto)
