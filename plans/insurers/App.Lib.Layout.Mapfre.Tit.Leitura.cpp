#include "App.Lib.Layout.Mapfre.Tit.Leitura.h"

#include "Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kTitMarcador = QStringLiteral("MCAP_II_TIT");

// The text of a file: a byte-order mark selects its encoding, otherwise Windows-1252.
QString textoArquivoMapfre(const QByteArray &ABytes)
{
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(ABytes.mid(3));
    if (ABytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(ABytes.mid(2));
    if (ABytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(ABytes.mid(2));
    return FromWindows1252(ABytes);
}

bool isBrancoTit(QChar AChar)
{
    return AChar.unicode() <= u' ';
}

bool isLinhaBrancaTit(const QString &ALine)
{
    return std::all_of(ALine.cbegin(), ALine.cend(), isBrancoTit);
}

// Exactly the field's digits: a short line, a blank, a letter, an undefined byte or NUL is no
// draw number.
bool isNumeroTit(QStringView ANumero)
{
    return ANumero.size() == TitTamanhoNumero
        && std::all_of(
               ANumero.cbegin(), ANumero.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList MapfreFileLines(const QByteArray &ABytes)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = textoArquivoMapfre(ABytes).split(lineBreak);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

TTitLeitura LerArquivoTit(const QStringList &ALines, const QString &AFileName)
{
    // The whole text is trimmed of blanks and control characters at both ends: blank lines
    // before the first and after the last line vanish, the line numbers stay the file's.
    qsizetype first = 0;
    qsizetype last = ALines.size();
    while (first < last && isLinhaBrancaTit(ALines.at(first)))
        ++first;
    while (last > first && isLinhaBrancaTit(ALines.at(last - 1)))
        --last;

    TTitLeitura leitura;
    leitura.QuantidadeLinhas = int(last - first);
    const qsizetype marker = AFileName.indexOf(kTitMarcador);
    const QString fileName = marker < 0 ? AFileName : AFileName.mid(marker);
    for (qsizetype i = first; i < last; ++i) {
        QStringView line = ALines.at(i);
        if (i == first)
            while (!line.isEmpty() && isBrancoTit(line.front()))
                line = line.mid(1);
        if (i == last - 1)
            while (!line.isEmpty() && isBrancoTit(line.back()))
                line.chop(1);
        if (!line.startsWith(u'D'))
            continue;
        // Positions 32-34: the distribution batch; 35-42: the draw number.
        const QStringView numero = line.mid(34, TitTamanhoNumero);
        if (!isNumeroTit(numero)) {
            leitura.LinhasIgnoradas << int(i + 1);
            continue;
        }
        bool ok = false;
        const int lote = line.mid(31, 3).trimmed().toInt(&ok);
        leitura.Numeros.push_back({ numero.toString(), ok ? lote : 0, fileName });
    }
    return leitura;
}
