#include "Common.Dto.Especialidade.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TEspecialidadeDto; its field is described in the header.
ZUNTA_DEFINE_CLASS(TEspecialidadeDto)
