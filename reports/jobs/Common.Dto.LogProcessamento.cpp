/*
 * Defines, with ZUNTA_DEFINE_CLASS, the class TLogProcessamentoDto declares through ZUNTA_CLASS.
 */
#include "Common.Dto.LogProcessamento.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLogProcessamentoDto)
