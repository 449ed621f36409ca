/*
 * Pairs the header's ZUNTA_CLASS with its definition for the send-batch entity.
 */
#include "Common.Entity.LoteEnvioSeguradora.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLoteEnvioSeguradoraEntity)
