/*
 * Backs the agreement window's professional sub-grid, whose rows own grandchild specialty rows.
 * loadRows loads the professionals of agreement IdPrincipal, and afterUpdateInfoRegistroFK copies
 * the chosen person's name from EditPessoa into PROFISSIONAL.
 */
#include "App.Presenter.ProfissionalConvenio.h"

ZUNTA_REGISTER_PRESENTER(TProfissionalConvenioPresenter)

TProfissionalConvenioPresenter::TProfissionalConvenioPresenter()
    : TSubCadastroPresenterWithGrandchildOf(
        QStringLiteral("TProfissionalConvenioPresenter"),
        { { "ID_PESSOA", 0, "0000000000" }, { "PROFISSIONAL", 100 }, { "ESPECIALIDADES", 1000 } })
{ }

QString TProfissionalConvenioPresenter::GetFieldsSearch()
{
    // Only the name is searched; the ESPECIALIDADES text is not.
    return QStringLiteral("PROFISSIONAL");
}

void TProfissionalConvenioPresenter::loadRows()
{
    const auto rows = service().fillProfissionalConvenio(IdPrincipal);
    // An empty optional is passed on as null.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TProfissionalConvenioPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("PROFISSIONAL"), QStringLiteral("EditPessoa"));
}
