/*
 * Gives the base price-update row the class definition its header declares.
 */
#include "Common.Dto.AtualizacaoValores.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAtualizacaoValoresDto)
