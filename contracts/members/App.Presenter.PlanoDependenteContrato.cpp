/*
 * Loads a contract's member-plan links into the presenter's table and keeps them in step with
 * edits to members and to plans of a period. The presenter reads through the link service by the
 * route its two flags pick, and it adds window-only columns for the switched-off mark and for the
 * row names a link was written for. The struct's four methods build a matching predicate from the
 * row the members' or plans' table stands on. They then delete or rewrite every link that
 * predicate accepts in the shared link table. The two Vinculo functions decide a match in row
 * code, and the two Filtro functions express the same rule as filter text.
 */
#include "App.Presenter.PlanoDependenteContrato.h"

#include "App.Lib.Exception.h"
#include "App.Lib.TableWalk.h"
#include "MemTable.h"
#include "FormatSettings.h"

#include <cmath>
#include <functional>
#include <utility>

ZUNTA_REGISTER_PRESENTER(TPlanoDependenteContratoPresenter)

TPlanoDependenteContratoPresenter::TPlanoDependenteContratoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TPlanoDependenteContratoPresenter"),
                           { { "ID_PLANO_PERIODO_CONTRATO", 0, "0000000000" },
                             { "ID_DEPENDENTE_CONTRATO", 0, "0000000000" },
                             { "ID_MOTIVO", 0, "0000000000" },
                             { "ID_PESSOA", 0, "0000000000" },
                             { "ID_PLANO", 0, "0000000000" },
                             { "PRIMEIRO_VENCIMENTO", 0, "dd/mm/yyyy" },
                             { "MOTIVO", 100 },
                             { "DEPENDENTE", 200 },
                             { "PLANO", 200 },
                             { "DATA_INICIAL", 0, "dd/mm/yyyy" },
                             { "DATA_FINAL", 0, "dd/mm/yyyy" } })
{ }

void TPlanoDependenteContratoPresenter::loadRows()
{
    // Both flags are cleared before the request is made, so a read that raises still leaves them
    // false. The service prefers the contract route when both were set.
    const bool byContrato = std::exchange(FilterIdContrato, false);
    const bool byPlanoPeriodo = std::exchange(FilterIdPlanoPeriodo, false);
    const auto links
        = service().fillPlanoDependenteContrato(IdPrincipal, byContrato, byPlanoPeriodo);
    fillDataSetInfo(links ? &*links : nullptr);
}

QString TPlanoDependenteContratoPresenter::listRequestParameters() const
{
    // A bool prints as 1 or 0, so a contract read that is set up but not yet run gives "1;0".
    return QString::number(FilterIdContrato) + u';' + QString::number(FilterIdPlanoPeriodo);
}

void TPlanoDependenteContratoPresenter::CreateExtraFields()
{
    // The window's mark of a link switched off; the back end knows no such field.
    DataSetInfo().AddField(QStringLiteral("IS_DESATIVADO"), TFieldType::Boolean);
    // The window's own names of the member row and the plan-of-a-period row a link was written
    // for (their ID_REGISTRO), also before either is saved: a link is found by the row it
    // belongs to, never by the values two rows may share.
    DataSetInfo().AddField(QStringLiteral("ID_REGISTRO_DEPENDENTE"), TFieldType::LargeInt);
    DataSetInfo().AddField(QStringLiteral("ID_REGISTRO_PLANO_PERIODO"), TFieldType::LargeInt);
}

