#pragma once

#include <QString>

class QObject;

// The display forms of typed values (tax ids, phones, postal codes, amounts, weights, dates,
// times, competences) and the stored form read back from them. Numbers and dates follow the fixed
// pt-BR settings: "," decimal separator, "." thousands separator.
enum class TFormatterEdit {
    CNPJ,
    CPF,
    InscricaoEstadual,
    CNPJorCPF,
    TelefoneFixo,
    Celular,
    Personalizado,
    Valor,
    CEP,
    Date,
    Time,
    Peso,
    Competencia,
    DataNascimento,
    Null, // no format: the default of a bound control
};

// A mask is a text in which every "#" takes the next digit and any other character is copied. A
// literal appears only once a digit follows it; digits beyond the last "#" are dropped. An empty
// mask or no digits gives the digits unchanged.
QString ApplyMask(const QString &AMask, const QString &AValue);

// The display form of a typed text. ADecimals counts for Valor and Peso only; AMask is the mask
// of Personalizado and, for InscricaoEstadual, the two-letter state code (upper case). Valor and
// Peso raise EConvertError when what is left of the text is no number (a lone "-" or ",", two
// commas, points that group no thousands); an invalid complete date or time gives the empty text.
// A date, time, competence or day and month is typed in parts, each ended by its separator ("/"
// or ":"): a part the clerk ended holds its own digits, one short of its width taking its leading
// zero ("8:30" is "08:30", "5/2026" is "05/2026", "8:" on the way to "8:30" is "08"), and the
// digits after the last separator fill the parts left in turn; a part erased to nothing is left
// blank (":30", "05//2026"). Without a separator, or after more digits than its part holds, the
// digits fill the mask in turn ("0830" is "08:30").
QString FormatTextByType(const QString &AText,
                         TFormatterEdit AType,
                         int ADecimals = 2,
                         const QString &AMask = QString());

// Replaces an edit's text by its display form and, for CEP, Date, Time, Competencia and
// DataNascimento, sets its maximum length: a digit typed into a whole value would shift the rest.
// An amount or weight that reads no number, or that the edit could hold only cut into another
// number (ValidTextByType), is left as it stands. Any other object, or none, is left alone.
void FormatEditByType(QObject *AControl,
                      TFormatterEdit AType,
                      int ADecimals = 2,
                      const QString &AMask = QString());

// The stored form of a display text: Valor and Peso lose every "." (a point that reads as the
// decimal comma, by DecimalPointAsComma with ADecimals, is kept as the comma); Date and Null stay
// as they are; every other kind loses ".", "-", "/", "(", ")" and blanks. A part of a date, time,
// competence or day and month ended with fewer digits than its width takes its leading zeros
// first ("8:30" is "08:30", "5/3/2025" is "05/03/2025").
QString RemoveMaskByType(const QString &AText, TFormatterEdit AType, int ADecimals = 2);

// The point of a typed amount or weight is its decimal comma wherever it cannot be a thousands
// point: the text has no comma and only digits (and blanks) after its last point, and that point
// is not followed by exactly three digits after a number that groups thousands ("1.500",
// "12.345.678"; "0.125" and "1234.567" do not). A single point before three digits is a thousands
// point only in a field of fewer than three decimals ("1.500" is 1,500 at three). Points before
// the decimal one must group thousands. The text comes back with that point as the comma; any
// other text comes back as it is.
QString DecimalPointAsComma(const QString &AText, int ADecimals);

// The number a typed or shown text of that kind holds, as the stored form reads it; Valor and
// Peso read from what their display form keeps ("R$ 1.500,00" pasted is 1500), rounded to
// ADecimals places as they are shown (RoundShown). Empty or unreadable is 0.
double ValueByType(const QString &AText, TFormatterEdit AType, int ADecimals);

// Whether an amount or weight text keeps its number within ADecimals places: no digit other than
// 0 after its comma (or the point read as its comma) beyond them. "550,00200" at two decimals
// would be read as 550, another number than the one typed. Any other text, and any other kind,
// fits (what reads no number is judged by ValidTextByType).
bool AmountDecimalsFit(const QString &AText, TFormatterEdit AType, int ADecimals);

// Whether a text an edit of that kind holds reads as one whole value of the kind, as leaving the
// edit shows it (a part still being typed with its leading zero): blanks; a whole time that
// exists ("14:30", "14:30:15", "8:30"; never "14:3", "8:3" or "25:00"); a whole date that exists
// ("15/03/2025", "5/3/2025"; never "15/03/202" or "15/03"); a competence of a month
// 01 to 12 and a four-digit year; a day and month that exist; an amount or weight whose points
// and comma read one number (DecimalPointAsComma), with no more decimals than ADecimals
// (AmountDecimalsFit), and whose display form fits AMaxLength characters (0: any), or is cut
// there only where that leaves the same number ("100,00" held as "100,0"). Every other kind holds
// any text.
bool ValidTextByType(const QString &AText, TFormatterEdit AType, int ADecimals, int AMaxLength = 0);

// Whether the caret at ACaret of a date's, time's, competence's or day and month's text stands in
// a part still being typed: before the part's separator, after fewer digits than its width ("1:00"
// as the hour of "09:00" is typed over, "1/2026" as the month of "05/2026", "05//2026" as it is
// erased). Its display form would pad the part before its next digit comes, or pull the following
// digits into it; the edit shows it as it stands until the caret leaves the part.
bool PartBeingTyped(const QString &AText, TFormatterEdit AType, int ACaret);

// A text of a date, time, competence or day and month as leaving its edit shows it, for one whose
// part ended with fewer digits than its width is still being typed ("8:30" is "08:30", "1/2026"
// "01/2026"); any other text, and any other kind, as it stands.
QString PartsAsShown(const QString &AText, TFormatterEdit AType);
