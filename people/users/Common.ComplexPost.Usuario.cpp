/*
 * Resets the user aggregate and its company links after a clear, emptying each child list or
 * creating it when it is null.
 */
#include "Common.ComplexPost.Usuario.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TUsuarioEmpresaComplexPost)
ZUNTA_DEFINE_CLASS(TUsuarioComplexPost)

namespace {

// Clears a list in place, or creates an empty one when the pointer is null, so the list exists
// after the call.
template<class T>
void emptyList(std::unique_ptr<T> &list)
{
    if (list)
        list->clear();
    else
        list = std::make_unique<T>();
}

} // namespace

void TUsuarioEmpresaComplexPost::AfterClear()
{
    TUsuarioEmpresaEntity::AfterClear();
    emptyList(RemoveUsuarioEmpresaPerfilPermissaos);
    emptyList(UsuarioEmpresaPerfilPermissaos);
}

void TUsuarioComplexPost::AfterClear()
{
    TUsuarioEntity::AfterClear();
    emptyList(UsuarioEmpresas);
    emptyList(RemoveUsuarioEmpresas);
    emptyList(UsuarioContas);
    emptyList(RemoveUsuarioContas);
    emptyList(UsuarioFormaBaixaContas);
    emptyList(RemoveUsuarioFormaBaixaContas);
}
