/*
 * Implements the process's single connection to the REST back end. It reads base addresses and
 * password settings from an INI file beside the executable, keeps the credentials, company and
 * bearer token, and stamps outgoing requests. GetInstance builds and configures the object once.
 * Logar stores the credentials and zeroes the token's expiry, so its own GET "/acesso" first
 * passes through prepare and ValidateToken, which POSTs "/auth" and reads the expiry from the
 * token's payload. Shared fields sit behind m_stateMutex, renewals are serialised by m_renewMutex,
 * and getListEmpresa needs a successful Logar first.
 */
#include "App.Lib.Service.Connection.h"

#include "App.Base.Service.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.JSON.h"

#include "AppPaths.h"
#include "Base64.h"
#include "IniFile.h"
#include "JsonValue.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

// The token is renewed when this much validity or less remains.
constexpr std::int64_t RenewMarginMs = 20000;

const QString &acceptJson()
{
    static const QString text = QStringLiteral("application/json;charset=UTF-8");
    return text;
}

const QString &connectionNoReplyText()
{
    static const QString text = QStringLiteral("ERROR:Sem resposta do servidor.");
    return text;
}

const QString &authorizationFailedText()
{
    static const QString text = QStringLiteral("ERROR:Não foi possível autorizar a requisição.");
    return text;
}

bool isSuccess(int status)
{
    // Any 2xx counts as success, so 204 passes while 304 or 404 raise the reply's message.
    return status >= 200 && status <= 299;
}

// Whole milliseconds, so that "20 s before the expiry" compares exactly despite the day count's
// floating fraction.
std::int64_t toMilliseconds(TDateTime value)
{
    // With the day-based TDateTime, 1.5 days gives 1.5 × 86400000 = 129600000 ms.
    return std::llround(value.Value() * MSecsPerDay);
}

QString readBaseUrl(const TIniFile &ini, const QString &section)
{
    // With Host "h", Port "8080" and Base_URI "api", the result is "h:8080/api"; an empty Base_URI
    // yields "h:8080/".
    QString baseUri = ini.ReadString(section, QStringLiteral("Base_URI"));
    if (!baseUri.startsWith(u'/'))
        baseUri.prepend(u'/');
    return ini.ReadString(section, QStringLiteral("Host")) + u':'
        + ini.ReadString(section, QStringLiteral("Port")) + baseUri;
}

// The local clock, read on every prepared request. Qt's local time refreshes the time zone (a
// stat of the zone file) on each reading; the C library reads it once.
TDateTime localNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds
        = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::tm parts {};
    localtime_r(&seconds, &parts);
    // struct tm counts years from 1900 and months from 0, hence the offsets; the milliseconds come
    // from the same time point as the seconds.
    return EncodeDateTime(parts.tm_year + 1900,
                          parts.tm_mon + 1,
                          parts.tm_mday,
                          parts.tm_hour,
                          parts.tm_min,
                          std::min(parts.tm_sec, 59), // a leap second
                          int(milliseconds % 1000));
}

// The sessions of the process, counted (TServiceConnection::Sessao).
std::atomic<std::uint64_t> connectionSessions { 0 };

std::mutex instanceMutex;
std::unique_ptr<TServiceConnection> instanceOwner;
std::atomic<TServiceConnection *> instancePointer { nullptr };

} // namespace

TServiceConnection &TServiceConnection::GetInstance()
{
    // Fast path without the lock: the acquire load pairs with the release store below, so a thread
    // that sees the pointer also sees a fully configured object.
    if (TServiceConnection *connection = instancePointer.load(std::memory_order_acquire))
        return *connection;
    std::lock_guard lock(instanceMutex);
    if (!instanceOwner) {
        // If LoadConfiguration throws, the unique_ptr deletes the half-built object and
        // instanceOwner stays empty, so the next call tries again.
        std::unique_ptr<TServiceConnection> connection(new TServiceConnection());
        connection->LoadConfiguration();
        instanceOwner = std::move(connection);
        instancePointer.store(instanceOwner.get(), std::memory_order_release);
    }
    return *instanceOwner;
}

