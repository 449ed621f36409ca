/*
 * Presents the extra services of a plan's allowed dependents, on the shared service-row base.
 * ID_DEPENDENTE_PLANO ties each row to its dependent row. VALOR and INDICE hold the price and the
 * index applied to the service. CALCULA_FALECIDO is kept as a flag column.
 */
#include "App.Presenter.ServicoDependentePlano.h"

ZUNTA_REGISTER_PRESENTER(TServicoDependentePlanoPresenter)

TServicoDependentePlanoPresenter::TServicoDependentePlanoPresenter()
    : TBaseServicoPlanoPresenterOf(QStringLiteral("TServicoDependentePlanoPresenter"),
                                   { { "ID_DEPENDENTE_PLANO", 0, "0000000000" },
                                     { "ID_SERVICO", 0, "0000000000" },
                                     { "LISTA_TIPO_UTILIZACAO", 0, "0000000000" },
                                     { "LISTA_COBRANCA_SERVICO", 0, "0000000000" },
                                     { "LISTA_TIPO_COBRANCA", 0, "0000000000" },
                                     { "SERVICO", 100 },
                                     { "CODIGO_TIPO_UTILIZACAO", 10 },
                                     { "TIPO_UTILIZACAO", 100 },
                                     { "VALOR", 0, ",0.00" },
                                     { "INDICE", 0, ",0.0000" },
                                     { "UTILIZACAO", 0, "000" },
                                     { "CALCULA_FALECIDO" } })
{ }

QString TServicoDependentePlanoPresenter::GetFieldsSearch()
{
    // Lookups search by service name, value and index.
    return QStringLiteral("SERVICO;VALOR;INDICE");
}

void TServicoDependentePlanoPresenter::loadRows()
{
    // Rows are fetched by the plan, not by a dependent, so one request brings the extra services
    // of every dependent of the plan. ID_DEPENDENTE_PLANO then keeps each row under its dependent.
    const auto rows = service().fillServicoDependentePlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
