/*
 * Class definition for a portfolio list and lookup row.
 */
#include "Common.Dto.Carteira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarteiraDto)
