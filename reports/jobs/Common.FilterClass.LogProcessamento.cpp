/*
 * Defines, with ZUNTA_DEFINE_CLASS, the class TLogProcessamentoFilterClass declares through
 * ZUNTA_CLASS.
 */
#include "Common.FilterClass.LogProcessamento.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLogProcessamentoFilterClass)
