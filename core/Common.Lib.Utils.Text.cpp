// Dates, tolerant conversions, numbers and their words, texts, lists, credentials and the other
// small helpers of TUtils.

#include "Common.Lib.Utils.h"
#include "Common.Lib.Utils.Internal.h"

#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"
#include "IniFile.h"

#include "Base64.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <QBuffer>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

using UtilsInternal::trimText;

namespace {

// Wraps the text in single quotes and doubles each quote inside it, so O'Neil becomes 'O''Neil';
// convertStringListToStr and getValueStringProp use it.
QString quoted(const QString &text)
{
    QString result = text;
    result.replace(u'\'', QStringLiteral("''"));
    return u'\'' + result + u'\'';
}

// Rounds to the nearest integer, an exact half to the even neighbour. |value| < 2^52.
double roundHalfEven(double value)
{
    // The fraction is exact because the magnitude is below 2^52, so the three comparisons below
    // see the true distance to the lower neighbour.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // On an exact half, the even neighbour is chosen by the sign-aware fmod: 2.5 gives 2, 3.5
    // gives 4, and -2.5 (floor -3, fmod -1) gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

const QStringList &units()
{
    // Entry 0 is empty so a digit indexes its word directly; the three tables below follow the
    // same layout, and teens is indexed by the unit digit of 11 to 19.
    static const QStringList words = { {},
                                       QStringLiteral("Um"),
                                       QStringLiteral("Dois"),
                                       QStringLiteral("Tres"),
                                       QStringLiteral("Quatro"),
                                       QStringLiteral("Cinco"),
                                       QStringLiteral("Seis"),
                                       QStringLiteral("Sete"),
                                       QStringLiteral("Oito"),
                                       QStringLiteral("Nove") };
    return words;
}

const QStringList &teens()
{
    static const QStringList words = { {},
                                       QStringLiteral("Onze"),
                                       QStringLiteral("Doze"),
                                       QStringLiteral("Treze"),
                                       QStringLiteral("Quatorze"),
                                       QStringLiteral("Quinze"),
                                       QStringLiteral("Dezesseis"),
                                       QStringLiteral("Dezessete"),
                                       QStringLiteral("Dezoito"),
                                       QStringLiteral("Dezenove") };
    return words;
}

const QStringList &tens()
{
    static const QStringList words = { {},
                                       QStringLiteral("Dez"),
                                       QStringLiteral("Vinte"),
                                       QStringLiteral("Trinta"),
                                       QStringLiteral("Quarenta"),
                                       QStringLiteral("Cinquenta"),
                                       QStringLiteral("Sessenta"),
                                       QStringLiteral("Setenta"),
                                       QStringLiteral("Oitenta"),
                                       QStringLiteral("Noventa") };
    return words;
}

const QStringList &hundreds()
{
    static const QStringList words = { {},
                                       QStringLiteral("Cento"),
                                       QStringLiteral("Duzentos"),
                                       QStringLiteral("Trezentos"),
                                       QStringLiteral("Quatrocentos"),
                                       QStringLiteral("Quinhentos"),
                                       QStringLiteral("Seiscentos"),
                                       QStringLiteral("Setecentos"),
                                       QStringLiteral("Oitocentos"),
                                       QStringLiteral("Novecentos") };
    return words;
}

// The words of three digits, hundreds first; the empty text for "000".
QString groupInWords(const QString &group)
{
    // The group must hold at least three digit characters; ValorExtenso always passes three,
    // padding the cents with a leading zero.
    const int h = group.at(0).digitValue();
    const int t = group.at(1).digitValue();
    const int u = group.at(2).digitValue();
    QString hundredsWord, tensWord, unitsWord;
    // 11 to 19 take a single word; 10 has a zero unit, so it falls through to the tens word alone.
    if (t == 1 && u != 0) {
        unitsWord = teens().at(u);
    } else {
        if (t != 0)
            tensWord = tens().at(t);
        if (u != 0)
            unitsWord = units().at(u);
    }
    // A bare hundred reads "Cem", while 101 reads "Cento e Um"; "123" gives "Cento e Vinte e
    // Tres".
    if (h == 1 && tensWord.isEmpty() && unitsWord.isEmpty())
        hundredsWord = QStringLiteral("Cem");
    else if (h != 0)
        hundredsWord = hundreds().at(h);

    QString result = hundredsWord;
    if (!hundredsWord.isEmpty() && (!tensWord.isEmpty() || !unitsWord.isEmpty()))
        result += QStringLiteral(" e ");
    result += tensWord;
    if (!tensWord.isEmpty() && !unitsWord.isEmpty())
        result += QStringLiteral(" e ");
    result += unitsWord;
    return result;
}

bool isPreposition(const QString &word)
{
    // The match is exact and case-sensitive, so only these upper-case forms count as prepositions.
    static const QStringList prepositions
        = { QStringLiteral("DE"), QStringLiteral("DA"),  QStringLiteral("DAS"),
            QStringLiteral("DO"), QStringLiteral("DOS"), QStringLiteral("E"),
            QStringLiteral("&") };
    return prepositions.contains(word);
}

// One shortening pass: the last middle word that is not yet an initial becomes one.
QString resumeNamePass(const QString &name, bool ignorePrepositions)
{
    QStringList pieces = name.split(u' ');
    // Walks from the next-to-last word back to the second, so the first and last words are never
    // shortened; blanked prepositions keep the loop going until one word becomes an initial.
    for (qsizetype i = pieces.size() - 2; i >= 1; --i) {
        const QString piece = pieces.at(i);
        if (trimText(piece).endsWith(u'.'))
            continue;
        if (isPreposition(piece)) {
            if (ignorePrepositions)
                pieces[i].clear();
            continue;
        }
        if (piece.isEmpty())
            continue;
        // The trailing space produces a double space after the join; RemoveDupeSpace collapses it,
        // and trimText removes the single leading space that RemoveDupeSpace keeps when the name
        // starts with a space.
        pieces[i] = piece.left(1) + QStringLiteral(". ");
        break;
    }
    return trimText(TUtils::RemoveDupeSpace(pieces.join(u' ')));
}

// `stuck` is set once a pass with the prepositions dropped changes nothing: the name cannot get
// any shorter and every caller returns what it has.
QString resumeName(const QString &name, bool ignorePrepositions, int size, bool &stuck)
{
    // Example with size 15: "JOAO DA SILVA SANTOS" (20) becomes "JOAO DA S. SANTOS" (17). The next
    // pass changes nothing, so it is retried with prepositions dropped and gives "JOAO S. SANTOS"
    // (14), which fits.
    if (trimText(name).size() <= size)
        return name;
    QString result = resumeNamePass(name, ignorePrepositions);
    if (result == trimText(name)) {
        if (ignorePrepositions) {
            stuck = true;
            return result;
        }
        result = resumeName(result, true, size, stuck);
        if (stuck)
            return result;
    }
    // Each successful pass shortens one word or drops prepositions, so the recursion ends either
    // when the name fits or when stuck is set.
    if (result.size() > size)
        result = resumeName(result, ignorePrepositions, size, stuck);
    return result;
}

QString accentFree(const QString &text)
{
    // The table is built once, pairing the two strings character by character; characters not in
    // it are returned unchanged.
    static const QHash<QChar, QChar> table = [] {
        const QString from = QStringLiteral("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜãõÃÕâêîôûÂÊÎÔÛçÇñÑ");
        const QString to = QStringLiteral("aeiouAEIOUaeiouAEIOUaeiouAEIOUaoAOaeiouAEIOUcCnN");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < from.size(); ++i)
            map.insert(from.at(i), to.at(i));
        return map;
    }();
    QString result = text;
    for (QChar &c : result)
        c = table.value(c, c);
    return result;
}

} // namespace

