#pragma once

#include "SysUtils.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The reply of one request. An HTTP error status is an ordinary reply: only a transport failure
// raises (ENetHTTPClientException; ENetHTTPClientTimeout when the time-out ran out).
class TRestResponse
{
public:
    int StatusCode = 0;
    QString StatusText;
    QByteArray RawBytes; // the body after gzip inflation
    QList<QPair<QString, QString>> Headers; // in the order received (final reply only)
    QString ContentType;

    // The body as UTF-8 text.
    QString Content() const { return QString::fromUtf8(RawBytes); }
    // The first header of that name (case-blind), or an empty text.
    QString Header(const QString &name) const;
    // The raw header lines of the final reply, status line first, as the original numbers them.
    QStringList HeaderLines;
};

enum class TRestMethod { Get, Post, Delete };

// A reply the client broke off because its body, once inflated, was more than a request keeps in
// memory (TRestRequest::MaxBodyBytes). The request had gone out: the server may have acted on it.
class ENetHTTPClientReplyTooLarge final : public ENetHTTPClientException
{
public:
    explicit ENetHTTPClientReplyTooLarge(const QString &detail);

    // "ERROR:A resposta do servidor excede o tamanho permitido (64 MB)."
    static const QString &UserText();
};

// A request the server sent on to another address more than TRestRequest::MaxRedirects times
// (one redirecting to itself, or two to each other): broken off at once, not at the time-out. A
// POST or DELETE counts as sent: the server may have acted on it before sending it on.
class ENetHTTPClientTooManyRedirects final : public ENetHTTPClientException
{
public:
    ENetHTTPClientTooManyRedirects(const QString &detail, bool requestSent);

    // "ERROR:O servidor redirecionou a requisição para outro endereço mais de 10 vezes."
    static const QString &UserText();
};

// A redirect the client does not follow: to another scheme than http or https, from https to
// http, or a request with a body, or an action, to another origin than the one it was made for.
// Nothing is taken from the address named; the text names it. ARequestSent: the server may have
// acted on the request already, as on a POST or DELETE sent on at least once before the refusal
// or answered 303 ("see other": done, the result is there).
class ENetHTTPClientRedirectRefused final : public ENetHTTPClientException
{
public:
    ENetHTTPClientRedirectRefused(const QString &ALocation, bool ARequestSent);

    // "ERROR:O servidor redirecionou a requisição para um endereço não permitido: <address>"
    static QString UserTextFor(const QString &ALocation);
};

// How a request answered with a redirect goes on.
struct TRestRedirect
{
    bool Allowed;
    TRestMethod Method;
    bool WithBody;
};

// ATo is of the origin the request was made for (AFirst): the same scheme, host (case-blind) and
// port, a port left out being the scheme's default; or the one step up from plain HTTP to HTTPS
// on that host, from its default port to the other's. Credentials and bodies go only there.
bool RestSameOrigin(const QUrl &AFirst, const QUrl &ATo);

// The rule the client follows redirects by, from AFrom (the address that answered AStatus) to
// ATo: a 303 is read with GET and no body; 301, 302, 307 and 308 keep the method and the body.
// Only http and https are followed, never from https to http; a request with a body, and a POST
// or DELETE, goes on only within the origin of AFirst (RestSameOrigin); a plain read may go to
// another origin, without the credentials.
TRestRedirect RestRedirect(const QUrl &AFirst,
                           const QUrl &AFrom,
                           const QUrl &ATo,
                           int AStatus,
                           TRestMethod AMethod,
                           bool AWithBody);

// A reusable HTTP request on libcurl, in place of the original's fluent REST request: a base
// address and a resource, headers sent as given, query parameters URL-encoded, an optional body
// on any method (a GET may carry the JSON search filter), a time-out in milliseconds and Basic
// authentication. Not for use by two threads at once; different requests may run at once.
//
// Every request of the process draws its libcurl handle from one pool for the length of a call,
// and the handles keep their open connections between calls: a call reuses a connection to the
// same host that an earlier call, of any request object and any thread, left open (no new TCP
// connection, no new TLS handshake); calls running at once each use a connection of their own.
// The handles also share one DNS cache and one TLS session cache, so a new connection to a host
// known already resumes its TLS session. Nothing else of one call reaches another: each starts
// from a reset handle.
//
// Every request follows the server's redirects by RestRedirect, MaxRedirects at most; one the
// rule refuses raises ENetHTTPClientRedirectRefused. The credentials (Basic authentication, the
// "Authorization" and "Cookie" headers) go to the origin the request was made for until a
// redirect takes it elsewhere, and never again after that, even back there.
class TRestRequest
{
public:
    static constexpr int DefaultTimeout = 30000;
    static constexpr const char *DefaultAcceptCharset = "utf-8, *;q=0.8";
    // The most of a reply's body a call keeps in memory, counted after gzip inflation, so that
    // it bounds what a compressed body may inflate to as well as a body that never ends: past it
    // the call breaks off and raises ENetHTTPClientReplyTooLarge; a reply whose Content-Length
    // says more is refused before its body is read. The largest page the client reads is 5,000
    // rows, 2 to 4 MB of JSON with the widest rows; 64 MB leaves it more than ten times the room,
    // while a reply at the bound, with its text and its parsed copies, still fits an office PC.
    // A 200 body given to a body sink is not kept, and not bounded.
    static constexpr qsizetype MaxBodyBytes = qsizetype(64) * 1024 * 1024;
    // The most redirects a request follows: a back end moved behind another address, or sending
    // plain HTTP on to HTTPS, takes one or two.
    static constexpr int MaxRedirects = 10;

    TRestRequest();
    ~TRestRequest();
    TRestRequest(const TRestRequest &) = delete;
    TRestRequest &operator=(const TRestRequest &) = delete;

