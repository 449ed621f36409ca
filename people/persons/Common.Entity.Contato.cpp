/*
 * Defines the class information of the contact entity.
 */
#include "Common.Entity.Contato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TContatoEntity)
