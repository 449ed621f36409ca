/*
 * Adds the service-order routes and the cemetery and stock registries around them to the fake back
 * end. These are row decorators that fill display names into stored rows, the status changes of an
 * order, lookups about a deceased person's contracts and plan services, kit members, and the save
 * of a stock entry with its items. Each decorator registered through nameRows reads other tables
 * of m_store by id and returns the row with extra members. Writes build a RecordedRequest and pass
 * it to m_store.answer, as a client's POST or DELETE would, instead of editing tables directly.
 * Order statuses are found in the system list by type and code; when no row carries the code,
 * status id 0 is written.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

namespace {

// Resource paths shared by the decorators and the writes; cemiterioComNomes compares its resource
// argument with recursoCemiterioBloco exactly.
const QString recursoCemiterioRua = QStringLiteral("/cemiterio-rua");
const QString recursoCemiterioBloco = QStringLiteral("/cemiterio-bloco");
const QString recursoCemiterioLocalUso = QStringLiteral("/cemiterio-local-uso");
const QString recursoCemiterioLocalTamanho = QStringLiteral("/cemiterio-local-tamanho");
const QString recursoEntradasEstoque = QStringLiteral("/entradas-estoque");
const QString recursoItensEntradaEstoque = QStringLiteral("/itens-entrada-estoque");
const QString recursoOrdemServico = QStringLiteral("/ordem-servico");
const QString recursoDependenteContrato = QStringLiteral("/dependente-contrato");

// The codes of the system list "STATUS_ORDEM_SERVICO".
const QString kOrdemAberta = QStringLiteral("A");
// mudarStatusOrdemServico writes one of these two codes, and an order can only reach either from
// A.
const QString kOrdemConcluida = QStringLiteral("C");
const QString kOrdemCancelada = QStringLiteral("X");

} // namespace

// The service orders and the cemetery, stock and vehicle registries around them.
void DemoBackend::addServiceOrderRoutes()
{
    // One decorator serves both resources and branches on the resource name it is given.
    nameRows({ "/cemiterio-bloco", "/cemiterio-local" }, &DemoBackend::cemiterioComNomes);
    // Path segment 2 is the id of the entry whose items are listed.
    on("GET", "/itens-entrada-estoque/entradas_estoque/*", &DemoBackend::itensEntradaEstoque);
    // The complex post carries the entry and its item lists together; salvarEntradaEstoque splits
    // them.
    on("POST", "/entradas-estoque/complex", &DemoBackend::salvarEntradaEstoque);
    nameRows({ "/entradas-estoque" }, &DemoBackend::entradaEstoqueComNomes);
    // Segment 2 is the kit service's id.
    on("GET", "/servico/servico-kit/*", &DemoBackend::membrosKit);
    // The order list is searched by the names it shows (the contracting person, the deceased,
    // the attendant, the type).
    nameRows({ "/ordem-servico" }, &DemoBackend::ordemServicoComNomes, true);
    nameRows({ "/obito-ordem-servico" }, &DemoBackend::obitoComNomes);
    nameRows({ "/item-ordem-servico" }, &DemoBackend::itemOrdemServicoComNomes);
    // Both closing and cancelling take the order id from the body, not from the path.
    on("POST", "/ordem-servico/fechamento", &DemoBackend::fecharOrdemServico);
    on("POST", "/ordem-servico/cancelamento", &DemoBackend::cancelarOrdemServico);
    // Segment 2 is the deceased person's id, as it is for servicosFalecido.
    on("GET", "/dependente-contrato/is-titular/*", &DemoBackend::falecidoIsTitular);
    on("GET", "/servico-ordem-servico/falecido/*", &DemoBackend::servicosFalecido);
}

// The resource argument is ignored. Each lookup that finds nothing leaves its member as an empty
// string rather than absent.
QJsonObject DemoBackend::ordemServicoComNomes(const QString &, QJsonObject row) const
{
    const auto nome = [this](const QString &AResource, const char *AName, qint64 id) {
        const auto found = this->row(AResource, id);
        return found ? text(*found, AName) : QString();
    };
    // status, codigoStatus and isCancelada all come from the one system-list row named by
    // listaStatus, so a missing row gives empty texts and isCancelada false.
    const auto status = this->row(listaSistema, idMember(row, "listaStatus"));
    const QString codigoStatus = status ? text(*status, "codigo") : QString();
    row.insert(QStringLiteral("status"), status ? text(*status, "descricao") : QString());
    row.insert(QStringLiteral("codigoStatus"), codigoStatus);
    row.insert(QStringLiteral("isCancelada"), codigoStatus == kOrdemCancelada);
    row.insert(QStringLiteral("tipoOrdemServico"),
               nome(listaSistema, "descricao", idMember(row, "listaTipoOrdemServico")));
    row.insert(QStringLiteral("atendente"),
               nome(QStringLiteral("/colaborador"), "colaborador", idMember(row, "idColaborador")));
    row.insert(QStringLiteral("contratante"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaContratante")));
    row.insert(QStringLiteral("autorizante"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaAutorizante")));
    row.insert(QStringLiteral("parentescoContratante"),
               nome(listaSistema, "descricao", idMember(row, "listaParentescoContratante")));
    row.insert(QStringLiteral("parentescoAutorizante"),
               nome(listaSistema, "descricao", idMember(row, "listaParentescoAutorizante")));
    // The deceased of the order's death record, none without one.
    qint64 idFalecido = 0;
    // When the order has several death records, the last one in store order supplies the deceased.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/obito-ordem-servico")))
        if (idMember(value.toObject(), "idOrdemServico") == idOf(row))
            idFalecido = idMember(value.toObject(), "idPessoaFalecido");
    // 0 marks an order without a death record.
    row.insert(QStringLiteral("idPessoaFalecido"), double(idFalecido));
    row.insert(QStringLiteral("falecido"), nome(QStringLiteral("/pessoa"), "nome", idFalecido));
    bool titularFalecido = false;
    for (const QJsonValue &value : m_store.rows(recursoDependenteContrato)) {
        const QJsonObject membro = value.toObject();
        // The deceased counts as holder when any of their memberships, on any contract and whether
        // active or not, has kinship 01. The idFalecido check keeps orders without a deceased from
        // matching members whose person is 0.
        titularFalecido = titularFalecido
            || (idFalecido > 0 && idMember(membro, "idPessoa") == idFalecido
                && text(membro, "codigoParentesco") == QLatin1String("01"));
    }
    row.insert(QStringLiteral("isTitularFalecido"), titularFalecido);
    // The payment lines: their total; none is ever settled here, so every line is open.
    double total = 0;
    int parcelas = 0;
    // Sums valor over this order's payment lines; lines of 100 and 50 give valorTotal 150, with
    // contemFinanceiro and isExisteParcelasAbertas true.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/financeiro-ordem-servico"))) {
        const QJsonObject parcela = value.toObject();
        if (idMember(parcela, "idOrdemServico") != idOf(row))
            continue;
        total += parcela.value(QStringLiteral("valor")).toDouble();
        ++parcelas;
    }
    row.insert(QStringLiteral("valorTotal"), total);
    row.insert(QStringLiteral("contemFinanceiro"), parcelas > 0);
    row.insert(QStringLiteral("isExisteParcelasAbertas"), parcelas > 0);
    row.insert(QStringLiteral("isTodasParcelasPagas"), false);
    return row;
}

// The cemetery is looked up among /pessoa rows by idPessoaCemiterio; any id not found gives an
// empty string.
QJsonObject DemoBackend::obitoComNomes(const QString &, QJsonObject row) const
{
    const auto nome = [this](const QString &AResource, const char *AName, qint64 id) {
        const auto found = this->row(AResource, id);
        return found ? text(*found, AName) : QString();
    };
    row.insert(QStringLiteral("falecido"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaFalecido")));
    row.insert(QStringLiteral("cemiterio"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaCemiterio")));
    row.insert(QStringLiteral("religiao"),
               nome(listaSistema, "descricao", idMember(row, "listaReligiao")));
    return row;
}

// The service description comes from the servico resource and the company name from nomeEmpresa; a
// technician or assistant not found leaves an empty name.
QJsonObject DemoBackend::itemOrdemServicoComNomes(const QString &, QJsonObject row) const
{
    const auto nome = [this](const QString &AResource, const char *AName, qint64 id) {
        const auto found = this->row(AResource, id);
        return found ? text(*found, AName) : QString();
    };
    row.insert(QStringLiteral("servico"), nome(servico, "descricao", idMember(row, "idServico")));
    row.insert(QStringLiteral("empresa"), nomeEmpresa(idMember(row, "idEmpresa")));
    row.insert(QStringLiteral("tecnico"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaTecnico")));
    row.insert(QStringLiteral("auxiliarTecnico"),
               nome(QStringLiteral("/pessoa"), "nome", idMember(row, "idPessoaAuxiliarTecnico")));
    return row;
}

// Closing and cancelling share this method. The order must exist and be open; its listaStatus is
// then rewritten and the row saved back through the store.
std::optional<FakeReply> DemoBackend::mudarStatusOrdemServico(const Call &call,
                                                              const QString &ACodigo)
{
    // The order id is read from the body's idOrdemServico.
    const qint64 id = idMember(call.body(), "idOrdemServico");
    std::optional<QJsonObject> ordem = row(recursoOrdemServico, id);
    if (!ordem)
        return naoLocalizado();
    const auto status = row(listaSistema, idMember(*ordem, "listaStatus"));
    // An order whose status row is missing, or whose code is anything but A, is refused with a 400
    // warning. A closed order therefore cannot later be cancelled, and neither step can be
    // repeated.
    if (!status || text(*status, "codigo") != kOrdemAberta)
        return FakeReply::text("WARNING:A ordem de serviço não está aberta.", 400);
    qint64 idStatus = 0;
    // Every row is scanned, so with duplicate codes the last match wins; no match writes status id
    // 0.
    for (const QJsonValue &value : m_store.rows(listaSistema)) {
        const QJsonObject lista = value.toObject();
        if (text(lista, "tipo") == QLatin1String("STATUS_ORDEM_SERVICO")
            && text(lista, "codigo") == ACodigo)
            idStatus = idOf(lista);
    }
    ordem->insert(QStringLiteral("listaStatus"), double(idStatus));
    // Only a cancellation records the body's justificativa; a close leaves any earlier one in
    // place.
    if (ACodigo == kOrdemCancelada)
        ordem->insert(QStringLiteral("justificativaCancelamento"),
                      call.body().value(QStringLiteral("justificativa")));
    // The changed order goes through m_store.answer as a POST of the whole row, the same way a
    // client save does.
    RecordedRequest step;
    step.method = "POST";
    step.path = recursoOrdemServico.toStdString();
    step.body = toJson(*ordem);
    m_store.answer(step);
    // The reply is an empty JSON object whatever the store answered to the save.
    return FakeReply::json("{}");
}

std::optional<FakeReply> DemoBackend::fecharOrdemServico(const Call &call)
{
    return mudarStatusOrdemServico(call, kOrdemConcluida);
}

std::optional<FakeReply> DemoBackend::cancelarOrdemServico(const Call &call)
{
    return mudarStatusOrdemServico(call, kOrdemCancelada);
}

FakeReply DemoBackend::falecidoIsTitular(const Call &call)
{
    // The deceased's membership of a contract still active: holder (kinship "01") or member,
    // and how many other members of that contract are active.
    const qint64 idPessoa = call.id(2);
    // These defaults are sent unchanged when the person has no active membership.
    QJsonObject resposta { { QStringLiteral("idContratoTitular"), 0 },
                           { QStringLiteral("isFalecidoTitular"), false },
                           { QStringLiteral("isFalecidoDependente"), false },
                           { QStringLiteral("quantidadeDependentesAtivos"), 0 } };
    const QJsonArray membros = m_store.rows(recursoDependenteContrato);
    for (const QJsonValue &value : membros) {
        const QJsonObject membro = value.toObject();
        // Only memberships whose listaBaixaContrato reads as 0 count as active.
        if (idMember(membro, "idPessoa") != idPessoa || idMember(membro, "listaBaixaContrato") != 0)
            continue;
        const qint64 idContrato = idMember(membro, "idContrato");
        int ativos = 0;
        // Counts the other active memberships of that contract, leaving out the deceased's own; a
        // holder with two active dependents gives 2.
        for (const QJsonValue &outro : membros)
            if (idMember(outro.toObject(), "idContrato") == idContrato
                && idMember(outro.toObject(), "listaBaixaContrato") == 0
                && idMember(outro.toObject(), "idPessoa") != idPessoa)
                ++ativos;
        const bool titular = text(membro, "codigoParentesco") == QLatin1String("01");
        resposta.insert(QStringLiteral("idContratoTitular"), double(idContrato));
        resposta.insert(QStringLiteral("isFalecidoTitular"), titular);
        resposta.insert(QStringLiteral("isFalecidoDependente"), !titular);
        resposta.insert(QStringLiteral("quantidadeDependentesAtivos"), ativos);
        // The first active membership in store order decides the answer, and any later one is
        // ignored.
        break;
    }
    return FakeReply::json(toJson(resposta));
}

FakeReply DemoBackend::servicosFalecido(const Call &call)
{
    // The services of the plans the deceased belongs to, at their full value: the stand-in
    // applies no waiting period.
    QList<qint64> planos;
    for (const QJsonValue &value : m_store.rows(recursoDependenteContrato)) {
        const QJsonObject membro = value.toObject();
        // Every membership of the person counts, active or not; a plan reached twice appears twice
        // in planos, which only feeds the contains test.
        if (idMember(membro, "idPessoa") != call.id(2))
            continue;
        for (const QJsonValue &vinculo : m_store.rows(QStringLiteral("/dependente-contrato-plano")))
            if (idMember(vinculo.toObject(), "idDependenteContrato") == idOf(membro))
                planos << idMember(vinculo.toObject(), "idPlano");
    }
    QJsonArray servicos;
    // A service appears once for each /servico-plano row linking it to one of those plans, so a
    // service in two of the person's plans is listed twice.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/servico-plano"))) {
        const QJsonObject servicoPlano = value.toObject();
        if (!planos.contains(idMember(servicoPlano, "idPlano")))
            continue;
        const auto servicoRow = row(servico, idMember(servicoPlano, "idServico"));
        // A link to a service row that does not exist is skipped.
        if (!servicoRow)
            continue;
        servicos.append(QJsonObject {
            { QStringLiteral("idServico"), double(idOf(*servicoRow)) },
            { QStringLiteral("nomeServico"), text(*servicoRow, "descricao") },
            { QStringLiteral("valorAplicado"), servicoRow->value(QStringLiteral("valor")) },
            { QStringLiteral("porcentagemAplicada"), 100 },
            { QStringLiteral("idItemCarencia"), 0 },
            { QStringLiteral("isServicoKit"), servicoRow->value(QStringLiteral("isServicoKit")) },
            { QStringLiteral("diasCarencia"), 0 } });
    }
    return FakeStore::Page(servicos, call.request);
}

FakeReply DemoBackend::membrosKit(const Call &call)
{
    // A kit's members as service rows: the member's id, description and base value.
    QJsonArray membros;
    // Items are matched to the kit by idServico, and each item's idServicoKit becomes the listed
    // id.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/item-kit-servico"))) {
        const QJsonObject item = value.toObject();
        if (idMember(item, "idServico") != call.id(2))
            continue;
        membros.append(QJsonObject {
            { QStringLiteral("id"), item.value(QStringLiteral("idServicoKit")) },
            { QStringLiteral("descricao"), item.value(QStringLiteral("servico")) },
            { QStringLiteral("valor"), item.value(QStringLiteral("valorBaseServico")) } });
    }
    return FakeStore::Page(membros, call.request);
}

QJsonObject DemoBackend::cemiterioComNomes(const QString &resource, QJsonObject row) const
{
    // A row that is not found gives an empty description.
    const auto descricao = [this](const QString &AResource, qint64 id) {
        const auto found = this->row(AResource, id);
        return found ? text(*found, "descricao") : QString();
    };
    // A block only gains its street; every other resource is treated as a plot.
    if (resource == recursoCemiterioBloco) {
        row.insert(QStringLiteral("rua"),
                   descricao(recursoCemiterioRua, idMember(row, "idCemiterioRua")));
        return row;
    }
    const auto bloco = this->row(recursoCemiterioBloco, idMember(row, "idCemiterioBloco"));
    row.insert(QStringLiteral("cemiterioBloco"), bloco ? text(*bloco, "descricao") : QString());
    // The street is reached through the block, so a plot whose block is missing gets an empty
    // block and an empty street.
    row.insert(QStringLiteral("cemiterioRua"),
               bloco ? descricao(recursoCemiterioRua, idMember(*bloco, "idCemiterioRua"))
                     : QString());
    row.insert(QStringLiteral("cemiterioTamanho"),
               descricao(recursoCemiterioLocalTamanho, idMember(row, "idCemiterioLocalTamanho")));
    row.insert(QStringLiteral("descricaoTipo"),
               descricao(listaSistema, idMember(row, "listaCemiterioTipo")));
    row.insert(QStringLiteral("descricaoStatus"),
               descricao(listaSistema, idMember(row, "listaCemiterioStatus")));
    const auto contratante = this->row(QStringLiteral("/pessoa"), idMember(row, "idContratante"));
    // Unlike the other names, an unknown contractor is null rather than an empty string.
    row.insert(QStringLiteral("contratante"),
               contratante ? QJsonValue(text(*contratante, "nome")) : QJsonValue());
    // The deceased of the plot's latest use, null for a plot never used.
    QJsonValue falecido;
    // Latest means last in store order: each matching use overwrites the previous one.
    for (const QJsonValue &value : m_store.rows(recursoCemiterioLocalUso))
        if (idMember(value.toObject(), "idCemiterioLocal") == idOf(row))
            falecido = value.toObject().value(QStringLiteral("falecido"));
    row.insert(QStringLiteral("falecido"), falecido);
    return row;
}

FakeReply DemoBackend::itensEntradaEstoque(const Call &call)
{
    // Items whose idEntradaEstoque equals path segment 2 are listed and paged by the store.
    return m_store.listWhere(
        recursoItensEntradaEstoque, QStringLiteral("idEntradaEstoque"), call.id(2), call.request);
}

std::optional<FakeReply> DemoBackend::salvarEntradaEstoque(const Call &call)
{
    // The items hang under the entry by "idEntradaEstoque", the word the item rows use.
    QJsonObject entrada = call.body();
    // An empty body gets no reply from this handler.
    if (entrada.isEmpty())
        return std::nullopt;
    const auto list = [&entrada](const char *name) {
        // take removes the list from the entry, so the entry is saved without its item lists.
        return entrada.take(QLatin1String(name))
            .toObject()
            .value(QStringLiteral("listHelper"))
            .toArray();
    };
    const QJsonArray itens = list("itensEntradasEstoque");
    const QJsonArray removidos = list("removeItensEntradasEstoque");
    RecordedRequest step;
    step.method = "POST";
    step.path = recursoEntradasEstoque.toStdString();
    step.body = toJson(entrada);
    // The entry is saved first because its id is needed for the items; a missing or non-200 answer
    // is returned as it is, and no item is touched.
    std::optional<FakeReply> reply = m_store.answer(step);
    if (!reply || reply->status != 200)
        return reply;
    const QJsonObject salva
        = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
    // The removed items are deleted in one request built from their listHelper, and its answer is
    // not checked.
    step.method = "DELETE";
    step.path = recursoItensEntradaEstoque.toStdString();
    step.body = toJson({ { QStringLiteral("listHelper"), removidos } });
    m_store.answer(step);
    step.method = "POST";
    for (const QJsonValue &value : itens) {
        QJsonObject item = value.toObject();
        // Each item is tied to the saved entry's id and posted on its own, one store request per
        // item.
        item.insert(QStringLiteral("idEntradaEstoque"), salva.value(QStringLiteral("id")));
        step.body = toJson(item);
        m_store.answer(step);
    }
    // The reply is the saved entry decorated with names, without its items.
    return FakeReply::json(toJson(entradaEstoqueComNomes(recursoEntradasEstoque, salva)));
}

QJsonObject DemoBackend::entradaEstoqueComNomes(const QString &, QJsonObject row) const
{
    // A person not found leaves an empty name; the company name comes from nomeEmpresa.
    const auto pessoa = this->row(QStringLiteral("/pessoa"), idMember(row, "idPessoa"));
    row.insert(QStringLiteral("pessoa"), pessoa ? text(*pessoa, "nome") : QString());
    row.insert(QStringLiteral("empresa"), nomeEmpresa(idMember(row, "idEmpresa")));
    return row;
}
