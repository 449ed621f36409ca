#include "Common.Dto.AcompanhamentoCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class info that ZUNTA_CLASS declares for the follow-up DTO.
ZUNTA_DEFINE_CLASS(TAcompanhamentoCobrancaDto)
