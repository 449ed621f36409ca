/*
 * Resets a professional's aggregate body after the base entity clear. Both the removed-id list and
 * the specialty list end up empty but present.
 */
#include "Common.ComplexPost.ProfissionalConvenio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TProfissionalConvenioComplexPost)

void TProfissionalConvenioComplexPost::AfterClear()
{
    TProfissionalConvenioEntity::AfterClear();
    // Each list is emptied in place when it exists and created again when null, so neither pointer
    // stays null after a clear.
    if (RemoveEspecialidadeProfissionalConvenios)
        RemoveEspecialidadeProfissionalConvenios->clear();
    else
        RemoveEspecialidadeProfissionalConvenios = std::make_unique<TListInt64>();
    if (EspecialidadeProfissionalConvenios)
        EspecialidadeProfissionalConvenios->clear();
    else
        EspecialidadeProfissionalConvenios
            = std::make_unique<TObjectList<TEspecialidadeProfissionalConvenioEntity>>();
}
