/*
 * Answers a desktop client's REST calls during tests from a JSON seed file. Users, companies,
 * menus, permissions and postal codes are kept in members, and every other resource lives in a
 * generic row store, m_store. The constructor loads the seed and registers two entry points: POST
 * /auth, which checks Basic credentials and issues a token, and a fallback, route, which takes
 * every other request. route serves the public postal-code lookup, refuses requests without a
 * known bearer token, then tries fixed replies and a chain of handlers that return nothing to pass
 * a request on, ending with the store's own answer. Most handlers let the store answer and then
 * join names from related rows through nomeados.
 */
#include "DemoBackend.h"

#include "Common.Lib.Crypt.h"

#include <QDate>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <cstdlib>

namespace {

// Serializes without whitespace. Every JSON reply body built in this file goes through here, so
// the client always receives one-line JSON.
std::string toJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Reads the id member of a row held as a JSON value. JSON numbers are doubles, so the value is
// truncated to an integer, and a missing id or a non-object value yields 0.
qint64 idOf(const QJsonValue &row)
{
    return qint64(row.toObject().value(QStringLiteral("id")).toDouble());
}

// Reply that route sends when the bearer token is absent, malformed or names no user in
// m_usuarios; the text carries the ERROR: prefix and the status is 401.
FakeReply unauthorized()
{
    return FakeReply::text("ERROR:Não foi possível autorizar a requisição.", 401);
}

// Shared 404 reply for lookups by natural key or by code that find no row; its text starts with
// the WARNING: prefix.
FakeReply naoLocalizado()
{
    return FakeReply::text("WARNING:Informações não localizadas.", 404);
}

// Same conversion as idOf, but for any member of an object already unwrapped. Foreign keys such as
// idPessoa or listaParentesco are read through it, and an absent member gives 0.
qint64 idMember(const QJsonObject &row, const char *name)
{
    return qint64(row.value(QLatin1String(name)).toDouble());
}

// Returns the member as a string. A missing or non-string member gives an empty string, which the
// joins below write as an empty name.
QString text(const QJsonObject &row, const char *name)
{
    return row.value(QLatin1String(name)).toString();
}

// Resource paths shared by the joins and handlers below. The store's tables are seeded and read
// under these same strings, so a handler and the store must use identical text for a table.
const QString unidadeFederativa = QStringLiteral("/unidade-federativa");
const QString municipio = QStringLiteral("/municipio");
const QString bairro = QStringLiteral("/bairro");
const QString logradouro = QStringLiteral("/logradouro");
const QString servico = QStringLiteral("/servico");
const QString valorServico = QStringLiteral("/valor-servico");
const QString itemKitServico = QStringLiteral("/item-kit-servico");
const QString carenciaServico = QStringLiteral("/carencia-servico");
const QString servicoEstoque = QStringLiteral("/servico-estoque");
const QString listaSistema = QStringLiteral("/lista-sistema");
const QString empresa = QStringLiteral("/empresa");
const QString formularioPerfilPermissao = QStringLiteral("/formulario-perfil-permissao");

} // namespace

// Throws std::runtime_error when the seed cannot be opened or does not parse to a JSON object; in
// that case no route is registered and no table is seeded.
DemoBackend::DemoBackend(const QString &seedFile)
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
    // Each seed user is split in two. The listed public members go into a row served under
    // /usuario, while login, password hash, the change-password flag and the allowed company ids
    // stay only in m_usuarios, keyed by the row's id.
    for (const QJsonValue &value : seed.value(QStringLiteral("usuarios")).toArray()) {
        const QJsonObject row = value.toObject();
        Usuario usuario;
        for (const char *member :
             { "id", "nome", "login", "email", "idConta", "idColaborador", "idPessoa" })
            if (row.contains(QLatin1String(member)))
                usuario.row.insert(QLatin1String(member), row.value(QLatin1String(member)));
        usuario.login = row.value(QStringLiteral("login")).toString();
        // The seed holds the plain password, but only its hash is kept. authenticate compares the
        // text after the colon of the Basic credential with this hash, so the client must send the
        // hash, not the password.
        usuario.digest = HashPassword(row.value(QStringLiteral("senha")).toString());
        usuario.trocarSenha = row.value(QStringLiteral("trocarSenha")).toBool();
        // Company ids arrive as JSON numbers and are truncated. This list decides which companies
        // the user may log into and which ones /acesso/<id>/empresa returns.
        for (const QJsonValue &empresa : row.value(QStringLiteral("empresas")).toArray())
            usuario.empresas << qint64(empresa.toDouble());
        usuarios.append(usuario.row);
        // A duplicate id in the seed overwrites the earlier user in m_usuarios, while both public
        // rows stay in the /usuario array.
        m_usuarios[idOf(row)] = usuario;
    }
    m_empresas = seed.value(QStringLiteral("empresas")).toArray();
    m_menus = seed.value(QStringLiteral("menus")).toArray();
    m_permissoes = seed.value(QStringLiteral("permissoes")).toObject();
    m_ceps = seed.value(QStringLiteral("ceps")).toObject();

    // Every entry of recursos becomes a store table keyed by its path, such as /pessoa with its
    // array of rows.
    const QJsonObject recursos = seed.value(QStringLiteral("recursos")).toObject();
    for (auto it = recursos.begin(); it != recursos.end(); ++it)
        m_store.seed(it.key(), it.value().toArray());
    // Menus, companies and users are also seeded into the store after the generic tables, so store
    // lists and lookups for them reach the same rows that the handlers read from the members.
    m_store.seed(QStringLiteral("/menu-sistema"), m_menus);
    m_store.seed(empresa, m_empresas);
    m_store.seed(QStringLiteral("/usuario"), usuarios);
    // One active user-company link per allowed company. The link id is derived from both keys:
    // user 3 with company 2 gets 100000 + 3 * 100 + 2 = 100302. usuarioEmpresas later shows this
    // id next to the company.
    QJsonArray links;
    for (const auto &[id, usuario] : m_usuarios)
        for (const qint64 empresa : usuario.empresas)
            links.append(
                QJsonObject { { QStringLiteral("id"), double(100000 + id * 100 + empresa) },
                              { QStringLiteral("idUsuario"), double(id) },
                              { QStringLiteral("idEmpresa"), double(empresa) },
                              { QStringLiteral("ativo"), true } });
    m_store.seed(QStringLiteral("/usuario-empresa"), links);
    m_store.setOpenResources(true);

    // POST /auth is the only explicit route. Every other request, including unknown paths, reaches
    // route through the fallback and ends, if nothing else takes it, at the store.
    m_backend.on(
        "POST", "/auth", [this](const RecordedRequest &request) { return authenticate(request); });
    m_backend.setFallback([this](const RecordedRequest &request) { return route(request); });
}

// Checks a Basic credential of the form login:hash against m_usuarios and answers with a token
// from FakeBackend::makeToken. The token's subject is the user's id and it expires an hour later.
// caller reads that subject back on every later request.
FakeReply DemoBackend::authenticate(const RecordedRequest &request)
{
    const std::string authorization = request.header("Authorization").value_or("");
    // rfind at position 0 only tests the prefix. A missing header or any other scheme gets 401
    // before anything is decoded.
    if (authorization.rfind("Basic ", 0) != 0)
        return FakeReply::text("ERROR:Autenticação requerida.", 401);
    const QString credentials = QString::fromUtf8(
        QByteArray::fromBase64(QByteArray::fromStdString(authorization.substr(6))));
    // Without a colon, indexOf gives -1, left(-1) keeps the whole text as the login, and the hash
    // stays empty. With several colons only the first one splits, so the hash keeps the rest.
    const qsizetype colon = credentials.indexOf(u':');
    const QString login = credentials.left(colon);
    const QString digest = colon < 0 ? QString() : credentials.mid(colon + 1);
    // Only the exact header value True counts. It lets a user whose trocarSenha flag is set past
    // the 422 check below.
    const bool newPassword = request.header("new-password").value_or("") == "True";
    // A missing header reads as 0, and text that is not a number also parses to 0; both skip the
    // company check.
    const qint64 idEmpresa = std::atoll(request.header("id-empresa").value_or("0").c_str());

    // The lock covers the loop because reset and modify-password change hashes and flags in the
    // same map from other requests.
    std::lock_guard lock(m_mutex);
    for (const auto &[id, usuario] : m_usuarios) {
        // The login is compared without regard to case and the hash exactly; the first user
        // matching both decides the reply.
        if (usuario.login.compare(login, Qt::CaseInsensitive) != 0 || usuario.digest != digest)
            continue;
        // A flagged user gets 422 instead of a token, with the user's id after the final ID
        // marker, for example ID7 for user 7.
        if (usuario.trocarSenha && !newPassword)
            return FakeReply::text(QStringLiteral("WARNING:Sua senha expirou.\r\nCadastre uma nova "
                                                  "senha para acessar o sistema.\r\nID%1")
                                       .arg(id)
                                       .toStdString(),
                                   422);
        // A company outside the user's allowed list gets 401 with a warning even though the
        // password matched. An id of 0 skips this check.
        if (idEmpresa > 0 && !usuario.empresas.contains(idEmpresa))
            return FakeReply::text("WARNING:Usuário sem acesso à empresa informada.", 401);
        // Expiry is the current Unix time in seconds plus 3600, that is one hour from now.
        const auto exp = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count()
            + 3600;
        return FakeReply::text(FakeBackend::makeToken(exp, QString::number(id).toStdString()));
    }
    return FakeReply::text("WARNING:Usuário ou senha inválidos.", 401);
}

// Maps a Bearer token to its user. The token must have three dot-separated parts; the middle one
// is decoded as base64url JSON, and its sub claim, the decimal id written by authenticate, is
// looked up. Any failure gives nullopt, which route turns into 401. The user comes back by value
// under the lock, so a later reset does not change the copy a request is already using.
std::optional<DemoBackend::Usuario> DemoBackend::caller(const RecordedRequest &request) const
{
    const std::string authorization = request.header("Authorization").value_or("");
    if (authorization.rfind("Bearer ", 0) != 0)
        return std::nullopt;
    // substr(7) drops the Bearer prefix together with its space.
    const QStringList parts = QString::fromStdString(authorization.substr(7)).split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    const QJsonObject payload
        = QJsonDocument::fromJson(
              QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding))
              .object();
    std::lock_guard lock(m_mutex);
    // sub is read as text; toLongLong gives 0 for anything that is not a number, and that id is
    // then looked up like any other.
    const auto it = m_usuarios.find(payload.value(QStringLiteral("sub")).toString().toLongLong());
    if (it == m_usuarios.end())
        return std::nullopt;
    return it->second;
}

// Lets m_backend write its configuration first, then appends two sections to the ini file in the
// same folder: the postal-code service pointing at this server's own port on the local host, and
// the default user password in encoded form. If the file cannot be opened for appending, nothing
// is added and no error is raised.
void DemoBackend::writeConfig(const QString &folder) const
{
    m_backend.writeConfig(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("zunta_conf.ini")));
    if (!file.open(QIODevice::Append))
        return;
    file.write(QStringLiteral("[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n\n"
                              "[USUARIO]\nSenha_Padrao=%2\n")
                   .arg(m_backend.port())
                   .arg(EncodeText(DefaultPassword()))
                   .toUtf8());
}

// The password that reset assigns, hashed, and that writeConfig writes, encoded, so the client and
// this backend agree on it.
QString DemoBackend::DefaultPassword()
{
    return QStringLiteral("Acesso@Zunta123");
}

// Order matters here. Each handler returns nullopt for requests it does not take, so a request
// answered by an earlier branch never reaches a later one. For example, modify-password under
// /usuario is matched in this method before usuarios sees the path, while reset is handled inside
// usuarios.
std::optional<FakeReply> DemoBackend::route(const RecordedRequest &request)
{
    // Empty segments are skipped, so /acesso/ and /acesso give the same one-segment list.
    const QStringList path = QString::fromStdString(request.path).split(u'/', Qt::SkipEmptyParts);
    // The public postal-code service asks for no token.
    if (request.method == "GET" && path.size() == 3 && path.at(0) == QLatin1String("ws")
        && path.at(2) == QLatin1String("json"))
        return cep(path.at(1));

    // Every route below needs a token naming a user in m_usuarios; a user known only to the store
    // cannot get past this point.
    const std::optional<Usuario> usuario = caller(request);
    if (!usuario)
        return unauthorized();
    // Matches the whole path: the segment counts must be equal, each literal must match exactly,
    // and a segment beginning with * accepts any text. is({ "acesso", "*", "empresa" }) matches
    // /acesso/7/empresa, but neither /acesso/7 nor /acesso/7/empresa/1.
    const auto is = [&](std::initializer_list<const char *> segments) {
        if (path.size() != qsizetype(segments.size()))
            return false;
        qsizetype i = 0;
        for (const char *segment : segments) {
            if (*segment != '*' && path.at(i) != QLatin1String(segment))
                return false;
            ++i;
        }
        return true;
    };

    // The caller's public row as taken from the seed, without password hash or company list.
    if (request.method == "GET" && is({ "acesso" }))
        return FakeReply::json(toJson(usuario->row));
    // Only companies in the caller's allowed list, read from the store so that companies saved
    // later appear too. The * segment is not read, so the list is always the token user's.
    if (request.method == "GET" && is({ "acesso", "*", "empresa" })) {
        QJsonArray empresas;
        for (const QJsonValue &row : m_store.rows(empresa))
            if (usuario->empresas.contains(idOf(row)))
                empresas.append(row);
        return FakeReply::json(toJson({ { QStringLiteral("listHelper"), empresas } }));
    }
    // One entry per distinct menuSuperior name, carrying the id of the first menu row with that
    // name. formulariosDoPerfil builds the same name-to-id map, so the ids agree. An empty menu
    // list gives 304.
    if (request.method == "GET" && is({ "menu-sistema", "menu-superior" })) {
        QJsonArray superiores;
        QSet<QString> seen;
        for (const QJsonValue &menu : m_menus) {
            const QString nome = menu.toObject().value(QStringLiteral("menuSuperior")).toString();
            if (seen.contains(nome))
                continue;
            seen.insert(nome);
            superiores.append(
                QJsonObject { { QStringLiteral("id"), menu.toObject().value(QStringLiteral("id")) },
                              { QStringLiteral("menuSuperior"), nome } });
        }
        if (superiores.isEmpty())
            return FakeReply::empty(304);
        return FakeReply::json(toJson({ { QStringLiteral("total"), superiores.size() },
                                        { QStringLiteral("pages"), 1 },
                                        { QStringLiteral("listHelper"), superiores } }));
    }
    // A batch cancellation changes instalments the stand-in does not keep: it is only accepted.
    if (request.method == "POST" && is({ "cancelamento-financeiro", "complex" }))
        return FakeReply::empty(200);
    // The payment API itself is out of reach: the stand-in answers for it.
    if (request.method == "GET" && is({ "integracao-api-financeira", "configuracao", "*" }))
        return FakeReply::json(toJson(
            { { QStringLiteral("email"), QStringLiteral("financeiro@example.invalid") },
              { QStringLiteral("habilitado"), true },
              { QStringLiteral("interrompido"), false },
              { QStringLiteral("url"), QStringLiteral("https://zunta.example.invalid/webhook") },
              { QStringLiteral("versaoApi"), QStringLiteral("v3") } }));
    // Saving a payment configuration or a notification only answers success; nothing is stored.
    if (request.method == "POST"
        && (is({ "integracao-api-financeira", "configuracao", "*", "*" })
            || is({ "integracao-api-financeira", "notificacao", "*", "*", "*" })))
        return FakeReply::text("SUCCESSOperação realizada com sucesso.");
    // Webhook cancellation and reprocessing are acknowledged the same way, with no change of
    // state.
    if (request.method == "POST"
        && (is({ "status-log-webhook", "cancelamento" })
            || is({ "status-log-webhook", "reprocessa-webhook" })))
        return FakeReply::text("SUCCESSOperação realizada com sucesso.");
    // The bulk linking is the back end's work: the stand-in only accepts it.
    if (request.method == "POST" && is({ "pessoa-integracao-api", "vinculacao" }))
        return FakeReply::empty(200);
    // The padrao entry is the default. An entry whose key equals the form-class parameter replaces
    // it whole, not member by member. A missing parameter or unknown class gets the default, or an
    // empty object when the seed has no padrao entry.
    if (request.method == "GET" && is({ "form-permission" })) {
        const QString formClass = QString::fromStdString(request.param("form-class").value_or(""));
        QJsonObject permissao = m_permissoes.value(QStringLiteral("padrao")).toObject();
        if (m_permissoes.contains(formClass))
            permissao = m_permissoes.value(formClass).toObject();
        return FakeReply::json(toJson(permissao));
    }
    // Stores the senha parameter as the user's hash and clears the change-password flag, so the
    // next /auth sending that value succeeds without the new-password header. The id is checked
    // first: an unknown id gets 404, and an empty value gets 400.
    if (request.method == "POST" && is({ "usuario", "modify-password", "*" })) {
        const qint64 id = path.at(2).toLongLong();
        const QString senha = QString::fromStdString(request.param("senha").value_or(""));
        std::lock_guard lock(m_mutex);
        const auto it = m_usuarios.find(id);
        if (it == m_usuarios.end())
            return FakeReply::text("WARNING:Usuário não localizado.", 404);
        if (senha.isEmpty())
            return FakeReply::text("WARNING:Senha não informada.", 400);
        it->second.digest = senha;
        it->second.trocarSenha = false;
        return FakeReply::text("SUCCESSOperação realizada com sucesso.");
    }
    // The resource handlers. Each returns nullopt for requests outside its tables, letting the
    // next one try.
    if (auto reply = geografia(request, path))
        return reply;
    if (auto reply = carencia(request, path))
        return reply;
    if (auto reply = filhosPessoa(request, path))
        return reply;
    if (auto reply = listaPorCodigo(request, path))
        return reply;
    if (auto reply = servicos(request, path))
        return reply;
    if (request.method == "POST" && is({ "empresa" }))
        return salvarEmpresa(request);
    if (request.method == "GET" && is({ "formulario-perfil-permissao", "perfil-permissao", "*" }))
        return formulariosDoPerfil(path.at(2).toLongLong(), request);
    if (auto reply = usuarios(request, path))
        return reply;
    if (auto reply = colaboradores(request, path))
        return reply;
    if (auto reply = convenios(request, path))
        return reply;
    // The contract's actions (closing reason, holder, collection order, last-billing date) are
    // accepted as they come.
    if (request.method == "POST" && path.size() == 2 && path.at(0) == QLatin1String("contrato")
        && path.at(1) != QLatin1String("complex"))
        return FakeReply::empty(200);
    // The active members of a contract (seed rows name their contract in "idContrato").
    if (request.method == "GET" && is({ "dependente-contrato", "ativo", "*" })) {
        const qint64 idContrato = path.at(2).toLongLong();
        QJsonArray ativos;
        // A member counts as active when listaBaixaContrato is 0, which includes rows without that
        // member. No active member gives 304.
        for (const QJsonValue &row : m_store.rows(QStringLiteral("/dependente-contrato")))
            if (idMember(row.toObject(), "idContrato") == idContrato
                && idMember(row.toObject(), "listaBaixaContrato") == 0)
                ativos.append(row);
        if (ativos.isEmpty())
            return FakeReply::empty(304);
        return FakeReply::json(toJson({ { QStringLiteral("total"), ativos.size() },
                                        { QStringLiteral("pages"), 1 },
                                        { QStringLiteral("listHelper"), ativos } }));
    }
    if (auto reply = contratos(request, path))
        return reply;
    if (auto reply = atualizacaoValores(request, path))
        return reply;
    if (auto reply = planos(request, path))
        return reply;
    if (auto reply = comissoes(request, path))
        return reply;
    if (auto reply = recibosAvulsos(request, path))
        return reply;
    if (auto reply = titulos(request, path))
        return reply;
    if (auto reply = movimentacoes(request, path))
        return reply;
    if (auto reply = lotesEnvio(request, path))
        return reply;
    // Whatever no handler took goes to the generic store; if the store gives nullopt, so does
    // route.
    return m_store.answer(request);
}

// Handles the save of a whole contract, a contract's member and plan lists with names joined, the
// system-list search by type and the price simulator; other requests pass on.
std::optional<FakeReply> DemoBackend::contratos(const RecordedRequest &request,
                                                const QStringList &path)
{
    if (path.isEmpty())
        return std::nullopt;
    if (request.method == "POST" && path.size() == 2 && path.at(0) == QLatin1String("contrato")
        && path.at(1) == QLatin1String("complex"))
        return salvarContrato(request);
    if (request.method != "GET")
        return std::nullopt;
    // A contract's child lists, with what the back end joins to each row.
    std::function<QJsonObject(QJsonObject)> nomear;
    // Only the /<child>/contrato/<id> form is enriched; any other path leaves nomear empty and
    // falls through to the later checks.
    if (path.size() == 3 && path.at(1) == QLatin1String("contrato")) {
        if (path.at(0) == QLatin1String("dependente-contrato"))
            nomear = [this](QJsonObject membro) {
                if (const auto pessoa
                    = row(QStringLiteral("/pessoa"), idMember(membro, "idPessoa"))) {
                    membro.insert(QStringLiteral("pessoa"), text(*pessoa, "nome"));
                    membro.insert(QStringLiteral("dataNascimento"),
                                  pessoa->value(QStringLiteral("dataNascimento")));
                }
                if (const auto parentesco
                    = row(listaSistema, idMember(membro, "listaParentesco"))) {
                    membro.insert(QStringLiteral("parentesco"), text(*parentesco, "descricao"));
                    membro.insert(QStringLiteral("codigoParentesco"), text(*parentesco, "codigo"));
                }
                return membro;
            };
        else if (path.at(0) == QLatin1String("plano-periodo-contrato"))
            nomear = [this](QJsonObject plano) { return planoNomeado(std::move(plano)); };
    }
    // The store answers first. A non-200 reply, such as 304 for an empty list, is returned
    // untouched.
    if (nomear) {
        std::optional<FakeReply> reply = m_store.answer(request);
        if (!reply || reply->status != 200)
            return reply;
        return nomeados(std::move(*reply), nomear);
    }
    // request.param returns an optional, so this test only asks whether fix-filter was sent. An
    // empty value still takes this branch and matches entries whose tipo is empty.
    if (path.size() == 1 && path.at(0) == QLatin1String("lista-sistema")
        && request.param("fix-filter")) {
        // One list's entries: the type in "fix-filter", the text in "search".
        const QString tipo = QString::fromStdString(*request.param("fix-filter"));
        const QString search = QString::fromStdString(request.param("search").value_or(""));
        // The text is looked for as the store does: in any text member, or a whole number.
        const auto encontra = [&search](const QJsonObject &item) {
            // An empty search keeps every entry of the type. Otherwise a search of 12 matches a
            // number member equal to 12 but not one equal to 120, while any string member
            // containing 12 matches.
            if (search.isEmpty())
                return true;
            for (auto it = item.begin(); it != item.end(); ++it)
                if ((it.value().isString()
                     && it.value().toString().contains(search, Qt::CaseInsensitive))
                    || (it.value().isDouble()
                        && QString::number(qint64(it.value().toDouble())) == search))
                    return true;
            return false;
        };
        QJsonArray rows;
        for (const QJsonValue &value : m_store.rows(listaSistema)) {
            const QJsonObject item = value.toObject();
            if (text(item, "tipo") == tipo && encontra(item))
                rows.append(item);
        }
        // limit and page below 1, or text that is not a number, become 1. With limit 10 and page 2
        // the loop copies rows 10 to 19; 25 matches give total 25 and pages (25 + 9) / 10 = 3. A
        // page beyond the last gives 304.
        const int limit = std::max(1, std::atoi(request.param("limit").value_or("100").c_str()));
        const int page = std::max(1, std::atoi(request.param("page").value_or("1").c_str()));
        QJsonArray pagina;
        for (qsizetype i = qsizetype(page - 1) * limit;
             i < rows.size() && i < qsizetype(page) * limit;
             ++i)
            pagina.append(rows.at(i));
        if (pagina.isEmpty())
            return FakeReply::empty(304);
        return FakeReply::json(
            toJson({ { QStringLiteral("total"), rows.size() },
                     { QStringLiteral("pages"), (rows.size() + limit - 1) / limit },
                     { QStringLiteral("listHelper"), pagina } }));
    }
    if (path.size() == 1 && path.at(0) == QLatin1String("simulador-calculo")) {
        // The plan's latest price; members and extra services cost nothing here.
        const QJsonObject filtro
            = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        // Only idPlano is read from the posted filter; a plan without any price row gives a value
        // of 0.
        const QJsonObject preco = precoVigente(idMember(filtro, "idPlano"));
        const double valor = preco.value(QStringLiteral("valor")).toDouble();
        return FakeReply::json(
            toJson({ { QStringLiteral("valorPlano"), valor },
                     { QStringLiteral("valorDependentesAdicionais"), 0 },
                     { QStringLiteral("valorServicosAdicionaisContrato"), 0 },
                     { QStringLiteral("valorServicosAdicionaisDependentesContrato"), 0 } }));
    }
    return std::nullopt;
}

