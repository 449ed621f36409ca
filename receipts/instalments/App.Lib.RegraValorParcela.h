#pragma once

#include <QString>

#include <optional>

// The rule that keeps the four amounts of an instalment's row consistent: interest, fine and
// discount make the settled total (value + interest + fine - discount), or a total typed below
// the value makes a part payment without them. Plain, so that the row only applies its outcome.
struct TValoresParcela
{
    double Valor = 0; // the instalment's value
    double Juros = 0;
    double Multa = 0;
    double Descontos = 0;
    double Total = 0; // the amount to settle
};

enum class TValorAlterado { Juros, Multa, Descontos, Total };

// What the row does after a change: texts to write into edits (none: leave it), whether the
// total edit or the interest, fine and discount edits are enabled (none: leave them) and a
// warning to show (empty: none).
struct TRegraValorParcela
{
    std::optional<QString> Juros;
    std::optional<QString> Multa;
    std::optional<QString> Descontos;
    std::optional<QString> Total;
    std::optional<bool> TotalHabilitado;
    std::optional<bool> AcrescimosHabilitados;
    QString Mensagem;
};

// The outcome of a change of one amount of the row. Amounts compare in whole cents, so a total
// differing from the value below a cent is no part payment. No amount is below zero: an interest,
// fine or discount below zero goes back to 0,00 and a total below zero to the instalment's value,
// each with "WARNING:Não é permitido valor negativo no campo %s." naming the changed field.
TRegraValorParcela AplicarRegraValorParcela(const TValoresParcela &AValores,
                                            TValorAlterado AAlterado);
