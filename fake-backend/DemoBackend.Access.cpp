/*
 * Answers the access routes of the demo back end. A Basic login is checked against the in-memory
 * users under m_mutex and returns a token that expires one hour ahead; the token is remembered
 * with the chosen company in m_empresaDoToken. The other routes read the calling user, m_menus and
 * the m_store rows to build the caller's companies, the top menus, the window permissions and the
 * system lists. A window's permission comes from the caller's profiles when any profile row covers
 * it. Otherwise it comes from the m_permissoes entry for the class, falling back to its "padrao"
 * entry.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include "Common.Lib.Crypt.h"

#include <QMap>
#include <QSet>

#include <chrono>
#include <cstdlib>

// Login and tokens, the caller's access and companies, the menus, the window permissions and the
// system lists.
void DemoBackend::addAccessRoutes()
{
    // authenticate takes the raw RecordedRequest rather than a Call with its usuario, so it is
    // bound on m_backend directly instead of through on().
    m_backend.on(
        "POST", "/auth", [this](const RecordedRequest &request) { return authenticate(request); });
    on("GET", "/acesso", &DemoBackend::acesso);
    on("GET", "/acesso/*/empresa", &DemoBackend::empresasDoUsuario);
    on("GET", "/menu-sistema/menu-superior", &DemoBackend::menusSuperiores);
    on("GET", "/form-permission", &DemoBackend::formPermission);
    on("GET", "/formulario-perfil-permissao/perfil-permissao/*", &DemoBackend::formulariosDoPerfil);
    on("POST", "/usuario/modify-password/*", &DemoBackend::trocarSenha);
    on("GET", "/lista-sistema/pesquisa/0", &DemoBackend::listaPorCodigo);
    on("GET", "/lista-sistema", &DemoBackend::listaDoTipo);
}

// Expects "Authorization: Basic" followed by base64 of "login:digest". The login is matched
// case-insensitively, while the digest must equal usuario.digest exactly as text. The first user
// matching both decides the reply.
FakeReply DemoBackend::authenticate(const RecordedRequest &request)
{
    const std::string authorization = request.header("Authorization").value_or("");
    // rfind at position 0 is a prefix test. A missing header becomes an empty string and fails
    // here with 401.
    if (authorization.rfind("Basic ", 0) != 0)
        return FakeReply::text("ERROR:Autenticação requerida.", 401);
    const QString credentials = QString::fromUtf8(
        QByteArray::fromBase64(QByteArray::fromStdString(authorization.substr(6))));
    // With no colon, left(-1) returns the whole text as the login, and the digest stays empty.
    const qsizetype colon = credentials.indexOf(u':');
    const QString login = credentials.left(colon);
    const QString digest = colon < 0 ? QString() : credentials.mid(colon + 1);
    // Only the exact text "True" counts. Without it, a user flagged trocarSenha is stopped with
    // 422 before any company check.
    const bool newPassword = request.header("new-password").value_or("") == "True";
    // atoll yields 0 for a missing or non-numeric header. 0 means no company: the company check is
    // skipped and the token is stored with 0.
    const qint64 idEmpresa = std::atoll(request.header("id-empresa").value_or("0").c_str());

    std::lock_guard lock(m_mutex);
    // Linear scan over every user. If two users share a login and digest, only the first in
    // m_usuarios order is ever reached.
    for (const auto &[id, usuario] : m_usuarios) {
        if (usuario.login.compare(login, Qt::CaseInsensitive) != 0 || usuario.digest != digest)
            continue;
        // The message ends with "ID" and the user's id, so user 7 gets "...\r\nID7".
        if (usuario.trocarSenha && !newPassword)
            return FakeReply::text(QStringLiteral("WARNING:Sua senha expirou.\r\nCadastre uma nova "
                                                  "senha para acessar o sistema.\r\nID%1")
                                       .arg(id)
                                       .toStdString(),
                                   422);
        // A company is accepted only if it is among the user's empresas.
        if (idEmpresa > 0 && !usuario.empresas.contains(idEmpresa))
            return FakeReply::text("WARNING:Usuário sem acesso à empresa informada.", 401);
        const auto exp = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count()
            + 3600;
        // exp is in seconds since the epoch, and the token's subject is the user id as decimal
        // text. For example, a clock at 1000 s gives exp 4600.
        const std::string token = FakeBackend::makeToken(exp, QString::number(id).toStdString());
        // Each login adds or overwrites an entry here; this code never removes one.
        m_empresaDoToken[token] = idEmpresa;
        return FakeReply::text(token);
    }
    return FakeReply::text("WARNING:Usuário ou senha inválidos.", 401);
}