// Saves a whole contract through the store's /contrato/complex route, then builds the contract's
// list row with holder, latest period, billing address, wallet and payment form, and posts it to
// /contrato. The reply to that second post is what the client receives.
FakeReply DemoBackend::salvarContrato(const RecordedRequest &request)
{
    QJsonObject contrato
        = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    // A body that does not parse to an object reads as empty and is refused with 400.
    if (contrato.isEmpty())
        return FakeReply::text("ERROR:Estrutura do JSON não obedece os requisitos.", 400);
    // The web passwords to reset are an order, not rows; the card is passed on to the payment
    // API and never kept.
    contrato.remove(QStringLiteral("resetarSenhaWebContatos"));
    const QString assinaturas = QStringLiteral("assinaturaContratoIntegracaos");
    // Removes the five card members from every subscription in the list before anything reaches
    // the store.
    QJsonObject lista = contrato.value(assinaturas).toObject();
    QJsonArray semCartao;
    for (const QJsonValue &value : lista.value(QStringLiteral("listHelper")).toArray()) {
        QJsonObject assinatura = value.toObject();
        for (const char *campo : { "nomeImpressoCartao",
                                   "numeroCartao",
                                   "mesExpiracaoCartao",
                                   "anoExpiracaoCartao",
                                   "codigoSegurancaCartao" })
            assinatura.remove(QLatin1String(campo));
        semCartao.append(assinatura);
    }
    // The list is written back only when the body had it, so a contract without subscriptions does
    // not gain an empty member.
    if (contrato.contains(assinaturas)) {
        lista.insert(QStringLiteral("listHelper"), semCartao);
        contrato.insert(assinaturas, lista);
    }
    // A new contract takes the next number when none was typed.
    if (contrato.value(QStringLiteral("codigo")).toInteger() <= 0) {
        qint64 ultimo = 0;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/contrato")))
            ultimo = std::max(ultimo, value.toObject().value(QStringLiteral("codigo")).toInteger());
        contrato.insert(QStringLiteral("codigo"), double(ultimo + 1));
    }
    RecordedRequest step;
    step.method = "POST";
    step.path = "/contrato/complex";
    step.body = toJson(contrato);
    std::optional<FakeReply> reply = m_store.answer(step);
    // A refusal by the store is passed on as it came; no reply at all becomes 500. In both cases
    // the list row is not built.
    if (!reply || reply->status != 200)
        return reply ? *reply : FakeReply::empty(500);

    // The list row names the active member of kinship "01".
    QJsonObject salvo = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
    const qint64 idContrato = idOf(salvo);
    // Scans every member row. When several active members of kinship code 01 belong to the
    // contract, the last in store order becomes the holder; none leaves idTitular at 0 and the
    // holder name empty.
    qint64 idTitular = 0;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato"))) {
        const QJsonObject membro = value.toObject();
        const auto parentesco = row(listaSistema, idMember(membro, "listaParentesco"));
        if (idMember(membro, "idContrato") == idContrato && parentesco
            && text(*parentesco, "codigo") == QLatin1String("01")
            && idMember(membro, "listaBaixaContrato") == 0)
            idTitular = idMember(membro, "idPessoa");
    }
    const auto pessoa = row(QStringLiteral("/pessoa"), idTitular);
    // resumirContrato receives the holder's id so it can copy the holder's billing address into
    // the row.
    resumirContrato(salvo, idTitular);
    salvo.insert(QStringLiteral("idTitular"), double(idTitular));
    salvo.insert(QStringLiteral("titular"), pessoa ? text(*pessoa, "nome") : QString());
    if (const auto carteira = row(QStringLiteral("/carteira"), idMember(salvo, "idCarteira")))
        salvo.insert(QStringLiteral("carteira"), text(*carteira, "descricao"));
    if (const auto forma = row(listaSistema, idMember(salvo, "listaFormaRecebimento")))
        salvo.insert(QStringLiteral("formaRecebimento"), text(*forma, "descricao"));
    // The enriched row is posted to /contrato reusing the same request object; if the store gives
    // nothing the reply is 500.
    step.path = "/contrato";
    step.body = toJson(salvo);
    return m_store.answer(step).value_or(FakeReply::empty(500));
}

// Returns the plan's price row with the greatest data text, or an empty object when the plan has
// none. Dates are compared as text, which orders ISO dates correctly; the first match always beats
// the empty starting row, and on equal dates the later row wins because of >=.
QJsonObject DemoBackend::precoVigente(qint64 AIdPlano) const
{
    QJsonObject vigente;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/valor-plano"))) {
        const QJsonObject preco = value.toObject();
        if (idMember(preco, "idPlano") == AIdPlano && text(preco, "data") >= text(vigente, "data"))
            vigente = preco;
    }
    return vigente;
}

// Joins into a contract plan row the plan's description, its current price and instalment from
// precoVigente, the seller's name and the reason's description, each only when the referenced row
// exists.
QJsonObject DemoBackend::planoNomeado(QJsonObject APlano) const
{
    if (const auto cadastro = row(QStringLiteral("/plano"), idMember(APlano, "idPlano")))
        APlano.insert(QStringLiteral("plano"), text(*cadastro, "descricao"));
    const QJsonObject preco = precoVigente(idMember(APlano, "idPlano"));
    if (!preco.isEmpty()) {
        APlano.insert(QStringLiteral("valorPlano"), preco.value(QStringLiteral("valor")));
        APlano.insert(QStringLiteral("valorParcela"), preco.value(QStringLiteral("valorParcela")));
    }
    if (const auto vendedor
        = row(QStringLiteral("/colaborador"), idMember(APlano, "idColaborador")))
        APlano.insert(QStringLiteral("vendedor"), text(*vendedor, "colaborador"));
    if (const auto motivo = row(QStringLiteral("/motivo"), idMember(APlano, "idMotivo")))
        APlano.insert(QStringLiteral("motivo"), text(*motivo, "descricao"));
    return APlano;
}

void DemoBackend::resumirContrato(QJsonObject &AContrato, qint64 AIdTitular) const
{
    // What the list row joins: the latest period's date and plan, the members still active and
    // the holder's billing address.
    const qint64 idContrato = idOf(AContrato);
    // The period with the greatest dataContrato text is used, compared as in precoVigente. Without
    // any period, dataContrato, plano and vendedor stay unset.
    QJsonObject periodo;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/periodo-contrato"))) {
        const QJsonObject candidato = value.toObject();
        if (idMember(candidato, "idContrato") == idContrato
            && text(candidato, "dataContrato") >= text(periodo, "dataContrato"))
            periodo = candidato;
    }
    if (!periodo.isEmpty()) {
        AContrato.insert(QStringLiteral("dataContrato"),
                         periodo.value(QStringLiteral("dataContrato")));
        // Every plan row of that period is named; when there are several, the last one's plano and
        // vendedor overwrite the earlier ones.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/plano-periodo-contrato"))) {
            const QJsonObject plano = value.toObject();
            if (idMember(plano, "idPeriodoContrato") != idOf(periodo))
                continue;
            const QJsonObject nomeado = planoNomeado(plano);
            for (const char *member : { "plano", "vendedor" })
                if (nomeado.contains(QLatin1String(member)))
                    AContrato.insert(QLatin1String(member), nomeado.value(QLatin1String(member)));
        }
    }
    // Counts the contract's members whose listaBaixaContrato is 0; quantidadeDependenteAtivo is
    // written even when the count is 0.
    int ativos = 0;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato"))) {
        const QJsonObject membro = value.toObject();
        if (idMember(membro, "idContrato") == idContrato
            && idMember(membro, "listaBaixaContrato") == 0)
            ++ativos;
    }
    AContrato.insert(QStringLiteral("quantidadeDependenteAtivo"), ativos);
    // Only the holder's first billing address is used, the break stopping after it; a holder
    // without one leaves the address members unset. The street is named through comNomes, which
    // climbs through neighbourhood and city to state.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/endereco"))) {
        const QJsonObject endereco = value.toObject();
        if (idMember(endereco, "idPessoa") != AIdTitular
            || !endereco.value(QStringLiteral("isCobranca")).toBool())
            continue;
        if (const auto rua = row(logradouro, idMember(endereco, "idLogradouro"))) {
            const QJsonObject named = comNomes(logradouro, *rua);
            for (const char *member : { "logradouro", "bairro", "municipio", "uf" })
                AContrato.insert(QLatin1String(member), named.value(QLatin1String(member)));
        }
        AContrato.insert(QStringLiteral("numero"), endereco.value(QStringLiteral("numero")));
        break;
    }
}

// Serves a waiting-period rule's items, and saves a rule together with its item additions and
// removals in one request.
std::optional<FakeReply> DemoBackend::carencia(const RecordedRequest &request,
                                               const QStringList &path)
{
    const QString itens = QStringLiteral("/item-carencia");
    // GET /item-carencia/carencia/<id>: the items whose idCarencia equals the id, or 304 when
    // there are none.
    if (request.method == "GET" && path.size() == 3 && path.at(0) == QLatin1String("item-carencia")
        && path.at(1) == QLatin1String("carencia")) {
        QJsonArray rows;
        for (const QJsonValue &item : m_store.rows(itens))
            if (idMember(item.toObject(), "idCarencia") == path.at(2).toLongLong())
                rows.append(item);
        if (rows.isEmpty())
            return FakeReply::empty(304);
        return FakeReply::json(toJson({ { QStringLiteral("total"), rows.size() },
                                        { QStringLiteral("pages"), 1 },
                                        { QStringLiteral("listHelper"), rows } }));
    }
    if (request.method != "POST" || path.size() != 2 || path.at(0) != QLatin1String("carencia")
        || path.at(1) != QLatin1String("complex"))
        return std::nullopt;

    // The rule keeps its type's code and description, as its list shows them; each item its
    // kinship's and the rule's name.
    const QJsonDocument body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!body.isObject())
        return std::nullopt;
    QJsonObject regra = body.object();
    // take removes each item list from the rule, so the row saved under /carencia holds only the
    // rule's own members; a missing list reads as an empty array.
    const auto list = [&regra](const char *name) {
        return regra.take(QLatin1String(name))
            .toObject()
            .value(QStringLiteral("listHelper"))
            .toArray();
    };
    const QJsonArray novos = list("itemCarencias");
    const QJsonArray removidos = list("removeItemCarencias");
    const QString listaSistema = QStringLiteral("/lista-sistema");
    if (const auto tipo = row(listaSistema, idMember(regra, "listaCarencia"))) {
        regra.insert(QStringLiteral("codigoTipo"), text(*tipo, "codigo"));
        regra.insert(QStringLiteral("tipo"), text(*tipo, "descricao"));
    }
    RecordedRequest step;
    step.method = "POST";
    step.path = "/carencia";
    step.body = toJson(regra);
    // The rule is saved first because the new items need its id, which is read from the store's
    // reply.
    std::optional<FakeReply> reply = m_store.answer(step);
    if (!reply || reply->status != 200)
        return reply;
    const QJsonObject salva
        = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();

    // Removed items are deleted by the ids in a listHelper body. The results of this delete and of
    // each item post are ignored, so the rule's reply is returned even when an item step fails.
    step.method = "DELETE";
    step.path = itens.toStdString();
    step.body = toJson({ { QStringLiteral("listHelper"), removidos } });
    m_store.answer(step);
    step.method = "POST";
    for (const QJsonValue &value : novos) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("idCarencia"), salva.value(QStringLiteral("id")));
        item.insert(QStringLiteral("nomeCarencia"), salva.value(QStringLiteral("descricao")));
        if (const auto parentesco = row(listaSistema, idMember(item, "listaParentesco"))) {
            item.insert(QStringLiteral("descricao"), text(*parentesco, "descricao"));
            item.insert(QStringLiteral("codigo"), text(*parentesco, "codigo"));
        }
        step.body = toJson(item);
        m_store.answer(step);
    }
    return reply;
}

