#include "Common.Entity.AssinaturaContratoIntegracao.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class information of the stored subscription record.
ZUNTA_DEFINE_CLASS(TAssinaturaContratoIntegracaoEntity)
