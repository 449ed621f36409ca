#pragma once

#include "Common.Base.Entity.h"

// The login of a collector in the collectors' mobile application. Registered by name; nothing
// in this client builds it.
class TLoginAppCobrancaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TLoginAppCobrancaEntity)

    QString Username;
    QString Password;
};
BOOST_DESCRIBE_STRUCT(TLoginAppCobrancaEntity, (TBaseEntity), (Username, Password))
