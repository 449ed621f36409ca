/*
 * Supplies the class definition that TBancoDto's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Dto.Banco.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TBancoDto)
