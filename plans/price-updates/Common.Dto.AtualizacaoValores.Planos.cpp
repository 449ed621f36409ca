/*
 * Gives the plan's price-update row the class definition its header declares.
 */
#include "Common.Dto.AtualizacaoValores.Planos.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanosAtualizacaoValoresDto)
