#include "Common.Dto.EspecialidadeProfissionalConvenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TEspecialidadeProfissionalConvenioDto; its fields are
// described in the header.
ZUNTA_DEFINE_CLASS(TEspecialidadeProfissionalConvenioDto)