// --- Dates -----------------------------------------------------------------------------------

TDateTime TUtils::CaclularDataPorPeriodo(TDateTime AData, const QString &ATipoPeriodo)
{
    static const QHash<QString, int> months = {
        { QStringLiteral("03"), 1 }, { QStringLiteral("04"), 2 },  { QStringLiteral("05"), 3 },
        { QStringLiteral("06"), 6 }, { QStringLiteral("07"), 12 },
    };
    // "01" adds one day and "02" adds seven. "03" to "07" add 1, 2, 3, 6 or 12 months through
    // IncMonth, and any other code returns the zero date.
    if (ATipoPeriodo == QStringLiteral("01"))
        return double(AData) + 1;
    if (ATipoPeriodo == QStringLiteral("02"))
        return double(AData) + 7;
    const auto found = months.constFind(ATipoPeriodo);
    if (found == months.constEnd())
        return 0.0;
    return IncMonth(AData, found.value());
}

int TUtils::CalcularMesesEntreDatas(TDateTime ADataInicial, TDateTime ADataFinal)
{
    try {
        // A zero start counts from now; a zero end gives 0 months.
        if (double(ADataInicial) == 0.0)
            ADataInicial = Now();
        if (double(ADataFinal) == 0.0)
            return 0;
        const TDateTime start = PrimeiroDiaMes(ADataInicial);
        // The fourth day lets a short month (February) count as a whole one.
        const TDateTime end = double(PrimeiroDiaMes(ADataFinal)) + 3;
        // The span is truncated to whole average months. From the first of January to the 15th of
        // March, the end becomes the 4th of March: 62 days, 5,356,800,000 ms, which gives 2.
        // Without the three extra days it would be 59 days and give 1.
        constexpr std::int64_t averageMonthMs = 2629800000; // 30.4375 days
        return int(MilliSecondsBetween(start, end) / averageMonthMs);
    } catch (const Exception &) {
        return 0;
    }
}

