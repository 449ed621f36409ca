/*
 * Defines the class information that ZUNTA_CLASS declares for TStatusLogWebhookDto.
 */
#include "Common.Dto.StatusLogWebhook.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TStatusLogWebhookDto)
