/*
 * Keeps an in-memory table of JSON rows for each resource path and answers recorded HTTP requests
 * from it once install registers answer as the back end's fallback. answer strips the base URI and
 * takes the first path segment as the resource. It sends GET to paged lists, child lists, id
 * lookups or text lookups, POST to save (flat, or with nested child lists) and DELETE to remove.
 * seed, replace, rows, answer, save, remove, setOpenResources, contents and restore lock m_mutex
 * themselves; store, storeChildren and removeIds do not and are only called with it held. m_nextId
 * numbers new rows, and seed raises it past every seeded id.
 */
#include "FakeStore.h"

#include "DemoRows.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// An empty search matches every row. Otherwise a row matches when any string member contains the
// text, ignoring case, or any numeric member, truncated to an integer, equals it exactly: "12"
// matches {"id":12.7} but not {"id":123}. Nested objects and arrays are not searched.
bool matchesSearch(const QJsonObject &row, const QString &search)
{
    if (search.isEmpty())
        return true;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isString() && value.toString().contains(search, Qt::CaseInsensitive))
            return true;
        if (value.isDouble() && QString::number(qint64(value.toDouble())) == search)
            return true;
    }
    return false;
}

// "pessoa-integracao-api" -> "PessoaIntegracaoApi"
QString camelOf(const QString &resource)
{
    // Empty words are skipped, so doubled or edge hyphens add nothing, and the rest of each word
    // keeps its case.
    QString camel;
    for (const QString &word : resource.split(u'-', Qt::SkipEmptyParts))
        camel += word.at(0).toUpper() + word.mid(1);
    return camel;
}

// A child list member's resource: "enderecos" -> "/endereco", "pessoaIntegracaoApis" ->
// "/pessoa-integracao-api", "funcoes" -> "/funcao".
QString resourceOfMember(QString member)
{
    // Only a trailing "oes" becomes "ao"; otherwise a single trailing s is dropped, and a name
    // without one stays as it is: "pessoa" -> "/pessoa".
    if (member.endsWith(QStringLiteral("oes")))
        member = member.chopped(3) + QStringLiteral("ao");
    else if (member.endsWith(u's'))
        member.chop(1);
    QString resource(u'/');
    for (const QChar c : member) {
        if (c.isUpper())
            resource += u'-' + c.toLower();
        else
            resource += c;
    }
    return resource;
}

// The rows of a list member, whether wrapped in the system's {"listHelper":[...]} or bare.
std::optional<QJsonArray> listOf(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    // An object without an array listHelper counts as a plain member, so it is stored inside its
    // row rather than as children.
    if (value.isObject() && value.toObject().value(QStringLiteral("listHelper")).isArray())
        return value.toObject().value(QStringLiteral("listHelper")).toArray();
    return std::nullopt;
}

} // namespace

// Appends without checking for duplicate ids. It raises m_nextId past each row's id so that new
// rows stored afterwards start above it; a row with no id counts as 0 and lifts the counter to at
// least 1.
void FakeStore::seed(const QString &resource, const QJsonArray &rows)
{
    std::lock_guard lock(m_mutex);
    QJsonArray &target = m_resources[resource];
    for (const QJsonValue &row : rows) {
        target.append(row);
        m_nextId
            = std::max(m_nextId, qint64(row.toObject().value(QStringLiteral("id")).toDouble()) + 1);
    }
}

void FakeStore::replace(const QString &resource, const QJsonArray &rows)
{
    {
        std::lock_guard lock(m_mutex);
        // The clear runs in its own scope so that its lock is released before seed takes m_mutex
        // again. m_nextId is not lowered.
        m_resources[resource] = QJsonArray();
    }
    seed(resource, rows);
}

QJsonArray FakeStore::rows(const QString &resource) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_resources.find(resource);
    // Returns by value under the lock, so callers iterate without holding m_mutex. An unknown
    // resource yields an empty array and creates no table.
    return it == m_resources.end() ? QJsonArray() : it->second;
}