FakeReply DemoBackend::acesso(const Call &call)
{
    // The caller's own stored user row, unchanged.
    return FakeReply::json(toJson(call.usuario->row));
}

FakeReply DemoBackend::empresasDoUsuario(const Call &call)
{
    QJsonArray empresas;
    // Keeps /empresa rows in store order, but only those whose id is in the caller's empresas. The
    // list is wrapped under "listHelper".
    for (const QJsonValue &row : m_store.rows(empresa))
        if (call.usuario->empresas.contains(idOf(row)))
            empresas.append(row);
    return FakeReply::json(toJson({ { QStringLiteral("listHelper"), empresas } }));
}

// Removes duplicate menuSuperior names in m_menus order, keeping the id of the first menu row for
// each name. For example, rows (1,"Cadastro"), (2,"Cadastro"), (3,"Financeiro") give entries 1 and
// 3. formulariosDoPerfil assigns the same ids as idMenuSuperior.
FakeReply DemoBackend::menusSuperiores(const Call &call)
{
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
    return FakeStore::Page(superiores, call.request);
}

namespace {

// The eight flags that permissaoDosPerfis combines with OR, formPermission tests and
// formulariosDoPerfil copies.
const char *const demoPermissionFlags[]
    = { "inserir",    "editar",          "remover",         "movimentar",
        "visualizar", "permissaoExtra1", "permissaoExtra2", "permissaoExtra3" };

} // namespace

// When some profile row covers the window, its merged flags are answered only if at least one flag
// is true. Otherwise the reply is 304 with no body.
FakeReply DemoBackend::formPermission(const Call &call)
{
    const QString formClass = call.param("form-class");
    if (const auto doPerfil = permissaoDosPerfis(call, formClass)) {
        for (const char *flag : demoPermissionFlags)
            if (doPerfil->value(QLatin1String(flag)).toBool())
                return FakeReply::json(toJson(*doPerfil));
        return FakeReply::empty(304);
    }
    // A class missing from m_permissoes takes the "padrao" entry. If that is missing too, an empty
    // object is returned.
    QJsonObject permissao = m_permissoes.value(QStringLiteral("padrao")).toObject();
    if (m_permissoes.contains(formClass))
        permissao = m_permissoes.value(formClass).toObject();
    return FakeReply::json(toJson(permissao));
}

// Follows the chain caller → /usuario-empresa links → profile ids → the
// /formulario-perfil-permissao rows whose form is a menu row of this class. The flags of all
// matching rows are combined with OR. For example, one row granting only inserir and another
// granting only editar give both true. nullopt means no row matched at all, which formPermission
// treats differently from an all-false result.
std::optional<QJsonObject> DemoBackend::permissaoDosPerfis(const Call &call,
                                                           const QString &formClass) const
{
    // The caller's company links (every one before a company is chosen) and their profiles.
    QSet<qint64> links;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/usuario-empresa"))) {
        const QJsonObject link = value.toObject();
        // call.empresa of 0 or below keeps every link of the user.
        if (idMember(link, "idUsuario") == idOf(call.usuario->row)
            && (call.empresa <= 0 || idMember(link, "idEmpresa") == call.empresa))
            links.insert(idOf(link));
    }
    QSet<qint64> perfis;
    for (const QJsonValue &value :
         m_store.rows(QStringLiteral("/usuario-empresa-perfil-permissao")))
        if (links.contains(idMember(value.toObject(), "idUsuarioEmpresa")))
            perfis.insert(idMember(value.toObject(), "idPerfilPermissao"));
    // Several menu rows can carry the same class, and all their ids count as the window.
    QSet<qint64> formularios;
    for (const QJsonValue &menu : m_menus)
        if (text(menu.toObject(), "classeFormulario") == formClass)
            formularios.insert(idOf(menu));
    std::optional<QJsonObject> permissao;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/formulario-perfil-permissao"))) {
        const QJsonObject linha = value.toObject();
        if (!perfis.contains(idMember(linha, "idPerfilPermissao"))
            || !formularios.contains(idMember(linha, "idFormulario")))
            continue;
        // Created only on the first matching row, so that nullopt stays distinct from all-false.
        // Its id is 0 because the result merges several rows.
        if (!permissao)
            permissao = QJsonObject { { QStringLiteral("id"), 0 } };
        for (const char *flag : demoPermissionFlags)
            permissao->insert(QLatin1String(flag),
                              permissao->value(QLatin1String(flag)).toBool()
                                  || linha.value(QLatin1String(flag)).toBool());
    }
    return permissao;
}

