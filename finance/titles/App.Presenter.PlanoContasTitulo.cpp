/*
 * Presenter for a title's chart-of-accounts shares. It declares their columns, loads the rows of
 * the title given by IdPrincipal, and copies the account name from the lookup control into the
 * row.
 */
#include "App.Presenter.PlanoContasTitulo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Centavos.h"

#include "MemTable.h"

// Registers the presenter under its class name.
ZUNTA_REGISTER_PRESENTER(TPlanoContasTituloPresenter)

TPlanoContasTituloPresenter::TPlanoContasTituloPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TPlanoContasTituloPresenter"),
                              { { "ID_TITULO", 0, "0000000000" },
                                { "ID_PLANO_CONTAS", 0, "0000000000" },
                                { "PLANO_CONTAS", 50 },
                                { "VALOR", 0, ",0.00" } })
{ }

double TPlanoContasTituloPresenter::findValorInDataSet()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}

QString TPlanoContasTituloPresenter::GetFieldsSearch()
{
    return QStringLiteral("PLANO_CONTAS");
}

void TPlanoContasTituloPresenter::loadRows()
{
    const auto rows = service().fillPlanoContasTitulo(IdPrincipal);
    // When the service gives no rows, a null pointer is passed in their place.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TPlanoContasTituloPresenter::afterUpdateInfoRegistroFK()
{
    // Takes the text of EditPlanoContas after the foreign key is filled, so the PLANO_CONTAS
    // column matches the lookup.
    fillColumnFromControl(QStringLiteral("PLANO_CONTAS"), QStringLiteral("EditPlanoContas"));
}
