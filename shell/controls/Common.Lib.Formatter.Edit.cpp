#include "Common.Lib.Formatter.Edit.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

const QString MaskCNPJ = QStringLiteral("##.###.###/####-##");
const QString MaskCPF = QStringLiteral("###.###.###-##");
const QString MaskTelefoneFixo = QStringLiteral("(##) ####-##############");
const QString MaskCelular = QStringLiteral("(##) #####-#############");
const QString MaskCEP = QStringLiteral("##.###-###");
const QString MaskDate = QStringLiteral("##/##/####");
const QString MaskTimeLong = QStringLiteral("##:##:##");
const QString MaskCompetencia = QStringLiteral("##/####");
const QString MaskDataNascimento = QStringLiteral("##/##");

// The state registration masks by state code.
const QHash<QString, QString> &masksInscricaoEstadual()
{
    static const QHash<QString, QString> masks {
        { QStringLiteral("AC"), QStringLiteral("##.###.###/###-##") },
        { QStringLiteral("AL"), QStringLiteral("#########") },
        { QStringLiteral("AP"), QStringLiteral("#########") },
        { QStringLiteral("AM"), QStringLiteral("##.###.###-#") },
        { QStringLiteral("BA"), QStringLiteral("######-##") },
        { QStringLiteral("CE"), QStringLiteral("########-#") },
        { QStringLiteral("DF"), QStringLiteral("###########-##") },
        { QStringLiteral("ES"), QStringLiteral("#########") },
        { QStringLiteral("GO"), QStringLiteral("##.###.###-#") },
        { QStringLiteral("MA"), QStringLiteral("#########") },
        { QStringLiteral("MT"), QStringLiteral("##########-#") },
        { QStringLiteral("MS"), QStringLiteral("#########") },
        { QStringLiteral("MG"), QStringLiteral("###.###.###/####") },
        { QStringLiteral("PA"), QStringLiteral("##-######-#") },
        { QStringLiteral("PB"), QStringLiteral("########-#") },
        { QStringLiteral("PR"), QStringLiteral("########-##") },
        { QStringLiteral("PE"), QStringLiteral("##.#.###.#######-#") },
        { QStringLiteral("PI"), QStringLiteral("#########") },
        { QStringLiteral("RJ"), QStringLiteral("##.###.##-#") },
        { QStringLiteral("RN"), QStringLiteral("##.###.###-#") },
        { QStringLiteral("RS"), QStringLiteral("###/#######") },
        { QStringLiteral("RO"), QStringLiteral("###.#####-#") },
        { QStringLiteral("RR"), QStringLiteral("########-#") },
        { QStringLiteral("SC"), QStringLiteral("###.###.###") },
        { QStringLiteral("SP"), QStringLiteral("###.###.###.###") },
        { QStringLiteral("SE"), QStringLiteral("#########-#") },
        { QStringLiteral("TO"), QStringLiteral("###########") },
    };
    return masks;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of the text, at most ALimit of them (0: all).
QString digitsOf(const QString &AText, qsizetype ALimit = 0)
{
    QString digits;
    for (QChar c : AText) {
        if (ALimit > 0 && digits.size() == ALimit)
            break;
        if (isDigit(c))
            digits.append(c);
    }
    return digits;
}

// Whether the points of a number's integer digits group thousands: a first group of one to three
// digits that does not open with "0", then groups of exactly three ("1.234.567"; never "0.125",
// "12.34" or "1234.567").
bool groupsThousands(const QString &AInteger)
{
    const QStringList groups = AInteger.split(u'.');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &group = groups.at(i);
        const bool sized = i == 0 ? !group.isEmpty() && group.size() <= 3 && group.at(0) != u'0'
                                  : group.size() == 3;
        if (!sized || digitsOf(group).size() != group.size())
            return false;
    }
    return true;
}

} // namespace

QString DecimalPointAsComma(const QString &AText, int ADecimals)
{
    const qsizetype last = AText.lastIndexOf(u'.');
    if (last < 0 || AText.contains(u','))
        return AText;
    // Blanks pasted after the amount are not digits after its point.
    const QString after = AText.mid(last + 1).trimmed();
    if (digitsOf(after).size() != after.size())
        return AText;
    // The number's digits and points before the last point ("R$ " pasted before it is none).
    QString before;
    for (QChar c : AText.left(last)) {
        if (isDigit(c) || c == u'.')
            before.append(c);
    }
    const bool severalPoints = before.contains(u'.');
    // A field of three or more decimals reads a single point before three digits as its comma.
    if (after.size() == 3 && (severalPoints || ADecimals < 3)
        && groupsThousands(before + u'.' + after))
        return AText;
    // Points before the decimal one group thousands, or the text reads no number.
    if (severalPoints && !groupsThousands(before))
        return AText;
    QString text = AText;
    text[last] = u',';
    return text;
}

