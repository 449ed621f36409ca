/*
 * Holds the class registration of TFuncaoColaboradorEmpresaDto, one function-salary step.
 */
#include "Common.Dto.FuncaoColaboradorEmpresa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFuncaoColaboradorEmpresaDto)
