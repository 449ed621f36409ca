#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One logged call of the collectors' mobile application: the object, request and reply, who
// made it, the payment it recorded and where. Registered by name; nothing in this client builds
// it. Company, user and customer are ids, 64-bit like every other.
class TLogAppCobrancaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TLogAppCobrancaEntity)

    QString Object;
    QString Request;
    QString Return;
    std::int64_t BusinessId = 0;
    std::int64_t UserId = 0;
    QString Username;
    TDateTime PaymentDate;
    QString PaymentNumber;
    QString PaymentType;
    QString PaymentCategory;
    double PaymentValue = 0;
    TDateTime DueDate;
    double DueValue = 0;
    QString Latitude;
    QString Longitude;
    std::int64_t CustomerId = 0;
    QString CustomerName;
    QString Note;
    TDateTime Created;
};
BOOST_DESCRIBE_STRUCT(TLogAppCobrancaEntity,
                      (TBaseEntity),
                      (Object,
                       Request,
                       Return,
                       BusinessId,
                       UserId,
                       Username,
                       PaymentDate,
                       PaymentNumber,
                       PaymentType,
                       PaymentCategory,
                       PaymentValue,
                       DueDate,
                       DueValue,
                       Latitude,
                       Longitude,
                       CustomerId,
                       CustomerName,
                       Note,
                       Created))
