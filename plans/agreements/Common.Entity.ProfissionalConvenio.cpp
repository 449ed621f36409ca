#include "Common.Entity.ProfissionalConvenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TProfissionalConvenioEntity; its fields are described in the
// header.
ZUNTA_DEFINE_CLASS(TProfissionalConvenioEntity)
