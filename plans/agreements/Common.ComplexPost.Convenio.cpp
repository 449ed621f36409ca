/*
 * Resets an agreement's aggregate body after the base clear. Each of its four lists is emptied, or
 * created again when null, through one shared helper.
 */
#include "Common.ComplexPost.Convenio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TConvenioComplexPost)

namespace {

template<class T>
void emptyConvenioList(std::unique_ptr<T> &list)
{
    // An existing list is cleared in place; only a null pointer gets a new list.
    if (list)
        list->clear();
    else
        list = std::make_unique<T>();
}

} // namespace

void TConvenioComplexPost::AfterClear()
{
    // The base fields are cleared first, then the lists.
    TConvenioEntity::AfterClear();
    emptyConvenioList(ProfissionalConvenios);
    emptyConvenioList(RemoveProfissionalConvenios);
    emptyConvenioList(RemoveServicoConvenios);
    emptyConvenioList(ServicoConvenios);
}
