/*
 * Converts between a current value, a percentage and a new value, giving "0.00" text or a number
 * rounded to cents, and never yields a new value of 0 or less.
 */
#include "App.Lib.AtualizacaoValores.Calculo.h"

#include "FormatSettings.h"

std::optional<QString> TAtualizacaoValoresNovoValor(double AValorAtual, double APercentual)
{
    const double novo = AValorAtual * (APercentual / 100 + 1);
    if (novo <= 0)
        return std::nullopt;
    return FormatFloat(QStringLiteral("0.00"), novo);
}

std::optional<QString> TAtualizacaoValoresPercentual(double AValorAtual, double ANovoValor)
{
    if (AValorAtual == 0 || ANovoValor <= 0)
        return std::nullopt;
    return FormatFloat(QStringLiteral("0.00"), (ANovoValor / AValorAtual - 1) * 100);
}

double TAtualizacaoValoresAplicarPercentual(double AValorAtual, double APercentual)
{
    // Current 100 at 10 %: 100 × 1.1 = 110.00; at −100 % the result 0 keeps 100.
    const double novo = RoundShown(AValorAtual * (APercentual / 100 + 1), 2);
    return novo > 0 ? novo : AValorAtual;
}