void TServiceConnection::ResetInstance()
{
    std::lock_guard lock(instanceMutex);
    // The pointer is cleared before the object dies, so a later GetInstance takes the locked path
    // and builds a new one.
    instancePointer.store(nullptr, std::memory_order_release);
    instanceOwner.reset();
}

TServiceConnection::TServiceConnection()
    : m_clock(localNow)
    , m_sessao(++connectionSessions)
{ }

TServiceConnection::~TServiceConnection() = default;

void TServiceConnection::LoadConfiguration()
{
    const QString path = ExecutableFolder() + QStringLiteral("zunta_conf.ini");
    const TIniFile ini(path);
    if (!ini.Exists())
        throw Exception(QStringLiteral("Arquivo ") + path + QStringLiteral(" não localizado."));
    m_baseUrlApiAuth = readBaseUrl(ini, QStringLiteral("API-AUTH"));
    m_baseUrlWebService = readBaseUrl(ini, QStringLiteral("WEBSERVICE"));
    m_baseUrlApiReport = readBaseUrl(ini, QStringLiteral("API-REPORT"));
    // Optional: without it the postal-code lookup finds nothing.
    if (!ini.ReadString(QStringLiteral("API-CEP"), QStringLiteral("Host")).trimmed().isEmpty())
        m_baseUrlApiCep = readBaseUrl(ini, QStringLiteral("API-CEP"));
    m_senhaPadraoAcesso
        = ini.ReadString(QStringLiteral("USUARIO"), QStringLiteral("Senha_Padrao")).trimmed();
    // A prefix of another shape would show a password the back end never makes.
    static const QRegularExpression twelveLetters(QStringLiteral("^[A-Za-z]{12}$"));
    const QString prefixo
        = ini.ReadString(QStringLiteral("ASSOCIADO"), QStringLiteral("Prefixo_Senha_Web"))
              .trimmed();
    // "ABCDEFGHIJKL" is kept; "ABC123" or eleven letters leave the prefix empty.
    m_prefixoSenhaWeb = twelveLetters.match(prefixo).hasMatch() ? prefixo : QString();
}

TDateTime TServiceConnection::now() const
{
    // The clock is copied under the lock and called outside it, so a clock that itself reads
    // locked state cannot deadlock on the non-recursive mutex.
    TClock clock;
    {
        std::lock_guard lock(m_stateMutex);
        clock = m_clock;
    }
    return clock();
}

void TServiceConnection::SetClock(TClock AClock)
{
    std::lock_guard lock(m_stateMutex);
    // Passing an empty function restores the local clock.
    m_clock = AClock ? std::move(AClock) : TClock(localNow);
}

TDateTime TServiceConnection::TokenValidTime() const
{
    std::lock_guard lock(m_stateMutex);
    return m_tokenValidTime;
}

void TServiceConnection::SetTokenValidTime(TDateTime AValue)
{
    std::lock_guard lock(m_stateMutex);
    m_tokenValidTime = AValue;
}