namespace {

// A number in the scientific form FloatToStr gives a very small or very large value
// ("4,44089209850063E-16", "1E20"), as a stored record or code hands it to an amount edit, is
// read whole: its exponent's digits are no digits of the amount.
bool scientificNumber(const QString &AText, double &AValue)
{
    return (AText.contains(u'E') || AText.contains(u'e')) && TryStrToFloat(AText, AValue);
}

QString formatValue(double value, int ADecimals)
{
    QString pattern = QStringLiteral("#,##0");
    if (ADecimals > 0)
        pattern += u'.' + QString(ADecimals, u'0');
    try {
        return FormatFloat(pattern, value);
    } catch (const Exception &) {
        return FormatFloat(pattern, 0);
    }
}

bool formatterIsAmount(TFormatterEdit AType)
{
    return AType == TFormatterEdit::Valor || AType == TFormatterEdit::Peso;
}

// The regional number an amount (with a "-" before its number: "R$ -1.500,00" pasted as
// "-R$ 1.500,00") or a weight (never signed) holds as its display form reads it: its digits, its
// comma and its points, read by DecimalPointAsComma, the points left grouping thousands before the
// comma; a "-" inside the number is dropped ("12-3"). False when its points or commas make no
// number ("1.2.3", "1.23,5", "1,2,3"), or for an amount in parentheses, whose sign would otherwise
// be lost ("(1.500,00)"). A text without digits gives what it keeps ("", "-", ",").
bool amountNumber(const QString &AText, TFormatterEdit AType, int ADecimals, QString &ANumber)
{
    const QString text = DecimalPointAsComma(AText, ADecimals);
    const bool canBeNegative = AType == TFormatterEdit::Valor;
    QString kept;
    // A minus after the amount's digits ("1.500,00-", as some exports write a debit) is a sign
    // the amount cannot carry there: refused, never taken as the positive amount. One between
    // digits is a slip of typing and is dropped.
    bool minusAfterDigits = false;
    for (const QChar c : text) {
        if (isDigit(c) || c == u',' || c == u'.') {
            kept.append(c);
            if (isDigit(c))
                minusAfterDigits = false;
        } else if (canBeNegative && c == u'-' && kept.isEmpty()) {
            kept.append(c);
        } else if (canBeNegative && c == u'-' && !digitsOf(kept).isEmpty()) {
            minusAfterDigits = true;
        } else if (canBeNegative && (c == u'(' || c == u')')) {
            return false;
        }
    }
    if (minusAfterDigits)
        return false;
    const qsizetype comma = kept.indexOf(u',');
    if (comma >= 0 && (kept.indexOf(u',', comma + 1) >= 0 || kept.indexOf(u'.', comma) >= 0))
        return false;
    const bool negative = kept.startsWith(u'-');
    QString integer = kept.mid(negative ? 1 : 0, comma < 0 ? -1 : comma - (negative ? 1 : 0));
    if (integer.contains(u'.') && !groupsThousands(integer))
        return false;
    ANumber = kept.remove(u'.');
    return true;
}

// The value of an amount or weight text: its scientific form read whole, otherwise its number
// (no digits is 0). False for a text that reads no number.
bool amountValue(const QString &AText, TFormatterEdit AType, int ADecimals, double &AValue)
{
    if (scientificNumber(AText, AValue))
        return true;
    QString number;
    if (!amountNumber(AText, AType, ADecimals, number))
        return false;
    if (digitsOf(number).isEmpty()) {
        AValue = 0;
        return true;
    }
    return TryStrToFloat(number, AValue);
}

// Raises the conversion error for a kept text that is no number (a lone "-" or ",", two commas,
// points that group no thousands); an empty kept text is 0.
QString formatNumber(const QString &AText, TFormatterEdit AType, int ADecimals)
{
    double value = 0;
    if (!scientificNumber(AText, value)) {
        QString number;
        if (!amountNumber(AText, AType, ADecimals, number))
            throw EConvertError(
                QStringLiteral("'%1' is not a valid floating point value").arg(AText));
        value = StrToFloat(number.isEmpty() ? QStringLiteral("0") : number);
    }
    return formatValue(value, ADecimals);
}

// The mask of a kind typed in parts, each part ended by the separator between them ("/" of a
// date, ":" of a time); empty for any other kind.
QString partsMask(TFormatterEdit AType)
{
    switch (AType) {
    case TFormatterEdit::Date:
        return MaskDate;
    case TFormatterEdit::Time:
        return MaskTimeLong;
    case TFormatterEdit::Competencia:
        return MaskCompetencia;
    case TFormatterEdit::DataNascimento:
        return MaskDataNascimento;
    default:
        return QString();
    }
}

QChar partsSeparator(const QString &AMask)
{
    for (QChar c : AMask) {
        if (c != u'#')
            return c;
    }
    return QChar();
}

// Whether the parts a text's separators divide are each a part the clerk ended: no more of them
// than the mask has, and none but the last holding more digits than its width.
bool partsEnded(const QStringList &ASegments, const QStringList &AWidths)
{
    if (ASegments.size() < 2 || ASegments.size() > AWidths.size())
        return false;
    for (qsizetype i = 0; i + 1 < ASegments.size(); ++i) {
        if (digitsOf(ASegments.at(i)).size() > AWidths.at(i).size())
            return false;
    }
    return true;
}

// The digits of each part of a text typed in the parts of AMask. A part the clerk ended with the
// separator holds its own digits: fewer than its width take leading zeros ("5/2026" is 05/2026),
// none leave it blank; the digits after the last separator fill the parts left in turn. Without
// a separator, or when an ended part holds more digits than its width, every digit fills the
// parts in turn ("052026").
QStringList typedParts(const QString &AText, const QString &AMask)
{
    const QChar separator = partsSeparator(AMask);
    const QStringList widths = AMask.split(separator);
    const QStringList segments = AText.split(separator);
    const bool ended = partsEnded(segments, widths);
    QStringList parts;
    QString rest = digitsOf(ended ? segments.last() : AText);
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const qsizetype width = widths.at(i).size();
        if (ended && i + 1 < segments.size()) {
            const QString digits = digitsOf(segments.at(i));
            parts.append(digits.isEmpty() ? digits : digits.rightJustified(width, u'0'));
        } else {
            parts.append(rest.left(width));
            rest.remove(0, width);
        }
    }
    return parts;
}