TDateTime TUtils::PrimeiroDiaMes(TDateTime AData)
{
    // EncodeDate drops the time of day, so the result is midnight; UltimoDiaMes below does the
    // same.
    const TDateParts p = DecodeDateTime(AData);
    return EncodeDate(p.Year, p.Month, 1);
}

TDateTime TUtils::UltimoDiaMes(TDateTime AData)
{
    const TDateParts p = DecodeDateTime(AData);
    return EncodeDate(p.Year, p.Month, DaysInAMonth(p.Year, p.Month));
}

TDateTime TUtils::DataMesAnterior(TDateTime AData)
{
    // Keeps the day number of AData and takes the month and year of the previous month, joined as
    // day/month/year text for StrToDate.
    const TDateTime lastOfPrevious = double(PrimeiroDiaMes(AData)) - 1;
    return StrToDate(FormatDateTime(QStringLiteral("dd"), AData) + u'/'
                     + FormatDateTime(QStringLiteral("mm/yyyy"), lastOfPrevious));
}

QStringList TUtils::ListDayOfWeek(TDateTime AData, int ADayWeek)
{
    QStringList days;
    const TDateTime first = PrimeiroDiaMes(AData);
    const TDateTime last = UltimoDiaMes(AData);
    // Steps through each day of the month at midnight and keeps those whose DayOfWeek equals
    // ADayWeek, formatted day first.
    for (double day = first; day <= double(last); day += 1) {
        if (DayOfWeek(day) == ADayWeek)
            days << FormatDateTime(QStringLiteral("dd/mm/yyyy"), day);
    }
    return days;
}

// --- Tolerant conversions --------------------------------------------------------------------

TDateTime TUtils::StrEmptyToDateTime(const QString &Value)
{
    TDateTime value;
    // Empty or unparsable text gives the zero date instead of raising an error; the sibling
    // conversions below behave the same way with 0.
    if (Value.isEmpty() || !TryStrToDateTime(Value, value))
        return 0.0;
    return value;
}

double TUtils::StrEmptyToFloat(const QString &Value)
{
    double value = 0;
    // Every '.' is removed before parsing, so a dot is read as a thousands mark and "1.234,56" is
    // parsed as "1234,56".
    if (Value.isEmpty() || !TryStrToFloat(QString(Value).remove(u'.'), value))
        return 0;
    return value;
}