namespace {

// Takes the links APertence accepts out of the table; saved ones leave their id in AListRemove.
// Without a list a saved link refuses the removal before any row goes.
void removerVinculos(TMemTable &ALinks,
                     QStringList *AListRemove,
                     const std::function<bool(const TMemTable &)> &APertence)
{
    // A closed table has no links to take, so an inactive table is left alone and nothing is
    // refused.
    if (!ALinks.Active())
        return;
    const TDataSetFilterKeeper keeper(ALinks);
    // Filtering goes off only after keeper is built, so links that the window's current filter
    // hides are taken as well.
    ALinks.SetFiltered(false);
    const TField *id = ALinks.FieldByName(QStringLiteral("ID"));
    // Without a list, the whole table is checked first, and a saved link (ID above 0) raises
    // before the second loop deletes anything. A refusal therefore leaves every row in place.
    if (!AListRemove)
        for (ALinks.First(); !ALinks.Eof(); ALinks.Next())
            if (APertence(ALinks) && id->AsLargeInt() > 0)
                throw Exception(QStringLiteral("Lista de remoção não informada"));
    ALinks.First();
    // The loop moves on with Next only for a kept row, relying on Delete to leave the cursor on
    // the following one.
    while (!ALinks.Eof()) {
        if (!APertence(ALinks)) {
            ALinks.Next();
            continue;
        }
        // A link switched off in a check-list is in the list already.
        const QString removido = QString::number(id->AsLargeInt());
        // Only saved links (ID above 0) enter the list, and each id at most once, so removing the
        // same id again adds nothing. A link that was never saved is just deleted.
        if (id->AsLargeInt() > 0 && !AListRemove->contains(removido))
            AListRemove->append(removido);
        ALinks.Delete();
    }
}

std::int64_t inteiro(const TMemTable &ATable, const char *AColumn)
{
    return ATable.FieldByName(QLatin1String(AColumn))->AsLargeInt();
}

double dia(const TMemTable &ATable, const char *AColumn)
{
    // floor drops the time of day: 45000.75 and 45000.10 both give day 45000, so dates written at
    // different times compare as equal.
    return std::floor(double(ATable.FieldByName(QLatin1String(AColumn))->AsDateTime()));
}

// Whether a link belongs to the member row ADependentes stands on.
std::function<bool(const TMemTable &)> doDependente(const TMemTable &ADependentes)
{
    // The three values are copied now, so the predicate keeps testing against this member even if
    // the cursor of ADependentes moves or the row is edited later.
    const std::int64_t id = inteiro(ADependentes, "ID");
    const std::int64_t registro = inteiro(ADependentes, "ID_REGISTRO");
    const std::int64_t pessoa = inteiro(ADependentes, "ID_PESSOA");
    return [id, registro, pessoa](const TMemTable &ALink) {
        return VinculoDoDependente(ALink, id, registro, pessoa);
    };
}

// Whether a link belongs to the plan-of-a-period row APlanos stands on.
std::function<bool(const TMemTable &)> doPlano(const TMemTable &APlanos)
{
    // As in doDependente, the plan row's values are copied at call time. The due date keeps its
    // time here, and VinculoDoPlanoPeriodo drops it when it compares.
    const std::int64_t id = inteiro(APlanos, "ID");
    const std::int64_t registro = inteiro(APlanos, "ID_REGISTRO");
    const std::int64_t plano = inteiro(APlanos, "ID_PLANO");
    const TDateTime vencimento
        = APlanos.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))->AsDateTime();
    return [id, registro, plano, vencimento](const TMemTable &ALink) {
        return VinculoDoPlanoPeriodo(ALink, id, registro, plano, vencimento);
    };
}

// The links APertence accepts take what AMover writes; ids and removal lists stay as they are.
void moverVinculos(TMemTable &ALinks,
                   const std::function<bool(const TMemTable &)> &APertence,
                   const std::function<void(TMemTable &)> &AMover)
{
    if (!ALinks.Active())
        return;
    const TWholeTable whole(ALinks);
    for (ALinks.First(); !ALinks.Eof(); ALinks.Next()) {
        if (!APertence(ALinks))
            continue;
        // Each accepted link is edited and posted on its own. ID is never written, so a saved link
        // keeps its id and its place in any removal list.
        ALinks.Edit();
        AMover(ALinks);
        ALinks.Post();
    }
}

} // namespace

void TVinculosPlanoDependenteContrato::removerDoDependente(const TMemTable &ADependentes) const
{
    // Without the link table there is nothing to take. ListRemove may still be null, in which case
    // removerVinculos refuses any saved link.
    if (DataSet)
        removerVinculos(*DataSet, ListRemove, doDependente(ADependentes));
}

