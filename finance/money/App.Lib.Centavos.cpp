/*
 * Converts amounts to and from whole cents through one rounding. Sums and rounded values therefore
 * agree with what the amounts show.
 */
#include "App.Lib.Centavos.h"

#include "App.Lib.TableWalk.h"

#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

std::int64_t Centavos(double AValor)
{
    return RoundedUnits(AValor, 2);
}

double ValorArredondado(double AValor)
{
    return ValorDeCentavos(Centavos(AValor));
}

double ValorDeCentavos(std::int64_t ACentavos)
{
    // Division by 100 gives back the amount: 1999 becomes 19.99.
    return double(ACentavos) / 100;
}

std::int64_t SomaCentavos(TMemTable &ATable, const QString &AColumn)
{
    std::int64_t total = 0;
    // A closed table sums to 0 without its field being looked up.
    if (!ATable.Active())
        return total;
    const TField *field = ATable.FieldByName(AColumn);
    // Each row is rounded to cents before it is added, so 0,10 and 0,20 add up to exactly 30
    // cents.
    ForEachWholeRow(ATable, [&] { total += Centavos(field->AsFloat()); });
    return total;
}

double SomaColuna(TMemTable &ATable, const QString &AColumn)
{
    return ValorDeCentavos(SomaCentavos(ATable, AColumn));
}

QString AvisoValorNegativo(const QString &AField, bool AZeroRecusado)
{
    return Format(
        AZeroRecusado
            ? QStringLiteral("WARNING:Não é permitido valor negativo ou zerado no campo %s.")
            : QStringLiteral("WARNING:Não é permitido valor negativo no campo %s."),
        { AField });
}