// The parts joined by the separator as far as a digit follows ("05//2026" keeps its blank day,
// "08" is shown for "08:", ":30" for a time whose hour was erased).
QString partsText(QStringList AParts, QChar ASeparator)
{
    while (!AParts.isEmpty() && AParts.last().isEmpty())
        AParts.removeLast();
    return AParts.join(ASeparator);
}

// Whether every part holds its whole width.
bool partsWhole(const QStringList &AParts, const QString &AMask)
{
    const QStringList widths = AMask.split(partsSeparator(AMask));
    for (qsizetype i = 0; i < widths.size(); ++i) {
        if (AParts.at(i).size() != widths.at(i).size())
            return false;
    }
    return true;
}

QString formatDate(const QString &AText)
{
    const QStringList parts = typedParts(AText, MaskDate);
    const QString masked = partsText(parts, u'/');
    if (!partsWhole(parts, MaskDate))
        return masked;
    TDateTime date;
    return TryStrToDate(masked, date) ? masked : QString();
}

QString formatTime(const QString &AText)
{
    QStringList parts = typedParts(AText, MaskTimeLong);
    // Seconds are shown only whole: a fifth digit is dropped ("12:30").
    if (parts.last().size() < 2)
        parts.last().clear();
    const QString masked = partsText(parts, u':');
    if (!partsWhole(parts, MaskTimeLong))
        return masked;
    TDateTime time;
    return TryStrToTime(masked, time) ? masked : QString();
}

} // namespace

QString PartsAsShown(const QString &AText, TFormatterEdit AType)
{
    const QString mask = partsMask(AType);
    if (mask.isEmpty())
        return AText;
    const QChar separator = partsSeparator(mask);
    const QStringList widths = mask.split(separator);
    QStringList segments = AText.split(separator);
    if (!partsEnded(segments, widths))
        return AText;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        QString &segment = segments[i];
        if (!segment.isEmpty() && digitsOf(segment) == segment)
            segment = segment.rightJustified(widths.at(i).size(), u'0');
    }
    return segments.join(separator);
}

