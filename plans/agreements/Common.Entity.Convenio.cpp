#include "Common.Entity.Convenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TConvenioEntity; its fields are described in the header.
ZUNTA_DEFINE_CLASS(TConvenioEntity)
