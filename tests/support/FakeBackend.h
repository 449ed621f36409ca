#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One request as the fake back end received it.
struct RecordedRequest
{
    std::string method;
    std::string path; // without the query
    std::vector<std::pair<std::string, std::string>> query; // decoded, in order
    std::vector<std::pair<std::string, std::string>> headers; // as sent, in order
    std::string body; // after gzip inflation
    // The request round it came in: 1 + the latest round among the replies the back end had
    // written when the request reached it (its connection's opening, for the first request of
    // a connection), counted since resetRounds. A request that waited for no reply is round 1;
    // one sent once a reply was in, round 2; and so on: a step's rounds are its chain of reads.
    int round = 0;

    // First value of that name (header names case-blind), or nullopt.
    std::optional<std::string> header(const std::string &name) const;
    std::optional<std::string> param(const std::string &name) const;
    bool hasHeader(const std::string &name) const { return header(name).has_value(); }
    bool hasParam(const std::string &name) const { return param(name).has_value(); }
};

// What the fake answers to a request.
struct FakeReply
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json;charset=UTF-8";
    std::vector<std::pair<std::string, std::string>> headers;
    bool gzip = false; // compress the body and say so
    std::chrono::milliseconds delay { 0 }; // wait this long before answering
    // While this answers true the reply waits (asked every few milliseconds, on the back end's
    // thread), and the back end answers other requests meanwhile.
    std::function<bool()> waitWhile;
    // The request is read and recorded (its handler may store it), then the connection is closed
    // without a reply: a back end that fell over, or a link that broke, after acting on it.
    bool dropConnection = false;
    // Set: the body (the member above left empty) goes in pieces, each asked of this on the back
    // end's thread once the one before it is written, until it gives an empty one or the client
    // goes: a reply as long as the test wants, or one that never ends. Each piece is a chunk of
    // "Transfer-Encoding: chunked", or goes as it is when the headers give a "Content-Length"
    // (whatever it says). With gzip, the pieces are sent as they are (already compressed).
    std::function<std::string()> stream;

    static FakeReply json(std::string body, int status = 200);
    static FakeReply text(std::string body, int status = 200);
    // A page of markup ("text/html"), as a gateway or a server's error page sends it.
    static FakeReply html(std::string body, int status = 200);
    static FakeReply empty(int status);
};

// An HTTP/1.1 server on 127.0.0.1 and an ephemeral port (or the port it is given), run on its own
// thread, for every test that reaches the network. It records every request, answers from routes
// a test sets (404 with a JSON error otherwise) and issues real JSON Web Tokens on POST "/auth".
class FakeBackend
{
public:
    using Handler = std::function<FakeReply(const RecordedRequest &)>;

    // Port 0 takes a free one. Throws (boost::system::system_error) when the port is taken.
    explicit FakeBackend(unsigned short port = 0);
    ~FakeBackend();
    FakeBackend(const FakeBackend &) = delete;
    FakeBackend &operator=(const FakeBackend &) = delete;

    unsigned short port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string origin() const;

    // Exact method and path (the query is not part of the match). A later route replaces an
    // earlier one for the same key.
    void on(const std::string &method, const std::string &path, FakeReply reply);
    void on(const std::string &method, const std::string &path, Handler handler);
    // Asked for every request no route matched; returning nullopt gives the 404.
    void setFallback(std::function<std::optional<FakeReply>(const RecordedRequest &)> fallback);

    // POST "/auth": a token whose "exp" is now + seconds (default one hour). When credentials are
    // set, other Basic credentials get 401 with "WARNING:Usuário ou senha inválidos.".
    void setTokenLifetime(std::int64_t seconds);
    void setTokenExp(std::function<std::int64_t()> exp);
    void setCredentials(const std::string &login, const std::string &password);
    // Answers POST "/auth" with this reply instead of a token (a 422, an empty body …).
    void setAuthReply(std::optional<FakeReply> reply);
    static std::string makeToken(std::int64_t exp, const std::string &subject = "demo");

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(const std::string &method, const std::string &path) const;
    size_t count(const std::string &method, const std::string &path) const;
    std::optional<RecordedRequest> last(const std::string &method, const std::string &path) const;
    void clearRequests();

    // Writes "zunta_conf.ini" into the folder, every base address pointing here. Base_URI values
    // are written as given.
    void writeConfig(const QString &folder,
                     const std::string &authUri = "/",
                     const std::string &webUri = "/",
                     const std::string &reportUri = "/") const;

    // The answer for one request; public so that a standalone server can reuse the routing.
    FakeReply answer(const RecordedRequest &request);

    // A back end across a slow network: each new connection waits this long before its first
    // request is read (the connection's round trip) and each reply this long before it is sent,
    // on top of its own delay. Zero (the default) answers at once.
    void setLatency(std::chrono::milliseconds latency);
    std::chrono::milliseconds latency() const { return m_latency.load(); }
    // Connections accepted since the back end started (or the count was reset).
    int acceptedConnections() const { return m_acceptedConnections.load(); }
    void resetAcceptedConnections() { m_acceptedConnections = 0; }
    // The rounds counted afresh from now (RecordedRequest::round), and the latest round a
    // request came in since.
    void resetRounds();
    int rounds() const { return m_rounds.load(); }
    // The latest round among the replies written since resetRounds; the back end's thread notes
    // each reply it writes.
    int writtenRound() const { return m_writtenRound.load(); }
    void noteWritten(int ARound);
    // Holds the replies to requests for these paths (GET, any query) until one request for each
    // has arrived, then sends them in the order given, each once the one before it was written:
    // requests sent together are answered in an order of the test's choosing, whatever order
    // they came in. Holds the next round only; an empty list holds nothing.
    void answerInOrder(std::vector<std::string> paths);

    // The session side of answerInOrder: ASend writes the reply and calls its argument once the
    // reply is written. Runs ASend at once for a request that is not held.
    void sendInTurn(const RecordedRequest &request,
                    std::function<void(std::function<void()>)> ASend);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    unsigned short m_port = 0;

    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    std::function<std::optional<FakeReply>(const RecordedRequest &)> m_fallback;
    std::function<std::int64_t()> m_tokenExp;
    std::optional<std::pair<std::string, std::string>> m_credentials;
    std::optional<FakeReply> m_authReply;
    std::atomic<std::chrono::milliseconds> m_latency { std::chrono::milliseconds(0) };
    std::atomic<int> m_acceptedConnections { 0 };
    std::atomic<int> m_rounds { 0 };
    std::atomic<int> m_writtenRound { 0 };

    // answerInOrder's round: the paths in reply order and the held senders by path.
    struct HeldRound;
    std::shared_ptr<HeldRound> m_heldRound;
};