QString TServiceConnection::ValidateToken(bool AForce)
{
    // Callers hold m_stateMutex, since this reads the expiry. With the current time 10:00:00.000
    // and an expiry of 10:00:30.000, 30000 ms remain, more than the margin, so the token is
    // reused; an expiry of 10:00:20.000 leaves exactly 20000, which is not less, so it renews.
    const auto stillValid = [this](TDateTime current) {
        return toMilliseconds(current) + RenewMarginMs < toMilliseconds(m_tokenValidTime);
    };
    if (!AForce) {
        // now() takes m_stateMutex itself, so it is read before the lock is taken.
        const TDateTime current = now();
        std::lock_guard lock(m_stateMutex);
        if (stillValid(current))
            return m_tokenValid;
    }

    // One renewal at a time: a thread that waited here finds the token another one has just
    // obtained and sends that.
    std::lock_guard renewal(m_renewMutex);
    if (!AForce) {
        const TDateTime current = now();
        std::lock_guard lock(m_stateMutex);
        if (stillValid(current))
            return m_tokenValid;
    }
    {
        std::lock_guard lock(m_stateMutex);
        // Cleared before the request, so if the renewal fails the expiry is 0 and the next call
        // renews again.
        m_tokenValid.clear();
        m_tokenValidTime = 0;
    }
    m_statusCode = 404;

    TRestRequest request;
    request.SetResource(QStringLiteral("/auth"));
    SetInfoRequestAuth(request);
    // Asked twice, a token is only asked again: it needs no connection of its own, as a save does.
    request.SetRepeatable(true);
    // Only m_renewMutex is held while waiting for the reply; readers of the state are not blocked.
    const std::shared_ptr<TRestResponse> response = request.Post();
    m_statusCode = response->StatusCode;
    if (!isSuccess(response->StatusCode))
        throw Exception(TBaseService::MessageOfReply(response.get()));
    const QString token = response->Content();
    if (token.isEmpty())
        throw Exception(connectionNoReplyText());

    TDateTime expiry;
    try {
        expiry = GetTokenExpiration(token);
    } catch (...) {
        // The text stays without a validity, so the next request authenticates again.
        std::lock_guard lock(m_stateMutex);
        m_tokenValid = token;
        throw;
    }
    // The token and its expiry are stored under a single lock, so no reader pairs the new token
    // with the old expiry.
    std::lock_guard lock(m_stateMutex);
    m_tokenValid = token;
    m_tokenValidTime = expiry;
    return token;
}

TDateTime TServiceConnection::GetTokenExpiration(const QString &AToken) const
{
    if (AToken.isEmpty())
        throw Exception(authorizationFailedText());
    // A token shaped header.payload.signature gives three parts; only the second is read.
    const QStringList parts = AToken.split(u'.');
    if (parts.size() < 2)
        throw EListError(QStringLiteral("List index out of bounds (1)"));
    // JSON Web Tokens carry their parts base64url-encoded without padding.
    const TJsonValue payload = TJsonValue::Parse(DecodeBase64Url(parts.at(1).toLatin1()));
    // A payload that is not an object, or one without a numeric "exp", ends in the
    // authorization-failed message.
    const TJsonValue exp = payload.IsObject() ? payload[std::string_view("exp")] : TJsonValue();
    if (!exp.IsNumber())
        throw Exception(authorizationFailedText());
    const double seconds = exp.AsDouble();
    // Beyond any date a QDateTime holds: no valid expiry.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e11)
        throw Exception(authorizationFailedText());
    // Fractional seconds are rounded to milliseconds, for example 90.0004 gives 90000 ms after the
    // epoch in UTC, then converted to local time.
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
    return QDateTimeToDateTime(utc.toLocalTime());
}

void TServiceConnection::SetInfoRequestAuth(TRestRequest &ARequest)
{
    // The credentials are copied under the lock so that the request is built without holding it.
    QString login;
    QString senha;
    std::int64_t idEmpresa = 0;
    bool isUserModifyPassword = false;
    {
        std::lock_guard lock(m_stateMutex);
        login = m_login;
        senha = m_senha;
        idEmpresa = m_idEmpresa;
        isUserModifyPassword = m_isUserModifyPassword;
    }
    // The base addresses are written only in LoadConfiguration, before the instance is published,
    // so they are read without the lock.
    ARequest.SetBaseURL(m_baseUrlApiAuth);
    ARequest.SetAccept(acceptJson());
    // Before a company is chosen, this sends "0".
    ARequest.AddHeader(QStringLiteral("id-empresa"), QString::number(idEmpresa));
    ARequest.SetBasicAuth(login, senha);
    if (isUserModifyPassword)
        ARequest.AddHeader(QStringLiteral("new-password"), QStringLiteral("True"));
}

