/*
 * Decides what an instalment row must do after one of its amounts changes. Amounts become whole
 * cents through Centavos before any comparison or sum, and results go back to money through
 * ValorDeCentavos and a ",0.00" format. A change to interest, fine or discount is checked first
 * for negatives, then for a discount above the value, and otherwise only recomputes the total. A
 * change to the total is checked for a negative and for a part payment. Only the fields the row
 * must change are set in the result.
 */
#include "App.Lib.RegraValorParcela.h"

#include "App.Lib.Centavos.h"

#include "FormatSettings.h"

#include <algorithm>
#include <cstdint>

namespace {

QString dinheiroRegra(double AValor)
{
    return FormatFloat(QStringLiteral(",0.00"), AValor);
}

const QString kZeroRegra = QStringLiteral("0,00");

// The field an amount is typed in, as its refusal names it.
QString campoRegra(TValorAlterado AAlterado)
{
    // Total has no case of its own and falls through, so a total below zero is named "baixa".
    switch (AAlterado) {
    case TValorAlterado::Juros:
        return QStringLiteral("juros");
    case TValorAlterado::Multa:
        return QStringLiteral("multa");
    case TValorAlterado::Descontos:
        return QStringLiteral("descontos");
    case TValorAlterado::Total:
        break;
    }
    return QStringLiteral("baixa");
}

} // namespace

TRegraValorParcela AplicarRegraValorParcela(const TValoresParcela &AValores,
                                            TValorAlterado AAlterado)
{
    TRegraValorParcela regra;
    if (AAlterado != TValorAlterado::Total) {
        // An amount below zero would settle less than the row shows: every such amount goes
        // back to 0,00, the total is made without it and the changed field is named.
        const std::int64_t juros = std::max<std::int64_t>(Centavos(AValores.Juros), 0);
        const std::int64_t multa = std::max<std::int64_t>(Centavos(AValores.Multa), 0);
        const std::int64_t descontos = std::max<std::int64_t>(Centavos(AValores.Descontos), 0);
        const bool jurosNegativos = Centavos(AValores.Juros) < 0;
        const bool multaNegativa = Centavos(AValores.Multa) < 0;
        const bool descontosNegativos = Centavos(AValores.Descontos) < 0;
        if (jurosNegativos || multaNegativa || descontosNegativos) {
            if (jurosNegativos)
                regra.Juros = kZeroRegra;
            if (multaNegativa)
                regra.Multa = kZeroRegra;
            if (descontosNegativos)
                regra.Descontos = kZeroRegra;
            // Enabled only when none of the three amounts is above zero after clamping. Example:
            // value 100,00, interest -5,00, fine 2,00: interest becomes 0,00, the total is 102,00,
            // and the total edit is disabled because of the fine.
            regra.TotalHabilitado = juros == 0 && multa == 0 && descontos == 0;
            regra.Total = dinheiroRegra(
                ValorDeCentavos(Centavos(AValores.Valor) + juros + multa - descontos));
            regra.Mensagem = AvisoValorNegativo(campoRegra(AAlterado));
            return regra;
        }
        // Compared in cents: a value of 100,00 with a discount of 100,01 is refused, while equal
        // amounts pass and leave a total of interest plus fine.
        if (Centavos(AValores.Descontos) > Centavos(AValores.Valor)) {
            // The discount is refused: the total is given back without any discount.
            regra.Descontos = kZeroRegra;
            // Unlike the cents used for the total, this tests the typed doubles against zero.
            regra.TotalHabilitado = AValores.Juros == 0 && AValores.Multa == 0;
            regra.Total = dinheiroRegra(ValorDeCentavos(
                Centavos(AValores.Valor) + Centavos(AValores.Juros) + Centavos(AValores.Multa)));
            regra.Mensagem = QStringLiteral(
                "WARNING:Não pode ser inserido um desconto maior que o valor total bruto.");
            return regra;
        }
        regra.TotalHabilitado
            = AValores.Juros == 0 && AValores.Multa == 0 && AValores.Descontos == 0;
        // Example: 100,00 + 2,50 + 1,00 - 3,00 gives "100,50".
        regra.Total = dinheiroRegra(
            ValorDeCentavos(Centavos(AValores.Valor) + Centavos(AValores.Juros)
                            + Centavos(AValores.Multa) - Centavos(AValores.Descontos)));
        return regra;
    }
    const std::int64_t total = Centavos(AValores.Total);
    const std::int64_t valor = Centavos(AValores.Valor);
    // Interest, fine and discount keep their texts here, and their edits are enabled again.
    if (total < 0) {
        // Nothing is settled below zero: the whole instalment is given back.
        regra.Total = dinheiroRegra(AValores.Valor);
        regra.AcrescimosHabilitados = true;
        regra.Mensagem = AvisoValorNegativo(campoRegra(AAlterado));
        return regra;
    }
    // A total equal in cents to the value is a full settlement: the extras are enabled and nothing
    // else changes.
    const bool parcial = total != valor;
    regra.AcrescimosHabilitados = !parcial;
    if (!parcial)
        return regra;
    // A part payment carries no extras, so each non-zero one is written back as 0,00; extras
    // already at zero are left alone.
    if (AValores.Juros != 0)
        regra.Juros = kZeroRegra;
    if (AValores.Multa != 0)
        regra.Multa = kZeroRegra;
    if (AValores.Descontos != 0)
        regra.Descontos = kZeroRegra;
    // A total below the value stands as typed, and one above it is brought down to the value.
    // Example: value 100,00 with total 120,00 gives 100,00 and the warning, while total 80,00
    // stays 80,00.
    if (total > valor) {
        regra.Total = dinheiroRegra(AValores.Valor);
        regra.Mensagem = QStringLiteral("WARNING:Não pode ser inserido um valor de baixa parcial "
                                        "maior que o valor total da parcela.");
    }
    return regra;
}
