/*
 * Checks that the encoder breaks lines, that its output decodes back, that the unbroken encoder
 * matches Qt's own, and that URL-safe text without padding decodes.
 */
#include "Base64.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, BreaksLinesAfterSeventySixCharacters)
{
    // 120 bytes encode to 160 characters: two lines of 76 and a last line of 8, so the output has
    // three lines.
    const QByteArray data(120, 'a');
    const QByteArray encoded = EncodeBase64(data);
    const QList<QByteArray> lines = encoded.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).size(), 77); // 76 and the CR
    EXPECT_TRUE(lines.at(0).endsWith('\r'));
    EXPECT_FALSE(encoded.endsWith("\r\n"));
    EXPECT_EQ(DecodeBase64(encoded), data);
    EXPECT_EQ(EncodeBase64Plain(data), data.toBase64());
    // 57 bytes encode to exactly 76 characters, which needs no break.
    EXPECT_EQ(EncodeBase64(QByteArray(57, 'x')).count('\n'), 0); // exactly one full line
}

TEST(Base64Test, DecodesTokenPartsWithoutPadding)
{
    const QByteArray json = R"({"exp":1700000000,"sub":"ÿ?"})";
    // Encoded the URL-safe way with the '=' padding dropped.
    const QByteArray url
        = json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    EXPECT_EQ(DecodeBase64Url(url), json);
}

} // namespace
