/*
 * Supplies the class definition that TContaDto's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Dto.Conta.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TContaDto)
