/*
 * Holds the out-of-line ZUNTA_DEFINE_CLASS part for the contract history record.
 */
#include "Common.Dto.HistoricoRecebimento.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(THistoricoRecebimentoDto)
