#include "RestRequest.h"

#include "SysUtils.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

// The libcurl handles of the process. A handle keeps the connections its calls opened (up to
// libcurl's five), so a call drawing an idle handle reuses an open connection: the handle that
// last talked to the same origin when one is idle, else the one used last. Handles are never
// shared by two calls at once: libcurl does not support one connection cache for concurrent
// threads. The DNS and TLS session caches, which it does support so, are shared by all handles
// through one share object, with a lock for each kind of data.
class TRestHandlePool final
{
public:
    static TRestHandlePool &instance()
    {
        static TRestHandlePool pool;
        return pool;
    }

    CURL *acquire(const QByteArray &AOrigin)
    {
        {
            std::lock_guard lock(m_mutex);
            for (auto idle = m_idle.rbegin(); idle != m_idle.rend(); ++idle) {
                if (idle->Origin == AOrigin)
                    return take(std::next(idle).base());
            }
            if (!m_idle.empty())
                return take(std::prev(m_idle.end()));
        }
        CURL *handle = curl_easy_init();
        if (!handle)
            throw ENetHTTPClientException(QStringLiteral("curl_easy_init"));
        // A reset keeps the share: set once.
        curl_easy_setopt(handle, CURLOPT_SHARE, m_share);
        return handle;
    }

    // The handle goes back reset (nothing of the call is left in it but its connections).
    void release(CURL *AHandle, QByteArray AOrigin)
    {
        curl_easy_reset(AHandle);
        {
            std::lock_guard lock(m_mutex);
            if (m_idle.size() < MaxIdle) {
                m_idle.push_back({ AHandle, std::move(AOrigin) });
                return;
            }
        }
        curl_easy_cleanup(AHandle);
    }

    void closeIdle()
    {
        std::vector<TIdle> idle;
        {
            std::lock_guard lock(m_mutex);
            idle.swap(m_idle);
        }
        for (const TIdle &handle : idle)
            curl_easy_cleanup(handle.Handle);
    }

private:
    // More calls than this at once leave their extra handles to be closed.
    static constexpr std::size_t MaxIdle = 12;

    struct TIdle
    {
        CURL *Handle;
        QByteArray Origin;
    };

    TRestHandlePool()
    {
        TRestRequest::GlobalInit();
        m_share = curl_share_init();
        curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, lockShared);
        curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, unlockShared);
        curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~TRestHandlePool()
    {
        closeIdle();
        curl_share_cleanup(m_share);
    }

    CURL *take(std::vector<TIdle>::iterator AIdle)
    {
        CURL *handle = AIdle->Handle;
        m_idle.erase(AIdle);
        return handle;
    }

    static void lockShared(CURL *, curl_lock_data AData, curl_lock_access, void *AUser)
    {
        static_cast<TRestHandlePool *>(AUser)->m_locks[std::size_t(AData)].lock();
    }
    static void unlockShared(CURL *, curl_lock_data AData, void *AUser)
    {
        static_cast<TRestHandlePool *>(AUser)->m_locks[std::size_t(AData)].unlock();
    }

    std::mutex m_mutex;
    std::vector<TIdle> m_idle;
    CURLSH *m_share = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> m_locks;
};

// "scheme://host:port" of an address: which open connections a call can use.
QByteArray restOriginOf(const QByteArray &AUrl)
{
    const qsizetype scheme = AUrl.indexOf("://");
    if (scheme < 0)
        return AUrl;
    const qsizetype path = AUrl.indexOf('/', scheme + 3);
    return path < 0 ? AUrl : AUrl.left(path);
}

// A handle of the pool for the length of one call.
class TRestPooledHandle final
{
public:
    // Idle handles are reset, and new ones blank.
    explicit TRestPooledHandle(QByteArray AOrigin)
        : m_origin(std::move(AOrigin))
        , m_handle(TRestHandlePool::instance().acquire(m_origin))
    { }
    ~TRestPooledHandle() { TRestHandlePool::instance().release(m_handle, std::move(m_origin)); }
    TRestPooledHandle(const TRestPooledHandle &) = delete;
    TRestPooledHandle &operator=(const TRestPooledHandle &) = delete;

