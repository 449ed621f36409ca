/*
 * Lists the value history of the service being edited, identified by IdPrincipal. Its columns give
 * dates, money and the deductible kind's id and text. Searching goes over DATA and VALOR.
 */
#include "App.Presenter.ValorServico.h"

ZUNTA_REGISTER_PRESENTER(TValorServicoPresenter)

TValorServicoPresenter::TValorServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TValorServicoPresenter"),
                              { { "LISTA_TIPO_FRANQUIA", 0, "0000000000" },
                                { "DATA", 0, "dd/mm/yyyy" },
                                { "VALOR", 0, ",0.00" },
                                { "VALOR_CAPITAL_SEGURADO", 0, ",0.00" },
                                { "FRANQUIA", 0, ",0.00" },
                                { "TIPO_FRANQUIA", 100 } })
{ }

QString TValorServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("DATA;VALOR");
}

// Fills the table with the service's first page; when no list comes back, a null is passed
// instead.
void TValorServicoPresenter::loadRows()
{
    const auto rows = service().fillValorServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
