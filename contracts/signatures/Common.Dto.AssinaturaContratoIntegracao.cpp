#include "Common.Dto.AssinaturaContratoIntegracao.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class information of one listed subscription row.
ZUNTA_DEFINE_CLASS(TAssinaturaContratoIntegracaoDto)
