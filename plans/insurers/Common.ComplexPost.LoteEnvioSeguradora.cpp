/*
 * Defines the send-batch body's class info and clears its base fields and both lists together.
 */
#include "Common.ComplexPost.LoteEnvioSeguradora.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLoteEnvioSeguradoraComplexPost)

void TLoteEnvioSeguradoraComplexPost::AfterClear()
{
    TLoteEnvioSeguradoraEntity::AfterClear();
    // Without this, a reused body would send the previous save's requests again.
    EmptyList(RequisicaoNumeroSorteios);
    EmptyList(DependenteLoteTitulos);
}