    CURL *get() const { return m_handle; }

private:
    QByteArray m_origin;
    CURL *m_handle;
};

// Where a reply's body goes, as libcurl hands it over (inflated): into the response, within
// MaxBodyBytes, or, for a 200 to a request with a sink, to the sink (its text is the error
// message otherwise).
struct TRestBodyTarget
{
    void *Curl;
    const TRestRequest::TBodySink *Sink; // null: every body is kept
    QByteArray *RawBytes;
    bool TooLarge = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *target = static_cast<TRestBodyTarget *>(user);
    const qsizetype length = qsizetype(size * count);
    if (target->Sink) {
        long status = 0;
        curl_easy_getinfo(static_cast<CURL *>(target->Curl), CURLINFO_RESPONSE_CODE, &status);
        // Any count other than the one given makes libcurl stop with a write error.
        if (status == 200)
            return (*target->Sink)(data, length) ? size * count : 0;
    }
    if (length > TRestRequest::MaxBodyBytes - target->RawBytes->size()) {
        target->TooLarge = true;
        return 0;
    }
    target->RawBytes->append(data, length);
    return size * count;
}

size_t writeHeader(char *data, size_t size, size_t count, void *user)
{
    auto *response = static_cast<TRestResponse *>(user);
    QByteArray line(data, qsizetype(size * count));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.startsWith("HTTP/")) {
        // A new reply (after a redirect or a 100 Continue): keep only the last one's headers.
        response->Headers.clear();
        response->HeaderLines.clear();
        const QList<QByteArray> parts = line.split(' ');
        response->StatusText = parts.size() > 2
            ? QString::fromLatin1(line.mid(parts.at(0).size() + parts.at(1).size() + 2))
            : QString();
        response->HeaderLines << QString::fromLatin1(line);
        return size * count;
    }
    if (line.isEmpty())
        return size * count;
    response->HeaderLines << QString::fromUtf8(line);
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        response->Headers.append({ QString::fromLatin1(line.left(colon)).trimmed(),
                                   QString::fromUtf8(line.mid(colon + 1)).trimmed() });
    return size * count;
}

QString joinUrl(const QString &base, const QString &resource)
{
    if (resource.isEmpty())
        return base;
    QString left = base;
    QString right = resource;
    while (left.endsWith(u'/'))
        left.chop(1);
    while (right.startsWith(u'/'))
        right.remove(0, 1);
    return left + u'/' + right;
}

} // namespace

ENetHTTPClientReplyTooLarge::ENetHTTPClientReplyTooLarge(const QString &detail)
    : ENetHTTPClientException(UserText(), detail, true)
{ }

const QString &ENetHTTPClientReplyTooLarge::UserText()
{
    static const QString text = QStringLiteral("ERROR:A resposta do servidor excede o tamanho "
                                               "permitido (%1 MB).")
                                    .arg(TRestRequest::MaxBodyBytes / (1024 * 1024));
    return text;
}

ENetHTTPClientTooManyRedirects::ENetHTTPClientTooManyRedirects(const QString &detail,
                                                               bool requestSent)
    : ENetHTTPClientException(UserText(), detail, requestSent)
{ }

const QString &ENetHTTPClientTooManyRedirects::UserText()
{
    static const QString text = QStringLiteral("ERROR:O servidor redirecionou a requisição para "
                                               "outro endereço mais de %1 vezes.")
                                    .arg(TRestRequest::MaxRedirects);
    return text;
}

ENetHTTPClientRedirectRefused::ENetHTTPClientRedirectRefused(const QString &ALocation,
                                                             bool ARequestSent)
    : ENetHTTPClientException(UserTextFor(ALocation), ALocation, ARequestSent)
{ }

QString ENetHTTPClientRedirectRefused::UserTextFor(const QString &ALocation)
{
    return QStringLiteral("ERROR:O servidor redirecionou a requisição para um endereço não "
                          "permitido: %1")
        .arg(ALocation);
}

