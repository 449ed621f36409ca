/*
 * Pairs the ZUNTA_CLASS line of TVeiculoEntity with its definition macro.
 */
#include "Common.Entity.Veiculo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TVeiculoEntity)
