#include "DemoBackend.h"

#include "DemoRows.h"
#include "ReportPdf.h"

#include <QStringList>

// Every document of the system is made by the back end; the stand-in makes a page that names
// what was asked, so a person sees which kind and filter reached it.
void DemoBackend::addReportsRoutes()
{
    on("GET", "/report/**", &DemoBackend::relatorio);
}

FakeReply DemoBackend::relatorio(const Call &call)
{
    const QString kind = call.path.mid(1).join(u'/');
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
