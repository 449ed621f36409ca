/*
 * Defines the class entry for the collection appointment record declared in its header.
 */
#include "Common.Entity.AgendaCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAgendaCobrancaEntity)
