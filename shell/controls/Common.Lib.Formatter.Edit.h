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
// A time's colon ends its hour: one digit before it takes the hour's leading zero ("8:30" is
// "08:30", "8:" on the way to it "08") and the minutes stay after it; with no digit before it the
// hour is left blank (":30"); without a colon, or after more than two digits, the digits fill the
// mask in turn ("0830" is "08:30").
QString FormatTextByType(const QString &AText,
                         TFormatterEdit AType,
                         int ADecimals = 2,
                         const QString &AMask = QString());

// Replaces an edit's text by its display form and, for CEP, Time, Competencia and DataNascimento,
// sets its maximum length. An amount or weight that reads no number, or that the edit could hold
// only cut into another number (ValidTextByType), is left as it stands. Any other object, or none,
// is left alone.
void FormatEditByType(QObject *AControl,
                      TFormatterEdit AType,
                      int ADecimals = 2,
                      const QString &AMask = QString());

// The stored form of a display text: Valor and Peso lose every "." (a point that reads as the
// decimal comma, by DecimalPointAsComma with ADecimals, is kept as the comma); Date and Null stay
// as they are; every other kind loses ".", "-", "/", "(", ")" and blanks, and a time's one-digit
// hour before its colon takes its leading zero ("8:30" is "08:30").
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

// Whether a text an edit of that kind holds reads as one whole value of the kind, as leaving the
// edit shows it: blanks; a whole time that exists ("14:30", "14:30:15", "8:30" whose hour is
// still being typed; never "14:3", "8:3" or "25:00");
// a whole date that exists ("15/03/2025"; never "15/03/202" or "15/03"); a competence of a month
// 01 to 12 and a four-digit year; a day and month that exist; an amount or weight whose points
// and comma read one number (DecimalPointAsComma) and whose display form fits AMaxLength
// characters (0: any), or is cut there only where that leaves the same number ("100,00" held as
// "100,0"). Every other kind holds any text.
bool ValidTextByType(const QString &AText, TFormatterEdit AType, int ADecimals, int AMaxLength = 0);

// Whether the caret at ACaret of a time's text stands in an hour still being typed: before the
// colon, after fewer than two digits ("1:00" as the hour of "09:00" is typed over, "0:00" or ":00"
// as it is erased). Its display form would pad the hour before its second digit comes, or pull
// the minutes into it; the edit shows it as it stands until the caret leaves the hour.
bool TimeHourBeingTyped(const QString &AText, int ACaret);
