/*
 * Imports the insurer's TIT file of draw numbers. Execute clears the result fields, runs importar
 * and turns any failure into one WARNING message that also counts the numbers already posted.
 * importar gets the lines either from a local file or from an SFTP download made with insurer 1's
 * access, checks the file name and parses the lines with LerArquivoTit. It then drops numbers the
 * back end already holds for their batch, posts the rest one at a time while reporting progress,
 * and only afterwards decides whether the remote file is removed. Mensagem reads the counters and
 * notes that importar leaves behind.
 */
#include "App.Lib.Layout.Mapfre.Tit.h"

#include "App.Lib.MapfreCapFTP.h"
#include "App.Service.NumeroSorteio.h"
#include "App.Service.Seguradora.h"
#include "Common.Dto.NumeroSorteio.h"
#include "Common.Entity.NumeroSorteio.h"
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <set>

namespace {

// Compared against the upper-cased FileName, so a name written in lower case still passes the
// check in importar.
const QString kTitMarker = QStringLiteral("MCAP_II_TIT");
// Rows per page when the numbers held already are read.
constexpr int kTitLimitePagina = 1000;
// Lines a message names before it only counts the rest.
constexpr int kTitLinhasNomeadas = 20;

// A number is told apart by its batch as well: batch 7 with number 00012345 gives "7/00012345",
// and the same number in batch 8 is a different key.
QString chaveNumeroTit(int ALote, const QString &ANumero)
{
    return QString::number(ALote) + u'/' + ANumero;
}

// The numbers the back end holds for the batches: each batch's rows are searched by its number
// and kept only when they belong to it.
QSet<QString> numerosExistentesTit(TNumeroSorteioService &AService, const std::set<int> &ALotes)
{
    QSet<QString> existentes;
    for (const int lote : ALotes) {
        // Pages are read from 1 until the service returns nothing or ReadsNextPage, given the next
        // page, the service's total pages and whether this page was empty, says to stop.
        for (int page = 1;; ++page) {
            const auto rows = AService.findByFilter<TNumeroSorteioDto>(
                QString::number(lote), QString(), page, kTitLimitePagina);
            if (!rows)
                break;
            for (const auto &row : *rows)
                if (row->LoteDistribuicao == lote)
                    existentes.insert(chaveNumeroTit(lote, row->Numero));
            if (!TBaseService::ReadsNextPage(page + 1, AService.TotalPages(), rows->empty()))
                break;
        }
    }
    return existentes;
}

QString linhasTit(const QList<int> &ALinhas)
{
    // Names at most kTitLinhasNomeadas lines: for 23 ignored lines the text lists the first 20 and
    // ends with " e mais 3".
    QStringList nomeadas;
    for (qsizetype i = 0; i < ALinhas.size() && i < kTitLinhasNomeadas; ++i)
        nomeadas << QString::number(ALinhas.at(i));
    QString text = nomeadas.join(QStringLiteral(", "));
    if (ALinhas.size() > kTitLinhasNomeadas)
        text += QStringLiteral(" e mais %1").arg(ALinhas.size() - kTitLinhasNomeadas);
    return text;
}

QString linhasIgnoradasTit(const QList<int> &ALinhas)
{
    return QStringLiteral("Linhas sem um número de sorte válido, não importadas: %1.")
        .arg(linhasTit(ALinhas));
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

TTitLayoutMapfre &TTitLayoutMapfre::Execute()
{
    // Every result field is reset first, so a failed run never shows the counts or notes of an
    // earlier import.
    m_isSuccess = false;
    Numeros.clear();
    QuantidadeGravados = 0;
    QuantidadeExistentes = 0;
    LinhasIgnoradas.clear();
    FalhaRemocao.clear();
    // Captures this, so QuantidadeGravados is read when the failure is raised and includes the
    // numbers importar posted before it stopped.
    const auto falha = [this](const QString &AMessage) {
        QString text
            = QStringLiteral("WARNING:Não foi possível importar o arquivo.\r\n") + AMessage;
        if (QuantidadeGravados > 0)
            text += QStringLiteral("\r\nNúmeros de sorte gravados antes da falha: %1. Importe o "
                                   "arquivo de novo para gravar os demais: os já gravados não "
                                   "são enviados outra vez.")
                        .arg(QuantidadeGravados);
        return Exception(text);
    };
    try {
        importar();
    } catch (const Exception &failure) {
        throw falha(failure.Message());
    } catch (const std::exception &failure) {
        throw falha(QString::fromLocal8Bit(failure.what()));
    }
    m_isSuccess = true;
    return *this;
}

QString TTitLayoutMapfre::Mensagem() const
{
    const QString gravados
        = QStringLiteral(
              "Números de sorte gravados: %1; já gravados antes, não enviados de novo: %2.")
              .arg(QuantidadeGravados)
              .arg(QuantidadeExistentes);
    // SUCCESS only when every detail line gave a number and the remote file was removed or there
    // was none; otherwise the same counts come under WARNING with the notes appended.
    if (LinhasIgnoradas.isEmpty() && FalhaRemocao.isEmpty())
        return QStringLiteral("SUCCESSOperação realizada com sucesso.\r\n") + gravados;
    QString text = QStringLiteral("WARNING:") + gravados;
    if (!LinhasIgnoradas.isEmpty())
        text += QStringLiteral("\r\n") + linhasIgnoradasTit(LinhasIgnoradas);
    if (!FalhaRemocao.isEmpty())
        text += QStringLiteral("\r\n") + FalhaRemocao;
    return text;
}

void TTitLayoutMapfre::importar()
{
    // Checked only for a local import: on a download, FileName is replaced below by the remote
    // file's name.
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
        // From here on FileName is the downloaded file's name, so the name check and each number's
        // FileName use it.
        FileName = transfer->GetFileName();
    } else {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(file.errorString());
        lines = MapfreFileLines(file.readAll());
    }

    if (!FileName.toUpper().contains(kTitMarker))
        throw Exception(QStringLiteral("WARNING:O arquivo não não possui um nome válido."));

    // A file without draw numbers is reported instead of passing for a finished import; the
    // remote file stays for a later try.
    TTitLeitura leitura = LerArquivoTit(lines, FileName);
    // Fewer than three lines left after trimming counts as a file with no numbers, even when one
    // of them is a valid detail line.
    if (leitura.QuantidadeLinhas < 3)
        leitura.Numeros.clear();
    if (leitura.Numeros.empty()) {
        QString text
            = QStringLiteral("WARNING:O arquivo não possui números de sorte para importar.");
        // Ignored lines are listed only when the file was long enough to count; a too-short file
        // gets the plain message.
        if (leitura.QuantidadeLinhas >= 3 && !leitura.LinhasIgnoradas.isEmpty())
            text += QStringLiteral("\r\n") + linhasIgnoradasTit(leitura.LinhasIgnoradas);
        throw Exception(text);
    }
    LinhasIgnoradas = leitura.LinhasIgnoradas;

    // What an earlier try stored is not sent again, nor a number the file repeats.
    TNumeroSorteioService service;
    std::set<int> lotes;
    for (const TTitNumeroSorteio &numero : leitura.Numeros)
        lotes.insert(numero.LoteDistribuicao);
    QSet<QString> gravados = numerosExistentesTit(service, lotes);
    std::vector<const TTitNumeroSorteio *> novos;
    novos.reserve(leitura.Numeros.size());
    for (const TTitNumeroSorteio &numero : leitura.Numeros) {
        const QString chave = chaveNumeroTit(numero.LoteDistribuicao, numero.Numero);
        if (gravados.contains(chave)) {
            ++QuantidadeExistentes;
            continue;
        }
        // Adding each new key also catches repeats inside the file: when 7/00000001 appears twice,
        // the first is posted and the second is counted in QuantidadeExistentes.
        gravados.insert(chave);
        novos.push_back(&numero);
    }

    // total counts only the numbers to post; with 120 of them the callback gets 0, 50, 100 and
    // 120.
    const int total = int(novos.size());
    if (OnProgresso)
        OnProgresso(0, total);
    for (const TTitNumeroSorteio *numero : novos) {
        TNumeroSorteioEntity entity;
        entity.Numero = numero->Numero;
        entity.LoteDistribuicao = numero->LoteDistribuicao;
        entity.FileName = numero->FileName;
        // Answered 200, the back end took the number, whatever its reply says.
        service.postObjectAction(entity);
        ++QuantidadeGravados;
        // Reported now and then: a file may hold a few hundred thousand numbers.
        if (OnProgresso && (QuantidadeGravados % 50 == 0 || QuantidadeGravados == total))
            OnProgresso(QuantidadeGravados, total);
    }

    // Only now that every number of the file is stored may the insurer's copy go. A file with
    // lines that gave no number stays there, to be seen to.
    if (transfer) {
        const QString remoto = transfer->GetPathFileName();
        if (!LinhasIgnoradas.isEmpty()) {
            FalhaRemocao = QStringLiteral("O arquivo %1 foi mantido na pasta da seguradora: "
                                          "remova-o depois de conferir as linhas não importadas.")
                               .arg(remoto);
        } else {
            try {
                transfer->RemoveFile();
            } catch (const Exception &failure) {
                FalhaRemocao
                    = QStringLiteral("Não foi possível remover o arquivo %1 da pasta da "
                                     "seguradora: %2\r\nRemova-o antes da próxima importação, que "
                                     "só aceita um arquivo na pasta.")
                          .arg(remoto, failure.Message());
            }
        }
        // Reached on both branches, after removal was tried or skipped.
        transfer->Disconnect();
    }
    // Numeros keeps every number read from the file, the ones skipped as already stored included.
    Numeros = std::move(leitura.Numeros);
}
