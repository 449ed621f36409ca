/*
 * Presents the staff members allowed to sell a plan. Rows are loaded by plan. The picked staff
 * member's name from EditColaborador is copied into VENDEDOR.
 */
#include "App.Presenter.VendedorPlano.h"

ZUNTA_REGISTER_PRESENTER(TVendedorPlanoPresenter)

TVendedorPlanoPresenter::TVendedorPlanoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TVendedorPlanoPresenter"),
                              { { "PLANO", 200 },
                                { "VENDEDOR", 200 },
                                { "ID_PLANO", 0, "000" },
                                { "ID_COLABORADOR", 0, "000" } })
{ }

QString TVendedorPlanoPresenter::GetFieldsSearch()
{
    // Lookups search by seller name, then plan.
    return QStringLiteral("VENDEDOR;PLANO");
}

void TVendedorPlanoPresenter::loadRows()
{
    // A missing list reaches fillDataSetInfo as a null pointer.
    const auto rows = service().fillVendedorPlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TVendedorPlanoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("VENDEDOR"), QStringLiteral("EditColaborador"));
}
