/*
 * Adds the billing routes. /mensagem rows get their message type's code and description from
 * /lista-sistema. A charge generation request is checked against the stored contracts. The reply
 * is "OK", or a message with one line for each requested contract that has no portfolio.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include <QJsonArray>

// The charge generation and the simplified charges.
void DemoBackend::addBillingRoutes()
{
    nameRows({ "/mensagem" }, &DemoBackend::mensagemComTipo);
    on("POST", "/gerador-cobranca", &DemoBackend::gerarCobranca);
}

FakeReply DemoBackend::gerarCobranca(const Call &call)
{
    const QJsonObject body = call.body();
    // A forecast request is answered "OK" with no check.
    if (body.value(QStringLiteral("previsaoCalculoFinanceiroCarteira")).toBool())
        return FakeReply::text("OK");
    const QJsonArray pedidos = body.value(QStringLiteral("contratos"))
                                   .toObject()
                                   .value(QStringLiteral("listHelper"))
                                   .toArray();
    // A contract without a portfolio is left out, as the back end leaves it.
    QStringList naoGerados;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/contrato"))) {
        const QJsonObject contrato = value.toObject();
        // An empty contratos list counts every stored contract as requested.
        const bool pedido = pedidos.isEmpty()
            || std::any_of(pedidos.begin(), pedidos.end(), [&contrato](const QJsonValue &id) {
                                return id.toInteger() == idOf(contrato);
                            });
        // An idCarteira of 0, including a missing one, counts as no portfolio.
        if (pedido && idMember(contrato, "idCarteira") == 0)
            naoGerados << QStringLiteral("CONTRATO %1 - %2: SEM CARTEIRA DE COBRANÇA.")
                              .arg(contrato.value(QStringLiteral("codigo")).toInteger())
                              .arg(text(contrato, "titular"));
    }
    if (naoGerados.isEmpty())
        return FakeReply::text("OK");
    // Lines are joined with CR LF, so two contracts give two lines in corpoMensagem.
    return FakeReply::json(
        toJson({ { QStringLiteral("corpoMensagem"), naoGerados.join(QStringLiteral("\r\n")) } }));
}

QJsonObject DemoBackend::mensagemComTipo(const QString &, QJsonObject row) const
{
    // When no type row is found, the row is returned unchanged.
    if (const auto tipo
        = this->row(QStringLiteral("/lista-sistema"), idMember(row, "listaTipoMensagem"))) {
        row.insert(QStringLiteral("codigoTipoMensagem"), text(*tipo, "codigo"));
        row.insert(QStringLiteral("tipoMensagem"), text(*tipo, "descricao"));
    }
    return row;
}
