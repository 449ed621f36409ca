/*
 * Defines the class information of the bulk-linking body.
 */
#include "Common.ComplexPost.VinculacaoApiFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TVinculacaoApiFinanceiraComplexPost)
