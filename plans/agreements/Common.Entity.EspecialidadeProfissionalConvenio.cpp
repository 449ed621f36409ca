#include "Common.Entity.EspecialidadeProfissionalConvenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TEspecialidadeProfissionalConvenioEntity; its fields are
// described in the header.
ZUNTA_DEFINE_CLASS(TEspecialidadeProfissionalConvenioEntity)
