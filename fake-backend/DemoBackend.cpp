#include "DemoBackend.h"

#include "DemoRows.h"

#include "Common.Lib.Crypt.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QJsonDocument>

#include <algorithm>

namespace {

// How closely the pattern fits the path, or nothing when it does not: per segment of the path 2
// for a literal, 1 for "*" and 0 for one a final "**" covers, then 1 when there is no "**".
std::optional<std::vector<int>> demoRouteFit(const QStringList &pattern, const QStringList &path)
{
    // A final "**" may match zero segments. For example, ["colaborador","**"] on path
    // ["colaborador","7"] gives [2,0,0], and ["titulo","link-boleto","*"] on
    // ["titulo","link-boleto","5"] gives [2,2,1,1].
    const bool rest = !pattern.isEmpty() && pattern.last() == QLatin1String("**");
    const qsizetype fixed = rest ? pattern.size() - 1 : pattern.size();
    // A path shorter than the fixed segments never fits, and without "**" the lengths must be
    // equal.
    if (path.size() < fixed || (!rest && path.size() != fixed))
        return std::nullopt;
    std::vector<int> fit;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (i >= fixed)
            fit.push_back(0);
        else if (pattern.at(i) == QLatin1String("*"))
            fit.push_back(1);
        else if (pattern.at(i) == path.at(i))
            fit.push_back(2);
        else
            return std::nullopt;
    }
    // This trailing mark ranks an exact pattern above a "**" one with the same segments: ["a"]
    // gives [2,1] and ["a","**"] gives [2,0] on path ["a"].
    fit.push_back(rest ? 0 : 1);
    return fit;
}

} // namespace