// Enriches /endereco/pessoa/<id> and /contato/pessoa/<id> lists with the type's code and
// description; addresses also get their street's names.
std::optional<FakeReply> DemoBackend::filhosPessoa(const RecordedRequest &request,
                                                   const QStringList &path)
{
    if (request.method != "GET" || path.size() != 3 || path.at(1) != QLatin1String("pessoa")
        || (path.at(0) != QLatin1String("endereco") && path.at(0) != QLatin1String("contato")))
        return std::nullopt;
    std::optional<FakeReply> reply = m_store.answer(request);
    if (!reply || reply->status != 200)
        return reply;
    // The names of the street and of the list entries, as the back end joins them.
    const QString listaSistema = QStringLiteral("/lista-sistema");
    const bool endereco = path.at(0) == QLatin1String("endereco");
    QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
    QJsonArray rows;
    for (const QJsonValue &value : body.value(QStringLiteral("listHelper")).toArray()) {
        QJsonObject row = value.toObject();
        const auto tipo = this->row(listaSistema,
                                    idMember(row, endereco ? "listaEndereco" : "listaTipoContato"));
        const QString prefixo = endereco ? QStringLiteral("Endereco") : QStringLiteral("Contato");
        if (tipo) {
            // Member names are built from the prefix: an address gets codigoTipoEndereco and
            // tipoEndereco, a contact gets codigoTipoContato and tipoContato.
            row.insert(QStringLiteral("codigoTipo") + prefixo, text(*tipo, "codigo"));
            row.insert(QStringLiteral("tipo") + prefixo, text(*tipo, "descricao"));
        }
        if (endereco) {
            // For addresses the type code ends up in codigoEndereco, set to the code or an empty
            // string, while codigoTipoEndereco is removed again and tipoEndereco stays.
            row.insert(QStringLiteral("codigoEndereco"), tipo ? text(*tipo, "codigo") : QString());
            row.remove(QStringLiteral("codigoTipoEndereco"));
            if (const auto rua = this->row(logradouro, idMember(row, "idLogradouro"))) {
                const QJsonObject named = comNomes(logradouro, *rua);
                // The street's description becomes endereco; bairro, cep, municipio and uf come
                // from the named street, cep being whatever the street row itself holds.
                row.insert(QStringLiteral("endereco"), text(named, "logradouro"));
                for (const char *member : { "bairro", "cep", "municipio", "uf" })
                    row.insert(QLatin1String(member), named.value(QLatin1String(member)));
            }
        }
        rows.append(row);
    }
    body.insert(QStringLiteral("listHelper"), rows);
    reply->body = toJson(body);
    return reply;
}

// GET /lista-sistema/pesquisa/0 finds an entry by its code in search, optionally limited to the
// type in fix-filter, and returns the first match. An empty search never matches, so it gets 404.
std::optional<FakeReply> DemoBackend::listaPorCodigo(const RecordedRequest &request,
                                                     const QStringList &path) const
{
    if (request.method != "GET" || path.size() != 3 || path.at(0) != QLatin1String("lista-sistema")
        || path.at(1) != QLatin1String("pesquisa") || path.at(2) != QLatin1String("0"))
        return std::nullopt;
    const QString codigo = QString::fromStdString(request.param("search").value_or(""));
    const QString tipo = QString::fromStdString(request.param("fix-filter").value_or(""));
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/lista-sistema"))) {
        const QJsonObject row = value.toObject();
        if (!codigo.isEmpty() && text(row, "codigo") == codigo
            && (tipo.isEmpty() || text(row, "tipo") == tipo))
            return FakeReply::json(toJson(row));
    }
    return naoLocalizado();
}

// Postal codes come from the seed's ceps object, keyed by the code exactly as it appears in the
// path. An unknown code gets a JSON body whose erro member is true instead of the 404 reply.
FakeReply DemoBackend::cep(const QString &code) const
{
    if (m_ceps.contains(code))
        return FakeReply::json(toJson(m_ceps.value(code).toObject()));
    return FakeReply::json(R"({"erro":true})");
}

// Single lookup by id in a store table. Every join in this file goes through it, and an absent row
// gives nullopt.
std::optional<QJsonObject> DemoBackend::row(const QString &resource, qint64 id) const
{
    return m_store.find(resource, id);
}

// Returns a copy of the row with names joined from related rows for the geography and service
// tables; rows of any other resource come back unchanged.
QJsonObject DemoBackend::comNomes(const QString &resource, QJsonObject row) const
{
    // Each level takes its parent's names, so a street reaches its state in three steps.
    if (resource == municipio) {
        // A city takes its state's sigla as uf.
        if (const auto uf = this->row(unidadeFederativa, idMember(row, "idUnidadeFederativa")))
            row.insert(QStringLiteral("uf"), text(*uf, "sigla"));
    } else if (resource == bairro) {
        // A neighbourhood copies its own description to bairro, then takes municipio and uf from
        // its city, named through the branch above.
        row.insert(QStringLiteral("bairro"), text(row, "descricao"));
        if (const auto cidade = this->row(municipio, idMember(row, "idMunicipio"))) {
            const QJsonObject named = comNomes(municipio, *cidade);
            row.insert(QStringLiteral("municipio"), text(named, "nome"));
            row.insert(QStringLiteral("uf"), text(named, "uf"));
        }
    } else if (resource == logradouro) {
        row.insert(QStringLiteral("logradouro"), text(row, "descricao"));
        if (const auto vizinhanca = this->row(bairro, idMember(row, "idBairro"))) {
            const QJsonObject named = comNomes(bairro, *vizinhanca);
            for (const char *member : { "bairro", "municipio", "uf" })
                row.insert(QLatin1String(member), named.value(QLatin1String(member)));
        }
    } else if (resource == servico) {
        // For a service: its type and usage type from the system list, the value and date of the
        // latest valor-servico row, compared as text with later rows winning ties, and whether any
        // kit item names this service in idServico.
        const auto lista
            = [this, &row](const char *AMember, const char *ACodigo, const char *ANome) {
                  if (const auto item = this->row(listaSistema, idMember(row, AMember))) {
                      row.insert(QLatin1String(ACodigo), text(*item, "codigo"));
                      row.insert(QLatin1String(ANome), text(*item, "descricao"));
                  }
              };
        lista("listaServico", "codigoTipo", "tipo");
        lista("listaTipoUtilizacao", "codigoTipoUtilizacao", "tipoUtilizacao");
        const qint64 id = idMember(row, "id");
        QString data;
        for (const QJsonValue &value : m_store.rows(valorServico)) {
            const QJsonObject valor = value.toObject();
            if (idMember(valor, "idServico") == id && text(valor, "data") >= data) {
                data = text(valor, "data");
                row.insert(QStringLiteral("valor"), valor.value(QStringLiteral("valor")));
                row.insert(QStringLiteral("dataAtualizacao"), data);
            }
        }
        bool kit = false;
        for (const QJsonValue &value : m_store.rows(itemKitServico))
            kit = kit || idMember(value.toObject(), "idServico") == id;
        row.insert(QStringLiteral("isServicoKit"), kit);
    } else if (resource == itemKitServico) {
        // A kit item takes the description and current value of the service in idServicoKit, named
        // through the service branch above.
        if (const auto membro = this->row(servico, idMember(row, "idServicoKit"))) {
            const QJsonObject named = comNomes(servico, *membro);
            row.insert(QStringLiteral("servico"), text(named, "descricao"));
            row.insert(QStringLiteral("valorBaseServico"), named.value(QStringLiteral("valor")));
        }
        if (const auto religiao = this->row(listaSistema, idMember(row, "listaReligiao")))
            row.insert(QStringLiteral("religiao"), text(*religiao, "descricao"));
        if (const auto status = this->row(listaSistema, idMember(row, "listaStatus")))
            row.insert(QStringLiteral("status"), text(*status, "descricao"));
    } else if (resource == carenciaServico) {
        if (const auto carencia
            = this->row(QStringLiteral("/carencia"), idMember(row, "idCarencia"))) {
            row.insert(QStringLiteral("carencia"), text(*carencia, "descricao"));
            row.insert(QStringLiteral("tipo"), text(*carencia, "tipo"));
        }
    } else if (resource == valorServico) {
        if (const auto tipo = this->row(listaSistema, idMember(row, "listaTipoFranquia")))
            row.insert(QStringLiteral("tipoFranquia"), text(*tipo, "descricao"));
    }
    return row;
}

// GET /servico-estoque/<id> lists the stock rows whose idServico equals the id. The other service
// tables are answered by the store and named through comNomes without a status check; bodies that
// hold no rows come back unchanged from nomeados.
std::optional<FakeReply> DemoBackend::servicos(const RecordedRequest &request,
                                               const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource == servicoEstoque && path.size() == 2)
        return m_store.listWhere(
            resource, QStringLiteral("idServico"), path.at(1).toLongLong(), request);
    if (resource != servico && resource != valorServico && resource != itemKitServico
        && resource != carenciaServico)
        return std::nullopt;
    if (auto reply = m_store.answer(request))
        return comNomes(resource, *reply);
    return std::nullopt;
}

// Applies the row-level comNomes for the resource to every row of a store reply.
FakeReply DemoBackend::comNomes(const QString &resource, FakeReply reply) const
{
    return nomeados(std::move(reply), [this, &resource](QJsonObject row) {
        return comNomes(resource, std::move(row));
    });
}

// Rewrites a reply's body by passing its rows through nomear: each listHelper row for a list, or
// the object itself when it has an id. A body that does not parse to an object, or has neither
// member, such as an empty 304 reply, is returned as it came. The status is never changed.
FakeReply DemoBackend::nomeados(FakeReply reply,
                                const std::function<QJsonObject(QJsonObject)> &nomear)
{
    QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object();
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

// Geography lookups by natural key, the city of a company or person, and store replies named
// through comNomes.
std::optional<FakeReply> DemoBackend::geografia(const RecordedRequest &request,
                                                const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource != unidadeFederativa && resource != municipio && resource != bairro
        && resource != logradouro)
        return std::nullopt;

    // The natural keys: "/unidade-federativa/pesquisa-sigla/" and the others.
    if (path.size() == 2 && path.at(1).startsWith(QLatin1String("pesquisa-"))) {
        // search is upper-cased and compared with the upper-cased key. Keys are the state's sigla,
        // a city's nome,uf, a neighbourhood's bairro,municipio,uf and a street's cep. The first
        // row whose key equals the search is returned named; an empty search gets 404.
        const QString search
            = QString::fromStdString(request.param("search").value_or("")).toUpper();
        for (const QJsonValue &value : m_store.rows(resource)) {
            const QJsonObject named = comNomes(resource, value.toObject());
            QString key;
            if (resource == unidadeFederativa)
                key = text(named, "sigla");
            else if (resource == municipio)
                key = text(named, "nome") + u',' + text(named, "uf");
            else if (resource == bairro)
                key = text(named, "bairro") + u',' + text(named, "municipio") + u','
                    + text(named, "uf");
            else
                key = text(named, "cep");
            if (!search.isEmpty() && key.toUpper() == search)
                return FakeReply::json(toJson(named));
        }
        return naoLocalizado();
    }

    // The city of a company (through the company's person) or of a person: the city of the
    // person's billing address, or of the first one.
    if (resource == municipio && path.size() == 3
        && (path.at(1) == QLatin1String("empresa") || path.at(1) == QLatin1String("pessoa"))) {
        qint64 idPessoa = path.at(2).toLongLong();
        // For a company the path holds a company id. Its person is looked up in the seed companies
        // only, and an unknown company leaves idPessoa at 0, which matches no address.
        if (path.at(1) == QLatin1String("empresa")) {
            idPessoa = 0;
            for (const QJsonValue &empresa : m_empresas)
                if (idOf(empresa) == path.at(2).toLongLong())
                    idPessoa = idMember(empresa.toObject(), "idPessoa");
        }
        std::optional<QJsonObject> endereco;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/endereco"))) {
            const QJsonObject row = value.toObject();
            if (idPessoa <= 0 || idMember(row, "idPessoa") != idPessoa)
                continue;
            // A billing address replaces an earlier non-billing one: with A, not billing, then B,
            // billing, B is used. Among several billing addresses the first is kept, and without
            // any billing address the first address is used.
            if (!endereco
                || (row.value(QStringLiteral("isCobranca")).toBool()
                    && !endereco->value(QStringLiteral("isCobranca")).toBool()))
                endereco = row;
        }
        // The city is reached through street and neighbourhood; a missing link at any step gives
        // 404. The city row is returned as stored, without its uf joined.
        const auto rua
            = endereco ? row(logradouro, idMember(*endereco, "idLogradouro")) : std::nullopt;
        const auto vizinhanca = rua ? row(bairro, idMember(*rua, "idBairro")) : std::nullopt;
        const auto cidade
            = vizinhanca ? row(municipio, idMember(*vizinhanca, "idMunicipio")) : std::nullopt;
        if (!cidade)
            return naoLocalizado();
        return FakeReply::json(toJson(*cidade));
    }

    // Every other geography GET is answered by the store and named through comNomes.
    if (auto reply = m_store.answer(request))
        return comNomes(resource, std::move(*reply));
    return std::nullopt;
}