std::optional<QJsonObject> FakeStore::find(const QString &resource, qint64 id) const
{
    // The first row whose truncated id equals id wins, so with duplicate ids the earlier row is
    // returned.
    for (const QJsonValue &row : rows(resource))
        if (qint64(row.toObject().value(QStringLiteral("id")).toDouble()) == id)
            return row.toObject();
    return std::nullopt;
}

std::optional<FakeReply> FakeStore::answer(const RecordedRequest &request,
                                           const std::string &baseUri)
{
    std::string path = request.path;
    std::string base = baseUri;
    // Trailing slashes are trimmed from the base, so base "/api/" turns path "/api/municipio" into
    // "/municipio". A path that does not start with the base is not handled (nullopt).
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (!base.empty()) {
        if (path.rfind(base, 0) != 0)
            return std::nullopt;
        path = path.substr(base.size());
    }
    const QStringList segments = QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + segments.first();
    {
        std::lock_guard lock(m_mutex);
        // Unless resources are open, a GET for a resource that was never seeded or stored is not
        // handled. POST and DELETE to it still are, and they create its table.
        if (!m_openResources && !m_resources.count(resource) && request.method == "GET")
            return std::nullopt;
    }
    bool numeric = false;
    if (request.method == "GET") {
        if (segments.size() == 1)
            return list(resource, request);
        // A numeric last segment, as in /bairro/municipio/7, lists the rows whose idMunicipio is
        // 7; the middle segment is camel-cased into that link member.
        if (segments.size() == 3 && segments.at(1) != QStringLiteral("pesquisa")) {
            const qint64 parentId = segments.at(2).toLongLong(&numeric);
            if (numeric)
                return listWhere(
                    resource, QStringLiteral("id") + camelOf(segments.at(1)), parentId, request);
        }
        // The id comes from /x/pesquisa/N or /x/N. A non-numeric id, a non-numeric /x/y/z or four
        // or more segments all yield nullopt.
        const QString idText = segments.size() == 3 && segments.at(1) == QStringLiteral("pesquisa")
            ? segments.at(2)
            : segments.size() == 2 ? segments.at(1)
                                   : QString();
        const qint64 id = idText.toLongLong(&numeric);
        if (!numeric)
            return std::nullopt;
        // Only /x/pesquisa/0 gets here with three segments, since any other numeric three-segment
        // path was answered as a child list above.
        if (id == 0 && segments.size() == 3) {
            // A lookup by its text (a list item's code): the first row that matches it, of the
            // fixed filter's kind when there is one.
            const QString search = QString::fromStdString(request.param("search").value_or(""));
            const QString fixFilter
                = QString::fromStdString(request.param("fix-filter").value_or(""));
            for (const QJsonValue &value : rows(resource)) {
                const QJsonObject row = value.toObject();
                // With a fix-filter, a row is of that kind when some member's string value equals
                // it exactly; non-string members read as empty strings.
                bool ofKind = fixFilter.isEmpty();
                for (auto it = row.begin(); it != row.end() && !ofKind; ++it)
                    ofKind = it.value().toString() == fixFilter;
                // An empty search skips the text lookup and falls through to a lookup of id 0.
                if (!search.isEmpty() && ofKind && matchesSearch(row, search))
                    return FakeReply::json(toJson(row));
            }
        }
        if (auto row = find(resource, id))
            return FakeReply::json(toJson(*row));
        // This not-found reply is JSON with a message member, unlike the text reply of
        // naoLocalizado.
        return FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404);
    }
    if (request.method == "POST" && segments.size() == 1)
        return save(resource, request.body, false);
    if (request.method == "POST" && segments.size() == 2
        && segments.at(1) == QStringLiteral("complex"))
        return save(resource, request.body, true);
    // The ids to delete come from the body, not the path.
    if (request.method == "DELETE" && segments.size() == 1)
        return remove(resource, request.body);
    return std::nullopt;
}