std::int64_t TUtils::StrEmptyToInt64(const QString &Value)
{
    std::int64_t value = 0;
    // Only the Int64 variant trims before parsing; StrEmptyToInteger gives 0 for text with
    // surrounding spaces.
    if (Value.isEmpty() || !TryStrToInt64(trimText(Value), value))
        return 0;
    return value;
}

int TUtils::StrEmptyToInteger(const QString &Value)
{
    int value = 0;
    if (Value.isEmpty() || !TryStrToInt(Value, value))
        return 0;
    return value;
}

QString TUtils::StrDateJsonToStrDate(const QString &Value)
{
    // Only swaps the separators, so "yyyy-mm-dd" text becomes "yyyy/mm/dd"; field order is left as
    // it is.
    return QString(Value).replace(u'-', u'/');
}

// --- Numbers ---------------------------------------------------------------------------------

double TUtils::FormatDouble(double Value, int Decimals)
{
    // Example: FormatDouble(0.125, 2) scales to the exact tie 12.5, which rounds to the even 12
    // and gives 0.12, while 0.375 gives 0.38. FormatDouble(1250, -2) gives 1200.
    if (Decimals < -20 || Decimals > 20)
        throw EInvalidArgument(QStringLiteral("Invalid argument"));
    // Powers of ten up to 10^22 are exact doubles: dividing by one (rather than multiplying by
    // its inexact inverse) gives the double nearest to the rounded value.
    const double factor = std::pow(10.0, std::abs(Decimals));
    const double scaled = Decimals >= 0 ? Value * factor : Value / factor;
    // The negated test also returns NaN and infinities unchanged.
    if (!(std::fabs(scaled) < 4503599627370496.0)) // 2^52: no fraction left to round
        return Value;
    const double rounded = roundHalfEven(scaled);
    return Decimals >= 0 ? rounded / factor : rounded * factor;
}

std::vector<std::int64_t>
TUtils::DividirCentavos(std::int64_t ATotal, int AQuantidade, TSobraCentavos ASobra)
{
    std::vector<std::int64_t> partes;
    // A count below one or a negative total gives an empty vector.
    if (AQuantidade < 1 || ATotal < 0)
        return partes;
    // 100 cents in 3 parts gives 33 each with 1 left over: Primeiras makes 34, 33, 33 and Ultimas
    // makes 33, 33, 34.
    partes.assign(std::size_t(AQuantidade), ATotal / AQuantidade);
    const auto sobra = std::size_t(ATotal % AQuantidade);
    for (std::size_t k = 0; k < sobra; ++k)
        ++partes[ASobra == TSobraCentavos::Primeiras ? k : partes.size() - 1 - k];
    return partes;
}

std::vector<std::int64_t>
TUtils::DividirCentavos(std::int64_t ATotal, int AQuantidade, std::int64_t AParcela)
{
    if (AQuantidade < 1 || ATotal < 0)
        return {};
    // Every part but the last is AParcela, and the last takes the rest: 1000 in 3 with 300 gives
    // 300, 300, 400. With a single part, that part is the whole total.
    const std::int64_t outras = AQuantidade - 1;
    // AParcela * outras > ATotal, without the product.
    if (AParcela < 0 || (outras > 0 && AParcela > ATotal / outras))
        return DividirCentavos(ATotal, AQuantidade, TSobraCentavos::Ultimas);
    std::vector<std::int64_t> partes(std::size_t(AQuantidade), AParcela);
    partes.back() = ATotal - AParcela * outras;
    return partes;
}

