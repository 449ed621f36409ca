/*
 * Defines the columns of an employment's team rows and loads every such row of the staff member at
 * once. When the lookups are updated, it copies the reason and team texts into the row.
 */
#include "App.Presenter.EquipeColaboradorEmpresa.h"

ZUNTA_REGISTER_PRESENTER(TEquipeColaboradorEmpresaPresenter)

TEquipeColaboradorEmpresaPresenter::TEquipeColaboradorEmpresaPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TEquipeColaboradorEmpresaPresenter"),
                              { { "ID_COLABORADOR_EMPRESA", 0, "0000000000" },
                                { "ID_MOTIVO", 0, "0000000000" },
                                { "ID_EQUIPE", 0, "0000000000" },
                                { "DATA_INICIAL", 0, "dd/mm/yyyy" },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" },
                                { "MOTIVO", 100 },
                                { "EQUIPE", 100 } })
{ }

QString TEquipeColaboradorEmpresaPresenter::GetFieldsSearch()
{
    // ID_COLABORADOR_EMPRESA is left out, so rows are searched by team, reason, dates and their
    // ids.
    return QStringLiteral("EQUIPE;MOTIVO;DATA_INICIAL;DATA_FINAL;ID_MOTIVO;ID_EQUIPE");
}

void TEquipeColaboradorEmpresaPresenter::loadRows()
{
    const auto rows = service().fillEquipeColaboradorEmpresa(IdPrincipal);
    // Rows are loaded by staff member, not by employment; each row's ID_COLABORADOR_EMPRESA holds
    // the employment it belongs to.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TEquipeColaboradorEmpresaPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("MOTIVO"), QStringLiteral("EditMotivo"));
    fillColumnFromControl(QStringLiteral("EQUIPE"), QStringLiteral("EditEquipe"));
}