void FakeStore::install(FakeBackend &backend, const std::string &baseUri)
{
    // The lambda captures this, so the store must outlive the back end's use of the fallback.
    backend.setFallback(
        [this, baseUri](const RecordedRequest &request) { return answer(request, baseUri); });
}

void FakeStore::setOpenResources(bool open)
{
    std::lock_guard lock(m_mutex);
    m_openResources = open;
}

FakeReply FakeStore::list(const QString &resource, const RecordedRequest &request)
{
    return listMatching(rows(resource), request);
}

FakeReply FakeStore::listMatching(const QJsonArray &rows, const RecordedRequest &request) const
{
    const QString search = QString::fromStdString(request.param("search").value_or(""));
    QJsonArray matching;
    for (const QJsonValue &row : rows)
        if (matchesSearch(row.toObject(), search))
            matching.append(row);
    return Page(matching, request);
}

FakeReply FakeStore::listWhere(const QString &resource,
                               const QString &link,
                               qint64 id,
                               const RecordedRequest &request)
{
    QJsonArray matching;
    for (const QJsonValue &row : rows(resource))
        if (qint64(row.toObject().value(link).toDouble()) == id)
            matching.append(row);
    return Page(matching, request);
}

FakeReply FakeStore::Page(const QJsonArray &rows, const RecordedRequest &request)
{
    // A number past the int range is as large a page or limit as there is, never the absent
    // one: page 2147483648 is past the end of any list, as the back end pages it.
    const auto number = [&request](const char *name, int absent) {
        const QString text
            = QString::fromStdString(request.param(name).value_or(std::string())).trimmed();
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok)
            return std::max(1, value);
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (digits.match(text).hasMatch())
            return text.startsWith(u'-') ? 1 : std::numeric_limits<int>::max();
        return absent;
    };
    // With X-Paginate: false every row goes on page 1. The limit stays at least 1 so that the page
    // count below never divides by zero for an empty list.
    const bool whole = request.header("X-Paginate").value_or(std::string()) == "false";
    const int page = whole ? 1 : number("page", 1);
    const int limit = whole ? std::max<int>(1, int(rows.size())) : number("limit", 100);
    QJsonArray pageRows;
    // page and limit are widened to qsizetype before multiplying, so even the int maximum squared
    // fits. For example, page 3 with limit 10 copies rows 20 to 29.
    for (qsizetype i = qsizetype(page - 1) * limit; i < rows.size() && i < qsizetype(page) * limit;
         ++i)
        pageRows.append(rows.at(i));
    // An empty page, including any page of an empty list, answers 304 with no body rather than an
    // empty listHelper.
    if (pageRows.isEmpty())
        return FakeReply::empty(304);
    QJsonObject reply;
    reply.insert(QStringLiteral("total"), rows.size());
    // Rounds up: 25 rows with limit 10 give 3 pages.
    reply.insert(QStringLiteral("pages"), int((rows.size() + limit - 1) / limit));
    reply.insert(QStringLiteral("listHelper"), pageRows);
    return FakeReply::json(toJson(reply));
}

FakeReply FakeStore::save(const QString &resource, const std::string &body, bool aggregate)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    // A body that is not a JSON object answers 400. Without aggregate the whole object is stored
    // as one row, list members included.
    if (!document.isObject())
        return FakeReply::text("ERROR:Estrutura do JSON não obedece os requisitos.", 400);
    QJsonObject row = document.object();
    std::lock_guard lock(m_mutex);
    if (!aggregate)
        return FakeReply::json(toJson(store(resource, row)));
    // The parent first: its children are stamped with its id, new or stored.
    QJsonObject parent = row;
    // List members, bare or wrapped in listHelper, are stripped from the parent before it is
    // stored.
    for (const QString &member : row.keys())
        if (listOf(row.value(member)))
            parent.remove(member);
    parent = store(resource, parent);
    // Saving to /pessoa as id 5 stamps idPessoa 5 on each child that lacks a positive one.
    storeChildren(row,
                  { { QStringLiteral("id") + camelOf(resource.mid(1)), double(idOf(parent)) } });
    // The reply is the stored parent without its child lists.
    return FakeReply::json(toJson(parent));
}

