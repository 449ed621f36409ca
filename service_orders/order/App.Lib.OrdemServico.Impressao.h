#pragma once

#include <QString>

#include <cstdint>

// One service order's document printed through the service-order report window
// ("TFormOrdemServicoFilterReport", created by class name and never shown) without asking:
// the filter's IdOrdemServico is the order on both sides of "#", MostrarServicos is sent when
// given ("-1#-1" shows the services, "0#0" hides them). AResource is the report kind's name
// ("contrato-prestacao-servico", "autorizacao-servico-clinico"). The report window shows its own
// failures; a window that is not registered raises.
void ImprimirOrdemServico(std::int64_t AIdOrdemServico,
                          const QString &AResource,
                          const QString &AMostrarServicos = {});
