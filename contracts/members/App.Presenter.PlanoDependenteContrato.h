#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.PlanoDependenteContrato.h"
#include "Common.Dto.PlanoDependenteContrato.h"
#include "Common.Entity.PlanoDependenteContrato.h"

#include "DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TMemTable;

// The member-plan links of a contract (FilterIdContrato), of one plan of a period
// (FilterIdPlanoPeriodo) or of one member (neither), IdPrincipal naming which. IS_DESATIVADO
// marks a link switched off in the window. Both route flags fall back to false after every
// read, also one that fails, so the owner sets them again before each read.
class TPlanoDependenteContratoPresenter final
    : public TCadastroPresenterOf<TPlanoDependenteContratoEntity,
                                  TPlanoDependenteContratoDto,
                                  TPlanoDependenteContratoService>
{
public:
    TPlanoDependenteContratoPresenter();

    bool FilterIdContrato = false;
    bool FilterIdPlanoPeriodo = false;

protected:
    void loadRows() override;
    QString listRequestParameters() const override;
    void CreateExtraFields() override;
};

// The contract's member-plan links as its members, periods and plans of a period see them: a
// removed member or plan takes its links along, and the ids of saved links go to the contract's
// list of removed links; a member or plan saved again as another person, plan or first due date
// keeps its links, which follow it. Both handed in by the contract connector, neither owned;
// without the table nothing is taken or moved.
struct TVinculosPlanoDependenteContrato
{
    TMemTable *DataSet = nullptr;
    QStringList *ListRemove = nullptr;

    // The links of the member row the members' table stands on (VinculoDoDependente).
    void removerDoDependente(const TMemTable &ADependentes) const;
    // The links of the plan-of-a-period row the plans' table stands on (VinculoDoPlanoPeriodo).
    void removerDoPlano(const TMemTable &APlanos) const;
    // The links of the member row as stored (ADependentes standing on it, found as
    // removerDoDependente finds them) now tie the person AIdPessoa, named ADependente.
    void moverDoDependente(const TMemTable &ADependentes,
                           std::int64_t AIdPessoa,
                           const QString &ADependente) const;
    // The links of the plan-of-a-period row as stored (APlanos standing on it, found as
    // removerDoPlano finds them) now tie the plan AIdPlano, named APlano, first due on
    // APrimeiroVencimento.
    void moverDoPlano(const TMemTable &APlanos,
                      std::int64_t AIdPlano,
                      TDateTime APrimeiroVencimento,
                      const QString &APlano) const;
};

// Whether the link the member-plan table ALinks stands on belongs to the member AIdDependente
// (0 while it is not saved), whose row is AIdRegistro, of person AIdPessoa: by the stored member
// where the link has one, else by the member's row where the link was written for one, else (a
// link that names neither) by person.
bool VinculoDoDependente(const TMemTable &ALinks,
                         std::int64_t AIdDependente,
                         std::int64_t AIdRegistro,
                         std::int64_t AIdPessoa);
// Whether the link the member-plan table ALinks stands on belongs to the plan of a period
// AIdPlanoPeriodo (0 while it is not saved), whose row is AIdRegistro, of plan AIdPlano first due
// on AVencimento: by the saved id where both the link and the plan have one, else by the plan's
// row where the link was written for one, else by plan and first due date.
bool VinculoDoPlanoPeriodo(const TMemTable &ALinks,
                           std::int64_t AIdPlanoPeriodo,
                           std::int64_t AIdRegistro,
                           std::int64_t AIdPlano,
                           TDateTime AVencimento);
// The filters of a work table of links that find what VinculoDoDependente and
// VinculoDoPlanoPeriodo find.
QString FiltroVinculoDoDependente(std::int64_t AIdDependente,
                                  std::int64_t AIdRegistro,
                                  std::int64_t AIdPessoa);
QString FiltroVinculoDoPlanoPeriodo(std::int64_t AIdPlanoPeriodo,
                                    std::int64_t AIdRegistro,
                                    std::int64_t AIdPlano,
                                    TDateTime AVencimento);