bool PartBeingTyped(const QString &AText, TFormatterEdit AType, int ACaret)
{
    const QString mask = partsMask(AType);
    if (mask.isEmpty())
        return false;
    const QChar separator = partsSeparator(mask);
    const QStringList widths = mask.split(separator);
    const QStringList segments = AText.split(separator);
    const qsizetype part = AText.left(ACaret).count(separator);
    if (part + 1 >= segments.size() || part >= widths.size())
        return false;
    const QString &segment = segments.at(part);
    return segment.size() < widths.at(part).size() && digitsOf(segment) == segment;
}

QString ApplyMask(const QString &AMask, const QString &AValue)
{
    if (AMask.isEmpty() || AValue.isEmpty())
        return AValue;
    QString result;
    qsizetype next = 0;
    for (QChar c : AMask) {
        if (c == u'#')
            result.append(AValue.at(next++));
        else
            result.append(c);
        if (next == AValue.size())
            break;
    }
    return result;
}

QString
FormatTextByType(const QString &AText, TFormatterEdit AType, int ADecimals, const QString &AMask)
{
    switch (AType) {
    case TFormatterEdit::CNPJ:
        return ApplyMask(MaskCNPJ, digitsOf(AText));
    case TFormatterEdit::CPF:
        return ApplyMask(MaskCPF, digitsOf(AText));
    case TFormatterEdit::InscricaoEstadual:
        return ApplyMask(masksInscricaoEstadual().value(AMask), digitsOf(AText));
    case TFormatterEdit::CNPJorCPF: {
        const QString digits = digitsOf(AText);
        return ApplyMask(digits.size() > 11 ? MaskCNPJ : MaskCPF, digits);
    }
    case TFormatterEdit::TelefoneFixo:
        return ApplyMask(MaskTelefoneFixo, digitsOf(AText));
    case TFormatterEdit::Celular:
        return ApplyMask(MaskCelular, digitsOf(AText));
    case TFormatterEdit::Personalizado:
        return ApplyMask(AMask, digitsOf(AText));
    case TFormatterEdit::Valor:
    case TFormatterEdit::Peso:
        return formatNumber(AText, AType, ADecimals);
    case TFormatterEdit::CEP:
        return ApplyMask(MaskCEP, digitsOf(AText));
    case TFormatterEdit::Date:
        return formatDate(AText);
    case TFormatterEdit::Time:
        return formatTime(AText);
    case TFormatterEdit::Competencia:
    case TFormatterEdit::DataNascimento: {
        const QString mask = partsMask(AType);
        return partsText(typedParts(AText, mask), partsSeparator(mask));
    }
    case TFormatterEdit::Null:
        break;
    }
    return AText;
}

void FormatEditByType(QObject *AControl, TFormatterEdit AType, int ADecimals, const QString &AMask)
{
    auto *edit = qobject_cast<TEdit *>(AControl);
    if (!edit)
        return;
    // An amount that reads no number, or whose display form the edit could only hold cut into
    // another number, is left as typed: the save refuses it, naming the field.
    if (formatterIsAmount(AType)
        && !ValidTextByType(edit->text(), AType, ADecimals, edit->maxLength()))
        return;
    edit->setText(FormatTextByType(edit->text(), AType, ADecimals, AMask));
    switch (AType) {
    case TFormatterEdit::CEP:
    case TFormatterEdit::Date:
        edit->setMaxLength(10);
        break;
    case TFormatterEdit::Time:
    case TFormatterEdit::DataNascimento:
        edit->setMaxLength(5);
        break;
    case TFormatterEdit::Competencia:
        edit->setMaxLength(7);
        break;
    default:
        break;
    }
}

QString RemoveMaskByType(const QString &AText, TFormatterEdit AType, int ADecimals)
{
    switch (AType) {
    case TFormatterEdit::Valor:
    case TFormatterEdit::Peso:
        return DecimalPointAsComma(AText, ADecimals).remove(u'.');
    case TFormatterEdit::Date:
        return PartsAsShown(AText, AType);
    case TFormatterEdit::Null:
        return AText;
    default:
        break;
    }
    QString stored;
    for (QChar c : PartsAsShown(AText, AType)) {
        if (c != u'.' && c != u'-' && c != u'/' && c != u'(' && c != u')' && c != u' ')
            stored.append(c);
    }
    return stored;
}

double ValueByType(const QString &AText, TFormatterEdit AType, int ADecimals)
{
    // An amount or weight reads the characters its display form keeps ("R$ 1.500,00" pasted is
    // 1.500,00 before the edit is left as after).
    if (formatterIsAmount(AType)) {
        double value = 0;
        if (!amountValue(AText, AType, ADecimals, value))
            return 0;
        return RoundShown(value, ADecimals);
    }
    const QString stored = RemoveMaskByType(AText, AType, ADecimals).trimmed();
    double value = 0;
    if (stored.isEmpty() || !TryStrToFloat(stored, value))
        return 0;
    return value;
}

