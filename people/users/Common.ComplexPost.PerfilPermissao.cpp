/*
 * Resets the profile aggregate's two lists after the base clear, keeping the list objects that
 * already exist.
 */
#include "Common.ComplexPost.PerfilPermissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPerfilPermissaoComplexPost)

void TPerfilPermissaoComplexPost::AfterClear()
{
    // The base clear runs first, so the profile's own fields are reset before the lists.
    TPerfilPermissaoEntity::AfterClear();
    if (FormularioPerfilPermissaos)
        FormularioPerfilPermissaos->clear();
    else
        FormularioPerfilPermissaos
            = std::make_unique<TObjectList<TFormularioPerfilPermissaoEntity>>();
    if (RemoveFormularioPerfilPermissaos)
        RemoveFormularioPerfilPermissaos->clear();
    else
        RemoveFormularioPerfilPermissaos = std::make_unique<TListInt64>();
}
