/*
 * Defines the class information that ZUNTA_CLASS declares for the message-field data object.
 */
#include "Common.Dto.CampoMensagem.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCampoMensagemDto)
