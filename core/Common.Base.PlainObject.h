#pragma once

#include "Common.Base.Serialize.h"

// Root of the parts of a request body that the back end reads only as members of their owner (a
// cheque with its payment line, a waived instalment): they travel without "nameClass". A part
// declares its members as any wire class does, with (TPlainObject) as its base.
class TPlainObject : public TSerializeObject
{
public:
    static const TClassInfo &StaticClassInfo();
    const TClassInfo &ClassInfo() const override;
};
