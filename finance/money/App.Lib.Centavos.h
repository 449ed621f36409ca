#pragma once

#include <QString>

#include <cstdint>

class TMemTable;

// Money in whole cents. Amounts travel and are shown as doubles, but every sum, difference and
// comparison of money is made in cents: 0,10 + 0,20 is 0,30, never 0,30000000000000004, and a
// total compared with another is equal to the cent or not.

// An amount in whole cents, rounded as the amount is shown (RoundedUnits: 19,99 is 1999, never
// 1998; 1,005 shows "1,01" and is 101), so what is summed is what the clerk sees.
std::int64_t Centavos(double AValor);
// The amount rounded to the cent as it is shown and summed: what a row stores.
double ValorArredondado(double AValor);
// Cents as the amount a record or a label takes.
double ValorDeCentavos(std::int64_t ACentavos);
// The sum in cents of an amount column over every row of the table, whatever its filter shows
// (the filter and the current row are put back); 0 for a closed table.
std::int64_t SomaCentavos(TMemTable &ATable, const QString &AColumn);
// The same sum as an amount.
double SomaColuna(TMemTable &ATable, const QString &AColumn);

// The refusal of an amount below zero typed in the field named AField ("valor", "juros"):
// "WARNING:Não é permitido valor negativo no campo %s.", or, where zero is no amount either
// (AZeroRecusado), "WARNING:Não é permitido valor negativo ou zerado no campo %s.".
QString AvisoValorNegativo(const QString &AField, bool AZeroRecusado = false);
