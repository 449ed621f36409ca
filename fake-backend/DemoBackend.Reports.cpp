#include "DemoBackend.h"

#include "DemoRows.h"
#include "ReportPdf.h"

#include <QJsonArray>
#include <QStringList>

// Every document of the system is made by the back end; the stand-in makes a page that names
// what was asked, so a person sees which kind and filter reached it.
void DemoBackend::addReportsRoutes()
{
    on("GET", "/report/**", &DemoBackend::relatorio);
    // A client whose report base address is the back end's root asks the service order's
    // documents, printed when an order is saved and from its row, and the receipt printed after a
    // settlement, there.
    for (const char *kind : { "/ordem-servico/contrato-prestacao-servico",
                              "/ordem-servico/autorizacao-servico-clinico",
                              "/cobranca/recibo-cobranca" })
        on("GET", kind, &DemoBackend::relatorio);
    on("GET", "/dependente-contrato/contrato/*/plano/*", &DemoBackend::dependentesDoPlano);
}

QList<qint64> DemoBackend::planosDoContrato(qint64 AIdContrato) const
{
    QList<qint64> planos;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato-plano"))) {
        const QJsonObject link = value.toObject();
        const auto membro
            = row(QStringLiteral("/dependente-contrato"), idMember(link, "idDependenteContrato"));
        if (membro && idMember(*membro, "idContrato") == AIdContrato
            && !planos.contains(idMember(link, "idPlano")))
            planos << idMember(link, "idPlano");
    }
    return planos;
}

FakeReply DemoBackend::dependentesDoPlano(const Call &call)
{
    const qint64 idContrato = call.id(2);
    const qint64 idPlano = call.id(4);
    QList<qint64> membros;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato-plano")))
        if (idMember(value.toObject(), "idPlano") == idPlano)
            membros << idMember(value.toObject(), "idDependenteContrato");
    QJsonArray rows;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato"))) {
        const QJsonObject membro = value.toObject();
        if (idMember(membro, "idContrato") == idContrato && membros.contains(idOf(membro)))
            rows.append(dependenteComNomes(QStringLiteral("/dependente-contrato"), membro));
    }
    return FakeStore::Page(rows, call.request);
}

FakeReply DemoBackend::relatorio(const Call &call)
{
    const QString kind
        = call.path.mid(call.path.value(0) == QLatin1String("report") ? 1 : 0).join(u'/');
    const QJsonObject filter = call.body();
    QStringList lines;
    for (auto it = filter.begin(); it != filter.end(); ++it) {
        const QString value = it.value().toVariant().toString();
        if (!value.isEmpty())
            lines << it.key() + QStringLiteral(": ") + value;
    }

    if (filter.value(QStringLiteral("impressaoMatricial")).toString() == u"-1#-1") {
        // A dot-matrix receipt: Windows-1252 text with the printer's own escape sequence.
        QString receipt = QStringLiteral("\x1b"
                                         "E")
            + QStringLiteral("RECIBO DE COBRANÇA\r\n") + QStringLiteral("Relatório: ") + kind
            + QStringLiteral("\r\n");
        for (const QString &line : lines)
            receipt += line + QStringLiteral("\r\n");
        receipt += QStringLiteral("Assinatura do cobrador: ____________\r\n");
        FakeReply reply;
        reply.body = receipt.toLatin1().toStdString();
        reply.contentType = "text/plain;charset=windows-1252";
        return reply;
    }

    FakeReply reply;
    reply.body
        = MakeReportPdf(QStringList { QStringLiteral("Relatório: ") + kind } + lines).toStdString();
    reply.contentType = "application/pdf";
    return reply;
}
