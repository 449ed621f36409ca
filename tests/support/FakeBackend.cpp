/*
 * Runs a small HTTP server for tests on a single Asio thread. The acceptor hands each connection
 * to a Session, which reads a request with Beast and decodes its path, query and gzip body into a
 * RecordedRequest. It then asks FakeBackend::answer for a FakeReply, and answer records the
 * request and picks, under the mutex, a route, the built-in auth token issuer, the fallback or a
 * 404. The Session writes the reply whole or streamed through sendInTurn, which can hold GET
 * replies and release them in a chosen order. Written replies raise the written round through
 * noteWritten, and each new request takes 1 plus that round.
 */
#include "FakeBackend.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <thread>
#include <utility>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Compares byte by byte after tolower, so it is case-blind only for ASCII letters; strings of
// different lengths never match.
bool equalsNoCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                   == std::tolower(static_cast<unsigned char>(y));
           });
}

// Decodes "%XX" escapes and turns '+' into a space, in both the path and the query. For example,
// "a%2Fb+c" becomes "a/b c". A '%' not followed by two hex digits is copied as it is.
std::string percentDecode(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()
            && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // The two hex digits are parsed as base 16 and stored as one byte; "%41" gives 'A',
            // and i then skips past both digits.
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Compresses to gzip or inflates, depending on compress. A failed init returns an empty string.
std::string gzipData(const std::string &data, bool compress)
{
    z_stream stream {};
    // Window bits 15 + 16 make deflate write a gzip wrapper, and 15 + 32 make inflate detect a
    // gzip or zlib header on its own.
    const int init = compress
        ? deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
        : inflateInit2(&stream, 15 + 32);
    if (init != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    // Output is drained 16 KiB at a time. The loop stops on the first return code other than Z_OK:
    // Z_STREAM_END at the end of the data, or an error, and it keeps whatever was produced up to
    // then.
    do {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        rc = compress ? deflate(&stream, Z_FINISH) : inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    } while (rc == Z_OK);
    if (compress)
        deflateEnd(&stream);
    else
        inflateEnd(&stream);
    return out;
}

// Gives the unpadded URL-safe Base64 used by the parts of a JSON Web Token.
std::string base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

} // namespace

// Linear search in arrival order, so when a header is repeated the first value wins.
std::optional<std::string> RecordedRequest::header(const std::string &name) const
{
    for (const auto &h : headers)
        if (equalsNoCase(h.first, name))
            return h.second;
    return std::nullopt;
}

// Unlike header, query names are matched case-sensitively.
std::optional<std::string> RecordedRequest::param(const std::string &name) const
{
    for (const auto &p : query)
        if (p.first == name)
            return p.second;
    return std::nullopt;
}

// Keeps the default JSON content type from FakeReply.
FakeReply FakeReply::json(std::string body, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

FakeReply FakeReply::text(std::string body, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "text/plain;charset=UTF-8";
    return reply;
}

FakeReply FakeReply::html(std::string body, int status)
{
    FakeReply reply = text(std::move(body), status);
    reply.contentType = "text/html;charset=UTF-8";
    return reply;
}

// Clears the content type, so onRead and stream set no Content-Type header at all.
FakeReply FakeReply::empty(int status)
{
    FakeReply reply;
    reply.status = status;
    reply.contentType.clear();
    return reply;
}

namespace {

// Serves one accepted connection on the server thread. Every async handler captures
// shared_from_this, so the Session lives exactly as long as some operation on it is pending. Its
// single timer is used in turn for the opening latency, the reply delay and the waitWhile polling,
// never for two of them at once.
class Session : public std::enable_shared_from_this<Session>
{
public:
    Session(tcp::socket socket, FakeBackend &owner)
        : m_socket(std::move(socket))
        , m_timer(m_socket.get_executor())
        , m_owner(owner)
    { }

    void start()
    {
        // The first request was sent as the connection opened, whatever it waits here.
        m_roundAtOpening = m_owner.writtenRound();
        // The round trip of a new connection on a slow network, before its first request.
        const auto latency = m_owner.latency();
        if (latency.count() <= 0)
            return read();
        m_timer.expires_after(latency);
        m_timer.async_wait([self = shared_from_this()](beast::error_code ec) {
            // A timer error, such as cancellation when the context stops, leaves the connection
            // unread.
            if (!ec)
                self->read();
        });
    }

private:
    void read()
    {
        // A fresh parser is built for each request, because a Beast parser cannot be reused once
        // it has produced a message. The limits allow bodies up to 256 MiB and headers up to 1
        // MiB.
        m_parser.emplace();
        m_parser->body_limit(256u * 1024u * 1024u);
        m_parser->header_limit(1024u * 1024u);
        http::async_read(
            m_socket,
            m_buffer,
            *m_parser,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec)
    {
        // Any read error, including a client that closes between keep-alive requests, ends the
        // session.
        if (ec)
            return close();
        const auto &request = m_parser->get();
        RecordedRequest recorded;
        recorded.method = std::string(request.method_string());
        const std::string target(request.target());
        const auto question = target.find('?');
        recorded.path = percentDecode(target.substr(0, question));
        if (question != std::string::npos) {
            std::string query = target.substr(question + 1);
            size_t start = 0;
            // Splits the query on '&', allowing start to reach size so that the last piece is
            // read. Empty pieces are skipped, and a name with no '=' gets an empty value. For
            // example, "x=1&&y" records (x, "1") and (y, "").
            while (start <= query.size()) {
                const size_t amp = std::min(query.find('&', start), query.size());
                const std::string piece = query.substr(start, amp - start);
                if (!piece.empty()) {
                    const auto eq = piece.find('=');
                    recorded.query.emplace_back(percentDecode(piece.substr(0, eq)),
                                                eq == std::string::npos
                                                    ? std::string()
                                                    : percentDecode(piece.substr(eq + 1)));
                }
                start = amp + 1;
            }
        }
        for (const auto &field : request)
            recorded.headers.emplace_back(std::string(field.name_string()),
                                          std::string(field.value()));
        recorded.body = request.body();
        // The body is inflated only when the client declared gzip, so handlers always see plain
        // text.
        if (auto encoding = recorded.header("Content-Encoding");
            encoding && equalsNoCase(*encoding, "gzip"))
            recorded.body = gzipData(recorded.body, false);
        // A connection opened before the rounds were counted afresh holds no round of this count.
        recorded.round = 1
            + (std::exchange(m_firstRequest, false)
                   ? std::min(m_roundAtOpening, m_owner.writtenRound())
                   : m_owner.writtenRound());

        // These are read before answer runs, while the parsed request is still the current one.
        const bool keepAlive = request.keep_alive();
        const unsigned version = request.version();
        // answer records the request before any reply is chosen, so even a dropped connection
        // leaves a recorded request.
        const FakeReply reply = m_owner.answer(recorded);
        if (reply.dropConnection)
            return close();
        if (reply.stream)
            return stream(reply, version);

        // The response is held in a member so that it outlives the asynchronous write that
        // serializes it.
        m_response = std::make_shared<http::response<http::string_body>>();
        m_response->version(version);
        m_response->result(static_cast<unsigned>(reply.status));
        m_response->keep_alive(keepAlive);
        m_response->set(http::field::server, "fake-backend");
        if (!reply.contentType.empty())
            m_response->set(http::field::content_type, reply.contentType);
        for (const auto &h : reply.headers)
            m_response->set(h.first, h.second);
        if (reply.gzip) {
            m_response->set(http::field::content_encoding, "gzip");
            m_response->body() = gzipData(reply.body, true);
        } else {
            m_response->body() = reply.body;
        }
        // prepare_payload sets Content-Length from the body as it will be sent, so for a gzip
        // reply that is the compressed length.
        m_response->prepare_payload();

        // The per-reply delay and the network latency add up. For example, a 100 ms delay with 50
        // ms latency waits 150 ms before writing.
        const auto delay = reply.delay + m_owner.latency();
        // When the path is held, sendInTurn stores this callback and runs it later with the
        // callback for the next turn; otherwise it runs it at once with an empty one. Each write
        // completion notes this request's round and then lets the next held reply go.
        m_owner.sendInTurn(
            recorded,
            [self = shared_from_this(), delay, waitWhile = reply.waitWhile, round = recorded.round](
                std::function<void()> AWritten) {
                self->send(delay, waitWhile, [self, round, written = std::move(AWritten)] {
                    self->m_owner.noteWritten(round);
                    if (written)
                        written();
                });
            });
    }

    void send(std::chrono::milliseconds delay,
              std::function<bool()> waitWhile,
              std::function<void()> written)
    {
        // The timer's error code is ignored here, so a delayed reply is written even if the wait
        // was interrupted.
        if (delay.count() > 0) {
            m_timer.expires_after(delay);
            m_timer.async_wait([self = shared_from_this(), waitWhile, written = std::move(written)](
                                   beast::error_code) mutable {
                self->writeOnceLetGo(waitWhile, std::move(written));
            });
        } else {
            writeOnceLetGo(waitWhile, std::move(written));
        }
    }

    // Other sessions are served while this one waits.
    void writeOnceLetGo(const std::function<bool()> &AWaiting, std::function<void()> written)
    {
        // Polls waitWhile every 2 ms on the server thread, without blocking, so other sessions'
        // handlers can run between checks. A timer error stops the polling, and then the reply is
        // never written.
        if (!AWaiting || !AWaiting())
            return write(std::move(written));
        m_timer.expires_after(std::chrono::milliseconds(2));
        m_timer.async_wait([self = shared_from_this(), AWaiting, written = std::move(written)](
                               beast::error_code ec) mutable {
            if (!ec)
                self->writeOnceLetGo(AWaiting, std::move(written));
        });
    }

    void write(std::function<void()> written)
    {
        // written runs before the error check, so rounds are noted and held turns continue even
        // when this write failed.
        http::async_write(m_socket,
                          *m_response,
                          [self = shared_from_this(),
                           written = std::move(written)](beast::error_code ec, std::size_t) {
                              if (written)
                                  written();
                              // The connection is closed unless the reply kept it alive; otherwise
                              // the next request is read on the same socket.
                              if (ec || !self->m_response->keep_alive())
                                  return self->close();
                              self->read();
                          });
    }

    // The header, then each piece the reply's stream gives: as a chunk of "Transfer-Encoding:
    // chunked", or as it is after a "Content-Length" the reply's headers give. The connection
    // closes after the last.
    void stream(const FakeReply &reply, unsigned version)
    {
        // A streamed reply always closes its connection afterwards, so the header says keep-alive
        // is off.
        auto header = std::make_shared<http::response<http::empty_body>>();
        header->version(version);
        header->result(static_cast<unsigned>(reply.status));
        header->keep_alive(false);
        header->set(http::field::server, "fake-backend");
        if (!reply.contentType.empty())
            header->set(http::field::content_type, reply.contentType);
        if (reply.gzip)
            header->set(http::field::content_encoding, "gzip");
        bool sized = false;
        for (const auto &h : reply.headers) {
            header->set(h.first, h.second);
            // Tracks whether the test supplied its own Content-Length, in which case the pieces
            // are sent raw instead of chunked.
            sized = sized || equalsNoCase(h.first, "Content-Length");
        }
        // Setting it either way drops a "Content-Length" given.
        if (!sized)
            header->chunked(true);
        // The header and the serializer are captured by the completion handler, because the
        // serializer refers to the header until the write finishes.
        auto serializer = std::make_shared<http::response_serializer<http::empty_body>>(*header);
        http::async_write_header(
            m_socket,
            *serializer,
            [self = shared_from_this(), header, serializer, sized, next = reply.stream](
                beast::error_code ec, std::size_t) {
                if (ec)
                    return self->close();
                self->writePiece(next, !sized);
            });
    }

    // Asks next for one piece at a time, only after the previous piece is written. An empty piece
    // ends the reply: chunked replies get the final zero-length chunk before closing, and sized
    // ones just close.
    void writePiece(std::function<std::string()> next, bool chunked)
    {
        auto piece = std::make_shared<std::string>(next());
        if (piece->empty()) {
            if (!chunked)
                return close();
            net::async_write(
                m_socket,
                http::make_chunk_last(),
                [self = shared_from_this()](beast::error_code, std::size_t) { self->close(); });
            return;
        }
        // The handler holds the piece's shared string, so the buffer stays valid until async_write
        // completes.
        const auto written
            = [self = shared_from_this(), piece, next, chunked](beast::error_code ec, std::size_t) {
                  if (ec)
                      return self->close();
                  self->writePiece(next, chunked);
              };
        if (chunked)
            net::async_write(m_socket, http::make_chunk(net::buffer(*piece)), written);
        else
            net::async_write(m_socket, net::buffer(*piece), written);
    }

    // Shuts down sending first so the peer sees the end of the stream, then closes. Errors are
    // ignored because the socket may already be gone.
    void close()
    {
        beast::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        m_socket.close(ignored);
    }

    tcp::socket m_socket;
    net::steady_timer m_timer;
    beast::flat_buffer m_buffer;
    // Held as optional so that each read can emplace a new parser.
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::shared_ptr<http::response<http::string_body>> m_response;
    FakeBackend &m_owner;
    // Only the first request of a connection is measured against the round at opening.
    bool m_firstRequest = true;
    int m_roundAtOpening = 0;
};

} // namespace

struct FakeBackend::Impl
{
    // The concurrency hint of 1 matches the single thread that runs the context.
    net::io_context context { 1 };
    tcp::acceptor acceptor { context };
    std::thread thread;

    void accept(FakeBackend &owner)
    {
        // Re-arms itself after each connection. An error, such as the context stopping, ends the
        // accept loop.
        acceptor.async_accept([this, &owner](beast::error_code ec, tcp::socket socket) {
            if (ec)
                return;
            ++owner.m_acceptedConnections;
            std::make_shared<Session>(std::move(socket), owner)->start();
            accept(owner);
        });
    }
};

FakeBackend::FakeBackend(unsigned short port)
    : m_impl(std::make_unique<Impl>())
{
    // Default tokens expire one hour after the moment each is issued, since the lambda reads the
    // clock on every call.
    m_tokenExp = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()
            + 3600;
    };
    // Binds to loopback only. With port 0 the system picks a free port, which local_endpoint then
    // reports. Any failing step throws out of the constructor.
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(net::socket_base::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    m_port = m_impl->acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts, so run has work to do and does not
    // return at once.
    m_impl->accept(*this);
    m_impl->thread = std::thread([this] { m_impl->context.run(); });
}

FakeBackend::~FakeBackend()
{
    // stop makes run return without running pending handlers; the join then ensures no handler
    // touches this object once it is gone.
    m_impl->context.stop();
    if (m_impl->thread.joinable())
        m_impl->thread.join();
}

std::string FakeBackend::origin() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void FakeBackend::on(const std::string &method, const std::string &path, FakeReply reply)
{
    // The reply is captured by value, so every matching request gets its own copy of the same
    // reply.
    on(method, path, Handler([reply](const RecordedRequest &) { return reply; }));
}

void FakeBackend::on(const std::string &method, const std::string &path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    // Keyed on the exact method and decoded path; assigning replaces any earlier handler for the
    // same pair.
    m_routes[{ method, path }] = std::move(handler);
}

void FakeBackend::setFallback(
    std::function<std::optional<FakeReply>(const RecordedRequest &)> fallback)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(fallback);
}

void FakeBackend::setTokenLifetime(std::int64_t seconds)
{
    // The expiry is computed at issue time as now plus seconds, so a negative value gives tokens
    // that are already expired.
    setTokenExp([seconds] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()
            + seconds;
    });
}

void FakeBackend::setTokenExp(std::function<std::int64_t()> exp)
{
    std::lock_guard lock(m_mutex);
    m_tokenExp = std::move(exp);
}

void FakeBackend::setCredentials(const std::string &login, const std::string &password)
{
    std::lock_guard lock(m_mutex);
    m_credentials = std::make_pair(login, password);
}

void FakeBackend::setAuthReply(std::optional<FakeReply> reply)
{
    std::lock_guard lock(m_mutex);
    m_authReply = std::move(reply);
}

// Builds an HS256 JSON Web Token signed with HMAC-SHA256 under a fixed key. The subject is
// inserted into the JSON without escaping, so it must contain no quotes or backslashes.
std::string FakeBackend::makeToken(std::int64_t exp, const std::string &subject)
{
    const std::string header = base64Url(R"({"alg":"HS256","typ":"JWT"})");
    const std::string payload = base64Url(QByteArray::fromStdString(
        R"({"sub":")" + subject + R"(","exp":)" + std::to_string(exp) + "}"));
    const QByteArray signingInput = QByteArray::fromStdString(header + "." + payload);
    const QByteArray signature = QMessageAuthenticationCode::hash(
        signingInput, "fake-backend-secret", QCryptographicHash::Sha256);
    return header + "." + payload + "." + base64Url(signature);
}

FakeReply FakeBackend::answer(const RecordedRequest &request)
{
    Handler handler;
    std::function<std::optional<FakeReply>(const RecordedRequest &)> fallback;
    std::function<std::int64_t()> tokenExp;
    std::optional<std::pair<std::string, std::string>> credentials;
    std::optional<FakeReply> authReply;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        int rounds = m_rounds.load();
        // Compare-exchange loop that keeps the maximum round. It exits as soon as the stored value
        // is at least request.round, because a failed exchange reloads rounds.
        while (request.round > rounds && !m_rounds.compare_exchange_weak(rounds, request.round)) { }
        if (auto it = m_routes.find({ request.method, request.path }); it != m_routes.end())
            handler = it->second;
        fallback = m_fallback;
        tokenExp = m_tokenExp;
        credentials = m_credentials;
        authReply = m_authReply;
    }
    // A route has priority over everything else, including the built-in auth for POST "/auth".
    if (handler)
        return handler(request);

    // Matches "/auth" itself or any longer path ending in "/auth", such as "/api/auth", but only
    // for POST.
    const bool isAuth = request.method == "POST"
        && (request.path == "/auth"
            || (request.path.size() > 5
                && request.path.compare(request.path.size() - 5, 5, "/auth") == 0));
    if (isAuth) {
        if (authReply)
            return *authReply;
        const auto authorization = request.header("Authorization");
        // A missing Authorization header, or one that is not Basic, gets 401 whether or not
        // credentials are set.
        if (!authorization || authorization->rfind("Basic ", 0) != 0)
            return FakeReply::text("ERROR:Autenticação requerida.", 401);
        if (credentials) {
            const QByteArray decoded
                = QByteArray::fromBase64(QByteArray::fromStdString(authorization->substr(6)));
            // The decoded text must equal "login:password" exactly. Without credentials set, any
            // Basic header is accepted.
            if (decoded.toStdString() != credentials->first + ":" + credentials->second)
                return FakeReply::text("WARNING:Usuário ou senha inválidos.", 401);
        }
        const QByteArray decoded
            = QByteArray::fromBase64(QByteArray::fromStdString(authorization->substr(6)));
        // The subject is the login before the first ':'; an empty login becomes "demo".
        const std::string login = decoded.left(decoded.indexOf(':')).toStdString();
        return FakeReply::text(makeToken(tokenExp(), login.empty() ? "demo" : login));
    }
    // The fallback is consulted only after routes and auth; a nullopt from it falls through to the
    // 404.
    if (fallback) {
        if (auto reply = fallback(request))
            return *reply;
    }
    return FakeReply::json(R"({"message":"ERROR:Recurso não encontrado: )" + request.method + " "
                               + request.path + R"("})",
                           404);
}