void TVinculosPlanoDependenteContrato::removerDoPlano(const TMemTable &APlanos) const
{
    if (DataSet)
        removerVinculos(*DataSet, ListRemove, doPlano(APlanos));
}

void TVinculosPlanoDependenteContrato::moverDoDependente(const TMemTable &ADependentes,
                                                         std::int64_t AIdPessoa,
                                                         const QString &ADependente) const
{
    // The predicate reads ID_PESSOA from ADependentes, so the member row must still hold the old
    // person when this runs. An unchanged person leaves the links untouched.
    if (!DataSet || inteiro(ADependentes, "ID_PESSOA") == AIdPessoa)
        return;
    moverVinculos(
        *DataSet, doDependente(ADependentes), [AIdPessoa, &ADependente](TMemTable &ALink) {
            ALink.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AIdPessoa);
            ALink.FieldByName(QStringLiteral("DEPENDENTE"))->SetAsString(ADependente);
        });
}

void TVinculosPlanoDependenteContrato::moverDoPlano(const TMemTable &APlanos,
                                                    std::int64_t AIdPlano,
                                                    TDateTime APrimeiroVencimento,
                                                    const QString &APlano) const
{
    // Nothing moves when both the plan and the day of the first due date are unchanged: 1 March at
    // 10:00 against 1 March at 0:00 counts as no change.
    if (!DataSet
        || (inteiro(APlanos, "ID_PLANO") == AIdPlano
            && dia(APlanos, "PRIMEIRO_VENCIMENTO") == std::floor(double(APrimeiroVencimento))))
        return;
    moverVinculos(
        *DataSet, doPlano(APlanos), [AIdPlano, APrimeiroVencimento, &APlano](TMemTable &ALink) {
            ALink.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(AIdPlano);
            ALink.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
                ->SetAsDateTime(APrimeiroVencimento);
            ALink.FieldByName(QStringLiteral("PLANO"))->SetAsString(APlano);
        });
}

bool VinculoDoDependente(const TMemTable &ALinks,
                         std::int64_t AIdDependente,
                         std::int64_t AIdRegistro,
                         std::int64_t AIdPessoa)
{
    // A saved member id on the link decides alone: a link stored for member 7 never matches member
    // 8, even when both have the same person.
    const std::int64_t dependente = inteiro(ALinks, "ID_DEPENDENTE_CONTRATO");
    if (dependente > 0)
        return dependente == AIdDependente;
    const std::int64_t registro = inteiro(ALinks, "ID_REGISTRO_DEPENDENTE");
    // Row names are compared only when both sides have one; with either at 0, the test falls
    // through to the person.
    if (registro != 0 && AIdRegistro != 0)
        return registro == AIdRegistro;
    return inteiro(ALinks, "ID_PESSOA") == AIdPessoa;
}

bool VinculoDoPlanoPeriodo(const TMemTable &ALinks,
                           std::int64_t AIdPlanoPeriodo,
                           std::int64_t AIdRegistro,
                           std::int64_t AIdPlano,
                           TDateTime AVencimento)
{
    const std::int64_t planoPeriodo = inteiro(ALinks, "ID_PLANO_PERIODO_CONTRATO");
    // Unlike the member test, both ids must be saved. A link stored for plan period 12, tested
    // against a plan not yet saved (0), goes on to the row name or to plan and date.
    if (AIdPlanoPeriodo > 0 && planoPeriodo > 0)
        return planoPeriodo == AIdPlanoPeriodo;
    const std::int64_t registro = inteiro(ALinks, "ID_REGISTRO_PLANO_PERIODO");
    if (registro != 0 && AIdRegistro != 0)
        return registro == AIdRegistro;
    // The last resort compares the plan and the day of the first due date, with times dropped as
    // in dia.
    return inteiro(ALinks, "ID_PLANO") == AIdPlano
        && dia(ALinks, "PRIMEIRO_VENCIMENTO") == std::floor(double(AVencimento));
}

