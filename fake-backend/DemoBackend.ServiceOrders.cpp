#include "DemoBackend.h"

#include "DemoRows.h"

namespace {

const QString recursoCemiterioRua = QStringLiteral("/cemiterio-rua");
const QString recursoCemiterioBloco = QStringLiteral("/cemiterio-bloco");
const QString recursoCemiterioLocalUso = QStringLiteral("/cemiterio-local-uso");
const QString recursoCemiterioLocalTamanho = QStringLiteral("/cemiterio-local-tamanho");
const QString recursoEntradasEstoque = QStringLiteral("/entradas-estoque");
const QString recursoItensEntradaEstoque = QStringLiteral("/itens-entrada-estoque");

} // namespace

// The service orders and the cemetery, stock and vehicle registries around them.
void DemoBackend::addServiceOrderRoutes()
{
    nameRows({ "/cemiterio-bloco", "/cemiterio-local" }, &DemoBackend::cemiterioComNomes);
    on("GET", "/itens-entrada-estoque/entradas_estoque/*", &DemoBackend::itensEntradaEstoque);
    on("POST", "/entradas-estoque/complex", &DemoBackend::salvarEntradaEstoque);
    nameRows({ "/entradas-estoque" }, &DemoBackend::entradaEstoqueComNomes);
    on("GET", "/servico/servico-kit/*", &DemoBackend::membrosKit);
}

FakeReply DemoBackend::membrosKit(const Call &call)
{
    // A kit's members as service rows: the member's id, description and base value.
    QJsonArray membros;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/item-kit-servico"))) {
        const QJsonObject item = value.toObject();
        if (idMember(item, "idServico") != call.id(2))
            continue;
        membros.append(QJsonObject {
            { QStringLiteral("id"), item.value(QStringLiteral("idServicoKit")) },
            { QStringLiteral("descricao"), item.value(QStringLiteral("servico")) },
            { QStringLiteral("valor"), item.value(QStringLiteral("valorBaseServico")) } });
    }
    return umaPagina(membros);
}

QJsonObject DemoBackend::cemiterioComNomes(const QString &resource, QJsonObject row) const
{
    const auto descricao = [this](const QString &AResource, qint64 id) {
        const auto found = this->row(AResource, id);
        return found ? text(*found, "descricao") : QString();
    };
    if (resource == recursoCemiterioBloco) {
        row.insert(QStringLiteral("rua"),
                   descricao(recursoCemiterioRua, idMember(row, "idCemiterioRua")));
        return row;
    }
    const auto bloco = this->row(recursoCemiterioBloco, idMember(row, "idCemiterioBloco"));
    row.insert(QStringLiteral("cemiterioBloco"), bloco ? text(*bloco, "descricao") : QString());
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
    row.insert(QStringLiteral("contratante"),
               contratante ? QJsonValue(text(*contratante, "nome")) : QJsonValue());
    // The deceased of the plot's latest use, null for a plot never used.
    QJsonValue falecido;
    for (const QJsonValue &value : m_store.rows(recursoCemiterioLocalUso))
        if (idMember(value.toObject(), "idCemiterioLocal") == idOf(row))
            falecido = value.toObject().value(QStringLiteral("falecido"));
    row.insert(QStringLiteral("falecido"), falecido);
    return row;
}

FakeReply DemoBackend::itensEntradaEstoque(const Call &call)
{
    return m_store.listWhere(
        recursoItensEntradaEstoque, QStringLiteral("idEntradaEstoque"), call.id(2), call.request);
}

std::optional<FakeReply> DemoBackend::salvarEntradaEstoque(const Call &call)
{
    // The items hang under the entry by "idEntradaEstoque", the word the item rows use.
    QJsonObject entrada = call.body();
    if (entrada.isEmpty())
        return std::nullopt;
    const auto list = [&entrada](const char *name) {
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
    std::optional<FakeReply> reply = m_store.answer(step);
    if (!reply || reply->status != 200)
        return reply;
    const QJsonObject salva
        = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
    step.method = "DELETE";
    step.path = recursoItensEntradaEstoque.toStdString();
    step.body = toJson({ { QStringLiteral("listHelper"), removidos } });
    m_store.answer(step);
    step.method = "POST";
    for (const QJsonValue &value : itens) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("idEntradaEstoque"), salva.value(QStringLiteral("id")));
        step.body = toJson(item);
        m_store.answer(step);
    }
    return FakeReply::json(toJson(entradaEstoqueComNomes(recursoEntradasEstoque, salva)));
}

QJsonObject DemoBackend::entradaEstoqueComNomes(const QString &, QJsonObject row) const
{
    const auto pessoa = this->row(QStringLiteral("/pessoa"), idMember(row, "idPessoa"));
    row.insert(QStringLiteral("pessoa"), pessoa ? text(*pessoa, "nome") : QString());
    row.insert(QStringLiteral("empresa"), nomeEmpresa(idMember(row, "idEmpresa")));
    return row;
}
