/*
 * Builds the insurer's fixed-width NEW and PAG files of a send batch. Each record class turns its
 * fields into text lines through TUtilLayout, and TLayoutMapfre reaches them only through the
 * Header, Detail and Trailer pointers that each subclass's constructor aims at its own members.
 * Execute runs in a fixed order: fillLayout reads the batch's rows from TLayoutMapfreService and
 * fills the records through fillFromFirstRow and fillRows, BuildFile composes the name, lines and
 * bytes, and the result is then uploaded or saved. Any failure along the way comes back as one
 * exception with the "Não foi possível gerar o arquivo" prefix.
 */
#include "App.Lib.Layout.Mapfre.h"

#include "App.Lib.MapfreCapFTP.h"
#include "App.Lib.Util.Layout.h"
#include "App.Service.LayoutMapfre.h"
#include "Common.Lib.Crypt.h"
#include "FormatSettings.h"
#include "SysUtils.h"
#include "Windows1252.h"

#include <algorithm>

#include <QDir>
#include <QSaveFile>

namespace {

// A batch without rows has nothing to send: no file is written, uploaded or marked.
const QString kLayoutMapfreSemLinhas = QStringLiteral("WARNING:Informações não localizadas.");

} // namespace

// --- Records -----------------------------------------------------------------------------------

QString TRegistroHeader::getHeader() const
{
    // The NEW header is 'H', the client code in 4, the plan code in 4, the generation date in 8
    // and the shipment number in 10.
    return u'H' + TUtilLayout::fieldInteger(CodigoCliente, 4, QStringLiteral("CodigoCliente"))
        + TUtilLayout::fieldInteger(CodigoPlano, 4, QStringLiteral("CodigoPlano"))
        + TUtilLayout::resultDate(DataGeracao, 8) + TUtilLayout::resultString(NumeroRemessa, 10);
}

void TRegistroHeader::Clear()
{
    NumeroRemessa.clear();
    DataGeracao = 0.0;
    CodigoCliente = 0;
    CodigoPlano = 0;
}

QString TRegistroHeaderPag::getHeader() const
{
    // The PAG header adds the stipulant code in 4 between the plan code and the date.
    return u'H' + TUtilLayout::fieldInteger(CodigoCliente, 4, QStringLiteral("CodigoCliente"))
        + TUtilLayout::fieldInteger(CodigoPlano, 4, QStringLiteral("CodigoPlano"))
        + TUtilLayout::fieldInteger(CodigoEstipulante, 4, QStringLiteral("CodigoEstipulante"))
        + TUtilLayout::resultDate(DataGeracao, 8) + TUtilLayout::resultString(NumeroRemessa, 10);
}

void TRegistroHeaderPag::Clear()
{
    TRegistroHeader::Clear();
    CodigoEstipulante = 0;
}

void TRegistroDetailNew::getDetails(QStringList &AList) const
{
    // Each NEW detail is 'D', the send batch in 5, the draw-number quantity in 7 and the reserved
    // field in 25.
    for (const TItemDeailNew &item : Details)
        AList << u'D'
                + TUtilLayout::fieldInteger(
                     item.LoteEnvioCliente, 5, QStringLiteral("LoteEnvioCliente"))
                + TUtilLayout::fieldInteger(
                     item.QuantidadeNumeroSorte, 7, QStringLiteral("QuantidadeNumeroSorte"))
                + TUtilLayout::resultString(item.ReservadoUsoCliente, 25);
}

void TRegistroDetailPag::getDetails(QStringList &AList) const
{
    AList.reserve(AList.size() + qsizetype(Details.size()));
    for (const TItemDeailPag &item : Details) {
        QString line;
        // A PAG detail is 1+6+3+8+17+8+25+9 = 77 characters, so 80 is reserved to avoid regrowing
        // the string.
        line.reserve(80);
        line += u'D';
        TUtilLayout::appendString(line, item.AnoMesVigencia, 6);
        TUtilLayout::appendField(
            line, std::int64_t(item.NumeroSerieDistribuicao), 3, "NumeroSerieDistribuicao");
        TUtilLayout::appendField(line, std::int64_t(item.NumeroSorte), 8, "NumeroSorte");
        // The value takes 17 positions with 8 decimals; TotalValorTitulo in the trailer is summed
        // in the same eighth-decimal units.
        TUtilLayout::appendField(line, item.ValorTitulo, 17, 8, "ValorTitulo");
        TUtilLayout::appendDate(line, item.DataVigenciaSorteio, 8);
        TUtilLayout::appendString(line, item.IdentificacaoCliente, 25);
        TUtilLayout::appendField(
            line, std::int64_t(item.NumeroSequencialRegistro), 9, "NumeroSequencialRegistro");
        AList << line;
    }
}

