/*
 * Serves the plan side of a fake back end from an in-memory store: waiting-period rules and their
 * items, services and kits, agreements, plans with their child tables, bulk price updates, and
 * insurer send batches with their layout files. addPlanRoutes binds method and path patterns to
 * handlers with on, and binds each resource to an enricher with nameRows. Enrichers add display
 * names and derived fields to stored rows by looking up related rows in m_store. Some enrichers
 * call others, so nested rows get the same names and latest prices. Save handlers rewrite the
 * request body and pass one or more RecordedRequest steps to m_store.answer, which performs the
 * actual writes.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include <QDate>

namespace {

// Resource paths that servicoComNomes compares its resource argument against and reads rows from.
const QString valorServico = QStringLiteral("/valor-servico");
const QString itemKitServico = QStringLiteral("/item-kit-servico");
const QString carenciaServico = QStringLiteral("/carencia-servico");

} // namespace

// The waiting-period rules, the services, the agreements, the plans, the bulk price updates and
// the insurers' send batches.
void DemoBackend::addPlanRoutes()
{
    // The wildcard is the rule id; itensCarencia reads it as call.id(2), the third path segment.
    on("GET", "/item-carencia/carencia/*", &DemoBackend::itensCarencia);
    on("POST", "/carencia/complex", &DemoBackend::salvarCarencia);

    on("GET", "/servico-estoque/*", &DemoBackend::servicoEstoque);
    // Every resource in the list is enriched by the same function, which branches on the resource
    // name it receives.
    nameRows({ "/servico", "/valor-servico", "/item-kit-servico", "/carencia-servico" },
             &DemoBackend::servicoComNomes);

    on("GET", "/convenio", &DemoBackend::listaConvenios);
    nameRows({ "/convenio",
               "/profissional-convenio",
               "/especialidade-profissional-convenio",
               "/servico-convenio" },
             &DemoBackend::convenioComNomes);

    on("GET", "/plano", &DemoBackend::listaPlanos);
    nameRows({ "/plano",
               "/valor-plano",
               "/dependente-plano",
               "/servico-dependente-plano",
               "/carencia-plano",
               "/servico-plano",
               "/faixa-etaria-plano",
               "/adicional-contrato-plano",
               "/convenio-plano",
               "/vendedor-plano" },
             &DemoBackend::planoComNomes);

    // The list form and the single-record form share one handler, which tells them apart by the
    // number of path segments.
    on("GET", "/atualizacao-valores/planos", &DemoBackend::valoresAtuais);
    on("GET", "/atualizacao-valores/planos/*", &DemoBackend::valoresAtuais);
    on("GET", "/atualizacao-valores/servicos", &DemoBackend::valoresAtuais);
    on("GET", "/atualizacao-valores/servicos/*", &DemoBackend::valoresAtuais);
    // Both update kinds share a handler that only checks the body's list.
    on("POST", "/atualizacao-valores/planos", &DemoBackend::atualizarValores);
    on("POST", "/atualizacao-valores/servicos", &DemoBackend::atualizarValores);

    on("POST", "/lote-envio-seguradora/complex", &DemoBackend::salvarLoteEnvio);
    nameRows({ "/lote-envio-seguradora" }, &DemoBackend::loteEnvioComNomes);
    // The draw-number count is returned as plain text rather than a page.
    on("GET", "/layout-mapfre/quantidade-numeros-sorteio", &DemoBackend::quantidadeNumerosSorteio);
    on("GET", "/layout-mapfre/excel/*/*/*", &DemoBackend::layoutExcel);
    // The first wildcard names the layout seed and the second is the batch id; layoutDoLote reads
    // them as path segments 1 and 2.
    on("GET", "/layout-mapfre/*/*", &DemoBackend::layoutDoLote);
}

// Keeps the /item-carencia rows whose idCarencia equals the path id; for example, GET
// /item-carencia/carencia/3 pages only the items of rule 3.
FakeReply DemoBackend::itensCarencia(const Call &call)
{
    QJsonArray rows;
    for (const QJsonValue &item : m_store.rows(QStringLiteral("/item-carencia")))
        if (idMember(item.toObject(), "idCarencia") == call.id(2))
            rows.append(item);
    return FakeStore::Page(rows, call.request);
}

// Returns no reply when the body is not a JSON object. Otherwise the rule is saved first, then the
// removed items are deleted, then each new item is posted. Only the rule's own reply is returned,
// so failures of the item steps are not reported.
std::optional<FakeReply> DemoBackend::salvarCarencia(const Call &call)
{
    // The rule keeps its type's code and description, as its list shows them; each item its
    // kinship's and the rule's name.
    const QJsonDocument body
        = QJsonDocument::fromJson(QByteArray::fromStdString(call.request.body));
    if (!body.isObject())
        return std::nullopt;
    QJsonObject regra = body.object();
    // take removes each list from the rule, so the saved rule carries neither list. A missing
    // member yields an empty array, and then no items are deleted or posted.
    const auto list = [&regra](const char *name) {
        return regra.take(QLatin1String(name))
            .toObject()
            .value(QStringLiteral("listHelper"))
            .toArray();
    };
    const QJsonArray novos = list("itemCarencias");
    const QJsonArray removidos = list("removeItemCarencias");
    // When the system-list entry is not found, codigoTipo and tipo are left out rather than
    // blanked.
    if (const auto tipo = row(listaSistema, idMember(regra, "listaCarencia"))) {
        regra.insert(QStringLiteral("codigoTipo"), text(*tipo, "codigo"));
        regra.insert(QStringLiteral("tipo"), text(*tipo, "descricao"));
    }
    RecordedRequest step;
    step.method = "POST";
    step.path = "/carencia";
    step.body = toJson(regra);
    std::optional<FakeReply> reply = m_store.answer(step);
    // Items are touched only after the rule is saved with status 200. Any other reply is passed
    // back unchanged, and the item lists are dropped.
    if (!reply || reply->status != 200)
        return reply;
    // The saved rule's id and description come from the store's reply, so the items of a brand-new
    // rule point at the id the store just gave it.
    const QJsonObject salva
        = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();

    // The same step is reused. The path stays /item-carencia for the item posts below, and only
    // the method and body change.
    step.method = "DELETE";
    step.path = "/item-carencia";
    step.body = toJson({ { QStringLiteral("listHelper"), removidos } });
    m_store.answer(step);
    step.method = "POST";
    for (const QJsonValue &value : novos) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("idCarencia"), salva.value(QStringLiteral("id")));
        item.insert(QStringLiteral("nomeCarencia"), salva.value(QStringLiteral("descricao")));
        // Each item gets the kinship's description and code, looked up through its listaParentesco
        // id. Without a match these members are left as sent.
        if (const auto parentesco = row(listaSistema, idMember(item, "listaParentesco"))) {
            item.insert(QStringLiteral("descricao"), text(*parentesco, "descricao"));
            item.insert(QStringLiteral("codigo"), text(*parentesco, "codigo"));
        }
        step.body = toJson(item);
        m_store.answer(step);
    }
    return reply;
}

// Pages the /servico-estoque rows whose idServico equals the last path segment.
FakeReply DemoBackend::servicoEstoque(const Call &call)
{
    return m_store.listWhere(
        QStringLiteral("/servico-estoque"), QStringLiteral("idServico"), call.id(1), call.request);
}

// Returns a copy of row with names and derived fields added for the given resource. Resources with
// no matching branch come back unchanged.
QJsonObject DemoBackend::servicoComNomes(const QString &resource, QJsonObject row) const
{
    if (resource == servico) {
        const auto lista
            = [this, &row](const char *AMember, const char *ACodigo, const char *ANome) {
                  if (const auto item = this->row(listaSistema, idMember(row, AMember))) {
                      row.insert(QLatin1String(ACodigo), text(*item, "codigo"));
                      row.insert(QLatin1String(ANome), text(*item, "descricao"));
                  }
              };
        lista("listaServico", "codigoTipo", "tipo");
        lista("listaTipoUtilizacao", "codigoTipoUtilizacao", "tipoUtilizacao");
        // The latest price is chosen by comparing data as text. Because data starts empty, the
        // first matching row is always taken. A later row with an equal or greater data then
        // replaces it, so on a tie the row that comes last in the store wins.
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
        // The service counts as a kit when any /item-kit-servico row has it as idServico.
        bool kit = false;
        for (const QJsonValue &value : m_store.rows(itemKitServico))
            kit = kit || idMember(value.toObject(), "idServico") == id;
        row.insert(QStringLiteral("isServicoKit"), kit);
    } else if (resource == itemKitServico) {
        // The member service referenced by idServicoKit is enriched through the service branch, so
        // valorBaseServico is its latest price rather than its stored one.
        if (const auto membro = this->row(servico, idMember(row, "idServicoKit"))) {
            const QJsonObject named = servicoComNomes(servico, *membro);
            row.insert(QStringLiteral("servico"), text(named, "descricao"));
            row.insert(QStringLiteral("valorBaseServico"), named.value(QStringLiteral("valor")));
        }
        if (const auto religiao = this->row(listaSistema, idMember(row, "listaReligiao")))
            row.insert(QStringLiteral("religiao"), text(*religiao, "descricao"));
        if (const auto status = this->row(listaSistema, idMember(row, "listaStatus")))
            row.insert(QStringLiteral("status"), text(*status, "descricao"));
    } else if (resource == carenciaServico) {
        // Copies the rule's tipo, which salvarCarencia stored from the system list when the rule
        // was saved.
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

FakeReply DemoBackend::listaConvenios(const Call &call)
{
    const QString resource = QStringLiteral("/convenio");
    // The list: the filter bar's texts are "<id>#<text>"; only the id counts.
    const QJsonObject filtro = call.body();
    const auto idFiltro = [&filtro](const char *AName) {
        // For example, "12#Cardiologia" gives 12. Empty or non-numeric text gives 0, which turns
        // that filter off.
        return text(filtro, AName).section(u'#', 0, 0).toLongLong();
    };
    const qint64 segmento = idFiltro("listaSegmento");
    const qint64 especialidade = idFiltro("idEspecialidade");
    const qint64 profissional = idFiltro("idProfissional");
    const QString search = call.param("search");
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(resource)) {
        const QJsonObject row = convenioComNomes(resource, value.toObject());
        const qint64 id = idOf(row);
        // Each flag starts true when its filter is off. Otherwise it needs a link row that ties
        // this agreement to the filtered person or specialty.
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
        // All filters must pass. search matches the person's name that convenioComNomes added,
        // ignoring case.
        if ((segmento == 0 || idMember(row, "listaSegmento") == segmento) && atende && oferece
            && (search.isEmpty() || text(row, "pessoa").contains(search, Qt::CaseInsensitive)))
            rows.append(row);
    }
    return FakeStore::Page(rows, call.request);
}

// Adds names to agreements, their professionals, those professionals' specialties and the
// agreement's services. Missing people or descriptions become empty strings.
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
            if (idMember(item, AMember) == id && !nomes.contains(especialidade))
                nomes << especialidade;
        }
        return nomes.join(QStringLiteral(", "));
    };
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
        // A specialty link reaches its person through the /profissional-convenio row it points to.
        // Without that row, profissional is left out.
        if (const auto profissional = this->row(QStringLiteral("/profissional-convenio"),
                                                idMember(row, "idProfissionalConvenio")))
            row.insert(QStringLiteral("profissional"), nome(idMember(*profissional, "idPessoa")));
        row.insert(QStringLiteral("especialidade"),
                   descricao("/especialidade", idMember(row, "idEspecialidade")));
    } else if (resource == QLatin1String("/servico-convenio")) {
        // Goes through servicoComNomes, so valorServico is the service's latest price from
        // /valor-servico.
        if (const auto found = this->row(servico, idMember(row, "idServico"))) {
            const QJsonObject named = servicoComNomes(servico, *found);
            row.insert(QStringLiteral("servico"), text(named, "descricao"));
            row.insert(QStringLiteral("valorServico"), named.value(QStringLiteral("valor")));
        }
    }
    return row;
}

FakeReply DemoBackend::listaPlanos(const Call &call)
{
    const QString resource = QStringLiteral("/plano");
    // The list: "Somente Ativos" ticked ("-1#SIM") leaves out the plans that have ended.
    const QJsonObject filtro = call.body();
    // Only the leading "-1" of the ticked value is tested, so any other or missing value shows
    // every plan.
    const bool somenteAtivos = text(filtro, "somenteAtivos").startsWith(QStringLiteral("-1"));
    const QString search = call.param("search");
    // A contract's id as fixed filter: the plans of its members.
    bool porContrato = false;
    // The fixed filter counts only when it parses as a number. A missing or non-numeric value
    // lists plans without the contract limit.
    const qint64 idContrato = call.param("fix-filter").toLongLong(&porContrato);
    const QList<qint64> doContrato = porContrato ? planosDoContrato(idContrato) : QList<qint64>();
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(resource)) {
        const QJsonObject row = planoComNomes(resource, value.toObject());
        if (porContrato && !doContrato.contains(idOf(row)))
            continue;
        // isCancelado is derived by planoComNomes from dataFinal and today's date, not read from
        // the store.
        if ((!somenteAtivos || !row.value(QStringLiteral("isCancelado")).toBool())
            && (search.isEmpty() || text(row, "descricao").contains(search, Qt::CaseInsensitive)))
            rows.append(row);
    }
    return FakeStore::Page(rows, call.request);
}

