/*
 * Checks that the class registry finds both collector-app entities by name. It then builds a
 * TLogAppCobrancaEntity through the registry, fills it from JSON and writes it back. Ids above the
 * 32-bit range (5000000001 and up) must survive both directions. The written JSON must begin with
 * object, then request and return as empty strings (absent from the input), then businessId, so
 * field order and defaults for missing keys are fixed.
 */
#include "Common.Entity.LogAppCobranca.h"
#include "Common.Entity.LoginAppCobranca.h"

#include "Common.Base.ClassInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The collectors' application records are found by name, and the company, user and customer of
// a logged call keep ids past the 32-bit range.
TEST(LogAppCobrancaEntityTest, RegisteredByNameAndKeepsIdsPast32Bits)
{
    // Each name is streamed into the failure message, so a miss says which of the two classes is
    // not registered.
    for (const char *name : { "TLoginAppCobrancaEntity", "TLogAppCobrancaEntity" })
        EXPECT_NE(TClassRegistry::FindClass(QString::fromLatin1(name)), nullptr) << name;

    const std::unique_ptr<TSerializeObject> object
        = TClassRegistry::FindClass(QStringLiteral("TLogAppCobrancaEntity"))->Create();
    // A reference dynamic_cast throws std::bad_cast if the registry's factory builds another type,
    // failing the test instead of dereferencing null.
    auto &log = dynamic_cast<TLogAppCobrancaEntity &>(*object);
    log.SetAsJson(QStringLiteral(R"({"object":"PARCELA","businessId":5000000001,)"
                                 R"("userId":5000000002,"customerId":5000000003,)"
                                 R"("paymentValue":89.9,"latitude":"-19.9"})"));
    EXPECT_EQ(log.BusinessId, 5000000001);
    EXPECT_EQ(log.UserId, 5000000002);
    EXPECT_EQ(log.CustomerId, 5000000003);
    EXPECT_EQ(log.Latitude, QStringLiteral("-19.9"));
    const QString json = log.AsJson();
    EXPECT_TRUE(json.startsWith(
        QStringLiteral(R"({"object":"PARCELA","request":"","return":"","businessId":5000000001,)")))
        << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral(R"("customerId":5000000003,)"))) << json.toStdString();
}

} // namespace
