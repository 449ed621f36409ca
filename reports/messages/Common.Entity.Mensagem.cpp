/*
 * Defines the class information that ZUNTA_CLASS declares for the message-template entity.
 */
#include "Common.Entity.Mensagem.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TMensagemEntity)
