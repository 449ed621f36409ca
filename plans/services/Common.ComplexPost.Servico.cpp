/*
 * Defines the aggregate body, whose clear empties all six lists.
 */
#include "Common.ComplexPost.Servico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoComplexPost)

namespace {

// An existing list is cleared in place; a null one is replaced by a new empty list.
template<class T>
void emptyServicoList(std::unique_ptr<T> &list)
{
    if (list)
        list->clear();
    else
        list = std::make_unique<T>();
}

} // namespace

void TServicoComplexPost::AfterClear()
{
    // The base entity clears its own fields first, then the six lists are emptied.
    TServicoEntity::AfterClear();
    emptyServicoList(ValorServicos);
    emptyServicoList(CarenciaServicos);
    emptyServicoList(ItemKitServicos);
    emptyServicoList(RemoveValorServicos);
    emptyServicoList(RemoveCarenciaServicos);
    emptyServicoList(RemoveItemKitServicos);
}