FakeReply DemoBackend::salvarEmpresa(const RecordedRequest &request)
{
    // The body carries the company's settings only: its name and tax id come from its person.
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    // The stored row is the base and every body member overwrites it, so members the body omits
    // survive. A company with no stored row is saved from the body alone. The request is otherwise
    // forwarded unchanged; no reply from the store gives 404.
    QJsonObject merged = row(empresa, idMember(body, "id")).value_or(QJsonObject());
    for (auto it = body.begin(); it != body.end(); ++it)
        merged.insert(it.key(), it.value());
    RecordedRequest save = request;
    save.body = toJson(merged);
    return m_store.answer(save).value_or(FakeReply::empty(404));
}

FakeReply DemoBackend::formulariosDoPerfil(qint64 idPerfil, const RecordedRequest &request)
{
    // Every window of the menus, under the top menu of its first row (the id the top-menu list
    // gives it), with the profile's stored row for it, when there is one.
    QMap<QString, qint64> superiores;
    // The first menu row for each top-menu name, in menu order, supplies that top menu's id.
    for (const QJsonValue &value : m_menus) {
        const QString nome = text(value.toObject(), "menuSuperior");
        if (!superiores.contains(nome))
            superiores.insert(nome, idOf(value));
    }
    const QJsonArray salvos = m_store.rows(formularioPerfilPermissao);
    // Eight permission flags, all false unless the profile has a stored row for the window.
    static const char *const flags[]
        = { "inserir",    "editar",          "remover",         "movimentar",
            "visualizar", "permissaoExtra1", "permissaoExtra2", "permissaoExtra3" };
    QJsonArray linhas;
    for (const QJsonValue &value : m_menus) {
        const QJsonObject menu = value.toObject();
        // Menu rows without a classeFormulario get no line.
        if (text(menu, "classeFormulario").isEmpty())
            continue;
        QJsonObject linha { { QStringLiteral("id"), 0 },
                            { QStringLiteral("idFormulario"), double(idOf(menu)) },
                            { QStringLiteral("formulario"), text(menu, "itemMenu") },
                            { QStringLiteral("idMenuSuperior"),
                              double(superiores.value(text(menu, "menuSuperior"))) },
                            { QStringLiteral("menuSuperior"), text(menu, "menuSuperior") } };
        for (const char *flag : flags)
            linha.insert(QLatin1String(flag), false);
        for (const QJsonValue &salvo : salvos) {
            const QJsonObject permissao = salvo.toObject();
            // A profile id of 0 or less matches no stored row. When the same profile and window
            // have several stored rows, the last one sets id and flags.
            if (idPerfil <= 0 || idMember(permissao, "idPerfilPermissao") != idPerfil
                || idMember(permissao, "idFormulario") != idOf(menu))
                continue;
            linha.insert(QStringLiteral("id"), double(idOf(permissao)));
            for (const char *flag : flags)
                linha.insert(QLatin1String(flag), permissao.value(QLatin1String(flag)).toBool());
        }
        linhas.append(linha);
    }
    // Only the first limit lines are sent and page is ignored; total counts all lines and pages is
    // 1. With 150 windows and limit 100 the reply holds 100 lines and total 150. No line at all
    // gives 304.
    const int limit = std::max(1, std::atoi(request.param("limit").value_or("100").c_str()));
    QJsonArray pagina;
    for (qsizetype i = 0; i < linhas.size() && i < limit; ++i)
        pagina.append(linhas.at(i));
    if (pagina.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), linhas.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), pagina } }));
}

// Handles password resets, a user's company list and the four user tables, naming their rows
// through usuarioComNomes.
std::optional<FakeReply> DemoBackend::usuarios(const RecordedRequest &request,
                                               const QStringList &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    // A seed user gets the default password's hash and the change-password flag, so the next /auth
    // needs the new-password header. A user known only to the store is acknowledged with no
    // change, and an id in neither gives 404.
    if (request.method == "POST" && path.size() == 3 && resource == QLatin1String("/usuario")
        && path.at(1) == QLatin1String("reset")) {
        const qint64 id = path.at(2).toLongLong();
        std::lock_guard lock(m_mutex);
        if (const auto it = m_usuarios.find(id); it != m_usuarios.end()) {
            it->second.digest = HashPassword(DefaultPassword());
            it->second.trocarSenha = true;
        } else if (!m_store.find(resource, id)) {
            return FakeReply::text("WARNING:Usuário não localizado.", 404);
        }
        return FakeReply::text("SUCCESSOperação realizada com sucesso.");
    }
    if (request.method != "GET")
        return std::nullopt;
    // /usuario-empresa/usuario/<id> is built by usuarioEmpresas instead of the store.
    if (resource == QLatin1String("/usuario-empresa") && path.size() == 3
        && path.at(1) == QLatin1String("usuario"))
        return usuarioEmpresas(path.at(2).toLongLong());
    if (resource != QLatin1String("/usuario")
        && resource != QLatin1String("/usuario-empresa-perfil-permissao")
        && resource != QLatin1String("/usuario-conta")
        && resource != QLatin1String("/usuario-forma-baixa-conta"))
        return std::nullopt;
    // The store's reply is named whatever its status; bodies that hold no rows pass through
    // nomeados unchanged.
    std::optional<FakeReply> reply = m_store.answer(request);
    if (!reply)
        return std::nullopt;
    return nomeados(std::move(*reply), [this, &resource](QJsonObject row) {
        return usuarioComNomes(resource, std::move(row));
    });
}

// Lists every company with the user's link to it: seed companies first, then store companies whose
// id is not in the seed. A company without a link shows id 0 and ativo false; a linked one shows
// the link's id and flag, the last matching link winning. An id of 0 or less matches no link, and
// an empty list gives 304.
FakeReply DemoBackend::usuarioEmpresas(qint64 idUsuario) const
{
    QJsonArray empresas = m_empresas;
    for (const QJsonValue &registered : m_store.rows(QStringLiteral("/empresa"))) {
        bool known = false;
        for (const QJsonValue &empresa : m_empresas)
            known = known || idOf(empresa) == idOf(registered);
        if (!known)
            empresas.append(registered);
    }
    const QJsonArray links = m_store.rows(QStringLiteral("/usuario-empresa"));
    QJsonArray rows;
    for (const QJsonValue &empresa : empresas) {
        QJsonObject row { { QStringLiteral("id"), 0 },
                          { QStringLiteral("idEmpresa"), double(idOf(empresa)) },
                          { QStringLiteral("empresa"), text(empresa.toObject(), "empresa") },
                          { QStringLiteral("ativo"), false } };
        for (const QJsonValue &value : links) {
            const QJsonObject link = value.toObject();
            if (idUsuario > 0 && idMember(link, "idUsuario") == idUsuario
                && idMember(link, "idEmpresa") == idOf(empresa)) {
                row.insert(QStringLiteral("id"), double(idOf(link)));
                row.insert(QStringLiteral("ativo"), link.value(QStringLiteral("ativo")).toBool());
            }
        }
        rows.append(row);
    }
    if (rows.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), rows.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), rows } }));
}

// Joins names into rows of the four user tables. Company names are looked up in the seed companies
// first and then in the store.
QJsonObject DemoBackend::usuarioComNomes(const QString &resource, QJsonObject row) const
{
    const auto descricao = [this](const char *AResource, qint64 id) {
        const auto found = this->row(QLatin1String(AResource), id);
        return found ? text(*found, "descricao") : QString();
    };
    const auto empresa = [this](qint64 id) {
        for (const QJsonValue &value : m_empresas)
            if (idOf(value) == id)
                return text(value.toObject(), "empresa");
        const auto found = this->row(QStringLiteral("/empresa"), id);
        return found ? text(*found, "empresa") : QString();
    };
    if (resource == QLatin1String("/usuario")) {
        // A user saved from the window carries its person, not its name.
        if (text(row, "nome").isEmpty())
            if (const auto pessoa = this->row(QStringLiteral("/pessoa"), idMember(row, "idPessoa")))
                row.insert(QStringLiteral("nome"), text(*pessoa, "nome"));
        // The senha member is removed from every user row before it is sent.
        row.remove(QStringLiteral("senha"));
    } else if (resource == QLatin1String("/usuario-empresa-perfil-permissao")) {
        if (const auto link
            = this->row(QStringLiteral("/usuario-empresa"), idMember(row, "idUsuarioEmpresa"))) {
            row.insert(QStringLiteral("idEmpresa"), double(idMember(*link, "idEmpresa")));
            row.insert(QStringLiteral("empresa"), empresa(idMember(*link, "idEmpresa")));
        }
        row.insert(QStringLiteral("perfilPermissao"),
                   descricao("/perfil-permissao", idMember(row, "idPerfilPermissao")));
    } else if (resource == QLatin1String("/usuario-conta")) {
        row.insert(QStringLiteral("conta"), descricao("/conta", idMember(row, "idConta")));
    } else if (resource == QLatin1String("/usuario-forma-baixa-conta")) {
        row.insert(QStringLiteral("conta"), descricao("/conta", idMember(row, "idConta")));
        row.insert(QStringLiteral("formaPagamento"),
                   descricao("/lista-sistema", idMember(row, "listaFormaPagamento")));
        // The user's name comes from the user row named as a /usuario row, so a user saved with
        // only its person still shows a name.
        if (const auto usuario = this->row(QStringLiteral("/usuario"), idMember(row, "idUsuario")))
            row.insert(QStringLiteral("usuario"),
                       usuarioComNomes(QStringLiteral("/usuario"), *usuario)
                           .value(QStringLiteral("nome")));
    }
    return row;
}

// Store replies for the staff, team, wallet and reason tables, with names joined by
// colaboradorComNomes; non-200 replies pass through untouched.
std::optional<FakeReply> DemoBackend::colaboradores(const RecordedRequest &request,
                                                    const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource != QLatin1String("/colaborador")
        && resource != QLatin1String("/colaborador-empresa")
        && resource != QLatin1String("/funcao-colaborador-empresa")
        && resource != QLatin1String("/equipe-colaborador-empresa")
        && resource != QLatin1String("/colaborador-equipe") && resource != QLatin1String("/motivo")
        && resource != QLatin1String("/carteira")
        && resource != QLatin1String("/colaborador-carteira")
        && resource != QLatin1String("/bairro-carteira"))
        return std::nullopt;
    std::optional<FakeReply> reply = m_store.answer(request);
    if (!reply || reply->status != 200)
        return reply;
    return nomeados(std::move(*reply), [this, &resource](QJsonObject row) {
        return colaboradorComNomes(resource, std::move(row));
    });
}

QJsonObject DemoBackend::colaboradorComNomes(const QString &resource, QJsonObject row) const
{
    const auto descricao = [this](const char *AResource, qint64 id) {
        const auto found = this->row(QLatin1String(AResource), id);
        return found ? text(*found, "descricao") : QString();
    };
    const auto nomeEmpresa = [this](qint64 id) {
        for (const QJsonValue &value : m_empresas)
            if (idOf(value) == id)
                return text(value.toObject(), "empresa");
        const auto found = this->row(empresa, id);
        return found ? text(*found, "empresa") : QString();
    };
    // The staff row's own colaborador text comes first; without it the person's name is used, and
    // an unknown id gives an empty string.
    const auto nomeColaborador = [this](qint64 idColaborador) {
        const auto colaborador = this->row(QStringLiteral("/colaborador"), idColaborador);
        if (!colaborador)
            return QString();
        if (!text(*colaborador, "colaborador").isEmpty())
            return text(*colaborador, "colaborador");
        const auto pessoa
            = this->row(QStringLiteral("/pessoa"), idMember(*colaborador, "idPessoa"));
        return pessoa ? text(*pessoa, "nome") : QString();
    };
    // A row keeps the names it was seeded with; a row saved from a window gets them here.
    const auto fill = [&row](const char *member, const QString &value) {
        if (text(row, member).isEmpty())
            row.insert(QLatin1String(member), value);
    };
    if (resource == QLatin1String("/colaborador")) {
        fill("colaborador", nomeColaborador(idOf(row)));
        // The list shows the first employment and the latest function of the staff member.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/colaborador-empresa"))) {
            const QJsonObject vinculo = value.toObject();
            if (idMember(vinculo, "idColaborador") != idOf(row))
                continue;
            fill("empresa", nomeEmpresa(idMember(vinculo, "idEmpresa")));
            // Admission and dismissal dates are copied from the first employment only when the row
            // does not already hold them.
            if (!row.contains(QStringLiteral("dataAdmissao")))
                row.insert(QStringLiteral("dataAdmissao"), vinculo.value("dataAdmissao"));
            if (!row.contains(QStringLiteral("dataDemissao")))
                row.insert(QStringLiteral("dataDemissao"), vinculo.value("dataDemissao"));
            break;
        }
        // Every function row of the staff member overwrites funcao, so the last one in store order
        // is shown.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/funcao-colaborador-empresa")))
            if (idMember(value.toObject(), "idColaborador") == idOf(row))
                row.insert(QStringLiteral("funcao"),
                           descricao("/funcao", idMember(value.toObject(), "idFuncao")));
    } else if (resource == QLatin1String("/colaborador-empresa")) {
        fill("empresa", nomeEmpresa(idMember(row, "idEmpresa")));
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
    } else if (resource == QLatin1String("/funcao-colaborador-empresa")) {
        fill("funcao", descricao("/funcao", idMember(row, "idFuncao")));
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
        if (const auto tipo = this->row(listaSistema, idMember(row, "listaSalario"))) {
            fill("tipoSalario", text(*tipo, "descricao"));
            fill("codigoTipoSalario", text(*tipo, "codigo"));
        }
    } else if (resource == QLatin1String("/equipe-colaborador-empresa")) {
        fill("equipe", descricao("/equipe", idMember(row, "idEquipe")));
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
    } else if (resource == QLatin1String("/motivo")) {
        // Reasons seeded with their type's id only (their type's words would match searches
        // meant for other reasons) take its code and description from the system list.
        if (const auto tipo = this->row(listaSistema, idMember(row, "listaTipoMotivo"))) {
            fill("tipoMotivo", text(*tipo, "descricao"));
            fill("codigoTipoMotivo", text(*tipo, "codigo"));
        }
    } else if (resource == QLatin1String("/colaborador-equipe")
               || resource == QLatin1String("/colaborador-carteira")) {
        fill("colaborador", nomeColaborador(idMember(row, "idColaborador")));
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
    } else if (resource == QLatin1String("/carteira")) {
        // The responsible collector is the one whose period has not ended.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/colaborador-carteira"))) {
            const QJsonObject cobrador = value.toObject();
            // fill keeps the first open period found, since later ones see the member already set;
            // a name the seed gave the wallet beats all of them.
            if (idMember(cobrador, "idCarteira") == idOf(row)
                && text(cobrador, "dataFinal").isEmpty())
                fill("colaborador", nomeColaborador(idMember(cobrador, "idColaborador")));
        }
    } else if (resource == QLatin1String("/bairro-carteira")) {
        if (const auto vizinhanca = this->row(bairro, idMember(row, "idBairro"))) {
            const QJsonObject named = comNomes(bairro, *vizinhanca);
            for (const char *member : { "bairro", "municipio", "uf" })
                fill(member, text(named, member));
        }
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
    }
    return row;
}

std::optional<FakeReply> DemoBackend::convenios(const RecordedRequest &request,
                                                const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource != QLatin1String("/convenio")
        && resource != QLatin1String("/profissional-convenio")
        && resource != QLatin1String("/especialidade-profissional-convenio")
        && resource != QLatin1String("/servico-convenio"))
        return std::nullopt;
    // Child tables and single agreements come from the store with names joined; only the bare
    // /convenio list is filtered here.
    if (resource != QLatin1String("/convenio") || path.size() > 1) {
        std::optional<FakeReply> reply = m_store.answer(request);
        if (!reply || reply->status != 200)
            return reply;
        return nomeados(std::move(*reply), [this, &resource](QJsonObject row) {
            return convenioComNomes(resource, std::move(row));
        });
    }
    // The list: the filter bar's texts are "<id>#<text>"; only the id counts.
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    // Takes the text before the #: 12#Name gives 12. An empty or non-numeric prefix gives 0, which
    // turns that filter off.
    const auto idFiltro = [&filtro](const char *AName) {
        return text(filtro, AName).section(u'#', 0, 0).toLongLong();
    };
    const qint64 segmento = idFiltro("listaSegmento");
    const qint64 especialidade = idFiltro("idEspecialidade");
    const qint64 profissional = idFiltro("idProfissional");
    const QString search = QString::fromStdString(request.param("search").value_or(""));
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(resource)) {
        const QJsonObject row = convenioComNomes(resource, value.toObject());
        const qint64 id = idOf(row);
        // An agreement passes the professional filter when some professional row links it to that
        // person id, and the specialty filter likewise; search is a case-insensitive substring of
        // the named person. No match gives 304.
        bool atende = profissional == 0, oferece = especialidade == 0;
        for (const QJsonValue &item : m_store.rows(QStringLiteral("/profissional-convenio")))
            atende = atende
                || (idMember(item.toObject(), "idConvenio") == id
                    && idMember(item.toObject(), "idPessoa") == profissional);
        for (const QJsonValue &item :
             m_store.rows(QStringLiteral("/especialidade-profissional-convenio")))
            oferece = oferece
                || (idMember(item.toObject(), "idConvenio") == id
                    && idMember(item.toObject(), "idEspecialidade") == especialidade);
        if ((segmento == 0 || idMember(row, "listaSegmento") == segmento) && atende && oferece
            && (search.isEmpty() || text(row, "pessoa").contains(search, Qt::CaseInsensitive)))
            rows.append(row);
    }
    if (rows.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), rows.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), rows } }));
}

QJsonObject DemoBackend::convenioComNomes(const QString &resource, QJsonObject row) const
{
    const auto nome = [this](qint64 idPessoa) {
        const auto pessoa = this->row(QStringLiteral("/pessoa"), idPessoa);
        return pessoa ? text(*pessoa, "nome") : QString();
    };
    const auto descricao = [this](const char *AResource, qint64 id) {
        const auto found = this->row(QLatin1String(AResource), id);
        return found ? text(*found, "descricao") : QString();
    };
    // The specialties of the rows whose member holds the id, joined.
    const auto especialidades = [this, &descricao](const char *AMember, qint64 id) {
        QStringList nomes;
        for (const QJsonValue &value :
             m_store.rows(QStringLiteral("/especialidade-profissional-convenio"))) {
            const QJsonObject item = value.toObject();
            const QString especialidade
                = descricao("/especialidade", idMember(item, "idEspecialidade"));
            // Each specialty name appears once, in first-seen order, joined with a comma and a
            // space; unknown specialties add one empty name.
            if (idMember(item, AMember) == id && !nomes.contains(especialidade))
                nomes << especialidade;
        }
        return nomes.join(QStringLiteral(", "));
    };
    // An agreement shows its person's name, its segment and the specialties of all its
    // professionals; a professional row shows the person's name and only that professional's
    // specialties.
    if (resource == QLatin1String("/convenio")) {
        row.insert(QStringLiteral("pessoa"), nome(idMember(row, "idPessoa")));
        row.insert(QStringLiteral("segmento"),
                   descricao("/lista-sistema", idMember(row, "listaSegmento")));
        row.insert(QStringLiteral("especialidades"), especialidades("idConvenio", idOf(row)));
    } else if (resource == QLatin1String("/profissional-convenio")) {
        row.insert(QStringLiteral("profissional"), nome(idMember(row, "idPessoa")));
        row.insert(QStringLiteral("especialidades"),
                   especialidades("idProfissionalConvenio", idOf(row)));
    } else if (resource == QLatin1String("/especialidade-profissional-convenio")) {
        if (const auto profissional = this->row(QStringLiteral("/profissional-convenio"),
                                                idMember(row, "idProfissionalConvenio")))
            row.insert(QStringLiteral("profissional"), nome(idMember(*profissional, "idPessoa")));
        row.insert(QStringLiteral("especialidade"),
                   descricao("/especialidade", idMember(row, "idEspecialidade")));
    } else if (resource == QLatin1String("/servico-convenio")) {
        if (const auto found = this->row(servico, idMember(row, "idServico"))) {
            const QJsonObject named = comNomes(servico, *found);
            row.insert(QStringLiteral("servico"), text(named, "descricao"));
            row.insert(QStringLiteral("valorServico"), named.value(QStringLiteral("valor")));
        }
    }
    return row;
}

std::optional<FakeReply> DemoBackend::planos(const RecordedRequest &request,
                                             const QStringList &path)
{
    static const QStringList recursos = { QStringLiteral("/plano"),
                                          QStringLiteral("/valor-plano"),
                                          QStringLiteral("/dependente-plano"),
                                          QStringLiteral("/servico-dependente-plano"),
                                          QStringLiteral("/carencia-plano"),
                                          QStringLiteral("/servico-plano"),
                                          QStringLiteral("/faixa-etaria-plano"),
                                          QStringLiteral("/adicional-contrato-plano"),
                                          QStringLiteral("/convenio-plano"),
                                          QStringLiteral("/vendedor-plano") };
    // Only the listed plan tables are handled. Anything but the bare /plano list is the store's
    // reply, named by planoComNomes when its status is 200.
    if (request.method != "GET" || path.isEmpty() || !recursos.contains(u'/' + path.first()))
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource != QLatin1String("/plano") || path.size() > 1) {
        std::optional<FakeReply> reply = m_store.answer(request);
        if (!reply || reply->status != 200)
            return reply;
        return nomeados(std::move(*reply), [this, &resource](QJsonObject row) {
            return planoComNomes(resource, std::move(row));
        });
    }
    // The list: "Somente Ativos" ticked ("-1#SIM") leaves out the plans that have ended.
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    // Only a value beginning with -1 counts as ticked; any other or missing value lists ended
    // plans too. search is a case-insensitive substring of the description, and no match gives
    // 304.
    const bool somenteAtivos = text(filtro, "somenteAtivos").startsWith(QStringLiteral("-1"));
    const QString search = QString::fromStdString(request.param("search").value_or(""));
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(resource)) {
        const QJsonObject row = planoComNomes(resource, value.toObject());
        if ((!somenteAtivos || !row.value(QStringLiteral("isCancelado")).toBool())
            && (search.isEmpty() || text(row, "descricao").contains(search, Qt::CaseInsensitive)))
            rows.append(row);
    }
    if (rows.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), rows.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), rows } }));
}