// Stores the new password as the digest that authenticate compares verbatim, and clears
// trocarSenha so the next login needs no new-password header.
FakeReply DemoBackend::trocarSenha(const Call &call)
{
    const qint64 id = call.id(2);
    const QString senha = call.param("senha");
    std::lock_guard lock(m_mutex);
    const auto it = m_usuarios.find(id);
    // The user is checked before the password, so an unknown id with an empty senha gets 404, not
    // 400.
    if (it == m_usuarios.end())
        return FakeReply::text("WARNING:Usuário não localizado.", 404);
    if (senha.isEmpty())
        return FakeReply::text("WARNING:Senha não informada.", 400);
    it->second.digest = senha;
    it->second.trocarSenha = false;
    return FakeReply::text("SUCCESSOperação realizada com sucesso.");
}

// Builds one row per menu entry that has a window class, starting with id 0 and every flag false.
// It then overlays the profile's stored row for that window. If several stored rows match, the
// last one wins.
FakeReply DemoBackend::formulariosDoPerfil(const Call &call)
{
    const qint64 idPerfil = call.id(2);
    // Every window of the menus, under the top menu of its first row (the id the top-menu list
    // gives it), with the profile's stored row for it, when there is one.
    QMap<QString, qint64> superiores;
    for (const QJsonValue &value : m_menus) {
        const QString nome = text(value.toObject(), "menuSuperior");
        if (!superiores.contains(nome))
            superiores.insert(nome, idOf(value));
    }
    const QJsonArray salvos = m_store.rows(QStringLiteral("/formulario-perfil-permissao"));
    QJsonArray linhas;
    for (const QJsonValue &value : m_menus) {
        const QJsonObject menu = value.toObject();
        // Menu rows without classeFormulario, such as plain top entries, get no row.
        if (text(menu, "classeFormulario").isEmpty())
            continue;
        // Ids go in as double because JSON numbers are doubles.
        QJsonObject linha { { QStringLiteral("id"), 0 },
                            { QStringLiteral("idFormulario"), double(idOf(menu)) },
                            { QStringLiteral("formulario"), text(menu, "itemMenu") },
                            { QStringLiteral("idMenuSuperior"),
                              double(superiores.value(text(menu, "menuSuperior"))) },
                            { QStringLiteral("menuSuperior"), text(menu, "menuSuperior") } };
        for (const char *flag : demoPermissionFlags)
            linha.insert(QLatin1String(flag), false);
        for (const QJsonValue &salvo : salvos) {
            const QJsonObject permissao = salvo.toObject();
            // A profile id of 0 or below matches nothing, which gives the blank grid.
            if (idPerfil <= 0 || idMember(permissao, "idPerfilPermissao") != idPerfil
                || idMember(permissao, "idFormulario") != idOf(menu))
                continue;
            // The row takes the stored row's id; it stays 0 when none matched.
            linha.insert(QStringLiteral("id"), double(idOf(permissao)));
            for (const char *flag : demoPermissionFlags)
                linha.insert(QLatin1String(flag), permissao.value(QLatin1String(flag)).toBool());
        }
        linhas.append(linha);
    }
    return FakeStore::Page(linhas, call.request);
}

// Returns the first /lista-sistema row whose codigo equals search exactly. When fix-filter is
// given, tipo must match too. An empty search never matches and falls through to naoLocalizado.
FakeReply DemoBackend::listaPorCodigo(const Call &call)
{
    const QString codigo = call.param("search");
    const QString tipo = call.param("fix-filter");
    for (const QJsonValue &value : m_store.rows(listaSistema)) {
        const QJsonObject row = value.toObject();
        if (!codigo.isEmpty() && text(row, "codigo") == codigo
            && (tipo.isEmpty() || text(row, "tipo") == tipo))
            return FakeReply::json(toJson(row));
    }
    return naoLocalizado();
}

std::optional<FakeReply> DemoBackend::listaDoTipo(const Call &call)
{
    // Without a type, the store lists every entry.
    if (!call.request.param("fix-filter"))
        return std::nullopt;
    const QString tipo = call.param("fix-filter");
    const QString search = call.param("search");
    // The text is looked for as the store does: in any text member, or a whole number.
    const auto encontra = [&search](const QJsonObject &item) {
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
    return FakeStore::Page(rows, call.request);
}