DemoBackend::DemoBackend(const QString &seedFile, unsigned short port)
    : m_backend(port)
{
    QFile file(seedFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the seed file " + seedFile.toStdString());
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        throw std::runtime_error("the seed file is not a JSON object: "
                                 + error.errorString().toStdString());
    const QJsonObject seed = document.object();

    // The users are listed and looked up like any other resource, without their passwords.
    QJsonArray usuarios;
    for (const QJsonValue &value : seed.value(QStringLiteral("usuarios")).toArray()) {
        const QJsonObject row = value.toObject();
        Usuario usuario;
        for (const char *member :
             { "id", "nome", "login", "email", "idConta", "idColaborador", "idPessoa" })
            if (row.contains(QLatin1String(member)))
                usuario.row.insert(QLatin1String(member), row.value(QLatin1String(member)));
        usuario.login = row.value(QStringLiteral("login")).toString();
        // Only the digest of "senha" is kept, never the plain password.
        usuario.digest = HashPassword(row.value(QStringLiteral("senha")).toString());
        usuario.trocarSenha = row.value(QStringLiteral("trocarSenha")).toBool();
        for (const QJsonValue &empresa : row.value(QStringLiteral("empresas")).toArray())
            usuario.empresas << qint64(empresa.toDouble());
        usuarios.append(usuario.row);
        m_usuarios[idOf(row)] = usuario;
    }
    m_empresas = seed.value(QStringLiteral("empresas")).toArray();
    m_menus = seed.value(QStringLiteral("menus")).toArray();
    m_permissoes = seed.value(QStringLiteral("permissoes")).toObject();
    m_ceps = seed.value(QStringLiteral("ceps")).toObject();

    const QJsonObject recursos = seed.value(QStringLiteral("recursos")).toObject();
    for (auto it = recursos.begin(); it != recursos.end(); ++it)
        m_store.seed(it.key(), it.value().toArray());
    m_store.seed(QStringLiteral("/menu-sistema"), m_menus);
    m_store.seed(empresa, m_empresas);
    m_store.seed(QStringLiteral("/usuario"), usuarios);
    // A seed user's "perfilPermissao" is the profile it holds in each of its companies.
    QMap<qint64, qint64> perfis;
    for (const QJsonValue &value : seed.value(QStringLiteral("usuarios")).toArray())
        perfis.insert(idOf(value), idMember(value.toObject(), "perfilPermissao"));
    QJsonArray links;
    // Starts from the seed's own rows of that resource, so they stay and the derived ones are
    // appended.
    QJsonArray linkPerfis = m_store.rows(QStringLiteral("/usuario-empresa-perfil-permissao"));
    for (const auto &[id, usuario] : m_usuarios)
        for (const qint64 empresa : usuario.empresas) {
            // Derived id: user 3 in company 2 gives 100000 + 300 + 2 = 100302. It is shared by the
            // link and its profile row, which points back to it through "idUsuarioEmpresa".
            const qint64 link = 100000 + id * 100 + empresa;
            links.append(QJsonObject { { QStringLiteral("id"), double(link) },
                                       { QStringLiteral("idUsuario"), double(id) },
                                       { QStringLiteral("idEmpresa"), double(empresa) },
                                       { QStringLiteral("ativo"), true } });
            // A missing or non-positive profile gives no profile row for any of the user's
            // companies.
            if (perfis.value(id) > 0)
                linkPerfis.append(QJsonObject {
                    { QStringLiteral("id"), double(link) },
                    { QStringLiteral("idUsuario"), double(id) },
                    { QStringLiteral("idUsuarioEmpresa"), double(link) },
                    { QStringLiteral("idPerfilPermissao"), double(perfis.value(id)) } });
        }
    m_store.seed(QStringLiteral("/usuario-empresa"), links);
    m_store.seed(QStringLiteral("/usuario-empresa-perfil-permissao"), linkPerfis);
    m_store.setOpenResources(true);

    // Registered on the server itself rather than in m_routes, so routes() does not list it and
    // answer never ranks it.
    m_backend.on(
        "POST", "/auth", [this](const RecordedRequest &request) { return authenticate(request); });
    addAccessRoutes();
    addPeopleRoutes();
    addPlanRoutes();
    addContractRoutes();
    addFinanceRoutes();
    addServiceOrderRoutes();
    addBillingRoutes();
    addCollectionRoutes();
    addReceiptsRoutes();
    addReceiptScreenRoutes();
    addReceiptScreenWriteRoutes();
    addReportsRoutes();
    addReportsAdminRoutes();
    addHistoryRoutes();
    addCardsRoutes();
    // Every request the server has no direct handler for goes through the ranked route table.
    m_backend.setFallback([this](const RecordedRequest &request) { return answer(request); });
}

QString DemoBackend::Call::param(const char *name) const
{
    // A missing parameter reads as an empty string.
    return QString::fromStdString(request.param(name).value_or(""));
}

QJsonObject DemoBackend::Call::body() const
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

void DemoBackend::addRoute(const char *method, const char *pattern, Handler handler, Token token)
{
    Route route;
    route.method = method;
    // Empty segments are skipped, so "/a/b" and "a/b/" give the same pattern.
    route.pattern = QString::fromLatin1(pattern).split(u'/', Qt::SkipEmptyParts);
    route.name = QLatin1String(method) + u' ' + QLatin1String(pattern);
    route.handler = std::move(handler);
    // Only Token::None opens a route to callers without a valid token.
    route.open = token == Token::None;
    m_routes.push_back(std::move(route));
}

void DemoBackend::on(const char *method, const char *pattern, FakeReply reply)
{
    // The reply is copied into the handler, and every call returns that same copy.
    addRoute(
        method,
        pattern,
        [reply](const Call &) -> std::optional<FakeReply> { return reply; },
        Token::Required);
}

void DemoBackend::nameRows(std::initializer_list<const char *> patterns,
                           Namer namer,
                           bool ASearchNames)
{
    for (const char *pattern : patterns) {
        const bool bare = QString::fromLatin1(pattern).count(u'/') == 1;
        const std::string path = bare ? std::string(pattern) + "/**" : std::string(pattern);
        addRoute(
            "GET",
            path.c_str(),
            [this, namer, ASearchNames](const Call &call) -> std::optional<FakeReply> {
                // The store answers first; when it knows nothing, the request passes on to the
                // next fitting route.
                std::optional<FakeReply> reply = m_store.answer(call.request);
                if (!reply)
                    return std::nullopt;
                const QString resource = call.resource();
                // A list searched by text: the names joined to a row are searched too, as the
                // back end searches what its list shows.
                if (ASearchNames && call.path.size() == 1 && !call.param("search").isEmpty()) {
                    QJsonArray named;
                    for (const QJsonValue &value : m_store.rows(resource))
                        named.append((this->*namer)(resource, value.toObject()));
                    return m_store.listMatching(named, call.request);
                }
                // The resource is captured by reference, which is safe because nomeados calls the
                // namer before returning.
                return nomeados(std::move(*reply), [this, namer, &resource](QJsonObject row) {
                    return (this->*namer)(resource, std::move(row));
                });
            },
            Token::Required);
    }
}

QStringList DemoBackend::routes() const
{
    QStringList names;
    for (const Route &route : m_routes)
        names << route.name;
    return names;
}

std::optional<FakeReply> DemoBackend::answer(const RecordedRequest &request)
{
    // The caller is unknown and the company is 0 until a token is checked below.
    Call call { request,
                QString::fromStdString(request.path).split(u'/', Qt::SkipEmptyParts),
                std::nullopt };
    std::vector<std::pair<std::vector<int>, const Route *>> fitting;
    for (const Route &route : m_routes)
        if (route.method == request.method)
            if (auto fit = demoRouteFit(route.pattern, call.path))
                fitting.emplace_back(std::move(*fit), &route);
    // Fits are compared lexicographically in descending order, and the stable sort keeps
    // declaration order among equal fits. On path ["titulo","5"], ["titulo","*"] ([2,1,1]) comes
    // before ["titulo","**"] ([2,0,0]).
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });
    // Only the best route's openness decides. A path no route fits goes to the store and still
    // needs a token.
    if (fitting.empty() || !fitting.front().second->open) {
        call.usuario = caller(request);
        if (!call.usuario)
            return FakeReply::text("ERROR:Não foi possível autorizar a requisição.", 401);
        const std::string authorization = request.header("Authorization").value_or("");
        std::lock_guard lock(m_mutex);
        // substr(7) drops "Bearer ", whose presence caller() has already checked. A token with no
        // recorded company leaves empresa at 0.
        const auto empresa = m_empresaDoToken.find(authorization.substr(7));
        if (empresa != m_empresaDoToken.end())
            call.empresa = empresa->second;
    }
    // The first handler that returns a reply wins. A handler that returns nullopt hands the
    // request to the next route in rank order.
    for (const auto &[fit, route] : fitting) {
        if (std::optional<FakeReply> reply = route->handler(call)) {
            reply->headers.emplace_back("Demo-Route", route->name.toStdString());
            return reply;
        }
    }
    // nullopt here means neither the routes nor the store know the request.
    return m_store.answer(request);
}

