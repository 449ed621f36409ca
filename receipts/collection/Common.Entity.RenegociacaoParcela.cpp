/*
 * Defines the class entry for the instalment renegotiation record declared in its header.
 */
#include "Common.Entity.RenegociacaoParcela.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRenegociacaoParcelaEntity)
