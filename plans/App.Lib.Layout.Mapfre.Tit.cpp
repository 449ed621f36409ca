#include "App.Lib.Layout.Mapfre.Tit.h"

#include "App.Base.Service.h"
#include "App.Lib.MapfreCapFTP.h"
#include "App.Service.Seguradora.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitMarker = QStringLiteral("MCAP_II_TIT");

// The file's text with blanks and control characters removed at both ends, split again: blank
// lines before the first and after the last line vanish.
QStringList trimmedLines(const QStringList &ALines)
{
    const QString text = ALines.join(QStringLiteral("\r\n"));
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    if (first == last)
        return {};
    return text.mid(first, last - first).split(QStringLiteral("\r\n"));
}

// Stores one draw number on the draw-number resource; both classes are reached by name, as the
// send-batch units register them.
void storeNumero(TBaseService &AService, const TClassInfo &AClass, const TTitNumeroSorteio &ANumero)
{
    const std::unique_ptr<TSerializeObject> entity = AClass.Create();
    const auto set = [&](const char *AName, const TValue &AValue) {
        const TMemberInfo *member = AClass.FindProperty(QString::fromLatin1(AName));
        if (!member)
            throw Exception(QStringLiteral("ERROR:%1 sem o campo %2.")
                                .arg(AClass.Name(), QLatin1String(AName)));
        member->SetValue(*entity, AValue);
    };
    set("Numero", ANumero.Numero);
    set("LoteDistribuicao", std::int32_t(ANumero.LoteDistribuicao));
    set("FileName", ANumero.FileName);
    try {
        AService.postObject(AClass, *entity, false);
    } catch (const ESaveReplyUnreadable &) {
        // Answered 200: the back end took the number, whatever its reply says.
    }
}

} // namespace

TTitLayoutMapfre &TTitLayoutMapfre::SetFileName(const QString &AFileName)
{
    FileName = AFileName;
    return *this;
}

TTitLayoutMapfre &TTitLayoutMapfre::SetIsBaixarFTP(bool Value)
{
    IsBaixarFTP = Value;
    return *this;
}

std::vector<TTitNumeroSorteio> TTitLayoutMapfre::readNumeros(const QStringList &ALines,
                                                             const QString &AFileName)
{
    const qsizetype marker = AFileName.indexOf(kTitMarker);
    const QString fileName = marker < 0 ? AFileName : AFileName.mid(marker);
    std::vector<TTitNumeroSorteio> result;
    for (const QString &line : ALines) {
        if (!line.startsWith(u'D'))
            continue;
        TTitNumeroSorteio numero;
        // Positions 32-34: the distribution batch; 35-42: the draw number as it stands.
        bool ok = false;
        const int lote = line.mid(31, 3).trimmed().toInt(&ok);
        numero.LoteDistribuicao = ok ? lote : 0;
        numero.Numero = line.mid(34, 8);
        numero.FileName = fileName;
        result.push_back(std::move(numero));
    }
    return result;
}

TTitLayoutMapfre &TTitLayoutMapfre::Execute()
{
    m_isSuccess = false;
    Numeros.clear();
    try {
        importar();
    } catch (const Exception &failure) {
        throw Exception(QStringLiteral("WARNING:Não foi possível importar o arquivo.\r\n")
                        + failure.Message());
    } catch (const std::exception &failure) {
        throw Exception(QStringLiteral("WARNING:Não foi possível importar o arquivo.\r\n")
                        + QString::fromLocal8Bit(failure.what()));
    }
    m_isSuccess = true;
    return *this;
}

void TTitLayoutMapfre::importar()
{
    if (!IsBaixarFTP && !QFileInfo(FileName).isFile())
        throw Exception(QStringLiteral("WARNING:O arquivo não foi localizado."));

    QStringList lines;
    std::unique_ptr<TMapfreCapFTP> transfer;
    if (IsBaixarFTP) {
        TSeguradoraService seguradoras;
        // The draw numbers always come through the access of insurer 1.
        Seguradora = *seguradoras.findById<TSeguradoraEntity>(1);
        transfer = TMapfreCapFTP::New();
        if (!KnownHostsFile.isEmpty())
            transfer->KnownHostsFile = KnownHostsFile;
        transfer->SetDownloadFile(lines).Execute(Seguradora.HostFtp,
                                                 Seguradora.PortFtp,
                                                 Seguradora.LoginFtp,
                                                 DecodeText(Seguradora.PasswordFtp));
        FileName = transfer->GetFileName();
    } else {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(file.errorString());
        lines = MapfreFileLines(file.readAll());
    }

    if (!FileName.toUpper().contains(kTitMarker))
        throw Exception(QStringLiteral("WARNING:O arquivo não não possui um nome válido."));

    lines = trimmedLines(lines);
    // A file without draw numbers is reported instead of passing for a finished import; the
    // remote file stays for a later try.
    std::vector<TTitNumeroSorteio> numeros;
    if (lines.size() >= 3)
        numeros = readNumeros(lines, FileName);
    if (numeros.empty())
        throw Exception(
            QStringLiteral("WARNING:O arquivo não possui números de sorte para importar."));

    const TClassInfo *entityClass
        = TClassRegistry::FindClass(QStringLiteral("TNumeroSorteioEntity"));
    const std::unique_ptr<TBaseService> service
        = TBaseService::CreateService(QStringLiteral("TNumeroSorteioService"));
    if (!entityClass || !service)
        throw Exception(
            QStringLiteral("ERROR:O cadastro de números de sorte não está disponível."));
    for (const TTitNumeroSorteio &numero : numeros)
        storeNumero(*service, *entityClass, numero);

    // Only now that every number is stored may the insurer's copy go.
    if (transfer)
        transfer->RemoveFile().Disconnect();
    Numeros = std::move(numeros);
}
