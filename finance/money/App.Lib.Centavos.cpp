#include "App.Lib.Centavos.h"

#include "App.Lib.TableWalk.h"

#include "MemTable.h"

#include <cmath>

std::int64_t Centavos(double AValor)
{
    return std::llround(AValor * 100);
}

double ValorDeCentavos(std::int64_t ACentavos)
{
    return double(ACentavos) / 100;
}

std::int64_t SomaCentavos(TMemTable &ATable, const QString &AColumn)
{
    std::int64_t total = 0;
    if (!ATable.Active())
        return total;
    const TField *field = ATable.FieldByName(AColumn);
    ForEachWholeRow(ATable, [&] { total += Centavos(field->AsFloat()); });
    return total;
}

double SomaColuna(TMemTable &ATable, const QString &AColumn)
{
    return ValorDeCentavos(SomaCentavos(ATable, AColumn));
}
