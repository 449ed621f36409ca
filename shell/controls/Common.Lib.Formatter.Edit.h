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
// commas); an invalid complete date or time gives the empty text.
QString FormatTextByType(const QString &AText,
                         TFormatterEdit AType,
                         int ADecimals = 2,
                         const QString &AMask = QString());

// Replaces an edit's text by its display form and, for CEP, Time, Competencia and DataNascimento,
// sets its maximum length. Any other object, or none, is left alone.
void FormatEditByType(QObject *AControl,
                      TFormatterEdit AType,
                      int ADecimals = 2,
                      const QString &AMask = QString());

// The stored form of a display text: Valor and Peso lose every "." (a Valor text whose point is
// its decimal comma, by DecimalPointAsComma with ADecimals, keeps it as the comma); Date and Null
// stay as they are; every other kind loses ".", "-", "/", "(", ")" and blanks.
QString RemoveMaskByType(const QString &AText, TFormatterEdit AType, int ADecimals = 2);

// The point of a typed amount is its decimal comma where it can only be one: no comma, a single
// point followed by digits only, at most ADecimals of them ("100.50" and "100." at 2 places,
// "0.0125" at 4). The text comes back with that point as the comma; any other text, and every
// text when ADecimals is below 1, comes back as it is (its points are thousands points).
QString DecimalPointAsComma(const QString &AText, int ADecimals);

// The number a typed or shown text of that kind holds, as the stored form reads it; Valor and
// Peso read from what their display form keeps ("R$ 1.500,00" pasted is 1500), rounded to
// ADecimals places as they are shown (RoundShown). Empty or unreadable is 0.
double ValueByType(const QString &AText, TFormatterEdit AType, int ADecimals);
