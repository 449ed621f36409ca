#include "Common.Dto.AgendaCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class info that ZUNTA_CLASS declares for the schedule DTO.
ZUNTA_DEFINE_CLASS(TAgendaCobrancaDto)
