#include "Common.Entity.ConvenioPlano.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TConvenioPlanoEntity; its fields are described in the header.
ZUNTA_DEFINE_CLASS(TConvenioPlanoEntity)
