/*
 * Defines the class information of the address entity.
 */
#include "Common.Entity.Endereco.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEnderecoEntity)
