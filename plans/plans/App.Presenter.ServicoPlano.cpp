/*
 * Presents the services included in a plan, on the shared service-row base. Each row pairs a
 * service with its usage type, index, value and usage count, plus a kit flag. Rows are loaded by
 * plan through the service.
 */
#include "App.Presenter.ServicoPlano.h"

ZUNTA_REGISTER_PRESENTER(TServicoPlanoPresenter)

TServicoPlanoPresenter::TServicoPlanoPresenter()
    : TBaseServicoPlanoPresenterOf(QStringLiteral("TServicoPlanoPresenter"),
                                   { { "SERVICO", 100 },
                                     { "ID_SERVICO", 0, "0000000000" },
                                     { "LISTA_TIPO_UTILIZACAO", 0, "0000000000" },
                                     { "CODIGO_TIPO_UTILIZACAO", 10 },
                                     { "TIPO_UTILIZACAO", 100 },
                                     { "INDICE", 0, ",0.0000" },
                                     { "VALOR", 0, ",0.00" },
                                     { "UTILIZACAO", 0, "000" },
                                     { "IS_SERVICO_KIT" } })
{ }

QString TServicoPlanoPresenter::GetFieldsSearch()
{
    // Lookups search by service id, name, index and usage count.
    return QStringLiteral("ID_SERVICO;SERVICO;INDICE;UTILIZACAO");
}

void TServicoPlanoPresenter::loadRows()
{
    // A missing list from the service is passed on as a null pointer.
    const auto rows = service().fillServicoPlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
