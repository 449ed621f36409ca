/*
 * Defines the class information of TFormPermissionDto, the eight permission flags for one window.
 */
#include "Common.Dto.FormPermission.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFormPermissionDto)
