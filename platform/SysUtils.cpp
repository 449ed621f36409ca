/*
 * Implements the system's failure types and two text helpers. Exception keeps its QString message
 * and a UTF-8 copy for what(). The HTTP client failures join a user text and a detail with "IDU:".
 * ExceptionMessage turns a stored failure back into text, and Format fills in placeholders.
 */
#include "SysUtils.h"

#include <QStringList>

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{ }

Exception::~Exception() = default;

const char *Exception::what() const noexcept
{
    // The pointer stays valid as long as the exception object lives.
    return m_utf8.c_str();
}

const QString &ENetHTTPClientException::UserText()
{
    static const QString text = QStringLiteral("ERROR:Servidor indisponível no momento.");
    return text;
}

ENetHTTPClientException::ENetHTTPClientException(const QString &detail, bool requestSent)
    : Exception(UserText() + QStringLiteral("IDU:") + detail)
    , m_detail(detail)
    , m_requestSent(requestSent)
{ }

ENetHTTPClientException::ENetHTTPClientException(const QString &message,
                                                 const QString &detail,
                                                 bool requestSent)
    : Exception(message + QStringLiteral("IDU:") + detail)
    , m_detail(detail)
    , m_requestSent(requestSent)
{ }

ENetHTTPClientTimeout::ENetHTTPClientTimeout(const QString &detail, bool requestSent)
    : ENetHTTPClientException(detail, requestSent)
{ }

QString ExceptionMessage(std::exception_ptr failure, const QString &fallback)
{
    // A null pointer gives the fallback without rethrowing anything.
    if (!failure)
        return fallback;
    try {
        std::rethrow_exception(failure);
    } catch (const Exception &error) {
        return error.Message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return fallback;
    }
}

// "%s de %d%%" with {"a", "3"} gives "a de 3%". The placeholder letter may be upper case.
// Arguments go in as they are, with no number formatting. A '%' at the very end is copied as is.
// An unknown letter such as "%z" keeps the '%', and the 'z' is copied on the next pass. Extra
// arguments are ignored; too few raise EConvertError.
QString Format(const QString &format, const QStringList &args)
{
    QString result;
    result.reserve(format.size() + 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%' || i + 1 >= format.size()) {
            result += c;
            continue;
        }
        const QChar kind = format.at(i + 1).toLower();
        if (kind == u'%') {
            result += u'%';
            ++i;
        } else if (kind == u's' || kind == u'd' || kind == u'u' || kind == u'x') {
            if (next >= args.size())
                throw EConvertError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument")
                        .arg(format));
            result += args.at(next++);
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}
