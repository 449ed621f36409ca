/*
 * Defines the team member table's columns and loads it from the member service by the team's id.
 * Choosing a staff member or end reason copies the lookup texts into the row's COLABORADOR and
 * MOTIVO columns.
 */
#include "App.Presenter.ColaboradorEquipe.h"

ZUNTA_REGISTER_PRESENTER(TColaboradorEquipePresenter)

TColaboradorEquipePresenter::TColaboradorEquipePresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TColaboradorEquipePresenter"),
                              { { "ID_COLABORADOR", 0, "0000000000" },
                                { "ID_MOTIVO", 0, "0000000000" },
                                { "DATA_INICIAL", 0, "dd/mm/yyyy" },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" },
                                { "COLABORADOR", 100 },
                                { "MOTIVO", 100 } })
{ }

QString TColaboradorEquipePresenter::GetFieldsSearch()
{
    return QStringLiteral("COLABORADOR;MOTIVO;DATA_INICIAL;DATA_FINAL;ID_COLABORADOR;ID_MOTIVO");
}

void TColaboradorEquipePresenter::loadRows()
{
    const auto rows = service().fillColaboradorEquipe(IdPrincipal);
    // rows is empty for a 304 or a reply without JSON; fillDataSetInfo then gets null.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TColaboradorEquipePresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("COLABORADOR"), QStringLiteral("EditColaborador"));
    fillColumnFromControl(QStringLiteral("MOTIVO"), QStringLiteral("EditMotivo"));
}