// Both counters drop to 0. The next request on a new connection is round 1, and sessions opened
// earlier are clamped by the min in onRead.
void FakeBackend::resetRounds()
{
    m_writtenRound = 0;
    m_rounds = 0;
}

void FakeBackend::noteWritten(int ARound)
{
    // Keeps the maximum with the same compare-exchange pattern as answer, so replies completing
    // out of order never lower the written round.
    int written = m_writtenRound.load();
    while (ARound > written && !m_writtenRound.compare_exchange_weak(written, ARound)) { }
}

void FakeBackend::setLatency(std::chrono::milliseconds latency)
{
    m_latency = latency;
}

// One pending answerInOrder round: the paths in reply order, and the stored send callback for each
// path that has arrived.
struct FakeBackend::HeldRound
{
    std::vector<std::string> paths;
    std::map<std::string, std::function<void(std::function<void()>)>> senders;
};

void FakeBackend::answerInOrder(std::vector<std::string> paths)
{
    std::lock_guard lock(m_mutex);
    // Any round still being collected is dropped, along with the senders it stored.
    m_heldRound.reset();
    if (paths.empty())
        return;
    m_heldRound = std::make_shared<HeldRound>();
    m_heldRound->paths = std::move(paths);
}

void FakeBackend::sendInTurn(const RecordedRequest &request,
                             std::function<void(std::function<void()>)> ASend)
{
    std::shared_ptr<HeldRound> round;
    {
        std::lock_guard lock(m_mutex);
        round = m_heldRound;
        // A request is held only if it is a GET, its path is in the list and no request for that
        // path is held yet; a second request for the same path is answered at once.
        const bool held = round && request.method == "GET"
            && std::find(round->paths.begin(), round->paths.end(), request.path)
                != round->paths.end()
            && !round->senders.count(request.path);
        if (held) {
            round->senders[request.path] = std::move(ASend);
            // Example with paths {"/a", "/b"}: "/b" arrives and is stored, which makes 1 of 2, so
            // the function returns. When "/a" arrives, that makes 2 of 2, the round is cleared,
            // and "/a" is written before "/b".
            if (round->senders.size() < round->paths.size())
                return;
            // Every held request is in: this round ends, the next requests are answered at once.
            m_heldRound.reset();
        } else {
            round.reset();
        }
    }
    if (!round)
        return ASend({});
    // Runs on the server's one thread: each reply is written after the one before it.
    struct Turns : std::enable_shared_from_this<Turns>
    {
        std::shared_ptr<HeldRound> round;
        std::size_t next = 0;
        // Each sender gets the callback to the next turn, and Turns keeps itself alive through
        // that callback until the last path is sent.
        void sendNext()
        {
            if (next >= round->paths.size())
                return;
            const std::string &path = round->paths[next++];
            round->senders[path]([self = shared_from_this()] { self->sendNext(); });
        }
    };
    auto turns = std::make_shared<Turns>();
    turns->round = std::move(round);
    turns->sendNext();
}

