#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Service.PeriodoContrato.h"
#include "Common.ComplexPost.PeriodoContrato.h"
#include "Common.Dto.PeriodoContrato.h"

#include <QStringList>

class TMemTable;
class TPlanoPeriodoContratoPresenter;

// The validity periods of the contract, read per contract (IdPrincipal) and kept in the table
// until the contract is saved. Removing a period takes its plans with it.
class TPeriodoContratoPresenter final : public TSubCadastroPresenterOf<TPeriodoContratoComplexPost,
                                                                       TPeriodoContratoDto,
                                                                       TPeriodoContratoService>
{
public:
    TPeriodoContratoPresenter();

    // The plans' table and the contract's list of removed plans, set by the contract connector;
    // not owned. Without the table a period is removed alone.
    void SetDataSetPlanoPeriodoContrato(TMemTable *AValue)
    {
        m_dataSetPlanoPeriodoContrato = AValue;
    }
    void SetListRemovePlanoPeriodoContrato(QStringList *AValue)
    {
        m_listRemovePlanoPeriodoContrato = AValue;
    }

    // A removed period's plans take their member links along.
    TVinculosPlanoDependenteContrato VinculosPlanoDependente;
    // The plans' presenter, set by the contract connector; not owned. A removed period's plans
    // give the members back the end date their saves gave them.
    TPlanoPeriodoContratoPresenter *PlanoPeriodoContratoPresenter = nullptr;

protected:
    void loadRows() override;
    QString GetFieldsSearch() override;
    // The plan rows of the period row AId, each with its member links and the members' end date
    // it gave; saved ones go to the contract's lists of removed plans and links.
    void deleteChildRecords(std::int64_t AId) override;

private:
    TMemTable *m_dataSetPlanoPeriodoContrato = nullptr;
    QStringList *m_listRemovePlanoPeriodoContrato = nullptr;
};