bool TUtils::CompareDoubleTo(double Value1, double Value2, int Decimals)
{
    // Rounded values that format identically are equal; otherwise they still count as equal when
    // their difference formats like one unit of the last decimal, so with 2 decimals 10.12 and
    // 10.13 match but 10.12 and 10.14 do not.
    const QString format = QStringLiteral(",0.") + QString(std::max(Decimals, 0), u'0');
    const double rounded1 = FormatDouble(Value1, Decimals);
    const double rounded2 = FormatDouble(Value2, Decimals);
    if (FormatFloat(format, rounded1) == FormatFloat(format, rounded2))
        return true;
    const double oneUnit
        = StrEmptyToFloat(QStringLiteral("0,") + QString(std::max(Decimals - 1, 0), u'0') + u'1');
    return FormatFloat(format, std::fabs(rounded1 - rounded2)) == FormatFloat(format, oneUnit);
}

int TUtils::ContarCasasDecimais(double AValor)
{
    // Counts the characters after the separator in FloatToStr's text, so 1.25 gives 2 and a whole
    // number, having no separator, gives 0.
    const QString text = FloatToStr(AValor);
    const QChar separator = text.contains(u'.') ? u'.' : u',';
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? 0 : int(text.size() - at - 1);
}

QString TUtils::ValorExtenso(double Valor)
{
    if (Valor > 999999.99 || Valor < 0)
        throw Exception(
            QStringLiteral("O valor está fora do intervalo permitido.\r\n"
                           "O número deve ser maior ou igual a zero e menor que 999.999,99.\r\n"
                           "Se não for corrigido o número não será escrito por extenso."));
    // The text has nine characters with the separator at index 6. For 1234.56 it is "001234.56":
    // thousands "001", units "234", cents "56".
    const QString text = FormatFloat(QStringLiteral("000000.00"), Valor);
    const QString thousands = text.mid(0, 3);
    const QString units = text.mid(3, 3);
    const QString cents = text.mid(7, 2);
    // Zero, and an amount under half a cent, which would otherwise read "." alone.
    if (thousands == u"000" && units == u"000" && cents == u"00")
        return QString();

    const QString m = groupInWords(thousands);
    const QString c = groupInWords(units);
    const QString k = groupInWords(u'0' + cents);

    // 1234.56 reads "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos.";
    // exactly 2000 reads "Dois Mil Reais.".
    QString result = m;
    if (!m.isEmpty())
        result += units == u"000" ? QStringLiteral(" Mil Reais") : QStringLiteral(" Mil, ");
    // " e " follows the thousands when the units are 001 to 009, or when there are no cents and
    // the units are not zero.
    if (!m.isEmpty()
        && ((units.startsWith(QStringLiteral("00")) && !units.endsWith(u'0'))
            || (k.isEmpty() && units != u"000")))
        result += QStringLiteral(" e ");
    result += c;
    // The singular is used only for exactly one real with no thousands; a round thousand already
    // received " Mil Reais" above.
    if (m.isEmpty()) {
        if (units == u"001")
            result += QStringLiteral(" Real");
        else if (units != u"000")
            result += QStringLiteral(" Reais");
    } else if (units != u"000") {
        result += QStringLiteral(" Reais");
    }
    if (k.isEmpty())
        return result + u'.';
    // With no reais, the cents stand alone, so 0.05 reads "Cinco Centavos.".
    if (m.isEmpty() && c.isEmpty())
        result = k;
    else
        result += QStringLiteral(", e ") + k;
    return result + (cents == u"01" ? QStringLiteral(" Centavo.") : QStringLiteral(" Centavos."));
}

bool TUtils::IsUserAdministrator(std::int64_t AUserLogin)
{
    // Only the login with id 1 counts as administrator.
    return AUserLogin == 1;
}

// --- Texts -----------------------------------------------------------------------------------

QString TUtils::RemoveDupeSpace(const QString &AText)
{
    // Splitting on single spaces turns runs of spaces into empty pieces, which are skipped, so "A
    // B" becomes "A B". Each kept piece is also passed through trimText.
    const QStringList pieces = AText.split(u' ');
    QString result;
    if (!pieces.first().isEmpty())
        result = trimText(pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces.at(i).isEmpty())
            continue;
        result += u' ';
        result += trimText(pieces.at(i));
    }
    return result;
}

QString TUtils::RemoveDupeSpaceAndAccent(const QString &AText)
{
    return accentFree(RemoveDupeSpace(AText));
}