std::optional<DemoBackend::Usuario> DemoBackend::caller(const RecordedRequest &request) const
{
    const std::string authorization = request.header("Authorization").value_or("");
    // rfind at position 0 is a prefix test.
    if (authorization.rfind("Bearer ", 0) != 0)
        return std::nullopt;
    // A token must have three dot-separated parts. Only the middle one, decoded as base64url JSON,
    // is read.
    const QStringList parts = QString::fromStdString(authorization.substr(7)).split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    const QJsonObject payload
        = QJsonDocument::fromJson(
              QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding))
              .object();
    std::lock_guard lock(m_mutex);
    // A "sub" that is missing or not numeric reads as 0 and finds no user unless one has id 0.
    const auto it = m_usuarios.find(payload.value(QStringLiteral("sub")).toString().toLongLong());
    if (it == m_usuarios.end())
        return std::nullopt;
    // The user is returned as a copy taken under the lock, so the caller never holds a reference
    // into the map.
    return it->second;
}

void DemoBackend::writeConfig(const QString &folder) const
{
    // The server's own configuration is written first. This method only appends its sections, and
    // it silently does nothing more if the file cannot be opened.
    m_backend.writeConfig(folder, "/", "/", "/report");
    QFile file(QDir(folder).filePath(QStringLiteral("zunta_conf.ini")));
    if (!file.open(QIODevice::Append))
        return;
    file.write(QStringLiteral("[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n\n"
                              "[USUARIO]\nSenha_Padrao=%2\n\n"
                              "[ASSOCIADO]\nPrefixo_Senha_Web=%3\n")
                   .arg(m_backend.port())
                   .arg(EncodeText(DefaultPassword()), WebPasswordPrefix())
                   .toUtf8());
}

QString DemoBackend::DefaultPassword()
{
    return QStringLiteral("Acesso@Zunta123");
}

QString DemoBackend::WebPasswordPrefix()
{
    return QStringLiteral("ZUNTAACESSOS");
}

std::optional<QJsonObject> DemoBackend::row(const QString &resource, qint64 id) const
{
    return m_store.find(resource, id);
}

FakeReply DemoBackend::nomeados(FakeReply reply,
                                const std::function<QJsonObject(QJsonObject)> &nomear)
{
    // A body that is not a JSON object parses to an empty object and falls through to the
    // unchanged reply.
    QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object();
    // Lists carry their rows under "listHelper", and a single record is recognised by its "id".
    if (body.contains(QStringLiteral("listHelper"))) {
        QJsonArray rows;
        for (const QJsonValue &value : body.value(QStringLiteral("listHelper")).toArray())
            rows.append(nomear(value.toObject()));
        body.insert(QStringLiteral("listHelper"), rows);
    } else if (body.contains(QStringLiteral("id"))) {
        body = nomear(body);
    } else {
        return reply;
    }
    reply.body = toJson(body);
    return reply;
}

QString DemoBackend::nomeEmpresa(qint64 id) const
{
    // The seed's companies are searched first, then the store. The result is an empty string when
    // neither holds the id.
    for (const QJsonValue &value : m_empresas)
        if (idOf(value) == id)
            return text(value.toObject(), "empresa");
    const auto found = row(empresa, id);
    return found ? text(*found, "empresa") : QString();
}
