/*
 * Answers the people-related routes. A postal-code lookup is served from m_ceps. Geography
 * searches match an exact key. A person's or company's city is found through its address, and
 * company saves are merged over the stored row. Password resets and the user-company matrix are
 * handled too, along with the name joins for users, staff, portfolios and commissions. The
 * *ComNomes functions take a row by value and return it with names found via row(), idMember() and
 * text(). geografiaComNomes climbs from street to state and is reused by the address, search and
 * portfolio joins.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include "Common.Lib.Crypt.h"

// The public postal-code service, the geography records, the children of a person, the companies,
// the users, the staff, the collection portfolios and the commissions.
void DemoBackend::addPeopleRoutes()
{
    // The public postal-code service asks for no token.
    on("GET", "/ws/*/json", &DemoBackend::cep, Token::None);

    // One handler serves all four searches; it picks the key format from call.resource().
    on("GET", "/unidade-federativa/pesquisa-sigla", &DemoBackend::geografiaPorChave);
    on("GET", "/municipio/pesquisa-municipio", &DemoBackend::geografiaPorChave);
    on("GET", "/bairro/pesquisa-bairro", &DemoBackend::geografiaPorChave);
    on("GET", "/logradouro/pesquisa-logradouro", &DemoBackend::geografiaPorChave);
    // The company and person routes share municipioDe, which tells them apart by path segment 1.
    on("GET", "/municipio/empresa/*", &DemoBackend::municipioDe);
    on("GET", "/municipio/pessoa/*", &DemoBackend::municipioDe);
    nameRows({ "/unidade-federativa", "/municipio", "/bairro", "/logradouro" },
             &DemoBackend::geografiaComNomes);
    // Address and contact rows of a person both go through filhoPessoaComNomes, which chooses its
    // branch from the resource it receives.
    nameRows({ "/endereco/pessoa/*", "/contato/pessoa/*" }, &DemoBackend::filhoPessoaComNomes);

    on("POST", "/empresa", &DemoBackend::salvarEmpresa);

    // The wildcard is the user id, read as path segment 2.
    on("POST", "/usuario/reset/*", &DemoBackend::resetarSenha);
    on("GET", "/usuario-empresa/usuario/*", &DemoBackend::usuarioEmpresas);
    // The user, profile, account and payment-method account rows all get their names from
    // usuarioComNomes.
    nameRows({ "/usuario",
               "/usuario-empresa-perfil-permissao",
               "/usuario-conta",
               "/usuario-forma-baixa-conta" },
             &DemoBackend::usuarioComNomes);

    nameRows({ "/colaborador",
               "/colaborador-empresa",
               "/funcao-colaborador-empresa",
               "/equipe-colaborador-empresa",
               "/colaborador-equipe",
               "/motivo",
               "/carteira",
               "/colaborador-carteira",
               "/bairro-carteira" },
             &DemoBackend::colaboradorComNomes);
    nameRows({ "/faixa-comissao",
               "/comissao-funcao",
               "/tipo-comissao-funcao",
               "/faixa-parcela-tipo-comissao" },
             &DemoBackend::comissaoComNomes);
}

// The postal code is path segment 1. An unknown code is answered with a JSON body carrying erro
// true, not with a not-found reply.
FakeReply DemoBackend::cep(const Call &call)
{
    const QString code = call.path.at(1);
    if (m_ceps.contains(code))
        return FakeReply::json(toJson(m_ceps.value(code).toObject()));
    return FakeReply::json(R"({"erro":true})");
}

// Returns the first row whose key equals the search, both compared in upper case; an empty search
// or no match gives naoLocalizado. A state's key is its sigla and a city's is "nome,uf". A
// neighbourhood's is "bairro,municipio,uf", and anything else is keyed by cep. For example,
// "centro,santos,sp" matches the neighbourhood Centro of the city Santos in SP.
FakeReply DemoBackend::geografiaPorChave(const Call &call)
{
    const QString resource = call.resource();
    const QString search = call.param("search").toUpper();
    for (const QJsonValue &value : m_store.rows(resource)) {
        // Rows are named first because the keys use joined names such as uf and municipio.
        const QJsonObject named = geografiaComNomes(resource, value.toObject());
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

FakeReply DemoBackend::municipioDe(const Call &call)
{
    // A company's city is its person's.
    qint64 idPessoa = call.id(2);
    // For a company, the path id is a company id. It is swapped for the idPessoa of the matching
    // m_empresas entry; if none matches, it stays 0 and no address qualifies.
    if (call.path.at(1) == QLatin1String("empresa")) {
        idPessoa = 0;
        for (const QJsonValue &empresa : m_empresas)
            if (idOf(empresa) == call.id(2))
                idPessoa = idMember(empresa.toObject(), "idPessoa");
    }
    std::optional<QJsonObject> endereco;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/endereco"))) {
        const QJsonObject row = value.toObject();
        if (idPessoa <= 0 || idMember(row, "idPessoa") != idPessoa)
            continue;
        // The first address of the person is kept unless a later one is a billing address and the
        // kept one is not. So a billing address wins, and among equals the earlier one in store
        // order does.
        if (!endereco
            || (row.value(QStringLiteral("isCobranca")).toBool()
                && !endereco->value(QStringLiteral("isCobranca")).toBool()))
            endereco = row;
    }
    // The walk goes street, neighbourhood, city; any missing link ends in naoLocalizado.
    const auto rua = endereco ? row(logradouro, idMember(*endereco, "idLogradouro")) : std::nullopt;
    const auto vizinhanca = rua ? row(bairro, idMember(*rua, "idBairro")) : std::nullopt;
    const auto cidade
        = vizinhanca ? row(municipio, idMember(*vizinhanca, "idMunicipio")) : std::nullopt;
    if (!cidade)
        return naoLocalizado();
    // The city row is returned as stored, without the uf that geografiaComNomes would add.
    return FakeReply::json(toJson(*cidade));
}

// Returns the row with its parent levels' names added. A level whose parent id finds no row keeps
// only its own fields.
QJsonObject DemoBackend::geografiaComNomes(const QString &resource, QJsonObject row) const
{
    // Each level takes its parent's names, so a street reaches its state in three steps.
    if (resource == municipio) {
        if (const auto uf = this->row(unidadeFederativa, idMember(row, "idUnidadeFederativa")))
            row.insert(QStringLiteral("uf"), text(*uf, "sigla"));
    } else if (resource == bairro) {
        // Neighbourhoods and streets copy their own descricao under their level's name, so the
        // recursive calls can read one name per level.
        row.insert(QStringLiteral("bairro"), text(row, "descricao"));
        if (const auto cidade = this->row(municipio, idMember(row, "idMunicipio"))) {
            // The city is named recursively so the neighbourhood also gets its state's sigla.
            const QJsonObject named = geografiaComNomes(municipio, *cidade);
            row.insert(QStringLiteral("municipio"), text(named, "nome"));
            row.insert(QStringLiteral("uf"), text(named, "uf"));
        }
    } else if (resource == logradouro) {
        row.insert(QStringLiteral("logradouro"), text(row, "descricao"));
        if (const auto vizinhanca = this->row(bairro, idMember(row, "idBairro"))) {
            const QJsonObject named = geografiaComNomes(bairro, *vizinhanca);
            for (const char *member : { "bairro", "municipio", "uf" })
                row.insert(QLatin1String(member), named.value(QLatin1String(member)));
        }
    }
    return row;
}

// Adds the type's code and description under a prefix that depends on the resource. Addresses also
// get their street's name and its postcode, neighbourhood, city and state.
QJsonObject DemoBackend::filhoPessoaComNomes(const QString &resource, QJsonObject row) const
{
    // The names of the street and of the list entries, as the back end joins them.
    const bool endereco = resource == QLatin1String("/endereco");
    // Addresses take their type from listaEndereco and contacts from listaTipoContato. The prefix
    // yields field names such as codigoTipoContato and tipoContato.
    const auto tipo
        = this->row(listaSistema, idMember(row, endereco ? "listaEndereco" : "listaTipoContato"));
    const QString prefixo = endereco ? QStringLiteral("Endereco") : QStringLiteral("Contato");
    if (tipo) {
        row.insert(QStringLiteral("codigoTipo") + prefixo, text(*tipo, "codigo"));
        row.insert(QStringLiteral("tipo") + prefixo, text(*tipo, "descricao"));
    }
    // For an address, the type code moves from codigoTipoEndereco to codigoEndereco, which is
    // empty when the type is unknown.
    if (endereco) {
        row.insert(QStringLiteral("codigoEndereco"), tipo ? text(*tipo, "codigo") : QString());
        row.remove(QStringLiteral("codigoTipoEndereco"));
        if (const auto rua = this->row(logradouro, idMember(row, "idLogradouro"))) {
            const QJsonObject named = geografiaComNomes(logradouro, *rua);
            row.insert(QStringLiteral("endereco"), text(named, "logradouro"));
            for (const char *member : { "bairro", "cep", "municipio", "uf" })
                row.insert(QLatin1String(member), named.value(QLatin1String(member)));
        }
    }
    return row;
}

FakeReply DemoBackend::salvarEmpresa(const Call &call)
{
    // The body carries the company's settings only: its name and tax id come from its person.
    const QJsonObject body = call.body();
    // An id with no stored company, such as a new one, starts from an empty object.
    QJsonObject merged = row(empresa, idMember(body, "id")).value_or(QJsonObject());
    // Each field in the body overwrites the stored one; fields the body omits keep their stored
    // values.
    for (auto it = body.begin(); it != body.end(); ++it)
        merged.insert(it.key(), it.value());
    // The merged row is saved through the store in place of the original body; if the store gives
    // no answer, the reply is 404.
    RecordedRequest save = call.request;
    save.body = toJson(merged);
    return m_store.answer(save).value_or(FakeReply::empty(404));
}

// A user held in m_usuarios gets the default password's hash and is flagged trocarSenha. A user
// known only to the store gets the success reply with nothing changed. Any other id gets 404.
FakeReply DemoBackend::resetarSenha(const Call &call)
{
    const qint64 id = call.id(2);
    // The lock is held for the whole lookup and update of m_usuarios.
    std::lock_guard lock(m_mutex);
    if (const auto it = m_usuarios.find(id); it != m_usuarios.end()) {
        it->second.digest = HashPassword(DefaultPassword());
        it->second.trocarSenha = true;
    } else if (!m_store.find(QStringLiteral("/usuario"), id)) {
        return FakeReply::text("WARNING:Usuário não localizado.", 404);
    }
    return FakeReply::text("SUCCESSOperação realizada com sucesso.");
}

// Builds one row per company: the m_empresas entries, plus each stored /empresa whose id is not
// among them. Every row starts inactive with id 0; a /usuario-empresa link for this user and
// company sets its id and ativo. For example, if user 5 is linked only to company 2, company 2's
// row carries the link id, and the others stay 0 and false.
FakeReply DemoBackend::usuarioEmpresas(const Call &call)
{
    const qint64 idUsuario = call.id(2);
    QJsonArray empresas = m_empresas;
    for (const QJsonValue &registered : m_store.rows(QStringLiteral("/empresa"))) {
        // The inner loop only checks whether this stored company's id is already in m_empresas, so
        // no company appears twice.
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
            // Requiring idUsuario > 0 keeps a zero or invalid path id from matching any link.
            if (idUsuario > 0 && idMember(link, "idUsuario") == idUsuario
                && idMember(link, "idEmpresa") == idOf(empresa)) {
                row.insert(QStringLiteral("id"), double(idOf(link)));
                row.insert(QStringLiteral("ativo"), link.value(QStringLiteral("ativo")).toBool());
            }
        }
        rows.append(row);
    }
    return FakeStore::Page(rows, call.request);
}