std::vector<RecordedRequest> FakeBackend::requests() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, so callers can inspect the list while the server thread keeps recording.
    return m_requests;
}

std::vector<RecordedRequest> FakeBackend::requests(const std::string &method,
                                                   const std::string &path) const
{
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> matching;
    // Matches the decoded path exactly, without the query, the same way routes are matched.
    for (const auto &r : m_requests)
        if (r.method == method && r.path == path)
            matching.push_back(r);
    return matching;
}

size_t FakeBackend::count(const std::string &method, const std::string &path) const
{
    return requests(method, path).size();
}

std::optional<RecordedRequest> FakeBackend::last(const std::string &method,
                                                 const std::string &path) const
{
    auto matching = requests(method, path);
    if (matching.empty())
        return std::nullopt;
    return matching.back();
}

void FakeBackend::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void FakeBackend::writeConfig(const QString &folder,
                              const std::string &authUri,
                              const std::string &webUri,
                              const std::string &reportUri) const
{
    // The folder is created if needed. A file that cannot be opened is skipped silently, leaving
    // no config.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("zunta_conf.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const std::string port = std::to_string(m_port);
    const auto section = [&](const char *name, const std::string &uri) {
        return std::string("[") + name + "]\nHost=http://127.0.0.1\nPort=" + port
            + "\nBase_URI=" + uri + "\n\n";
    };
    const std::string text = section("API-AUTH", authUri) + section("WEBSERVICE", webUri)
        + section("API-REPORT", reportUri);
    file.write(text.data(), qint64(text.size()));
}
