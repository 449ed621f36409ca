/*
 * Defines the class info of the back end's cancelled-instalment record.
 */
#include "Common.Entity.CancelamentoParcela.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCancelamentoParcelaEntity)
