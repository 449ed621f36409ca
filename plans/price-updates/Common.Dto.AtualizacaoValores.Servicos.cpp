/*
 * Gives the service's price-update row the class definition its header declares.
 */
#include "Common.Dto.AtualizacaoValores.Servicos.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicosAtualizacaoValoresDto)
