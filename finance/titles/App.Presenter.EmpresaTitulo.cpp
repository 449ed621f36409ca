/*
 * Presenter for the company shares of a title. It declares their columns, loads the rows of the
 * title given by IdPrincipal, and copies the company name from the lookup control into the row.
 */
#include "App.Presenter.EmpresaTitulo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Centavos.h"

#include "MemTable.h"

// Registers the presenter under its class name.
ZUNTA_REGISTER_PRESENTER(TEmpresaTituloPresenter)

TEmpresaTituloPresenter::TEmpresaTituloPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TEmpresaTituloPresenter"),
                              { { "ID_TITULO", 0, "0000000000" },
                                { "ID_EMPRESA", 0, "0000000000" },
                                { "EMPRESA", 100 },
                                { "VALOR", 0, ",0.00" } })
{ }

double TEmpresaTituloPresenter::findValorInDataSet()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}

QString TEmpresaTituloPresenter::GetFieldsSearch()
{
    return QStringLiteral("EMPRESA");
}

void TEmpresaTituloPresenter::loadRows()
{
    const auto rows = service().fillEmpresaTitulo(IdPrincipal);
    // When the service gives no rows, a null pointer is passed in their place.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TEmpresaTituloPresenter::afterUpdateInfoRegistroFK()
{
    // Takes the name shown in EditEmpresa after the foreign key is filled, so the row's EMPRESA
    // column matches the lookup.
    fillColumnFromControl(QStringLiteral("EMPRESA"), QStringLiteral("EditEmpresa"));
}
