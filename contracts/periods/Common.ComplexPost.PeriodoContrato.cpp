/*
 * Defines the class and extends clearing: the base fields reset first, then both lists are
 * emptied.
 */
#include "Common.ComplexPost.PeriodoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPeriodoContratoComplexPost)

void TPeriodoContratoComplexPost::AfterClear()
{
    TPeriodoContratoEntity::AfterClear();
    EmptyList(PlanoPeriodoContratos);
    EmptyList(RemovePlanoPeriodoContratos);
}
