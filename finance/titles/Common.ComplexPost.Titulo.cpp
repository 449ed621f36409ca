/*
 * Defines the title aggregate's class and, after the base has cleared the title's own fields,
 * empties each of its six child lists.
 */
#include "Common.ComplexPost.Titulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTituloComplexPost)

void TTituloComplexPost::AfterClear()
{
    TTituloEntity::AfterClear();
    EmptyList(EmpresaTitulos);
    EmptyList(RemoveEmpresaTitulos);
    EmptyList(ParcelaTitulos);
    EmptyList(RemoveParcelaTitulos);
    EmptyList(PlanoContasTitulos);
    EmptyList(RemovePlanoContasTitulos);
}
