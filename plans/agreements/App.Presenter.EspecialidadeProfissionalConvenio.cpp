/*
 * Backs the agreement window's specialty sub-grid. loadRows fetches the specialty rows of every
 * professional of agreement IdPrincipal in one call and loads them into the table.
 * afterUpdateInfoRegistroFK writes the chosen specialty's text into ESPECIALIDADE.
 */
#include "App.Presenter.EspecialidadeProfissionalConvenio.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TEspecialidadeProfissionalConvenioPresenter)

TEspecialidadeProfissionalConvenioPresenter::TEspecialidadeProfissionalConvenioPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TEspecialidadeProfissionalConvenioPresenter"),
                              { { "ID_PROFISSIONAL_CONVENIO", 0, "0000000000" },
                                { "PROFISSIONAL", 100 },
                                { "ID_ESPECIALIDADE", 0, "0000000000" },
                                { "ESPECIALIDADE", 200 } })
{ }

QString TEspecialidadeProfissionalConvenioPresenter::GetFieldsSearch()
{
    // A search matches either the specialty or the professional's name.
    return QStringLiteral("ESPECIALIDADE;PROFISSIONAL");
}

void TEspecialidadeProfissionalConvenioPresenter::loadRows()
{
    const auto rows = service().fillEspecialidadeProfissionalConvenio(IdPrincipal);
    // An empty optional becomes a null pointer for fillDataSetInfo.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TEspecialidadeProfissionalConvenioPresenter::afterUpdateInfoRegistroFK()
{
    // Only the description is copied; the ids come with the row itself.
    fillColumnFromControl(QStringLiteral("ESPECIALIDADE"), QStringLiteral("EditEspecialidade"));
}
