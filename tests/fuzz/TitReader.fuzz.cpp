// Arbitrary bytes as the insurer's TIT return file: split into lines as a download or a local
// file is, then read into draw numbers. A number is taken only as exactly eight ASCII digits, a
// passed-over line is a detail line of the file, and numbers written back into a file read back
// the same; anything else (a crash, a sanitizer report, an exception) is a finding.

#include "App.Lib.Layout.Mapfre.Tit.Leitura.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void finding(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

bool isNumeroValido(const QString &ANumero)
{
    if (ANumero.size() != TitTamanhoNumero)
        return false;
    for (const QChar c : ANumero)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void checkLeitura(const QStringList &ALines, const TTitLeitura &ALeitura)
{
    if (ALeitura.QuantidadeLinhas < 0 || ALeitura.QuantidadeLinhas > ALines.size())
        finding("more lines than the file holds", QString::number(ALeitura.QuantidadeLinhas));
    if (qsizetype(ALeitura.Numeros.size()) + ALeitura.LinhasIgnoradas.size()
        > ALeitura.QuantidadeLinhas)
        finding("more details than lines", QString::number(ALeitura.Numeros.size()));
    for (const TTitNumeroSorteio &numero : ALeitura.Numeros)
        if (!isNumeroValido(numero.Numero))
            finding("a number that is not eight digits", numero.Numero);
    int previous = 0;
    for (const int line : ALeitura.LinhasIgnoradas) {
        if (line <= previous || line > ALines.size())
            finding("a passed-over line out of order or out of the file", QString::number(line));
        // The file's first line may lose blanks and control characters before its "D".
        QStringView text = ALines.at(line - 1);
        while (!text.isEmpty() && text.front().unicode() <= u' ')
            text = text.mid(1);
        if (!text.startsWith(u'D'))
            finding("a passed-over line that is no detail", ALines.at(line - 1));
        previous = line;
    }
}

// The numbers written back as a file of their own read back as they are.
void checkRoundTrip(const TTitLeitura &ALeitura)
{
    QByteArray bytes = "H0123001220251210\r\n";
    for (const TTitNumeroSorteio &numero : ALeitura.Numeros)
        bytes += "D" + QByteArray(30, '0') + "000" + numero.Numero.toLatin1() + "\r\n";
    bytes += "T\r\n";
    const TTitLeitura again
        = LerArquivoTit(MapfreFileLines(bytes), QStringLiteral("MCAP_II_TIT_FUZZ.TXT"));
    if (again.Numeros.size() != ALeitura.Numeros.size() || !again.LinhasIgnoradas.isEmpty())
        finding("written numbers read back different", QString::fromLatin1(bytes));
    for (std::size_t i = 0; i < again.Numeros.size(); ++i)
        if (again.Numeros[i].Numero != ALeitura.Numeros[i].Numero)
            finding("a written number reads back different", again.Numeros[i].Numero);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = MapfreFileLines(bytes);
    const TTitLeitura leitura = LerArquivoTit(lines, QStringLiteral("/in/MCAP_II_TIT_FUZZ.TXT"));
    checkLeitura(lines, leitura);
    checkRoundTrip(leitura);
    return 0;
}
