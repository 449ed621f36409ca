/*
 * Defines the class information that ZUNTA_CLASS declares for the message-field entity.
 */
#include "Common.Entity.CampoMensagem.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCampoMensagemEntity)