// Value-update screens for plans or services: POST accepts a batch, while GET lists the current
// values of all records or of one record.
std::optional<FakeReply> DemoBackend::atualizacaoValores(const RecordedRequest &request,
                                                         const QStringList &path)
{
    if (path.size() < 2 || path.size() > 3 || path.at(0) != QLatin1String("atualizacao-valores"))
        return std::nullopt;
    const bool dePlanos = path.at(1) == QLatin1String("planos");
    if (!dePlanos && path.at(1) != QLatin1String("servicos"))
        return std::nullopt;
    // The run is applied by the real back end; the stand-in only accepts a list.
    if (request.method == "POST" && path.size() == 2) {
        const QJsonObject body
            = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        // A body without rows gets 400 with a warning; otherwise the reply is an empty object and
        // nothing changes.
        if (body.value(QStringLiteral("listHelper")).toArray().isEmpty())
            return FakeReply::text("WARNING:Informações não localizadas.", 400);
        return FakeReply::json("{}");
    }
    if (request.method != "GET")
        return std::nullopt;
    // A plan's current values are its latest price; a service's its own value and update date.
    const auto linha = [this, dePlanos](const QJsonObject &registro) {
        QJsonObject row { { QStringLiteral("id"), registro.value(QStringLiteral("id")) },
                          { QStringLiteral("descricao"),
                            registro.value(QStringLiteral("descricao")) } };
        if (!dePlanos) {
            row.insert(QStringLiteral("valorAtual"), registro.value(QStringLiteral("valor")));
            row.insert(QStringLiteral("vigenciaAtual"),
                       registro.value(QStringLiteral("dataAtualizacao")));
            return row;
        }
        QString ultima;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/valor-plano"))) {
            const QJsonObject valor = value.toObject();
            if (idMember(valor, "idPlano") == idOf(registro) && text(valor, "data") >= ultima) {
                ultima = text(valor, "data");
                row.insert(QStringLiteral("vigenciaAtual"), valor.value(QStringLiteral("data")));
                row.insert(QStringLiteral("valorAtual"),
                           valor.value(QStringLiteral("valorParcela")));
                row.insert(QStringLiteral("valorPlanoAtual"), valor.value(QStringLiteral("valor")));
            }
        }
        return row;
    };
    const QString recurso = dePlanos ? QStringLiteral("/plano") : servico;
    if (path.size() == 3) {
        // /atualizacao-valores/<kind>/<id> gives one row, or 404 when the record does not exist.
        const auto registro = row(recurso, path.at(2).toLongLong());
        if (!registro)
            return FakeReply::text("WARNING:Informações não localizadas.", 404);
        return FakeReply::json(toJson(linha(*registro)));
    }
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(recurso))
        rows.append(linha(value.toObject()));
    if (rows.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), rows.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), rows } }));
}

// Joins names for each plan table; for /plano it also adds the latest price, whether add-ons exist
// and whether the plan has ended.
QJsonObject DemoBackend::planoComNomes(const QString &resource, QJsonObject row) const
{
    const QString listaSistema = QStringLiteral("/lista-sistema");
    // A system-list entry's description (and code, under codigoMember) into member.
    const auto lista = [this, &row, &listaSistema](
                           const char *idMemberName, const char *member, const char *codigoMember) {
        // The member is always written, empty when the entry is missing, whereas servicoDe writes
        // nothing for a missing service.
        const auto found = this->row(listaSistema, idMember(row, idMemberName));
        row.insert(QLatin1String(member), found ? text(*found, "descricao") : QString());
        if (codigoMember)
            row.insert(QLatin1String(codigoMember), found ? text(*found, "codigo") : QString());
    };
    const auto servicoDe = [this, &row](const char *nome, const char *valor) {
        if (const auto found = this->row(servico, idMember(row, "idServico"))) {
            row.insert(QLatin1String(nome), text(*found, "descricao"));
            row.insert(QLatin1String(valor), found->value(QStringLiteral("valor")));
        }
    };
    if (resource == QLatin1String("/plano")) {
        lista("listaFormaCobranca", "formaCobranca", nullptr);
        lista("listaTipoSequenciaParcelas", "tipoSequenciaParcelas", nullptr);
        if (const auto motivo = this->row(QStringLiteral("/motivo"), idMember(row, "idMotivo")))
            row.insert(QStringLiteral("motivo"), text(*motivo, "descricao"));
        // The price of the latest date.
        QString ultima;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/valor-plano"))) {
            const QJsonObject valor = value.toObject();
            if (idMember(valor, "idPlano") == idOf(row) && text(valor, "data") >= ultima) {
                ultima = text(valor, "data");
                row.insert(QStringLiteral("valor"), valor.value(QStringLiteral("valor")));
                row.insert(QStringLiteral("valorParcela"),
                           valor.value(QStringLiteral("valorParcela")));
            }
        }
        // A plan with an add-on row sells contract add-ons with it.
        bool adicional = false;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/adicional-contrato-plano")))
            adicional = adicional || idMember(value.toObject(), "idPlano") == idOf(row);
        row.insert(QStringLiteral("contemAdicionalContrato"), adicional);
        // isCancelado is true only when dataFinal is set, does not begin with 1899 and is not
        // after today as ISO text; a final date equal to today already counts as ended.
        const QString fim = text(row, "dataFinal");
        row.insert(QStringLiteral("isCancelado"),
                   !fim.isEmpty() && !fim.startsWith(QStringLiteral("1899"))
                       && fim <= QDate::currentDate().toString(Qt::ISODate));
    } else if (resource == QLatin1String("/dependente-plano")
               || resource == QLatin1String("/faixa-etaria-plano")) {
        lista("listaParentesco", "parentesco", "codigoParentesco");
    } else if (resource == QLatin1String("/carencia-plano")) {
        if (const auto carencia
            = this->row(QStringLiteral("/carencia"), idMember(row, "idCarencia"))) {
            row.insert(QStringLiteral("carencia"), text(*carencia, "descricao"));
            row.insert(QStringLiteral("tipo"), text(*carencia, "tipo"));
        }
    } else if (resource == QLatin1String("/servico-plano")
               || resource == QLatin1String("/servico-dependente-plano")) {
        servicoDe("servico", "valor");
        lista("listaTipoUtilizacao", "tipoUtilizacao", "codigoTipoUtilizacao");
    } else if (resource == QLatin1String("/adicional-contrato-plano")) {
        servicoDe("servico", "valorServico");
        lista("listaTipoUtilizacao", "tipoUtilizacao", nullptr);
        lista("listaCobrancaServico", "cobrancaServico", nullptr);
        lista("listaTipoCobranca", "tipoCobranca", nullptr);
        lista("listaBaixaAdicional", "baixaAdicional", nullptr);
    } else if (resource == QLatin1String("/convenio-plano")) {
        if (const auto convenio
            = this->row(QStringLiteral("/convenio"), idMember(row, "idConvenio"))) {
            const QJsonObject named = convenioComNomes(QStringLiteral("/convenio"), *convenio);
            row.insert(QStringLiteral("convenio"), text(named, "pessoa"));
            // The agreement is named first, so its person's name and its segment description are
            // available here.
            row.insert(QStringLiteral("descontoConvenio"), named.value(QStringLiteral("desconto")));
            row.insert(QStringLiteral("segmento"), text(named, "segmento"));
        }
    } else if (resource == QLatin1String("/vendedor-plano")) {
        if (const auto colaborador
            = this->row(QStringLiteral("/colaborador"), idMember(row, "idColaborador")))
            row.insert(QStringLiteral("vendedor"), text(*colaborador, "colaborador"));
    }
    return row;
}

// Commission tables: the store's reply, whatever its status, with names joined through
// comissaoComNomes.
std::optional<FakeReply> DemoBackend::comissoes(const RecordedRequest &request,
                                                const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty())
        return std::nullopt;
    const QString resource = u'/' + path.first();
    if (resource != QLatin1String("/faixa-comissao")
        && resource != QLatin1String("/comissao-funcao")
        && resource != QLatin1String("/tipo-comissao-funcao")
        && resource != QLatin1String("/faixa-parcela-tipo-comissao"))
        return std::nullopt;
    auto reply = m_store.answer(request);
    if (!reply)
        return std::nullopt;
    return nomeados(std::move(*reply), [this, &resource](QJsonObject row) {
        return comissaoComNomes(resource, std::move(row));
    });
}

QJsonObject DemoBackend::comissaoComNomes(const QString &resource, QJsonObject row) const
{
    // "listaTipoComissao" gives "tipoComissao" and "codigoTipoComissao".
    const auto lista = [this, &row](const char *AMember) {
        const QString member = QLatin1String(AMember);
        // mid(5) drops the leading lista. The code goes under codigo plus the rest, and the
        // description under the rest with its first letter lowered.
        QString nome = member.mid(5);
        if (const auto item = this->row(QStringLiteral("/lista-sistema"), idMember(row, AMember))) {
            row.insert(QStringLiteral("codigo") + nome, text(*item, "codigo"));
            nome[0] = nome.at(0).toLower();
            row.insert(nome, text(*item, "descricao"));
        }
    };
    const auto descricao
        = [this, &row](const char *AResource, const char *AMember, const char *ANome) {
              if (const auto found = this->row(QLatin1String(AResource), idMember(row, AMember)))
                  row.insert(QLatin1String(ANome), text(*found, "descricao"));
          };
    if (resource == QLatin1String("/faixa-comissao")) {
        lista("listaTipoComissao");
    } else if (resource == QLatin1String("/comissao-funcao")) {
        descricao("/funcao", "idFuncao", "funcao");
    } else if (resource == QLatin1String("/tipo-comissao-funcao")) {
        for (const char *member : { "listaTipoComissao",
                                    "listaCategoriaRealizacao",
                                    "listaOrigemCalculoComissao",
                                    "listaBaseComissao" })
            lista(member);
    } else {
        // The remaining table, /faixa-parcela-tipo-comissao, gets the payment form and the
        // commission's description.
        lista("listaFormaRecebimento");
        descricao("/comissao", "idComissao", "comissao");
    }
    return row;
}

// Standalone receipt rows with the person, city, receipt type and the seed company's name joined;
// a company found only in the store gets no name.
std::optional<FakeReply> DemoBackend::recibosAvulsos(const RecordedRequest &request,
                                                     const QStringList &path)
{
    if (request.method != "GET" || path.isEmpty() || path.first() != QLatin1String("recibo-avulso"))
        return std::nullopt;
    auto reply = m_store.answer(request);
    if (!reply || reply->status != 200)
        return reply;
    return nomeados(std::move(*reply), [this](QJsonObject row) {
        const auto nome = [this, &row](const char *AResource,
                                       const char *AMember,
                                       const char *ANome,
                                       const char *AColumn) {
            if (const auto found = this->row(QLatin1String(AResource), idMember(row, AMember)))
                row.insert(QLatin1String(ANome), text(*found, AColumn));
        };
        nome("/pessoa", "idPessoa", "pessoa", "nome");
        nome("/municipio", "idMunicipio", "municipio", "nome");
        nome("/lista-sistema", "listaTipoRecibo", "tipoRecibo", "descricao");
        for (const QJsonValue &empresa : m_empresas)
            if (idOf(empresa) == idMember(row, "idEmpresa"))
                row.insert(QStringLiteral("empresa"), text(empresa.toObject(), "empresa"));
        return row;
    });
}

