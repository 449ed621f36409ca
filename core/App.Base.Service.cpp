#include "App.Base.Service.h"

#include "App.Lib.Service.Connection.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

const QString &serverUnavailableText()
{
    static const QString text = QStringLiteral("ERROR:Servidor indisponível no momento.");
    return text;
}

const QString &noReplyText()
{
    static const QString text = QStringLiteral("ERROR:Sem resposta do servidor.");
    return text;
}

QString invalidReplyText(int status)
{
    return QStringLiteral("ERROR:Resposta inválida do servidor (status %1).").arg(status);
}

// The back end's own texts ("WARNING:…", "ERROR:…") are short and plain; a longer body, markup
// and anything that looks like JSON or binary data is no message for a person.
constexpr qsizetype MaxPlainMessage = 500;

bool isPlainMessage(const TRestResponse &response, const QString &text)
{
    if (text.isEmpty() || text.size() > MaxPlainMessage
        || response.ContentType.contains(QLatin1String("html"), Qt::CaseInsensitive))
        return false;
    const QChar first = text.front();
    if (first == u'<' || first == u'{' || first == u'[')
        return false;
    for (const QChar c : text) {
        if ((c.unicode() < u' ' && c != u'\r' && c != u'\n' && c != u'\t')
            || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

// A page of markup where a text was asked for: an HTML or XML reply, or a body that opens a tag.
bool isMarkup(const TRestResponse &response, const QString &text)
{
    return response.ContentType.contains(QLatin1String("html"), Qt::CaseInsensitive)
        || response.ContentType.contains(QLatin1String("xml"), Qt::CaseInsensitive)
        || text.startsWith(u'<');
}

// The words a reply has for a person, its body already read as JSON (missing when it is not): a
// JSON object's "message", or the body when it is a short plain text; empty when it has none.
QString textOfReply(const TRestResponse &response, const TJsonValue &json)
{
    const TJsonValue message = json.IsObject() ? json[std::string_view("message")] : json;
    if (message.IsString())
        return message.AsString().trimmed();
    if (!json) {
        const QString text = response.Content().trimmed();
        if (isPlainMessage(response, text))
            return text;
    }
    return QString();
}

// The text a reply carries for a person, its body already read as JSON (missing when it is not).
QString messageOfReply(const TRestResponse &response, const TJsonValue &json)
{
    const int status = response.StatusCode;
    const QString text = textOfReply(response, json);
    if (!text.isEmpty())
        return text;
    // A redirect that came back as the reply (one naming no address): no "no reply".
    const bool redirect = status >= 300 && status < 400 && status != 304;
    if (!json && response.Content().trimmed().isEmpty() && status < 400 && !redirect)
        return noReplyText();
    return invalidReplyText(status);
}

QString resourceNameOf(const QString &className)
{
    QString name = className.mid(1);
    const qsizetype service = name.indexOf(QStringLiteral("Service"), 0, Qt::CaseSensitive);
    if (service >= 0)
        name.remove(service, 7);
    return u'/' + TUtils::convertNameToResource(name);
}

} // namespace

EPostOutcomeUnknown::EPostOutcomeUnknown()
    : Exception(QStringLiteral("WARNING:O servidor não respondeu a tempo e não se sabe se a "
                               "operação foi concluída."))
{ }

ESaveReplyUnreadable::ESaveReplyUnreadable()
    : Exception(QStringLiteral(
        "WARNING:O registro foi enviado, mas a resposta do servidor não pôde ser lida."))
{ }

bool TBaseService::ReadsNextPage(int ANext, int AAnnounced, bool ALastEmpty)
{
    if (ALastEmpty || ANext > AAnnounced)
        return false;
    if (ANext > MaxPagesRead)
        throw Exception(
            QStringLiteral("ERROR:A lista do servidor passa de %1 páginas.").arg(MaxPagesRead));
    return true;
}

TBaseService::TBaseService(const QString &AClassName)
    : m_className(AClassName)
    , m_resourceName(resourceNameOf(AClassName))
    , m_request(std::make_unique<TRestRequest>())
{
    // A constructor cannot reach a descendant's BeforeRequest; every call starts with
    // ClearRequest, which does.
    m_request->SetTimeout(DefaultTimeOut);
}

TBaseService::~TBaseService() = default;

std::unique_ptr<TBaseService> TBaseService::CreateService(const QString &AClassName)
{
    const auto factory = TClassRegistry::FindFactory<TServiceFactory>(AClassName);
    return factory ? factory() : nullptr;
}

void TBaseService::RenewToken()
{
    TServiceConnection::GetInstance().ForceNewTokenAuthentication();
}

void TBaseService::BeforeRequest() { }

void TBaseService::ClearRequest()
{
    m_request->ClearBody();
    m_request->ClearHeaders();
    m_request->ClearParameters();
    SetTimeOut(DefaultTimeOut);
    BeforeRequest();
}

void TBaseService::SetTimeOut(int AValue)
{
    m_request->SetTimeout(m_timeOutLimit > 0 ? std::min(AValue, m_timeOutLimit) : AValue);
}

void TBaseService::SetTimeOutLimit(int AMilliseconds)
{
    m_timeOutLimit = AMilliseconds;
    SetTimeOut(m_request->Timeout());
}

void TBaseService::PrepareRequest(const QString &AResource)
{
    m_response.reset();
    m_responseJson.reset();
    m_pageLimit = 0;
    m_request->SetResource(AResource);
    TServiceConnection::GetInstance().SetInfoRequest(*m_request);
}

void TBaseService::keepResponse(std::shared_ptr<TRestResponse> AResponse)
{
    m_responseJson.reset();
    m_response = std::move(AResponse);
    if (!m_response)
        throw Exception(serverUnavailableText());
    m_statusCode = m_response->StatusCode;
}

const TJsonValue &TBaseService::ResponseJson() const
{
    if (!m_responseJson)
        m_responseJson = m_response ? TJsonValue::Parse(m_response->RawBytes) : TJsonValue();
    return *m_responseJson;
}

QString TBaseService::ResponseContent() const
{
    return m_response ? m_response->Content() : QString();
}

QString TBaseService::readReplyText() const
{
    if (!m_response)
        throw Exception(serverUnavailableText());
    const QString text = m_response->Content().trimmed();
    if (m_statusCode >= 400 || isMarkup(*m_response, text))
        raiseReply();
    return text;
}

QString TBaseService::replyText() const
{
    return m_response ? textOfReply(*m_response, ResponseJson()) : QString();
}

QString TBaseService::replyMessage() const
{
    if (!m_response)
        return serverUnavailableText();
    return messageOfReply(*m_response, ResponseJson());
}

QString TBaseService::MessageOfReply(const TRestResponse *AResponse)
{
    if (!AResponse)
        return serverUnavailableText();
    return messageOfReply(*AResponse, TJsonValue::Parse(AResponse->RawBytes));
}

void TBaseService::raiseReply() const
{
    throw Exception(replyMessage());
}

const TJsonValue &TBaseService::readReply()
{
    const TJsonValue &reply = ResponseJson();
    if (m_statusCode >= 400 || !reply)
        raiseReply();
    return reply;
}

std::unique_ptr<TSerializeObject> TBaseService::readReplyObject(const TClassInfo &AClass)
{
    return TDravikJson::JsonToObject(AClass, readReply());
}

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TBaseService::readReplyPage(const TClassInfo &AClass)
{
    if (m_statusCode == 304)
        return std::nullopt;
    // A reply without "listHelper" is the structure error.
    return TDravikJson::JsonToList(
        AClass, readReply()[std::string_view("listHelper")], replyRowBound());
}

std::size_t TBaseService::replyRowBound() const
{
    return m_pageLimit > 0 ? std::size_t(m_pageLimit) : TDravikJson::MaxListRows;
}

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TBaseService::readReplyChildList(const TClassInfo &AClass)
{
    if (m_statusCode >= 400)
        raiseReply();
    if (m_statusCode == 304 || ResponseJson().IsMissing())
        return std::nullopt;
    const TJsonValue rows = ResponseJson()[std::string_view("listHelper")];
    // Counted before any element is taken out: a reply may hold millions.
    if (rows.IsArray() && rows.Count() == 1 && rows.Elements().front().IsNull())
        return std::nullopt;
    return readReplyPage(AClass);
}

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TBaseService::readReplyListIfAny(const TClassInfo &AClass)
{
    if (m_statusCode >= 400)
        raiseReply();
    if (m_statusCode == 304)
        return std::nullopt;
    const TJsonValue rows = ResponseJson()[std::string_view("listHelper")];
    if (!rows.IsArray())
        return std::nullopt;
    return TDravikJson::JsonToList(AClass, rows, replyRowBound());
}

void TBaseService::ExecuteGet(const QString &AResource,
                              const QString &ASearch,
                              const QString &AFixFilter,
                              bool APaginate,
                              int APage,
                              int ALimit,
                              const QString &ABody)
{
    m_request->AddHeader(QStringLiteral("X-Paginate"),
                         APaginate ? QStringLiteral("true") : QStringLiteral("false"));
    if (APaginate) {
        m_request->AddParameter(QStringLiteral("page"), QString::number(APage));
        m_request->AddParameter(QStringLiteral("limit"), QString::number(ALimit));
    }
    if (!ASearch.isEmpty())
        m_request->AddParameter(QStringLiteral("search"), ASearch);
    if (!AFixFilter.isEmpty())
        m_request->AddParameter(QStringLiteral("fix-filter"), AFixFilter);
    if (!ABody.isEmpty()) {
        m_request->ClearBody();
        m_request->AddBody(ABody, QStringLiteral("application/json"));
    }
    PrepareRequest(AResource);
    if (APaginate)
        m_pageLimit = ALimit;
    keepResponse(m_request->Get());

    // Only a page carries the totals: a record read paged (findById) may have members of its own
    // named "total" or "pages", and an error reply says nothing about the list.
    if (APaginate && m_statusCode >= 200 && m_statusCode < 300) {
        const TJsonValue &reply = ResponseJson();
        if (reply.Contains(std::string_view("listHelper"))) {
            if (const TJsonValue total = reply[std::string_view("total")])
                m_totalRecords = total.AsInt32();
            if (const TJsonValue pages = reply[std::string_view("pages")])
                m_totalPages = pages.AsInt32();
        }
    }
}

void TBaseService::ExecuteGetWithFilter(const QString &AResource, const TSerializeObject *AFilter)
{
    ExecuteGet(AResource, QString(), QString(), true, 1, 100, GetFilterBody(AFilter));
}

QString TBaseService::GetFilterBody(const TSerializeObject *AObject)
{
    return AObject ? TDravikJson::ObjectToJson(AObject) : QString();
}

namespace {

// Every write sent, by the resource it went to, as a path without its query.
struct TServiceWrites
{
    std::mutex Mutex;
    std::map<QString, std::uint64_t> Count;
};

TServiceWrites &serviceWrites()
{
    static TServiceWrites writes;
    return writes;
}

void noteServiceWrite(const QString &AResource)
{
    TServiceWrites &writes = serviceWrites();
    const std::lock_guard lock(writes.Mutex);
    ++writes.Count[AResource.section(u'?', 0, 0)];
}

} // namespace

std::uint64_t TBaseService::WritesTo(const QString &AResource)
{
    TServiceWrites &writes = serviceWrites();
    const std::lock_guard lock(writes.Mutex);
    std::uint64_t count = 0;
    for (auto it = writes.Count.lower_bound(AResource);
         it != writes.Count.end() && it->first.startsWith(AResource);
         ++it)
        if (it->first.size() == AResource.size() || it->first.at(AResource.size()) == u'/')
            count += it->second;
    return count;
}

void TBaseService::ExecutePost(const QString &AResource)
{
    noteServiceWrite(AResource);
    PrepareRequest(AResource);
    try {
        keepResponse(m_request->Post());
    } catch (const ENetHTTPClientException &failure) {
        // Once sent, the back end may have acted on it: that is no "server unavailable".
        if (failure.RequestSent())
            throw EPostOutcomeUnknown();
        throw;
    }
    // Answered "see other", the back end acted on the request: a read of its result that fails
    // (the record not found there, an error, an address that takes no credentials) is no refusal.
    if (m_request->AnsweredSeeOther() && (m_statusCode < 200 || m_statusCode >= 300))
        throw EPostOutcomeUnknown();
}

void TBaseService::ExecutePostAction(const QString &AResource, int AExpectedStatus)
{
    ExecutePost(AResource);
    // A result read after "see other" is the action's, whatever status the action itself answers.
    if (m_statusCode != AExpectedStatus && !m_request->AnsweredSeeOther())
        raiseReply();
}

void TBaseService::postObjectAction(const TSerializeObject &AObject, const QString &APath)
{
    ClearRequest();
    m_request->AddBody(TDravikJson::ObjectToJson(AObject), QStringLiteral("application/json"));
    ExecutePostAction(m_resourceName + APath);
}

void TBaseService::ExecuteDelete(const QString &AResource)
{
    noteServiceWrite(AResource);
    PrepareRequest(AResource);
    keepResponse(m_request->Delete());
}

std::unique_ptr<TSerializeObject> TBaseService::findObjectById(const TClassInfo &AClass,
                                                               std::int64_t AId)
{
    ClearRequest();
    ExecuteGet(m_resourceName + u'/' + QString::number(AId),
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    return readReplyObject(AClass);
}

std::unique_ptr<TSerializeObject> TBaseService::findObjectPesquisaById(const TClassInfo &AClass,
                                                                       std::int64_t AId,
                                                                       const QString &ASearch,
                                                                       const QString &AFixFilter)
{
    ClearRequest();
    ExecuteGet(m_resourceName + QStringLiteral("/pesquisa/") + QString::number(AId),
               ASearch,
               AFixFilter,
               true,
               1,
               100,
               QString());
    return readReplyObject(AClass);
}

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TBaseService::findListByFilter(const TClassInfo &AClass,
                               const QString &ASearch,
                               const QString &AFixFilter,
                               int APage,
                               int ALimit,
                               const TSerializeObject *AFilter)
{
    const std::optional<TJsonValue> rows
        = findPageByFilter(ASearch, AFixFilter, APage, ALimit, AFilter);
    if (!rows)
        return std::nullopt;
    return TDravikJson::JsonToList(AClass, *rows);
}

std::optional<TJsonValue> TBaseService::findPageByFilter(const QString &ASearch,
                                                         const QString &AFixFilter,
                                                         int APage,
                                                         int ALimit,
                                                         const TSerializeObject *AFilter)
{
    ClearRequest();
    ExecuteGet(m_resourceName, ASearch, AFixFilter, true, APage, ALimit, GetFilterBody(AFilter));
    if (m_statusCode == 304)
        return std::nullopt;
    const TJsonValue rows = readReply()[std::string_view("listHelper")];
    if (rows.IsMissing())
        throw Exception(TDravikJson::StructureErrorText());
    // A page of more rows than asked is refused before any row is read.
    TDravikJson::CheckRowCount(rows, replyRowBound());
    return rows;
}

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TBaseService::findListOf(const TClassInfo &AClass, const QString &APath)
{
    ClearRequest();
    ExecuteGet(m_resourceName + APath, QString(), QString(), true, 1, 100, QString());
    return readReplyChildList(AClass);
}

std::unique_ptr<TSerializeObject>
TBaseService::postObject(const TClassInfo &AClass, const TSerializeObject &AObject, bool AComplex)
{
    ClearRequest();
    m_request->AddBody(TDravikJson::ObjectToJson(AObject), QStringLiteral("application/json"));
    // Answered "see other", the back end has stored the record: when the record cannot be read
    // there, its id is unknown, as with any reply that does not carry it.
    try {
        ExecutePost(AComplex ? m_resourceName + QStringLiteral("/complex") : m_resourceName);
    } catch (const EPostOutcomeUnknown &) {
        if (m_request->AnsweredSeeOther())
            throw ESaveReplyUnreadable();
        throw;
    }
    const bool stored = m_request->AnsweredSeeOther();
    if (m_statusCode != 200) {
        if (stored)
            throw ESaveReplyUnreadable();
        raiseReply();
    }
    const TJsonValue &reply = ResponseJson();
    bool readable = reply.IsObject();
    if (readable && AClass.FindProperty(u"Id")) {
        const TJsonValue id = reply[std::string_view("id")];
        readable = id.IsNumber() && id.AsDouble() >= 1;
    }
    if (!readable) {
        // A refusal in the back end's own words ("ERROR:…", "WARNING:…") is shown as it stands;
        // anything else leaves the record's fate unknown.
        const QString message = replyMessage();
        if (!stored && message != noReplyText() && message != invalidReplyText(m_statusCode)
            && (message.startsWith(QLatin1String("ERROR:"))
                || message.startsWith(QLatin1String("WARNING:"))))
            throw Exception(message);
        throw ESaveReplyUnreadable();
    }
    // The back end has stored the record: a member that cannot be read (an id of 1.5 or past
    // 64 bits, a text where a number goes) leaves the save's outcome unknown, never a failure
    // that would let the record be posted again as new.
    try {
        return TDravikJson::JsonToObject(AClass, reply);
    } catch (const Exception &) {
        throw ESaveReplyUnreadable();
    }
}

bool TBaseService::deleteItems(const TListInt64 &AListRemove, const QString &ANameClass)
{
    ClearRequest();
    // No body can be built without ids, and a removal without them must not reach the back end.
    if (AListRemove.empty())
        throw EInvalidArgument(QStringLiteral("ERROR:Nenhum registro informado para exclusão."));
    m_request->AddBody(TDravikJson::ListInt64ToJson(AListRemove),
                       QStringLiteral("application/json"));
    m_request->AddHeader(QStringLiteral("name_class"), ANameClass);
    ExecuteDelete(m_resourceName);
    if (m_statusCode != 204)
        raiseReply();
    return true;
}
