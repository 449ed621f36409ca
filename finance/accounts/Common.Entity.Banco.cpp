/*
 * Supplies the class definition that TBancoEntity's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Entity.Banco.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TBancoEntity)
