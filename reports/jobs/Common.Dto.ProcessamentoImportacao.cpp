/*
 * Defines, with ZUNTA_DEFINE_CLASS, the class TProcessamentoImportacaoDto declares through
 * ZUNTA_CLASS.
 */
#include "Common.Dto.ProcessamentoImportacao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TProcessamentoImportacaoDto)
