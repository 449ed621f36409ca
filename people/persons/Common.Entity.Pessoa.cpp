/*
 * Defines the class information of the person entity.
 */
#include "Common.Entity.Pessoa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPessoaEntity)
