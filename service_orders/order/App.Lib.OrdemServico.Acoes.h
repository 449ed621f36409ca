#pragma once

#include <QString>

#include <cstdint>

class TCancelamentoOrdemServicoDto;

// True when the justification holds something besides blanks and control characters.
bool JustificativaInformada(const QString &AJustificativa);

// The dialogue before a service order's cancellation is posted: "Deseja realizar a cancelamento
// da O.S?", then the justification view, hosted modally. A justification that is not informed
// shows "ERROR:Para cancelar a ordem de serviço é necessário informar a justificativa."; for an
// order with payment lines (AContemFinanceiro) the user says whether they are cancelled too.
// Fills Justificativa (exactly as typed, blanks kept) and CancelarFinanceiro; false when the
// user gave up or gave no justification, and nothing is to be posted.
bool PerguntarCancelamentoOrdemServico(TCancelamentoOrdemServicoDto &ACancelamento,
                                       bool AContemFinanceiro);

// The order's electronic charges in "COBRANÇA ELETRÔNICA", loaded and hosted modally; returns
// when the view is closed. Failures raise.
void VisualizarBoletosOrdemServico(std::int64_t AIdOrdemServico);

// One document of the order printed without asking through the service-order report window
// ("TFormOrdemServicoFilterReport", created by class name, never shown, freed after): its
// filter's IdOrdemServico is the order on both sides of "#" and MostrarServicos is set when given
// ("-1#-1" shows the services, "0#0" hides them); AResource names the report kind. The report
// window shows a failed download itself; a report window that is not available raises.
void ImprimirDocumentoOrdemServico(std::int64_t AIdOrdemServico,
                                   const QString &AResource,
                                   const QString &AMostrarServicos = {});