void TServiceConnection::prepare(TRestRequest &ARequest, const QString &ABaseUrl)
{
    // The token is obtained first, which may POST "/auth"; if that throws, the request has not
    // been touched.
    const QString token = ValidateToken();
    ARequest.SetBaseURL(ABaseUrl);
    ARequest.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    ARequest.SetAccept(acceptJson());
    ARequest.SetAcceptEncoding(QStringLiteral("gzip"));
}

void TServiceConnection::SetInfoRequest(TRestRequest &ARequest)
{
    prepare(ARequest, m_baseUrlWebService);
}

void TServiceConnection::SetInfoRequestReport(TRestRequest &ARequest)
{
    prepare(ARequest, m_baseUrlApiReport);
}

void TServiceConnection::ForceNewTokenAuthentication()
{
    const TDateTime current = now();
    {
        std::lock_guard lock(m_stateMutex);
        // TDateTime counts days, so this puts the expiry a full day in the past.
        m_tokenValidTime = current - 1.0;
    }
    ValidateToken(true);
}

TServiceConnection &TServiceConnection::SetUserModifyPassword(bool AValue)
{
    std::lock_guard lock(m_stateMutex);
    m_isUserModifyPassword = AValue;
    return *this;
}

void TServiceConnection::SetIdEmpresa(std::int64_t AValue)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_idEmpresa = AValue;
    }
    // The session changes before authenticating, so it differs even if the authentication throws.
    m_sessao = ++connectionSessions;
    // A value of zero or less is only stored.
    if (AValue > 0)
        ForceNewTokenAuthentication();
}

TServiceConnection &TServiceConnection::Logar(const QString &ALogin, const QString &ASenha)
{
    {
        std::lock_guard lock(m_stateMutex);
        // An expiry of 0 makes the SetInfoRequest below authenticate with the new credentials
        // instead of reusing the previous user's token.
        m_tokenValidTime = 0;
        m_login = ALogin;
        m_senha = ASenha;
    }
    m_statusCode = 404;
    // The previous user is dropped first, so a failed log-in leaves none.
    m_usuarioLogado.reset();
    m_sessao = ++connectionSessions;

    TRestRequest request;
    request.SetResource(QStringLiteral("/acesso"));
    SetInfoRequest(request);
    const std::shared_ptr<TRestResponse> response = request.Get();
    m_statusCode = response->StatusCode;
    if (!isSuccess(response->StatusCode))
        throw Exception(TBaseService::MessageOfReply(response.get()));
    if (response->RawBytes.isEmpty())
        throw Exception(connectionNoReplyText());
    m_usuarioLogado = TDravikJson::JsonToObject<TUsuarioDto>(response->RawBytes);
    return *this;
}

TObjectList<TEmpresaDto> TServiceConnection::getListEmpresa()
{
    // Needs a successful Logar, which sets the user whose Id forms the path.
    if (!m_usuarioLogado)
        throw Exception(QStringLiteral("WARNING:O usuário ainda não está logado ao sistema."));
    TRestRequest request;
    // A user Id of 7 gives "/acesso/7/empresa".
    request.SetResource(QStringLiteral("/acesso/") + QString::number(m_usuarioLogado->Id)
                        + QStringLiteral("/empresa"));
    SetInfoRequest(request);
    const std::shared_ptr<TRestResponse> response = request.Get();
    if (!isSuccess(response->StatusCode))
        throw Exception(TBaseService::MessageOfReply(response.get()));
    const TJsonValue reply = TJsonValue::Parse(response->RawBytes);
    if (!reply)
        throw Exception(connectionNoReplyText());
    return TDravikJson::JsonListObjectToList<TEmpresaDto>(reply);
}