bool AmountDecimalsFit(const QString &AText, TFormatterEdit AType, int ADecimals)
{
    double value = 0;
    QString number;
    if (!formatterIsAmount(AType) || scientificNumber(AText, value)
        || !amountNumber(AText, AType, ADecimals, number))
        return true;
    const qsizetype comma = number.indexOf(u',');
    if (comma < 0)
        return true;
    const QString dropped = digitsOf(number.mid(comma + 1)).mid(std::max(ADecimals, 0));
    return std::all_of(dropped.cbegin(), dropped.cend(), [](QChar c) { return c == u'0'; });
}

namespace {

// The whole digits of a fixed display form, when the text is that form: "14:3", "15/03/202" or
// "05/202" are typed in part, "1430" was never shown so.
bool formatterWholeForm(const QString &AText,
                        TFormatterEdit AType,
                        qsizetype ADigits,
                        QString &ADigitsOut)
{
    ADigitsOut = digitsOf(AText);
    return ADigitsOut.size() == ADigits && FormatTextByType(AText, AType) == AText;
}

// The whole number of ALength of the digits from AFrom.
int formatterDigitsValue(const QString &ADigits, qsizetype AFrom, qsizetype ALength)
{
    return ADigits.mid(AFrom, ALength).toInt();
}

bool validTime(const QString &AText)
{
    QString digits;
    if (!formatterWholeForm(AText, TFormatterEdit::Time, 4, digits)
        && !formatterWholeForm(AText, TFormatterEdit::Time, 6, digits))
        return false;
    return formatterDigitsValue(digits, 0, 2) < 24 && formatterDigitsValue(digits, 2, 2) < 60
        && (digits.size() == 4 || formatterDigitsValue(digits, 4, 2) < 60);
}

bool validDate(const QString &AText)
{
    QString digits;
    // An impossible complete date shows as nothing (FormatTextByType), so it is no whole form.
    return formatterWholeForm(AText, TFormatterEdit::Date, 8, digits);
}

bool validCompetencia(const QString &AText)
{
    QString digits;
    if (!formatterWholeForm(AText, TFormatterEdit::Competencia, 6, digits))
        return false;
    const int month = formatterDigitsValue(digits, 0, 2);
    return month >= 1 && month <= 12 && formatterDigitsValue(digits, 2, 4) >= 1;
}

bool validDataNascimento(const QString &AText)
{
    QString digits;
    if (!formatterWholeForm(AText, TFormatterEdit::DataNascimento, 4, digits))
        return false;
    // A birthday of any year: 29/02 is one.
    return QDate::isValid(
        2000, formatterDigitsValue(digits, 2, 2), formatterDigitsValue(digits, 0, 2));
}

// The amount reads a number, and its display form, cut at the edit's length as the edit would
// cut it, still reads that number: "100,00" cut to "100,0" keeps it, "1.234,0" cut to "1.23"
// does not.
bool amountFits(const QString &AText, TFormatterEdit AType, int ADecimals, int AMaxLength)
{
    double value = 0;
    if (!amountValue(AText, AType, ADecimals, value) || !AmountDecimalsFit(AText, AType, ADecimals))
        return false;
    if (AMaxLength <= 0)
        return true;
    const QString shown = formatValue(value, ADecimals);
    if (shown.size() <= AMaxLength)
        return true;
    double cut = 0;
    return amountValue(shown.left(AMaxLength), AType, ADecimals, cut)
        && RoundShown(cut, ADecimals) == RoundShown(value, ADecimals);
}

} // namespace

bool ValidTextByType(const QString &AText, TFormatterEdit AType, int ADecimals, int AMaxLength)
{
    if (AText.trimmed().isEmpty())
        return true;
    // A part still being typed is read as leaving the edit shows it.
    const QString shown = PartsAsShown(AText, AType);
    switch (AType) {
    case TFormatterEdit::Time:
        return validTime(shown);
    case TFormatterEdit::Date:
        return validDate(shown);
    case TFormatterEdit::Competencia:
        return validCompetencia(shown);
    case TFormatterEdit::DataNascimento:
        return validDataNascimento(shown);
    case TFormatterEdit::Valor:
    case TFormatterEdit::Peso:
        return amountFits(AText, AType, ADecimals, AMaxLength);
    default:
        return true;
    }
}
