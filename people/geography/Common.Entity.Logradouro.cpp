/*
 * Expands the class-info definition macro for TLogradouroEntity, a street record.
 */
#include "Common.Entity.Logradouro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLogradouroEntity)