QJsonObject DemoBackend::usuarioComNomes(const QString &resource, QJsonObject row) const
{
    const auto descricao = [this](const char *AResource, qint64 id) {
        const auto found = this->row(QLatin1String(AResource), id);
        return found ? text(*found, "descricao") : QString();
    };
    if (resource == QLatin1String("/usuario")) {
        // A user saved from the window carries its person, not its name.
        if (text(row, "nome").isEmpty())
            if (const auto pessoa = this->row(QStringLiteral("/pessoa"), idMember(row, "idPessoa")))
                row.insert(QStringLiteral("nome"), text(*pessoa, "nome"));
        // The password field is removed from every user row this function returns.
        row.remove(QStringLiteral("senha"));
    } else if (resource == QLatin1String("/usuario-empresa-perfil-permissao")) {
        // Profile rows reach their company through the user-company link they point to.
        if (const auto link
            = this->row(QStringLiteral("/usuario-empresa"), idMember(row, "idUsuarioEmpresa"))) {
            row.insert(QStringLiteral("idEmpresa"), double(idMember(*link, "idEmpresa")));
            row.insert(QStringLiteral("empresa"), nomeEmpresa(idMember(*link, "idEmpresa")));
        }
        row.insert(QStringLiteral("perfilPermissao"),
                   descricao("/perfil-permissao", idMember(row, "idPerfilPermissao")));
    } else if (resource == QLatin1String("/usuario-conta")) {
        row.insert(QStringLiteral("conta"), descricao("/conta", idMember(row, "idConta")));
    } else if (resource == QLatin1String("/usuario-forma-baixa-conta")) {
        row.insert(QStringLiteral("conta"), descricao("/conta", idMember(row, "idConta")));
        row.insert(QStringLiteral("formaPagamento"),
                   descricao("/lista-sistema", idMember(row, "listaFormaPagamento")));
        // The recursive call gives the user's name even when the stored user row carries only
        // idPessoa.
        if (const auto usuario = this->row(QStringLiteral("/usuario"), idMember(row, "idUsuario")))
            row.insert(QStringLiteral("usuario"),
                       usuarioComNomes(QStringLiteral("/usuario"), *usuario)
                           .value(QStringLiteral("nome")));
    }
    return row;
}

