#include "Common.ComplexPost.AssinaturaContratoIntegracao.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class information of the save form that carries the five card texts.
ZUNTA_DEFINE_CLASS(TAssinaturaContratoIntegracaoComplexPost)
