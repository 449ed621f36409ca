/*
 * Supplies the class definition that TContaEntity's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Entity.Conta.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TContaEntity)
