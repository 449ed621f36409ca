#include "Common.Dto.ServicoConvenio.h"

#include "Common.Base.ClassInfo.Build.h"

// Defines the class registration of TServicoConvenioDto; its fields are described in the header.
ZUNTA_DEFINE_CLASS(TServicoConvenioDto)
