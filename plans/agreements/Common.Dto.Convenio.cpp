#include "Common.Dto.Convenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TConvenioDto; its fields are described in the header.
ZUNTA_DEFINE_CLASS(TConvenioDto)
