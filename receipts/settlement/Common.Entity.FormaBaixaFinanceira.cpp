/*
 * Defines the class info of a settlement's payment line record.
 */
#include "Common.Entity.FormaBaixaFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFormaBaixaFinanceiraEntity)
