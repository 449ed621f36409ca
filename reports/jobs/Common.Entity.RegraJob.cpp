/*
 * Defines, with ZUNTA_DEFINE_CLASS, the class TRegraJobEntity declares through ZUNTA_CLASS.
 */
#include "Common.Entity.RegraJob.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRegraJobEntity)