// Adds names, the latest price, the add-on flag and the ended flag to plans, and names to their
// child tables. Branches not listed return the row unchanged.
QJsonObject DemoBackend::planoComNomes(const QString &resource, QJsonObject row) const
{
    const QString listaSistema = QStringLiteral("/lista-sistema");
    // A system-list entry's description (and code, under codigoMember) into member.
    const auto lista = [this, &row, &listaSistema](
                           const char *idMemberName, const char *member, const char *codigoMember) {
        // Unlike servicoComNomes' lookup, this writes empty strings when the entry is missing, so
        // the members are always present.
        const auto found = this->row(listaSistema, idMember(row, idMemberName));
        row.insert(QLatin1String(member), found ? text(*found, "descricao") : QString());
        if (codigoMember)
            row.insert(QLatin1String(codigoMember), found ? text(*found, "codigo") : QString());
    };
    // Copies the service row's own valor member, without the /valor-servico lookup that
    // servicoComNomes performs.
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
            // Same text-ordered latest-date choice as for services: the first match is always
            // taken, and a later row wins a tie. valor and valorParcela always come from the same
            // price row.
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
        // A plan has ended when dataFinal is non-empty, does not start with 1899, and sorts as
        // text at or before today's ISO date. For example, a dataFinal equal to today's date text
        // counts as ended.
        const QString fim = text(row, "dataFinal");
        row.insert(QStringLiteral("isCancelado"),
                   !fim.isEmpty() && !fim.startsWith(QStringLiteral("1899"))
                       && fim <= QDate::currentDate().toString(Qt::ISODate));
    } else if (resource == QLatin1String("/dependente-plano")
               || resource == QLatin1String("/faixa-etaria-plano")) {
        // Both child tables get the kinship's description and code under the same member names.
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
            // The agreement's name is the person name that convenioComNomes adds. Its discount is
            // the agreement row's own desconto.
            const QJsonObject named = convenioComNomes(QStringLiteral("/convenio"), *convenio);
            row.insert(QStringLiteral("convenio"), text(named, "pessoa"));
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

// Returns the price row with the greatest data text for the plan, with later rows winning ties. It
// returns an empty object when the plan has no price rows.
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

FakeReply DemoBackend::atualizarValores(const Call &call)
{
    // The run is applied by the real back end; the stand-in only accepts a list.
    const QJsonObject body = call.body();
    // A missing or empty listHelper gives a 400 warning. Any non-empty list gives an empty JSON
    // object.
    if (body.value(QStringLiteral("listHelper")).toArray().isEmpty())
        return FakeReply::text("WARNING:Informações não localizadas.", 400);
    return FakeReply::json("{}");
}

FakeReply DemoBackend::valoresAtuais(const Call &call)
{
    // Path segment 1 is "planos" or "servicos"; any value other than "planos" is treated as
    // services.
    const bool dePlanos = call.path.at(1) == QLatin1String("planos");
    // A plan's current values are its latest price; a service's its own value and update date.
    const auto linha = [this, dePlanos](const QJsonObject &registro) {
        QJsonObject row { { QStringLiteral("id"), registro.value(QStringLiteral("id")) },
                          { QStringLiteral("descricao"),
                            registro.value(QStringLiteral("descricao")) } };
        // For services, the current value and date are read straight from the record's valor and
        // dataAtualizacao.
        if (!dePlanos) {
            row.insert(QStringLiteral("valorAtual"), registro.value(QStringLiteral("valor")));
            row.insert(QStringLiteral("vigenciaAtual"),
                       registro.value(QStringLiteral("dataAtualizacao")));
            return row;
        }
        QString ultima;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/valor-plano"))) {
            const QJsonObject valor = value.toObject();
            // valorAtual takes the latest price's valorParcela, and valorPlanoAtual takes its
            // valor. A plan without prices gets only id and descricao.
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
    // Three segments, as in /atualizacao-valores/planos/7, ask for one record, which answers 404
    // when it is missing. Two segments page every record.
    if (call.path.size() == 3) {
        const auto registro = row(recurso, call.id(2));
        if (!registro)
            return FakeReply::text("WARNING:Informações não localizadas.", 404);
        return FakeReply::json(toJson(linha(*registro)));
    }
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(recurso))
        rows.append(linha(value.toObject()));
    return FakeStore::Page(rows, call.request);
}

std::optional<FakeReply> DemoBackend::salvarLoteEnvio(const Call &call)
{
    const QString lote = QStringLiteral("/lote-envio-seguradora");
    QJsonObject corpo = call.body();
    // A zero or missing sequencial is numbered as one more than the highest in the same ano. For
    // example, batches numbered 1 and 3 in that year give 4, and a year with no batches gives 1.
    // ano is compared as a JSON value, so a number and the same digits as text do not match.
    if (corpo.value(QStringLiteral("sequencial")).toInt() == 0) {
        const QJsonValue ano = corpo.value(QStringLiteral("ano"));
        int sequencial = 0;
        for (const QJsonValue &row : m_store.rows(lote))
            if (row.toObject().value(QStringLiteral("ano")) == ano)
                sequencial = std::max(sequencial,
                                      row.toObject().value(QStringLiteral("sequencial")).toInt());
        corpo.insert(QStringLiteral("sequencial"), sequencial + 1);
    }
    // The call's own request is forwarded, so its method and path are kept and only the body
    // carries the new number.
    RecordedRequest numerado = call.request;
    numerado.body = toJson(corpo);
    return m_store.answer(numerado);
}

QJsonObject DemoBackend::loteEnvioComNomes(const QString &, QJsonObject row) const
{
    // Its insurer's name, its type and its draw-number request.
    if (const auto seguradora
        = this->row(QStringLiteral("/seguradora"), idMember(row, "idSeguradora")))
        row.insert(QStringLiteral("seguradora"), text(*seguradora, "seguradora"));
    if (const auto tipo
        = this->row(QStringLiteral("/lista-sistema"), idMember(row, "listaTipoLoteEnvio"))) {
        row.insert(QStringLiteral("codigoTipoLoteEnvio"), text(*tipo, "codigo"));
        row.insert(QStringLiteral("tipoLoteEnvio"), text(*tipo, "descricao"));
    }
    // If several draw-number requests point at this batch, the last one in the store sets both
    // members.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/requisicao-numero-sorteio"))) {
        const QJsonObject requisicao = value.toObject();
        if (idMember(requisicao, "idLoteEnvioSeguradora") != idOf(row))
            continue;
        row.insert(QStringLiteral("idRequisicaoNumeroSorteio"), double(idOf(requisicao)));
        row.insert(QStringLiteral("quantidadeNumeroSorte"),
                   requisicao.value(QStringLiteral("quantidade")));
    }
    return row;
}

FakeReply DemoBackend::quantidadeNumerosSorteio(const Call &)
{
    return FakeReply::text(
        QString::number(m_store.rows(QStringLiteral("/numero-sorteio")).size()).toStdString());
}

FakeReply DemoBackend::layoutExcel(const Call &call)
{
    // The billing workbook's rows ("/layout-mapfre/excel/dd/mm/yyyy": seed
    // "/layout-mapfre-excel"), the same for every reference date.
    return FakeStore::Page(m_store.rows(QStringLiteral("/layout-mapfre-excel")), call.request);
}

FakeReply DemoBackend::layoutDoLote(const Call &call)
{
    // The rows of one batch's file ("/layout-mapfre/new/<id>": seed "/layout-mapfre-new").
    QJsonArray linhas;
    // The second path segment is appended to form the seed name. Only rows whose
    // idLoteEnvioSeguradora equals the third segment are kept.
    for (const QJsonValue &row : m_store.rows(QStringLiteral("/layout-mapfre-") + call.path.at(1)))
        if (idMember(row.toObject(), "idLoteEnvioSeguradora") == call.id(2))
            linhas.append(row);
    return FakeStore::Page(linhas, call.request);
}