QString TRegistroTrailerPag::getTrailer() const
{
    // The trailer is the base "T", then the record count in 9 and the value total in 17.
    return TRegistroTrailer::getTrailer()
        + TUtilLayout::fieldInteger(
               TotalRegistrosEnviados, 9, QStringLiteral("TotalRegistrosEnviados"))
        + TUtilLayout::fieldInteger(TotalValorTitulo, 17, QStringLiteral("TotalValorTitulo"));
}

void TRegistroTrailerPag::Clear()
{
    TotalRegistrosEnviados = 0;
    TotalValorTitulo = 0;
}

// --- The file ----------------------------------------------------------------------------------

TLayoutMapfre &TLayoutMapfre::Clear()
{
    // Works through the pointers, so it needs a subclass constructor to have set them.
    Header->Clear();
    Detail->Clear();
    Trailer->Clear();
    return *this;
}

TLayoutMapfre &TLayoutMapfre::SetIdLote(std::int64_t AIdLote)
{
    IdLote = AIdLote;
    return *this;
}

TLayoutMapfre &TLayoutMapfre::SetPath(const QString &APath)
{
    Path = APath;
    return *this;
}

TLayoutMapfre &TLayoutMapfre::SetIsEnviarFTP(bool Value)
{
    IsEnviarFTP = Value;
    return *this;
}

TLayoutFile TLayoutMapfre::BuildFile()
{
    CodigoPlano = TUtilLayout::resultInteger(Header->CodigoPlano, 4);
    // Indexed by the enum's order (tlNew, tlPag, tlSit), so the array must follow it; the whole
    // name is upper-cased, which turns the extension into ".TXT".
    static const char *const kinds[] = { "_NEW", "_PAG", "_SIT" };
    const QString fileName
        = (QStringLiteral("MCAP_II") + QLatin1String(kinds[int(TypeLayout)]) + u'_' + CodigoPlano
           + u'_' + FormatDateTime(QStringLiteral("ddmmyy"), DataGeracao) + u'_'
           + TUtilLayout::resultInteger(OrdemDia, 2) + QStringLiteral(".txt"))
              .toUpper();
    QStringList lines;
    lines << Header->getHeader();
    Detail->getDetails(lines);
    lines << Trailer->getTrailer();
    QByteArray bytes;
    // Sizes the buffer as the line count times the last record's length plus CR LF, with 320 bytes
    // to spare.
    bytes.reserve((lines.isEmpty() ? 0 : lines.size() * (lines.constLast().size() + 2)) + 4 * 80);
    for (const QString &line : std::as_const(lines)) {
        // The records hold ASCII only, copied a byte a character; any other character goes
        // through the code page.
        const bool ascii
            = std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // Pure ASCII lines are copied one byte per character; any other line is encoded to
        // Windows-1252.
        if (ascii) {
            const qsizetype at = bytes.size();
            bytes.resize(at + line.size());
            std::transform(line.cbegin(), line.cend(), bytes.data() + at, [](QChar c) {
                return char(c.unicode());
            });
        } else {
            bytes += ToWindows1252(line);
        }
        // CR LF follows every record, the last one included.
        bytes += "\r\n";
    }
    return { fileName, std::move(lines), bytes };
}

TLayoutMapfre &TLayoutMapfre::Execute()
{
    m_isSuccess = false;
    try {
        fillLayout();
        const TLayoutFile file = BuildFile();
        // The upload is given the Lines and the name; Bytes is written only on the local path.
        if (IsEnviarFTP) {
            // The transfer object ends the connection when it goes.
            TMapfreCapFTP::New()
                ->SetUploadFile(file.Lines, file.FileName)
                .Execute(Seguradora.HostFtp,
                         Seguradora.PortFtp,
                         Seguradora.LoginFtp,
                         DecodeText(Seguradora.PasswordFtp));
        } else {
            // Written whole or not at all: a failure never leaves half a file under the final
            // name.
            QSaveFile out(QDir(Path).filePath(file.FileName));
            // A short write counts as a failure as well; without a commit the temporary file is
            // discarded and an existing file of the same name stays as it was.
            if (!out.open(QIODevice::WriteOnly) || out.write(file.Bytes) != file.Bytes.size()
                || !out.commit())
                throw Exception(out.errorString());
        }
    } catch (const Exception &failure) {
        throw Exception(QStringLiteral("WARNING:Não foi possível gerar o arquivo.\r\n")
                        + failure.Message());
    } catch (const std::exception &failure) {
        throw Exception(QStringLiteral("WARNING:Não foi possível gerar o arquivo.\r\n")
                        + QString::fromLocal8Bit(failure.what()));
    }
    m_isSuccess = true;
    return *this;
}

