/*
 * Defines the class information of TOcorrenciaFilterClass, the search filter of the occurrence
 * list.
 */
#include "Common.FilterClass.Ocorrencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TOcorrenciaFilterClass)
