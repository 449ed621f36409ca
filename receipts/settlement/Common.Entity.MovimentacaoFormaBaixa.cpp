/*
 * Defines the class info of the movement-to-payment-line link record.
 */
#include "Common.Entity.MovimentacaoFormaBaixa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TMovimentacaoFormaBaixaEntity)
