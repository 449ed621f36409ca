/*
 * Resets a plan's aggregate body. The base plan's fields are cleared, then each of the sixteen
 * lists is emptied in place or made anew through one helper.
 */
#include "Common.ComplexPost.Plano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoComplexPost)

namespace {

// One template covers both the row lists and the id lists, since it needs only clear() and default
// construction.
template<class T>
void emptyPlanoList(std::unique_ptr<T> &list)
{
    if (list)
        list->clear();
    else
        list = std::make_unique<T>();
}

} // namespace

void TPlanoComplexPost::AfterClear()
{
    TPlanoEntity::AfterClear();
    // The eight row lists come first; DependentePlanos holds dependent bodies with their own
    // lists.
    emptyPlanoList(ValorPlanos);
    emptyPlanoList(ServicoPlanos);
    emptyPlanoList(DependentePlanos);
    emptyPlanoList(CarenciaPlanos);
    emptyPlanoList(FaixaEtariaPlanos);
    emptyPlanoList(AdicionalContratoPlanos);
    emptyPlanoList(ConvenioPlanos);
    emptyPlanoList(VendedorPlanos);
    // The eight removed-id lists follow. A list added to the class and left out here would be
    // neither emptied nor remade by a clear.
    emptyPlanoList(RemoveValorPlanos);
    emptyPlanoList(RemoveServicoPlanos);
    emptyPlanoList(RemoveDependentePlanos);
    emptyPlanoList(RemoveCarenciaPlanos);
    emptyPlanoList(RemoveFaixaEtariaPlanos);
    emptyPlanoList(RemoveAdicionalContratoPlanos);
    emptyPlanoList(RemoveConvenioPlanos);
    emptyPlanoList(RemoveVendedorPlanos);
}