QString TRestResponse::Header(const QString &name) const
{
    for (const auto &header : Headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return {};
}

void TRestRequest::GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void TRestRequest::CloseIdleConnections()
{
    TRestHandlePool::instance().closeIdle();
}

TRestRequest::TRestRequest()
{
    GlobalInit();
}

TRestRequest::~TRestRequest() = default;

TRestRequest &TRestRequest::SetBaseURL(const QString &url)
{
    m_baseUrl = url;
    return *this;
}

TRestRequest &TRestRequest::SetResource(const QString &resource)
{
    m_resource = resource;
    return *this;
}

TRestRequest &TRestRequest::AddHeader(const QString &name, const QString &value)
{
    if (name.compare(QStringLiteral("Accept-Encoding"), Qt::CaseInsensitive) == 0)
        return SetAcceptEncoding(value);
    if (name.compare(QStringLiteral("Accept"), Qt::CaseInsensitive) == 0)
        return SetAccept(value);
    for (auto &header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return *this;
        }
    }
    m_headers.append({ name, value });
    return *this;
}

TRestRequest &TRestRequest::AddParameter(const QString &name, const QString &value)
{
    m_parameters.append({ name, value });
    return *this;
}

TRestRequest &TRestRequest::AddBody(const QString &text, const QString &contentType)
{
    m_body += text;
    m_contentType = contentType;
    return *this;
}

TRestRequest &TRestRequest::SetAccept(const QString &accept)
{
    m_accept = accept;
    return *this;
}

TRestRequest &TRestRequest::SetAcceptEncoding(const QString &encoding)
{
    m_acceptEncoding = encoding;
    return *this;
}

TRestRequest &TRestRequest::SetBasicAuth(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
    m_basicAuth = true;
    return *this;
}

TRestRequest &TRestRequest::SetTimeout(int milliseconds)
{
    m_timeout = milliseconds;
    return *this;
}

TRestRequest &TRestRequest::SetTcpKeepAlive(bool value)
{
    m_tcpKeepAlive = value;
    return *this;
}

TRestRequest &TRestRequest::SetRepeatable(bool value)
{
    m_repeatable = value;
    return *this;
}

TRestRequest &TRestRequest::ClearBody()
{
    m_body.clear();
    m_contentType.clear();
    return *this;
}

TRestRequest &TRestRequest::ClearHeaders()
{
    m_headers.clear();
    m_acceptEncoding.clear();
    return *this;
}

TRestRequest &TRestRequest::ClearParameters()
{
    m_parameters.clear();
    return *this;
}

TRestRequest &TRestRequest::SetBodySink(TBodySink ASink)
{
    m_bodySink = std::move(ASink);
    return *this;
}

QString TRestRequest::FullURL() const
{
    QString url = joinUrl(m_baseUrl, m_resource);
    QStringList query;
    for (const auto &parameter : m_parameters) {
        const QByteArray name = QUrl::toPercentEncoding(parameter.first);
        const QByteArray value = QUrl::toPercentEncoding(parameter.second);
        query << QString::fromLatin1(name + '=' + value);
    }
    if (!query.isEmpty())
        url += (url.contains(u'?') ? u'&' : u'?') + query.join(u'&');
    return url;
}

std::shared_ptr<TRestResponse> TRestRequest::Get()
{
    return Execute(TRestMethod::Get);
}

std::shared_ptr<TRestResponse> TRestRequest::Post()
{
    return Execute(TRestMethod::Post);
}

std::shared_ptr<TRestResponse> TRestRequest::Delete()
{
    return Execute(TRestMethod::Delete);
}

namespace {

std::mutex g_callObserverMutex;
std::shared_ptr<const TRestRequest::TCallObserver> g_callObserver;
thread_local TRestRequest::TStartGate g_startGate;

} // namespace

void TRestRequest::SetThreadStartGate(TStartGate AGate)
{
    g_startGate = std::move(AGate);
}

void TRestCallGate::Close()
{
    m_closed = true;
    // A call that passed the gate just before is on its way once its start ends: waited for
    // briefly, not for as long as a start that holds its thread (a test's observer) may take.
    if (m_starting.try_lock_for(std::chrono::milliseconds(200)))
        m_starting.unlock();
}

TRestCallGate::TScope::TScope(std::shared_ptr<TRestCallGate> AGate)
{
    TRestRequest::SetThreadStartGate(
        [gate = std::move(AGate)](const std::function<void()> &AStart) {
            const std::lock_guard lock(gate->m_starting);
            if (gate->m_closed)
                throw TRefused();
            AStart();
        });
}

