#include "Common.Entity.Especialidade.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TEspecialidadeEntity; its field is described in the header.
ZUNTA_DEFINE_CLASS(TEspecialidadeEntity)
