#include "App.Lib.RegraValorParcela.h"

#include "App.Lib.Centavos.h"

#include "FormatSettings.h"

#include <cstdint>

namespace {

QString dinheiroRegra(double AValor)
{
    return FormatFloat(QStringLiteral(",0.00"), AValor);
}

const QString kZeroRegra = QStringLiteral("0,00");

} // namespace

TRegraValorParcela AplicarRegraValorParcela(const TValoresParcela &AValores,
                                            TValorAlterado AAlterado)
{
    TRegraValorParcela regra;
    if (AAlterado != TValorAlterado::Total) {
        if (Centavos(AValores.Descontos) > Centavos(AValores.Valor)) {
            // The discount is refused: the total is given back without any discount.
            regra.Descontos = kZeroRegra;
            regra.TotalHabilitado = AValores.Juros == 0 && AValores.Multa == 0;
            regra.Total = dinheiroRegra(ValorDeCentavos(
                Centavos(AValores.Valor) + Centavos(AValores.Juros) + Centavos(AValores.Multa)));
            regra.Mensagem = QStringLiteral(
                "WARNING:Não pode ser inserido um desconto maior que o valor total bruto.");
            return regra;
        }
        regra.TotalHabilitado
            = AValores.Juros == 0 && AValores.Multa == 0 && AValores.Descontos == 0;
        regra.Total = dinheiroRegra(
            ValorDeCentavos(Centavos(AValores.Valor) + Centavos(AValores.Juros)
                            + Centavos(AValores.Multa) - Centavos(AValores.Descontos)));
        return regra;
    }
    const std::int64_t total = Centavos(AValores.Total);
    const std::int64_t valor = Centavos(AValores.Valor);
    const bool parcial = total != valor;
    regra.AcrescimosHabilitados = !parcial;
    if (!parcial)
        return regra;
    if (AValores.Juros != 0)
        regra.Juros = kZeroRegra;
    if (AValores.Multa != 0)
        regra.Multa = kZeroRegra;
    if (AValores.Descontos != 0)
        regra.Descontos = kZeroRegra;
    if (total > valor) {
        regra.Total = dinheiroRegra(AValores.Valor);
        regra.Mensagem = QStringLiteral("WARNING:Não pode ser inserido um valor de baixa parcial "
                                        "maior que o valor total da parcela.");
    }
    return regra;
}
