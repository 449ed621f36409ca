/*
 * Defines the class information of TClassesDto, which pairs a class name with its readable
 * description.
 */
#include "Common.Dto.Classes.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TClassesDto)