TRestCallGate::TScope::~TScope()
{
    TRestRequest::SetThreadStartGate({});
}

void TRestRequest::SetCallObserver(TCallObserver AObserver)
{
    std::shared_ptr<const TCallObserver> observer;
    if (AObserver)
        observer = std::make_shared<const TCallObserver>(std::move(AObserver));
    const std::lock_guard lock(g_callObserverMutex);
    g_callObserver = std::move(observer);
}

std::shared_ptr<TRestResponse> TRestRequest::Execute(TRestMethod method)
{
    m_answeredSeeOther = false;
    const QString fullUrl = FullURL();
    std::shared_ptr<const TCallObserver> observer;
    {
        const std::lock_guard lock(g_callObserverMutex);
        observer = g_callObserver;
    }
    const auto start = [&observer, method, &fullUrl] {
        if (observer)
            (*observer)(method, fullUrl);
    };
    if (g_startGate)
        g_startGate(start);
    else
        start();
    const QByteArray firstUrl = fullUrl.toUtf8();
    const TRestPooledHandle handle(restOriginOf(firstUrl));
    CURL *curl = handle.get();
    const QByteArray body = m_body.toUtf8();
    const QUrl first(QString::fromUtf8(firstUrl));
    m_appliedTimeout = m_timeout;
    QElapsedTimer clock;
    clock.start();

    // The redirects are followed here, not by the library: it keeps a DELETE's method on a 303,
    // drops a GET's or DELETE's body on a 301 or 302, follows ftp and sends a body to any host.
    QByteArray url = firstUrl;
    TRestMethod hopMethod = method;
    bool withBody = !body.isEmpty() || method == TRestMethod::Post;
    // The credentials go only to the origin the request was made for, and not back there once
    // another origin has had a say in where the request goes.
    bool credentials = true;
    for (int redirects = 0;; ++redirects) {
        const QUrl current(QString::fromUtf8(url));
        credentials = credentials && RestSameOrigin(first, current);
        // The whole call keeps to the time-out, however many addresses it goes through.
        const qint64 left = qMax<qint64>(1, m_timeout - clock.elapsed());
        auto response = std::make_shared<TRestResponse>();
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(left));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(left));
        if (m_tcpKeepAlive) {
            // The probes are set up when a connection opens.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
            curl_easy_setopt(curl, CURLOPT_TCP_KEEPIDLE, 60L);
            curl_easy_setopt(curl, CURLOPT_TCP_KEEPINTVL, 60L);
        }

        switch (hopMethod) {
        case TRestMethod::Get:
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
            break;
        case TRestMethod::Post:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            break;
        case TRestMethod::Delete:
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        }
        // On a connection kept from an earlier call that closes without a reply, the library
        // sends the request again by itself: a record the server stored, or removed, before it
        // fell silent would be stored twice, or its removal answered "not found". A write goes on
        // a connection of its own, sent once; a read, or a write that may go twice, goes on a
        // kept one.
        if (hopMethod != TRestMethod::Get && !m_repeatable)
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
        if (withBody) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
        }

        curl_slist *headers = nullptr;
        auto append = [&headers](const QString &line) {
            headers = curl_slist_append(headers, line.toUtf8().constData());
        };
        append(QStringLiteral("Accept: ") + m_accept);
        append(QStringLiteral("Accept-Charset: ") + QLatin1String(DefaultAcceptCharset));
        if (withBody && !body.isEmpty())
            append(QStringLiteral("Content-Type: ") + m_contentType);
        else
            append(QStringLiteral("Content-Type:"));
        append(QStringLiteral("Expect:"));
        for (const auto &header : m_headers) {
            if (!credentials
                && (header.first.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
                    || header.first.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0))
                continue;
            append(header.first + QStringLiteral(": ") + header.second);
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

        const QByteArray encoding = m_acceptEncoding.toUtf8();
        if (!encoding.isEmpty())
            curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, encoding.constData());
        const QByteArray user = m_user.toUtf8();
        const QByteArray password = m_password.toUtf8();
        if (m_basicAuth && credentials) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        }

        TRestBodyTarget bodyTarget { curl,
                                     m_bodySink ? &m_bodySink : nullptr,
                                     &response->RawBytes };
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bodyTarget);
        // A body that says up front it is more than is kept is not read at all (a compressed one
        // says its compressed length, which it can only inflate beyond).
        if (!m_bodySink)
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, response.get());

        char error[CURL_ERROR_SIZE] = { 0 };
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        const CURLcode code = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        // An action sent on may have been acted on at an address before this one.
        const bool actedBefore = redirects > 0 && method != TRestMethod::Get;
        if (code != CURLE_OK) {
            const QString detail = QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));
            if (bodyTarget.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
                throw ENetHTTPClientReplyTooLarge(detail);
            long sent = 0;
            curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &sent);
            if (code == CURLE_OPERATION_TIMEDOUT)
                throw ENetHTTPClientTimeout(detail, actedBefore || sent > 0);
            // The request went out and the reply never came whole: the server may have acted on
            // it.
            const bool replyLost = code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR
                || code == CURLE_PARTIAL_FILE;
            throw ENetHTTPClientException(detail, actedBefore || (replyLost && sent > 0));
        }
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response->StatusCode = int(status);
        response->ContentType = response->Header(QStringLiteral("Content-Type"));
        // The address the reply names, resolved against the one the request went to.
        const char *location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        const bool redirect
            = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        // "See other": the request was acted on, whether or not its result can be read.
        if (status == 303 && method != TRestMethod::Get)
            m_answeredSeeOther = true;
        if (!redirect || !location || !*location) {
            m_response = response;
            return response;
        }
        const QByteArray target(location);
        if (redirects == MaxRedirects)
            throw ENetHTTPClientTooManyRedirects(
                QStringLiteral("Maximum (%1) redirects followed").arg(MaxRedirects),
                method != TRestMethod::Get);
        const TRestRedirect next = RestRedirect(
            first, current, QUrl(QString::fromUtf8(target)), int(status), hopMethod, withBody);
        // An action sent on at least once, or answered "see other", may have been done already.
        if (!next.Allowed)
            throw ENetHTTPClientRedirectRefused(QString::fromUtf8(target),
                                                actedBefore || m_answeredSeeOther);
        url = target;
        hopMethod = next.Method;
        withBody = next.WithBody;
    }
}