// Expects m_mutex held. An id of 0 or below, or no id, takes m_nextId and is appended. A positive
// id replaces the first row with that id, or is appended as given, and leaves m_nextId unchanged.
QJsonObject FakeStore::store(const QString &resource, QJsonObject row)
{
    QJsonArray &rows = m_resources[resource];
    const qint64 id = idOf(row);
    if (id <= 0) {
        row.insert(QStringLiteral("id"), double(m_nextId++));
        rows.append(row);
        return row;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (idOf(rows.at(i).toObject()) == id) {
            rows.replace(i, row);
            return row;
        }
    }
    rows.append(row);
    return row;
}

void FakeStore::storeChildren(const QJsonObject &row, const QJsonObject &parentIds)
{
    for (const QString &member : row.keys()) {
        const std::optional<QJsonArray> list = listOf(row.value(member));
        if (!list)
            continue;
        // "remove" alone is six characters, so it falls through as an ordinary list under
        // "/remove". "removeEnderecos" becomes "enderecos" and then "/endereco", whose listed ids
        // are deleted.
        if (member.startsWith(QStringLiteral("remove")) && member.size() > 6) {
            QString removed = member.mid(6);
            removed[0] = removed.at(0).toLower();
            removeIds(resourceOfMember(removed), *list);
            continue;
        }
        const QString childResource = resourceOfMember(member);
        for (const QJsonValue &value : *list) {
            // A non-object entry reads as an empty object and is stored as a new row that holds
            // only the links.
            QJsonObject child = value.toObject();
            // A link is set only when the child lacks a positive value, so a child that already
            // points to a parent keeps it.
            for (auto it = parentIds.begin(); it != parentIds.end(); ++it)
                if (qint64(child.value(it.key()).toDouble()) <= 0)
                    child.insert(it.key(), it.value());
            // Nested lists are stripped before the child is stored and handled by the recursive
            // call below.
            QJsonObject flat = child;
            for (const QString &key : child.keys())
                if (listOf(child.value(key)))
                    flat.remove(key);
            flat = store(childResource, flat);
            // Grandchildren get every ancestor link plus this child's own, for example idPessoa
            // and idEndereco.
            QJsonObject below = parentIds;
            below.insert(QStringLiteral("id") + camelOf(childResource.mid(1)), double(idOf(flat)));
            storeChildren(child, below);
        }
    }
}

void FakeStore::removeIds(const QString &resource, const QJsonArray &ids)
{
    // Expects m_mutex held, and creates an empty table for an unknown resource. The scan runs
    // backwards so that removeAt does not skip the row after a removed one; every row with a
    // matching id is removed.
    QJsonArray &rows = m_resources[resource];
    for (const QJsonValue &id : ids) {
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            if (idOf(rows.at(i).toObject()) == qint64(id.toDouble()))
                rows.removeAt(i);
    }
}

FakeReply FakeStore::remove(const QString &resource, const std::string &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    // The body is {"listHelper":[ids]}. A malformed or empty body gives no ids, so nothing is
    // removed and the reply is still 204.
    const QJsonArray ids = document.object().value(QStringLiteral("listHelper")).toArray();
    std::lock_guard lock(m_mutex);
    removeIds(resource, ids);
    return FakeReply::empty(204);
}

FakeStore::TContents FakeStore::contents() const
{
    // The tables and the id counter are taken under one lock, so restore returns both to the same
    // moment; m_openResources is not part of the snapshot.
    const std::lock_guard lock(m_mutex);
    return { m_resources, m_nextId };
}

void FakeStore::restore(const TContents &contents)
{
    const std::lock_guard lock(m_mutex);
    m_resources = contents.Resources;
    m_nextId = contents.NextId;
}
