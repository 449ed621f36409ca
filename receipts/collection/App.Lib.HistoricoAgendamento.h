#pragma once

#include <QString>

#include <cstdint>

// The scheduling history of a holder, printed from the rows of the collection schedule and of
// its follow-up.

// Prints "historico-agendamento" through the billing report window (created by class name,
// never shown, freed afterwards) with the filter's IdPessoa "<id>#<id>". Raises the window's
// unavailable warning when it is not there, and the print's failures.
void ImprimirHistoricoAgendamento(std::int64_t AIdPessoa);

// The popup of a row's side button, titled with the holder's text: the group "Impressões" and
// the button "Histórico de Agendamento", which prints the history of AIdPessoa (a failure is
// shown) and closes the popup.
void AbrirMenuHistoricoAgendamento(const QString &ATitulo, std::int64_t AIdPessoa);
