/*
 * The class definition of the device access token entity, built with the class-info build header.
 */
#include "Common.Entity.TokenAcesso.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTokenAcessoEntity)