QJsonObject DemoBackend::colaboradorComNomes(const QString &resource, QJsonObject row) const
{
    const auto descricao = [this](const char *AResource, qint64 id) {
        const auto found = this->row(QLatin1String(AResource), id);
        return found ? text(*found, "descricao") : QString();
    };
    // Prefers the staff row's own colaborador field, then its person's nome, else an empty string.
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
            // Dates already on the row win over the employment's.
            if (!row.contains(QStringLiteral("dataAdmissao")))
                row.insert(QStringLiteral("dataAdmissao"), vinculo.value("dataAdmissao"));
            if (!row.contains(QStringLiteral("dataDemissao")))
                row.insert(QStringLiteral("dataDemissao"), vinculo.value("dataDemissao"));
            // Only the first matching employment in store order is used.
            break;
        }
        // Each matching function overwrites the previous one, so the function shown is the last
        // one in store order.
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
        // The salary type's description and code both come from the same system-list entry.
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
            // If several open periods match, only the first fills the name, since fill skips a
            // non-empty field.
            if (idMember(cobrador, "idCarteira") == idOf(row)
                && text(cobrador, "dataFinal").isEmpty())
                fill("colaborador", nomeColaborador(idMember(cobrador, "idColaborador")));
        }
    } else if (resource == QLatin1String("/bairro-carteira")) {
        // The neighbourhood is named recursively so the portfolio row also gets its city and
        // state.
        if (const auto vizinhanca = this->row(bairro, idMember(row, "idBairro"))) {
            const QJsonObject named = geografiaComNomes(bairro, *vizinhanca);
            for (const char *member : { "bairro", "municipio", "uf" })
                fill(member, text(named, member));
        }
        fill("motivo", descricao("/motivo", idMember(row, "idMotivo")));
    }
    return row;
}

QJsonObject DemoBackend::comissaoComNomes(const QString &resource, QJsonObject row) const
{
    // "listaTipoComissao" gives "tipoComissao" and "codigoTipoComissao".
    const auto lista = [this, &row](const char *AMember) {
        const QString member = QLatin1String(AMember);
        // mid(5) drops the five-letter "lista" prefix, leaving "TipoComissao" for the code field.
        // Lowering its first letter then gives the description field's name.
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
        // Each of the four system-list members gets its own code and description pair.
        for (const char *member : { "listaTipoComissao",
                                    "listaCategoriaRealizacao",
                                    "listaOrigemCalculoComissao",
                                    "listaBaseComissao" })
            lista(member);
    } else {
        // The remaining resource in this function's registration, /faixa-parcela-tipo-comissao,
        // takes this branch.
        lista("listaFormaRecebimento");
        descricao("/comissao", "idComissao", "comissao");
    }
    return row;
}