QString TUtils::ResumeName(const QString &AName, bool IsIgnoredProposition, int ASize)
{
    bool stuck = false;
    return resumeName(AName, IsIgnoredProposition, ASize, stuck);
}

QString
TUtils::RetornaDescricaoSeparadaPorEspaco(const QString &AText, int ASize, bool AIsResumeName)
{
    Q_UNUSED(AIsResumeName)
    const QStringList pieces = AText.split(u' ');
    // A size of zero or less, or one larger than the word count, keeps every word; empty pieces
    // from doubled spaces count as words.
    const qsizetype count = ASize <= 0 || ASize > pieces.size() ? pieces.size() : ASize;
    QString result;
    for (qsizetype i = 0; i < count; ++i)
        result += pieces.at(i) + u' ';
    return trimText(result);
}

QString TUtils::GetValueFieldFilter(const QString &Value)
{
    // Expects "value#description" with exactly one '#' and a non-empty description: "12#Loja"
    // gives "12", while "12#" or "12" gives empty text.
    const QStringList pieces = Value.split(u'#');
    if (Value.isEmpty() || pieces.size() != 2 || pieces.at(1).isEmpty())
        return QString();
    return pieces.at(0);
}

QString TUtils::GetDescriptionFieldFilter(const QString &Value, bool AIsDate)
{
    const QStringList pieces = Value.split(u'#');
    if (Value.isEmpty() || pieces.size() != 2 || pieces.at(1).isEmpty())
        return QString();
    if (!AIsDate)
        return pieces.at(1);
    const QString text = QString(pieces.at(1)).replace(u'-', u'/');
    // The date part is read month first (characters 0-1 month, 3-4 day, 6-9 year), rearranged day
    // first for StrToDate, and then reformatted as dd/mm/yyyy.
    const QString dayFirst = text.mid(3, 2) + u'/' + text.mid(0, 2) + u'/' + text.mid(6, 4);
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), StrToDate(dayFirst));
}

// --- Lists -----------------------------------------------------------------------------------

QString TUtils::convertIntListToStr(const QList<std::int64_t> &AList)
{
    QStringList texts;
    texts.reserve(AList.size());
    for (std::int64_t value : AList)
        texts << QString::number(value);
    // Joined with bare commas and no spaces; an empty list gives empty text.
    return texts.join(u',');
}

QString TUtils::convertStringListToInt(const QStringList &AList)
{
    // Joins the texts as they are, without the quoting convertStringListToStr applies.
    return AList.join(u',');
}

QString TUtils::convertStringListToStr(const QStringList &AList)
{
    QStringList texts;
    texts.reserve(AList.size());
    // ["a", "b'c"] becomes 'a','b''c'.
    for (const QString &line : AList)
        texts << quoted(line);
    return texts.join(u',');
}

QList<std::int64_t> TUtils::convertStringListToIntList(const QStringList &AList)
{
    QList<std::int64_t> values;
    values.reserve(AList.size());
    for (const QString &line : AList)
        values << StrEmptyToInt64(line);
    return values;
}

// --- Credentials, configuration, pictures ----------------------------------------------------

TUserLogin TUtils::AuthLoginToUserLogin(const QString &AAuthentication)
{
    QString encoded = AAuthentication;
    // Removes the first "basic " found in any case, six characters, before decoding the rest as
    // Base64.
    const qsizetype at = encoded.indexOf(QStringLiteral("basic "), 0, Qt::CaseInsensitive);
    if (at >= 0)
        encoded.remove(at, 6);
    const QString decoded = QString::fromUtf8(DecodeBase64(encoded.toUtf8()));
    // Only the first two pieces are used, so any text after a second ':' is dropped; fewer than
    // two pieces raises EListError.
    const QStringList pieces = decoded.split(u':');
    if (pieces.size() < 2)
        throw EListError(QStringLiteral("List index out of bounds (1)"));
    return TUserLogin { pieces.at(0), pieces.at(1) };
}

QString TUtils::getLinkServidor()
{
    return QStringLiteral("https://localhost:3580");
}

QString TUtils::RetornaValorParamsIniFile(const QString &AFileIni,
                                          const QString &ASection,
                                          const QString &AParam)
{
    // A new TIniFile is opened for each call.
    return TIniFile(AFileIni).ReadString(ASection, AParam);
}

QImage &TUtils::GetImageResizeAndCompress(QImage &AImage, int ASizeKB)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    // The size is measured by encoding the picture as PNG in memory, and whole kilobytes are
    // obtained by integer division.
    AImage.save(&stream, "PNG");
    const qsizetype sizeKB = bytes.size() / 1024;
    // Under 1 KB the size is 0 and the ratio has no divisor: such a picture already fits.
    if (sizeKB == 0 || ASizeKB <= 0 || sizeKB <= ASizeKB)
        return AImage;
    // Both sides are scaled by the same ratio, so the proportions hold: 800x600 at 200 KB with a
    // 50 KB target becomes 200x150. Each side stays at least one pixel, and the image is replaced
    // in place.
    const double ratio = double(ASizeKB) / double(sizeKB);
    const int width = std::max(1, int(AImage.width() * ratio));
    const int height = std::max(1, int(AImage.height() * ratio));
    AImage = AImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return AImage;
}

QString
TUtils::getValueStringProp(const QString &ATypeName, const QVariant &AValue, bool AForceZeroOrEmpty)
{
    // Numbers and dates that are zero, and empty texts, give the bare word null unless
    // AForceZeroOrEmpty is set; the type name is matched in upper case.
    const QString type = ATypeName.toUpper();
    const QString null = QStringLiteral("null");
    if (type == u"INTEGER" || type == u"INT64") {
        const QString text = QString::number(AValue.toLongLong());
        return text == u"0" && !AForceZeroOrEmpty ? null : text;
    }
    if (type == u"FLOAT" || type == u"DOUBLE" || type == u"EXTEND") {
        const double value = AValue.toDouble();
        if (value == 0 && !AForceZeroOrEmpty)
            return null;
        // A decimal comma from FloatToStr becomes a dot.
        return FloatToStr(value).replace(u',', u'.');
    }
    if (type == u"TDATETIME") {
        const double value = AValue.toDouble();
        if (value == 0 && !AForceZeroOrEmpty)
            return null;
        return quoted(FormatDateTime(QStringLiteral("yyyy/mm/dd hh:nn:ss"), value));
    }
    // A bool gets an explicit branch because QVariant's own text would be lower case; "False" is
    // never empty, so a bool never gives null.
    const QString text = AValue.typeId() == QMetaType::Bool
        ? (AValue.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
        : AValue.toString();
    if (text.isEmpty() && !AForceZeroOrEmpty)
        return null;
    // Any other text has its spaces collapsed and accents removed before quoting.
    return quoted(RemoveDupeSpaceAndAccent(text));
}

QString TUtils::getValueStringProp(const TSerializeObject &AObject,
                                   const TMemberInfo &AProperty,
                                   bool AForceZeroOrEmpty)
{
    // Unwraps the TValue alternative into a QVariant for the overload above, passing a TDateTime
    // as its double. Any other alternative leaves the QVariant empty, which that overload reads as
    // zero or empty text.
    const TValue value = AProperty.GetValue(AObject);
    QVariant variant;
    if (const auto *v = std::get_if<bool>(&value))
        variant = *v;
    else if (const auto *v = std::get_if<std::int32_t>(&value))
        variant = *v;
    else if (const auto *v = std::get_if<std::int64_t>(&value))
        variant = qlonglong(*v);
    else if (const auto *v = std::get_if<double>(&value))
        variant = *v;
    else if (const auto *v = std::get_if<TDateTime>(&value))
        variant = v->Value();
    else if (const auto *v = std::get_if<QString>(&value))
        variant = *v;
    else if (const auto *v = std::get_if<TSString>(&value))
        variant = QString(*v);
    return getValueStringProp(AProperty.TypeName(), variant, AForceZeroOrEmpty);
}