    // Call once before any thread starts (the test main and the program's main do).
    static void GlobalInit();
    // The pool's idle handles closed with their connections: the next call of any request opens
    // a new connection. For tests.
    static void CloseIdleConnections();
    // Told of each call as it starts, on the thread that makes it, before anything is sent: its
    // method and address. One observer at a time, for tests; an empty one removes it.
    using TCallObserver = std::function<void(TRestMethod AMethod, const QString &AUrl)>;
    static void SetCallObserver(TCallObserver AObserver);
    // The calls this thread makes from now on pass their start through AGate: it runs the start
    // (the observer told; past it the call is on its way), may hold a lock across it so that
    // nothing lets the call go meanwhile, or refuse it by throwing before it. Empty: none.
    using TStartGate = std::function<void(const std::function<void()> &AStart)>;
    static void SetThreadStartGate(TStartGate AGate);

    TRestRequest &SetBaseURL(const QString &url);
    TRestRequest &SetResource(const QString &resource);
    TRestRequest &AddHeader(const QString &name, const QString &value);
    TRestRequest &AddParameter(const QString &name, const QString &value);
    TRestRequest &AddBody(const QString &text,
                          const QString &contentType = QStringLiteral("application/json"));
    TRestRequest &SetAccept(const QString &accept);
    TRestRequest &SetAcceptEncoding(const QString &encoding);
    TRestRequest &SetBasicAuth(const QString &user, const QString &password);
    TRestRequest &SetTimeout(int milliseconds);
    // TCP keep-alive probes on the connection (off at creation, kept until set again): a request
    // that waits hours for its reply keeps its idle connection known to the routers between. Such
    // a call opens a connection of its own, since one left open by another call has no probes.
    TRestRequest &SetTcpKeepAlive(bool value);
    // A POST or DELETE the server may take twice to no harm (asking for a token): it goes on a
    // connection an earlier call left open, as a read does, and libcurl may send it again there
    // when that connection turns out closed. Any other write opens a connection of its own, sent
    // once. Off at creation, kept until set again.
    TRestRequest &SetRepeatable(bool value);
    TRestRequest &ClearBody();
    TRestRequest &ClearHeaders();
    TRestRequest &ClearParameters();
    // Where the body of a reply with status 200 goes as it arrives (after gzip inflation), in
    // place of RawBytes, so that a large download never sits whole in memory; replies of any
    // other status still fill RawBytes. The sink answers false to stop the transfer, which then
    // raises ENetHTTPClientException. Kept for every later call until cleared with an empty one.
    // The body of any other status is kept, within MaxBodyBytes.
    using TBodySink = std::function<bool(const char *AData, qsizetype ASize)>;
    TRestRequest &SetBodySink(TBodySink ASink);

    const QString &BaseURL() const { return m_baseUrl; }
    const QString &Resource() const { return m_resource; }
    int Timeout() const { return m_timeout; }
    bool TcpKeepAlive() const { return m_tcpKeepAlive; }
    const QString &Body() const { return m_body; }
    const QList<QPair<QString, QString>> &Headers() const { return m_headers; }
    const QList<QPair<QString, QString>> &Parameters() const { return m_parameters; }
    // The address the next call goes to: base, resource and the encoded parameters.
    QString FullURL() const;
    // The time-out the last call applied, in milliseconds.
    int AppliedTimeout() const { return m_appliedTimeout; }

    std::shared_ptr<TRestResponse> Get();
    std::shared_ptr<TRestResponse> Post();
    std::shared_ptr<TRestResponse> Delete();
    std::shared_ptr<TRestResponse> Execute(TRestMethod method);

    // The response of the last call, or null before the first.
    const std::shared_ptr<TRestResponse> &Response() const { return m_response; }
    // Whether the last call, a POST or DELETE, was answered 303 ("see other") on its way: the
    // server acted on it, and what came after (a reply, or a failure raised) is only the read of
    // its result. Set however the call ended.
    bool AnsweredSeeOther() const { return m_answeredSeeOther; }

private:
    QString m_baseUrl;
    QString m_resource;
    QList<QPair<QString, QString>> m_headers;
    QList<QPair<QString, QString>> m_parameters;
    QString m_body;
    QString m_contentType;
    QString m_accept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    QString m_acceptEncoding;
    QString m_user;
    QString m_password;
    bool m_basicAuth = false;
    bool m_tcpKeepAlive = false;
    bool m_repeatable = false;
    bool m_answeredSeeOther = false;
    int m_timeout = DefaultTimeout;
    int m_appliedTimeout = 0;
    std::shared_ptr<TRestResponse> m_response;
    TBodySink m_bodySink;
};

// The calls of one read its owner may let go (a window that closes): once the gate is closed no
// call of it starts, and the one starting as it closes has started once Close returns. Shared by
// the owner and the threads that make the read's calls.
class TRestCallGate final
{
public:
    // A call refused once the gate is closed; no std::exception, so no handler on the way takes it
    // for a failure to tell. The read's thread catches it.
    struct TRefused
    {
    };

    // Any thread. A call being started right now (its start gate held, the observer being told)
    // is waited for a moment.
    void Close();
    bool IsClosed() const { return m_closed.load(); }

    // While one lives, the calls of this thread pass through the gate
    // (TRestRequest::SetThreadStartGate); it leaves the thread with none.
    class TScope final
    {
    public:
        explicit TScope(std::shared_ptr<TRestCallGate> AGate);
        ~TScope();
        TScope(const TScope &) = delete;
        TScope &operator=(const TScope &) = delete;
    };

private:
    std::timed_mutex m_starting;
    std::atomic<bool> m_closed { false };
};
