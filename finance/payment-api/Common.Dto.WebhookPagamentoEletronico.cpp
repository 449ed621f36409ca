/*
 * Defines the class information that ZUNTA_CLASS declares for TWebhookPagamentoEletronico.
 */
#include "Common.Dto.WebhookPagamentoEletronico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TWebhookPagamentoEletronico)