// Boleto generation is acknowledged, a boleto link is built from the instalment id, and the bare
// /titulo list is flattened into one line per instalment.
std::optional<FakeReply> DemoBackend::titulos(const RecordedRequest &request,
                                              const QStringList &path)
{
    if (path.isEmpty() || path.first() != QLatin1String("titulo"))
        return std::nullopt;
    if (request.method == "POST" && path.size() == 3 && path.at(1) == QLatin1String("gerar-boleto"))
        return FakeReply::text("SUCCESSOperação realizada com sucesso.");
    if (request.method == "GET" && path.size() == 3 && path.at(1) == QLatin1String("link-boleto"))
        return FakeReply::text("https://boletos.zunta.example/parcela/" + path.at(2).toStdString()
                               + ".pdf");
    if (request.method != "GET" || path.size() != 1)
        return std::nullopt;
    // The whole list is sent as page 1; any other page gets 304.
    if (request.param("page").value_or("1") != "1")
        return FakeReply::empty(304);
    const QString search = QString::fromStdString(request.param("search").value_or("")).toUpper();
    QJsonArray linhas;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/titulo"))) {
        const QJsonObject titulo = value.toObject();
        const qint64 id = idOf(titulo);
        QJsonObject base = titulo;
        if (const auto pessoa = row(QStringLiteral("/pessoa"), idMember(titulo, "idPessoa")))
            base.insert(QStringLiteral("favorecido"), text(*pessoa, "nome"));
        if (const auto tipo
            = row(QStringLiteral("/lista-sistema"), idMember(titulo, "listaTipoTitulo"))) {
            base.insert(QStringLiteral("tipoTitulo"), text(*tipo, "descricao"));
            base.insert(QStringLiteral("codigoTipoTitulo"), text(*tipo, "codigo"));
        }
        if (const auto documento
            = row(QStringLiteral("/tipo-documento"), idMember(titulo, "idTipoDocumento")))
            base.insert(QStringLiteral("tipoDocumento"), text(*documento, "descricao"));
        // The company is the seed company named by the title's shares; with several shares, the
        // last match wins.
        for (const QJsonValue &share : m_store.rows(QStringLiteral("/empresa-titulo")))
            if (idMember(share.toObject(), "idTitulo") == id)
                for (const QJsonValue &empresa : m_empresas)
                    if (idOf(empresa) == idMember(share.toObject(), "idEmpresa"))
                        base.insert(QStringLiteral("empresa"), text(empresa.toObject(), "empresa"));
        // The upper-cased search must occur in the favored party's name or in the document number;
        // a title failing it is skipped together with its instalments.
        if (!search.isEmpty() && !text(base, "favorecido").toUpper().contains(search)
            && !text(base, "numeroDocumento").toUpper().contains(search))
            continue;
        QJsonArray parcelas;
        for (const QJsonValue &parcela : m_store.rows(QStringLiteral("/parcela-titulo")))
            if (idMember(parcela.toObject(), "idTitulo") == id)
                parcelas.append(parcela);
        // possuiBaixaTotal is 1 only when the title has instalments and every one has possuiBaixa
        // 1; the same value goes on each of its lines.
        bool baixaTotal = !parcelas.isEmpty();
        for (const QJsonValue &parcela : parcelas)
            baixaTotal = baixaTotal
                && parcela.toObject().value(QStringLiteral("possuiBaixa")).toInt() == 1;
        int numero = 0;
        // Instalments are numbered from 1 in store order; a title without instalments gives one
        // line with its own members only.
        for (const QJsonValue &value : parcelas) {
            const QJsonObject parcela = value.toObject();
            QJsonObject linha = base;
            linha.insert(QStringLiteral("idParcelaTitulo"), idOf(parcela));
            linha.insert(QStringLiteral("valorParcela"), parcela.value(QStringLiteral("valor")));
            linha.insert(QStringLiteral("vencimento"), parcela.value(QStringLiteral("vencimento")));
            linha.insert(QStringLiteral("parcelaTitulo"), ++numero);
            for (const char *member : { "dataBaixa", "valorBaixa" })
                if (parcela.contains(QLatin1String(member)))
                    linha.insert(QLatin1String(member), parcela.value(QLatin1String(member)));
            linha.insert(QStringLiteral("possuiBaixaTotal"), baixaTotal ? 1 : 0);
            linhas.append(linha);
        }
        if (parcelas.isEmpty())
            linhas.append(base);
    }
    if (linhas.isEmpty())
        return FakeReply::empty(304);
    return FakeReply::json(toJson({ { QStringLiteral("total"), linhas.size() },
                                    { QStringLiteral("pages"), 1 },
                                    { QStringLiteral("listHelper"), linhas } }));
}

// Financial movement routes: totals, the payment-form check, balance transfers and reversals.
std::optional<FakeReply> DemoBackend::movimentacoes(const RecordedRequest &request,
                                                    const QStringList &path)
{
    const QString movimentacao = QStringLiteral("/movimentacao-financeira");
    const bool naMovimentacao
        = !path.isEmpty() && path.first() == QLatin1String("movimentacao-financeira");
    if (request.method == "GET" && naMovimentacao && path.size() == 2
        && path.at(1) == QLatin1String("totalizadores")) {
        // Movements whose codigoTipoTitulo contains D count as expenses. Balance transfers add to
        // entradas or saidas; all others net into baixados. A receipt of 100 and an expense of 30,
        // neither a transfer, give baixados 70 with both other totals 0.
        double baixados = 0, entradas = 0, saidas = 0;
        for (const QJsonValue &value : m_store.rows(movimentacao)) {
            const QJsonObject row = value.toObject();
            const bool despesa = text(row, "codigoTipoTitulo").toUpper().contains(u'D');
            const double valor = row.value(QStringLiteral("valorBaixa")).toDouble();
            if (row.value(QStringLiteral("isTransferenciaSaldo")).toBool())
                (despesa ? saidas : entradas) += valor;
            else
                baixados += despesa ? -valor : valor;
        }
        return FakeReply::json(toJson({ { QStringLiteral("totalBaixados"), baixados },
                                        { QStringLiteral("totalEntradas"), entradas },
                                        { QStringLiteral("totalSaidas"), saidas } }));
    }
    // The payment-form check always answers the text false.
    if (request.method == "GET" && naMovimentacao && path.size() == 3
        && path.at(1) == QLatin1String("movimentacao-forma-baixa"))
        return FakeReply::text("false");
    if (request.method == "POST" && naMovimentacao && path.size() == 2
        && path.at(1) == QLatin1String("transferencia-saldo")) {
        const QJsonObject corpo
            = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        const auto descricao = [this, &corpo](const char *AMember) {
            const auto conta = row(QStringLiteral("/conta"), idMember(corpo, AMember));
            return conta ? text(*conta, "descricao") : QString();
        };
        // New ids are at least 1250 and above every stored id: with 1300 the highest, the outgoing
        // row gets 1301 and the incoming one 1302.
        qint64 id = 1250;
        for (const QJsonValue &value : m_store.rows(movimentacao))
            id = std::max(id, idOf(value) + 1);
        const QJsonObject comum {
            { QStringLiteral("data"), corpo.value(QStringLiteral("data")) },
            { QStringLiteral("dataCadastro"), corpo.value(QStringLiteral("data")) },
            { QStringLiteral("valorBaixa"), corpo.value(QStringLiteral("valor")) },
            { QStringLiteral("isTransferenciaSaldo"), true },
            { QStringLiteral("siglaTipoDocumento"), QStringLiteral("TRF") },
            { QStringLiteral("descricaoTitulo"), QStringLiteral("TRANSFERÊNCIA DE SALDO") },
            { QStringLiteral("observacao"), corpo.value(QStringLiteral("observacao")) },
            { QStringLiteral("usuario"), QStringLiteral("DEMO") }
        };
        QJsonObject saida = comum;
        saida.insert(QStringLiteral("id"), id);
        saida.insert(QStringLiteral("codigoTipoTitulo"), QStringLiteral("D"));
        saida.insert(QStringLiteral("contaSaida"), descricao("contaOrigem"));
        QJsonObject entrada = comum;
        entrada.insert(QStringLiteral("id"), id + 1);
        entrada.insert(QStringLiteral("codigoTipoTitulo"), QStringLiteral("R"));
        entrada.insert(QStringLiteral("contaEntrada"), descricao("contaDestino"));
        // Both rows are seeded straight into the store rather than posted: the expense D carries
        // the source account's name and the receipt R the destination's.
        m_store.seed(movimentacao, QJsonArray { saida, entrada });
        return FakeReply::text("SUCCESSTransferência realizada com sucesso.");
    }
    if (request.method == "POST" && path.size() == 2
        && path.at(0) == QLatin1String("estorno-movimentacao-financeira")
        && path.at(1) == QLatin1String("complex")) {
        // The reversal is saved by the store first; only when it answers 200 is the reversed
        // movement's id deleted from both lists.
        auto reply = m_store.answer(request);
        if (!reply || reply->status != 200)
            return reply;
        const qint64 id
            = idMember(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object(),
                       "idMovimentacaoFinanceira");
        // The reversed movement leaves the lists it was in.
        for (const char *resource : { "movimentacao-financeira", "estorno-sem-financeiro" }) {
            RecordedRequest remover;
            remover.method = "DELETE";
            remover.path = std::string("/") + resource;
            remover.body = toJson({ { QStringLiteral("listHelper"), QJsonArray { id } } });
            m_store.answer(remover);
        }
        return reply;
    }
    return std::nullopt;
}

// Insurer batch routes: the layout path's draw-number count and file rows, numbering of new
// batches, and batch lists named with insurer, type and number request.
std::optional<FakeReply> DemoBackend::lotesEnvio(const RecordedRequest &request,
                                                 const QStringList &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString lote = QStringLiteral("/lote-envio-seguradora");
    if (path.first() == QLatin1String("layout-mapfre") && request.method == "GET") {
        // The count of all stored draw-number rows, sent as plain text.
        if (path.size() == 2 && path.at(1) == QLatin1String("quantidade-numeros-sorteio"))
            return FakeReply::text(
                QString::number(m_store.rows(QStringLiteral("/numero-sorteio")).size())
                    .toStdString());
        // The billing workbook's rows ("/layout-mapfre/excel/dd/mm/yyyy": seed
        // "/layout-mapfre-excel"), the same for every reference date.
        if (path.size() == 5 && path.at(1) == QLatin1String("excel")) {
            const QJsonArray linhas = m_store.rows(QStringLiteral("/layout-mapfre-excel"));
            if (linhas.isEmpty())
                return FakeReply::empty(304);
            return FakeReply::json(toJson({ { QStringLiteral("total"), linhas.size() },
                                            { QStringLiteral("pages"), 1 },
                                            { QStringLiteral("listHelper"), linhas } }));
        }
        if (path.size() != 3)
            return std::nullopt;
        // The rows of one batch's file ("/layout-mapfre/new/<id>": seed "/layout-mapfre-new").
        QJsonArray linhas;
        // Other lengths pass on. With three segments the second names the table, so
        // /<layout>/new/<id> reads the table ending in -new and keeps the rows of batch <id>; none
        // gives 304.
        for (const QJsonValue &row : m_store.rows(QStringLiteral("/layout-mapfre-") + path.at(1)))
            if (idMember(row.toObject(), "idLoteEnvioSeguradora") == path.at(2).toLongLong())
                linhas.append(row);
        if (linhas.isEmpty())
            return FakeReply::empty(304);
        return FakeReply::json(toJson({ { QStringLiteral("total"), linhas.size() },
                                        { QStringLiteral("pages"), 1 },
                                        { QStringLiteral("listHelper"), linhas } }));
    }
    if (u'/' + path.first() != lote)
        return std::nullopt;
    if (request.method == "POST" && path.size() == 2 && path.at(1) == QLatin1String("complex")) {
        QJsonObject corpo
            = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        // A sequencial of 0 or missing becomes one more than the highest of the batches of the
        // same year: existing 1 and 3 give 4, and a year without batches gives 1. A sequencial
        // already set is kept.
        if (corpo.value(QStringLiteral("sequencial")).toInt() == 0) {
            const QJsonValue ano = corpo.value(QStringLiteral("ano"));
            int sequencial = 0;
            for (const QJsonValue &row : m_store.rows(lote))
                if (row.toObject().value(QStringLiteral("ano")) == ano)
                    sequencial = std::max(
                        sequencial, row.toObject().value(QStringLiteral("sequencial")).toInt());
            corpo.insert(QStringLiteral("sequencial"), sequencial + 1);
        }
        RecordedRequest numerado = request;
        numerado.body = toJson(corpo);
        return m_store.answer(numerado);
    }
    if (request.method != "GET")
        return std::nullopt;
    auto reply = m_store.answer(request);
    if (!reply || reply->status != 200)
        return reply;
    // Batch lists come from the store and are named only when the status is 200.
    return nomeados(std::move(*reply), [this](QJsonObject row) {
        if (const auto seguradora
            = this->row(QStringLiteral("/seguradora"), idMember(row, "idSeguradora")))
            row.insert(QStringLiteral("seguradora"), text(*seguradora, "seguradora"));
        if (const auto tipo
            = this->row(QStringLiteral("/lista-sistema"), idMember(row, "listaTipoLoteEnvio"))) {
            row.insert(QStringLiteral("codigoTipoLoteEnvio"), text(*tipo, "codigo"));
            row.insert(QStringLiteral("tipoLoteEnvio"), text(*tipo, "descricao"));
        }
        // The batch's number request; when several exist, the last one sets both members.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/requisicao-numero-sorteio"))) {
            const QJsonObject requisicao = value.toObject();
            if (idMember(requisicao, "idLoteEnvioSeguradora") != idOf(row))
                continue;
            row.insert(QStringLiteral("idRequisicaoNumeroSorteio"), double(idOf(requisicao)));
            row.insert(QStringLiteral("quantidadeNumeroSorte"),
                       requisicao.value(QStringLiteral("quantidade")));
        }
        return row;
    });
}
