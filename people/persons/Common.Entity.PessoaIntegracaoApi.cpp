/*
 * Defines the class information of the payment-API link entity.
 */
#include "Common.Entity.PessoaIntegracaoApi.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPessoaIntegracaoApiEntity)
