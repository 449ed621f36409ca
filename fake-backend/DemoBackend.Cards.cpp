/*
 * Sets a new card validity on the chosen /dependente-contrato rows. The member ids come from the
 * body's listDependenteContrato.listHelper array. The whole resource is read, patched in place and
 * seeded back.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

#include <QJsonArray>

// The members' cards: a renewal gives the chosen members their new card validity.
void DemoBackend::addCardsRoutes()
{
    on("POST", "/dependente-contrato/validade-cartao", &DemoBackend::validadeCartao);
}

FakeReply DemoBackend::validadeCartao(const Call &call)
{
    const QJsonObject renovacao = call.body();
    const QJsonValue validade = renovacao.value(QStringLiteral("dataValidadeCartao"));
    QList<qint64> membros;
    for (const QJsonValue &id : renovacao.value(QStringLiteral("listDependenteContrato"))
                                    .toObject()
                                    .value(QStringLiteral("listHelper"))
                                    .toArray())
        membros << id.toVariant().toLongLong();
    if (membros.isEmpty() || validade.toString().isEmpty())
        return FakeReply::text("WARNING:Informe os dependentes e a nova validade dos cartões.",
                               400);
    const QString recurso = QStringLiteral("/dependente-contrato");
    QJsonArray rows = m_store.rows(recurso);
    for (QJsonValueRef value : rows) {
        QJsonObject membro = value.toObject();
        if (membros.contains(idOf(membro))) {
            membro.insert(QStringLiteral("dataValidadeCartao"), validade);
            value = membro;
        }
    }
    // The whole list is written back, even if no id matched. Unknown ids are skipped, and the
    // reply is 200 in every case past the check.
    m_store.seed(recurso, rows);
    return FakeReply::empty(200);
}
