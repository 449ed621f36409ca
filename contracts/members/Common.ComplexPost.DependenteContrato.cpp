/*
 * Class-info definition of the member save post and its clear hook, which resets the four child
 * lists after the base entity clears.
 */
#include "Common.ComplexPost.DependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependenteContratoComplexPost)

void TDependenteContratoComplexPost::AfterClear()
{
    // The base entity's fields are cleared first, then the four child lists.
    TDependenteContratoEntity::AfterClear();
    EmptyList(ServicoDependentes);
    EmptyList(RemoveServicoDependentes);
    EmptyList(RemoveBeneficiarioDependenteContratos);
    EmptyList(BeneficiarioDependenteContratos);
}
