#include "Common.Base.PlainObject.h"

const TClassInfo &TPlainObject::StaticClassInfo()
{
    // No base: the class name of TSerializeObject is the one member a part must not carry.
    static const TClassInfo info = [] {
        TClassInfo c(QStringLiteral("TPlainObject"), nullptr, [] {
            return std::unique_ptr<TSerializeObject>(std::make_unique<TPlainObject>());
        });
        c.Finish();
        return c;
    }();
    return info;
}

const TClassInfo &TPlainObject::ClassInfo() const
{
    return StaticClassInfo();
}
