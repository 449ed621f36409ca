/*
 * Registers the schedule presenter by its class name and declares its table columns, one for each
 * field of TAgendaCobrancaDto under the upper snake-case form of its name (IdOwner becomes
 * ID_OWNER). Date and time are separate columns (DATA with dd/mm/yyyy, HORA with hh:mm), matching
 * the DTO's separate Data and Hora.
 */
#include "App.Presenter.AgendaCobranca.h"

ZUNTA_REGISTER_PRESENTER(TAgendaCobrancaPresenter)

TAgendaCobrancaPresenter::TAgendaCobrancaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TAgendaCobrancaPresenter"),
                           { { "ID_OWNER", 0, "0000000000" },
                             { "DATA_CADASTRO", 0, "dd/mm/yyyy" },
                             { "ID_COLABORADOR", 0, "0000000000" },
                             { "ID_CONTRATO", 0, "0000000000" },
                             { "ID_TITULAR", 0, "0000000000" },
                             { "DATA", 0, "dd/mm/yyyy" },
                             { "HORA", 0, "hh:mm" },
                             { "OBSERVACAO", 255 },
                             { "COLABORADOR", 200 },
                             { "TITULAR", 200 },
                             { "CODIGO_CONTRATO" },
                             { "LATITUDE", 0, ",0.000000" },
                             { "LONGITUDE", 0, ",0.000000" } })
{ }