namespace {

// The port a scheme the client speaks leaves out; -1 for any other scheme.
int restDefaultPort(const QString &AScheme)
{
    if (AScheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return 80;
    if (AScheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return 443;
    return -1;
}

} // namespace

bool RestSameOrigin(const QUrl &AFirst, const QUrl &ATo)
{
    if (AFirst.host().isEmpty() || AFirst.host().compare(ATo.host(), Qt::CaseInsensitive) != 0)
        return false;
    const int firstDefault = restDefaultPort(AFirst.scheme());
    const int toDefault = restDefaultPort(ATo.scheme());
    if (firstDefault < 0 || toDefault < 0)
        return false;
    const int firstPort = AFirst.port(firstDefault);
    const int toPort = ATo.port(toDefault);
    if (firstDefault == toDefault)
        return firstPort == toPort;
    // Plain HTTP up to HTTPS, each on its default port; never the other way.
    return firstDefault == 80 && firstPort == 80 && toPort == 443;
}

TRestRedirect RestRedirect(const QUrl &AFirst,
                           const QUrl &AFrom,
                           const QUrl &ATo,
                           int AStatus,
                           TRestMethod AMethod,
                           bool AWithBody)
{
    TRestRedirect next { false, AMethod, AWithBody };
    const QString scheme = ATo.scheme().toLower();
    if (!ATo.isValid() || ATo.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return next;
    // What went over TLS never goes on in plain text.
    if (AFrom.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && scheme == QLatin1String("http"))
        return next;
    // "See other": the result is read there, whatever was asked here.
    if (AStatus == 303) {
        next.Method = TRestMethod::Get;
        next.WithBody = false;
    }
    // A body (a record, a filter, the ids of a removal) and an action go only to the origin they
    // were made for; only a plain read may go to another.
    if ((next.WithBody || next.Method != TRestMethod::Get) && !RestSameOrigin(AFirst, ATo))
        return next;
    next.Allowed = true;
    return next;
}
