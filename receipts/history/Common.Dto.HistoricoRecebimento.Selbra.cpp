/*
 * Supplies the out-of-line ZUNTA_DEFINE_CLASS part for the Selbra record.
 */
#include "Common.Dto.HistoricoRecebimento.Selbra.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(THistoricoRecebimentoSelbraDto)
