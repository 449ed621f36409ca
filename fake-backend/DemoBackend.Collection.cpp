/*
 * Adds the collection routes. /agenda-cobranca rows are named from their contract and collector.
 * The collector list, filtered by a contract id, gives the collectors linked to that contract's
 * portfolio. A cancel marks the stored renegotiation of a title and saves it back through
 * m_store.answer.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

// The renegotiation list, the collection schedule and its follow-up.
void DemoBackend::addCollectionRoutes()
{
    nameRows({ "/agenda-cobranca" }, &DemoBackend::agendaComNomes);
    on("GET", "/colaborador", &DemoBackend::colaboradoresDoContrato);
    on("POST", "/renegociacao-parcela/cancelamento", &DemoBackend::cancelarRenegociacao);
}

// If the contract or collector is not found, its members are simply left out.
QJsonObject DemoBackend::agendaComNomes(const QString &, QJsonObject row) const
{
    // The contract's code and holder, the collector's name.
    if (const auto contrato = this->row(QStringLiteral("/contrato"), idMember(row, "idContrato"))) {
        row.insert(QStringLiteral("codigoContrato"), contrato->value(QStringLiteral("codigo")));
        row.insert(QStringLiteral("titular"), text(*contrato, "titular"));
        row.insert(QStringLiteral("idTitular"), contrato->value(QStringLiteral("idTitular")));
    }
    if (const auto colaborador
        = this->row(QStringLiteral("/colaborador"), idMember(row, "idColaborador")))
        row.insert(QStringLiteral("colaborador"), text(*colaborador, "colaborador"));
    return row;
}

std::optional<FakeReply> DemoBackend::colaboradoresDoContrato(const Call &call)
{
    // Only a contract's id as the fixed filter: the collectors of its portfolio.
    bool numero = false;
    // A non-numeric or absent filter returns nullopt, as does an id with no contract, the same way
    // listaDoTipo hands back.
    const qint64 idContrato = call.param("fix-filter").toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    const auto contrato = row(QStringLiteral("/contrato"), idContrato);
    if (!contrato)
        return std::nullopt;
    const qint64 idCarteira = idMember(*contrato, "idCarteira");
    QJsonArray colaboradores;
    // One entry per /colaborador-carteira link, so a collector linked twice to the portfolio
    // appears twice. Links to missing collectors are dropped.
    for (const QJsonValue &vinculo : m_store.rows(QStringLiteral("/colaborador-carteira"))) {
        if (idMember(vinculo.toObject(), "idCarteira") != idCarteira)
            continue;
        if (const auto colaborador
            = row(QStringLiteral("/colaborador"), idMember(vinculo.toObject(), "idColaborador")))
            colaboradores.append(colaboradorComNomes(QStringLiteral("/colaborador"), *colaborador));
    }
    return FakeStore::Page(colaboradores, call.request);
}

FakeReply DemoBackend::cancelarRenegociacao(const Call &call)
{
    // The renegotiation of that title turns cancelled and keeps the reason.
    const QJsonObject body = call.body();
    // The body's id is the title's id, not the renegotiation's.
    const qint64 idTitulo = idOf(body);
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/renegociacao-parcela"))) {
        QJsonObject renegociacao = value.toObject();
        // Only the first renegotiation of the title is considered; later ones are never reached.
        if (idMember(renegociacao, "idTitulo") != idTitulo)
            continue;
        if (renegociacao.value(QStringLiteral("isCancelado")).toBool())
            return FakeReply::text("WARNING:A renegociação já está cancelada.", 400);
        renegociacao.insert(QStringLiteral("isCancelado"), true);
        renegociacao.insert(QStringLiteral("motivo"), text(body, "descricao"));
        // Stored over the listed row, as a save of it.
        const RecordedRequest salvar {
            "POST", "/renegociacao-parcela", {}, {}, toJson(renegociacao)
        };
        // The row is saved through the store's own POST handling.
        m_store.answer(salvar);
        return FakeReply::empty(204);
    }
    return naoLocalizado();
}
