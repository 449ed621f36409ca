/*
 * Turns credential text into a text of 6-bit symbols and back, and digests passwords with SHA-256
 * after a fixed salt. EncodeText packs each character into a bit accumulator as one byte and emits
 * a symbol each time six bits are pending. DecodeText runs the same accumulator in reverse, giving
 * one character for every eight bits. symbolValue is the inverse of Alphabet, so encoding and
 * decoding agree only while the two keep the same order.
 */
#include "Common.Lib.Crypt.h"

#include "SysUtils.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
// Put in front of every password before hashing; changing it changes every stored digest.
constexpr char Salt[] = "QWDRMN";

// The index of c in Alphabet, or -1 for any other character, at which DecodeText stops; 'B' gives
// 11, 'b' gives 37.
int symbolValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 36;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return -1;
}

// A character past code 255 has no place in the encoding: written as several bytes it would
// decode as other characters, and the credential kept would not be the one typed.
bool fitsOneByte(QChar c)
{
    return c.unicode() <= 0xFF;
}

} // namespace

QString EncodeText(const QString &text)
{
    // Whitespace-only input gives the empty text rather than the symbols of its blanks.
    if (text.trimmed().isEmpty())
        return {};
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!fitsOneByte(c)) {
            // A surrogate pair is named whole in the warning; a lone high surrogate at the end is
            // named alone.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            throw Exception(QStringLiteral("WARNING:O caractere \"%1\" não é aceito em senhas e "
                                           "credenciais.")
                                .arg(text.mid(i, length)));
        }
        bytes += char(c.unicode());
    }
    QString out;
    // Four symbols per three bytes, plus room for the partial last symbol.
    out.reserve(bytes.size() * 4 / 3 + 2);
    unsigned accumulator = 0;
    int pending = 0;
    for (char b : bytes) {
        // Encoding "A" (65): eight bits pending, the top six (16) give 'G', and the bits 01
        // remain.
        accumulator = (accumulator << 8) | static_cast<unsigned char>(b);
        pending += 8;
        while (pending >= 6) {
            pending -= 6;
            out += QLatin1Char(Alphabet[(accumulator >> pending) & 0x3F]);
            // Keeps only the bits not yet emitted, so the accumulator holds at most 13 bits.
            accumulator &= (1u << pending) - 1;
        }
    }
    // The last 2 or 4 bits, padded with zeros on the right: the 01 left by "A" becomes 16, another
    // 'G', so "A" encodes as "GG".
    if (pending > 0)
        out += QLatin1Char(Alphabet[(accumulator << (6 - pending)) & 0x3F]);
    return out;
}

// The same per-character test EncodeText applies, so a true result means EncodeText raises no
// warning.
bool CanEncodeText(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), fitsOneByte);
}

QString DecodeText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString out;
    unsigned accumulator = 0;
    int pending = 0;
    for (QChar c : text) {
        const int value = symbolValue(c);
        if (value < 0)
            break;
        accumulator = (accumulator << 6) | unsigned(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            // Decoding "GG": twelve bits pending, the top eight give 65 ('A'), and the last four
            // are dropped.
            out += QChar(char16_t((accumulator >> pending) & 0xFF));
            accumulator &= (1u << pending) - 1;
        }
    }
    return out;
}

QString HashPassword(const QString &password)
{
    // Salt bytes first, then the password's UTF-8; toHex gives 64 lower-case hexadecimal
    // characters.
    const QByteArray input = QByteArray(Salt) + password.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}