template<class TRow>
void TLayoutMapfre::fillFromFirstRow(const TRow &ARow)
{
    Seguradora.HostFtp = ARow.HostFtp;
    Seguradora.PortFtp = ARow.PortFtp;
    Seguradora.LoginFtp = ARow.LoginFtp;
    Seguradora.PasswordFtp = ARow.PasswordFtp;
    Header->CodigoCliente = ARow.CodigoCliente;
    Header->CodigoPlano = ARow.CodigoPlano;
    Header->DataGeracao = ARow.DataGeracao;
    DataGeracao = ARow.DataGeracao;
    // The next order of the day: a row with OrdemDia 2 gives 3, which BuildFile writes as the
    // two-digit order in the file name.
    OrdemDia = ARow.OrdemDia + 1;
    // A year or sequence wider than its part would be cut from the shipment number.
    Header->NumeroRemessa = TUtilLayout::fieldInteger(ARow.Ano, 4, QStringLiteral("Ano"))
        + TUtilLayout::fieldInteger(ARow.Sequencial, 6, QStringLiteral("Sequencial"));
}

TNewLayoutMapfre::TNewLayoutMapfre()
{
    // The pointers point into this object; copying is deleted, so no copy can keep pointers into
    // another object.
    Header = &m_header;
    Detail = &m_detail;
    Trailer = &m_trailer;
    TypeLayout = TTypeLayoutMapfre::tlNew;
}

void TNewLayoutMapfre::fillRows(const TObjectList<TLayoutMapfreNewDto> &ARows)
{
    // Without rows the records are left as they are, and fillFromFirstRow is not called.
    if (ARows.empty())
        return;
    fillFromFirstRow(*ARows.front());
    for (const auto &row : ARows)
        m_detail.Details.push_back(
            { row->QuantidadeNumeroSorte, row->LoteEnvioCliente, QString(25, u'0') });
}

void TNewLayoutMapfre::fillLayout()
{
    TLayoutMapfreService service;
    const auto rows = service.fillLayoutMapfreNew(IdLote);
    // A missing or empty result stops Execute before any file is built.
    if (!rows || rows->empty())
        throw Exception(kLayoutMapfreSemLinhas);
    fillRows(*rows);
}

TPagLayoutMapfre::TPagLayoutMapfre()
{
    Header = &m_header;
    Detail = &m_detail;
    Trailer = &m_trailer;
    TypeLayout = TTypeLayoutMapfre::tlPag;
}

void TPagLayoutMapfre::fillRows(const TObjectList<TLayoutMapfrePagDto> &ARows)
{
    if (ARows.empty())
        return;
    fillFromFirstRow(*ARows.front());
    m_header.CodigoEstipulante = ARows.front()->CodigoEstipulante;
    int sequencial = 0;
    for (const auto &row : ARows) {
        TItemDeailPag item;
        // Every detail takes its six-character term from the row's generation date.
        item.AnoMesVigencia = TUtilLayout::resultDate(row->DataGeracao, 6);
        item.NumeroSerieDistribuicao = row->NumeroSerieDistribuicao;
        item.NumeroSorte = row->NumeroSorte;
        item.DataVigenciaSorteio = row->DataVigenciaSorteio;
        item.ValorTitulo = ValorTituloFixo;
        item.IdentificacaoCliente = TUtilLayout::resultStringZero(row->Cpf, 25);
        item.NumeroSequencialRegistro = ++sequencial;
        // Summing whole units keeps the total exact: three details of 0.53333333 add 53333333
        // each, 159999999 in all.
        m_trailer.TotalValorTitulo += TUtilLayout::unidadesDecimais(item.ValorTitulo, 8);
        m_detail.Details.push_back(std::move(item));
    }
    // Counts the detail records only; the header and the trailer are not included.
    m_trailer.TotalRegistrosEnviados = int(ARows.size());
}

void TPagLayoutMapfre::fillLayout()
{
    TLayoutMapfreService service;
    const auto rows = service.fillLayoutMapfrePag(IdLote);
    if (!rows || rows->empty())
        throw Exception(kLayoutMapfreSemLinhas);
    fillRows(*rows);
}