namespace {

// A column that names nothing: never written, or 0.
QString semValor(const char *AColumn)
{
    // For ID_REGISTRO_DEPENDENTE this gives "(ID_REGISTRO_DEPENDENTE = 0 or ID_REGISTRO_DEPENDENTE
    // = null)".
    return QStringLiteral("(%1 = 0 or %1 = null)").arg(QLatin1String(AColumn));
}

} // namespace

QString FiltroVinculoDoDependente(std::int64_t AIdDependente,
                                  std::int64_t AIdRegistro,
                                  std::int64_t AIdPessoa)
{
    QStringList partes;
    // Each clause mirrors one step of VinculoDoDependente, and the clauses are joined with or.
    // Example: member 5, row 3 and person 9 give "ID_DEPENDENTE_CONTRATO = 5 or (N and
    // ID_REGISTRO_DEPENDENTE = 3) or (N and R and ID_PESSOA = 9)". Here N and R are the semValor
    // texts for the member and row columns.
    if (AIdDependente > 0)
        partes << QStringLiteral("ID_DEPENDENTE_CONTRATO = %1").arg(AIdDependente);
    // A member not yet saved (0) adds no clause of its own. Links holding a saved member are still
    // kept out of the later clauses, just as the row code never looks past their member id.
    QString semDependente = semValor("ID_DEPENDENTE_CONTRATO");
    if (AIdRegistro != 0) {
        partes << QStringLiteral("(%1 and ID_REGISTRO_DEPENDENTE = %2)")
                      .arg(semDependente)
                      .arg(AIdRegistro);
        // The no-row condition joins the person clause only when a row name is given, matching the
        // row check that runs only for a nonzero AIdRegistro.
        semDependente += QStringLiteral(" and ") + semValor("ID_REGISTRO_DEPENDENTE");
    }
    partes << QStringLiteral("(%1 and ID_PESSOA = %2)").arg(semDependente).arg(AIdPessoa);
    return partes.join(QStringLiteral(" or "));
}

QString FiltroVinculoDoPlanoPeriodo(std::int64_t AIdPlanoPeriodo,
                                    std::int64_t AIdRegistro,
                                    std::int64_t AIdPlano,
                                    TDateTime AVencimento)
{
    QStringList partes;
    QStringList semPlano;
    // The saved-id clause and its exclusion appear only for a saved plan period, since
    // VinculoDoPlanoPeriodo compares saved ids only when both sides are above 0.
    if (AIdPlanoPeriodo > 0) {
        partes << QStringLiteral("ID_PLANO_PERIODO_CONTRATO = %1").arg(AIdPlanoPeriodo);
        semPlano << semValor("ID_PLANO_PERIODO_CONTRATO");
    }
    if (AIdRegistro != 0) {
        // Builds "(exclusions and ID_REGISTRO_PLANO_PERIODO = n)". With no saved plan period this
        // is just "(ID_REGISTRO_PLANO_PERIODO = n)".
        partes << QStringList(semPlano
                              + QStringList { QStringLiteral("ID_REGISTRO_PLANO_PERIODO = %1")
                                                  .arg(AIdRegistro) })
                      .join(QStringLiteral(" and "))
                      .prepend(u'(')
                      .append(u')');
        semPlano << semValor("ID_REGISTRO_PLANO_PERIODO");
    }
    // Example: plan period 0, row 4 and plan 2 give "(ID_REGISTRO_PLANO_PERIODO = 4) or
    // ((ID_REGISTRO_PLANO_PERIODO = 0 or ID_REGISTRO_PLANO_PERIODO = null) and ID_PLANO = 2 and
    // PRIMEIRO_VENCIMENTO = 'd')". Here d is the DateToStr text of AVencimento.
    semPlano << QStringLiteral("ID_PLANO = %1").arg(AIdPlano)
             << QStringLiteral("PRIMEIRO_VENCIMENTO = '%1'").arg(DateToStr(AVencimento));
    partes << u'(' + semPlano.join(QStringLiteral(" and ")) + u')';
    return partes.join(QStringLiteral(" or "));
}
