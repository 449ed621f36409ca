#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A one-page PDF showing the lines as plain text (Helvetica, Windows-1252), as small as a reader
// accepts: what the stand-in back end answers for a report. Lines longer than a page is wide are
// cut into several.
inline QByteArray MakeReportPdf(const QStringList &ALines)
{
    QByteArray text = "BT /F1 10 Tf 40 800 Td 13 TL\n";
    for (const QString &line : ALines) {
        for (qsizetype at = 0; at == 0 || at < line.size(); at += 95) {
            QByteArray bytes = line.mid(at, 95).toLatin1();
            bytes.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
            text += '(' + bytes + ") Tj T*\n";
        }
    }
    text += "ET";

    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R "
        ">> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
