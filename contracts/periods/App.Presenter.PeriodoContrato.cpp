/*
 * Loads the contract's validity periods from the service and removes a period together with its
 * plan rows. deleteChildRecords filters the plans' table to the period's rows, undoes each row's
 * member links and the member end dates its saves gave, and only then passes the rows to
 * deleteRecordsRegistroFK with the contract's list of removed plans.
 */
#include "App.Presenter.PeriodoContrato.h"

#include "App.Presenter.PlanoPeriodoContrato.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TPeriodoContratoPresenter)

TPeriodoContratoPresenter::TPeriodoContratoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TPeriodoContratoPresenter"),
                              { { "ID_CONTRATO", 0, "0000000000" },
                                { "ID_PESSOA", 0, "0000000000" },
                                { "NOME", 100 },
                                { "DATA_CONTRATO", 0, "dd/mm/yyyy" },
                                { "DATA_CONTRATO_TRANSFERENCIA", 0, "dd/mm/yyyy" },
                                { "PARCELAS_PAGAS", 0, "000" },
                                { "FIDELIDADE", 0, "000" },
                                { "INFORMACOES", 10000 } })
{ }

void TPeriodoContratoPresenter::loadRows()
{
    const auto rows = service().fillPeriodoContrato(IdPrincipal);
    // A read that yields no list fills the table from nullptr.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TPeriodoContratoPresenter::GetFieldsSearch()
{
    return QStringLiteral("DATA_CONTRATO;NOME;ID_PESSOA");
}

void TPeriodoContratoPresenter::deleteChildRecords(std::int64_t AId)
{
    if (!m_dataSetPlanoPeriodoContrato)
        return;
    TMemTable &planos = *m_dataSetPlanoPeriodoContrato;
    if (planos.Active()) {
        const TDataSetFilterKeeper keeper(planos);
        // Filtering is turned off before the filter text changes and back on after. For AId 12 the
        // filter becomes "ID_REGISTRO_FK = 12", so the loop walks only that period's plans.
        planos.SetFiltered(false);
        planos.SetFilter(QStringLiteral("ID_REGISTRO_FK = ") + QString::number(AId));
        planos.SetFiltered(true);
        for (planos.First(); !planos.Eof(); planos.Next()) {
            VinculosPlanoDependente.removerDoPlano(planos);
            if (PlanoPeriodoContratoPresenter)
                PlanoPeriodoContratoPresenter->devolverDataFinalDependentes(
                    planos.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
        }
    }
    // Runs even when the plans' table is inactive, after the links and dates were undone while the
    // rows still existed.
    deleteRecordsRegistroFK(AId, planos, m_listRemovePlanoPeriodoContrato);
}
