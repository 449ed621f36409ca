/*
 * Reads the contract's plans, writes the plan lookup's values into the current row, finds the
 * end-of-contract reason, and keeps the end dates a plan row's save gave the contract's members.
 * darDataFinalDependentes records, per plan row, the date and reason given and what each member
 * held before. moverDataFinalDependentes and devolverDataFinalDependentes then change only members
 * still holding exactly that date and reason, so a value changed since is kept.
 */
#include "App.Presenter.PlanoPeriodoContrato.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.TableWalk.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Service.Motivo.h"
#include "Common.Dto.Motivo.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <utility>

ZUNTA_REGISTER_PRESENTER(TPlanoPeriodoContratoPresenter)

namespace {

// Null when no item has that name or its control is not a TEdit.
const TEdit *planoPeriodoEdit(const TBasePresenter &APresenter, const char *AName)
{
    const TItemControl *item = APresenter.FindItemControl(QLatin1String(AName));
    return item ? qobject_cast<const TEdit *>(item->Control()) : nullptr;
}

// One value of the plan lookup's other information, in the program's number format; 0 when the
// part is missing or no number.
double planoValor(const QStringList &AParts, qsizetype AIndex)
{
    // Example: parts {"150", " 75 "}: index 1 trims to "75" and gives 75; index 2 is past the end
    // and gives 0.
    double value = 0;
    if (AIndex < AParts.size() && TryStrToFloat(AParts.at(AIndex).trimmed(), value))
        return value;
    return 0;
}

} // namespace

TPlanoPeriodoContratoPresenter::TPlanoPeriodoContratoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TPlanoPeriodoContratoPresenter"),
                              { { "ID_PERIODO_CONTRATO", 0, "0000000000" },
                                { "ID_PLANO", 0, "0000000000" },
                                { "ID_MOTIVO", 0, "0000000000" },
                                { "ID_COLABORADOR", 0, "0000000000" },
                                { "PLANO", 100 },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" },
                                { "PRIMEIRO_VENCIMENTO", 0, "dd/mm/yyyy" },
                                { "PARCELA_INICIAL", 0, "000" },
                                { "VALOR_PLANO", 0, ",0.00" },
                                { "VALOR_PARCELA", 0, ",0.00" },
                                { "MOTIVO", 100 },
                                { "VENDEDOR", 100 },
                                { "IS_PLANO_SEGURADORA" },
                                { "SALDO_IMPORTADO_JA_COBRADO" },
                                { "ULTIMA_COBRANCA_IMPORTACAO", 0, "dd/mm/yyyy" },
                                { "SALDO_IMPORTADO", 0, ",0.00" } })
{ }

void TPlanoPeriodoContratoPresenter::SetProcPlanosLidos(TProcPlanosLidos AProc)
{
    const std::lock_guard lock(m_procPlanosLidosMutex);
    m_procPlanosLidos = std::move(AProc);
}

void TPlanoPeriodoContratoPresenter::loadRows()
{
    // Read once, so the service read and the callback both name the same contract.
    const std::int64_t idContrato = IdPrincipal;
    const auto rows = service().fillPlanoPeriodoContrato(idContrato);
    TProcPlanosLidos lidos;
    {
        const std::lock_guard lock(m_procPlanosLidosMutex);
        // std::exchange leaves the member null, so each callback runs for one read only. The lock
        // is held just for the swap, not during the callback.
        lidos = std::exchange(m_procPlanosLidos, nullptr);
    }
    // No list (304): no plans, as the table shows once this read reaches it.
    if (lidos) {
        const TObjectList<TPlanoPeriodoContratoDto> nenhum;
        lidos(idContrato, rows ? *rows : nenhum);
    }
    // The callback has already seen the plans when they reach the table.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TPlanoPeriodoContratoPresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_PLANO;PLANO;PRIMEIRO_VENCIMENTO;VENDEDOR;DATA_FINAL;VALOR_PARCELA;"
                          "VALOR_PLANO");
}

void TPlanoPeriodoContratoPresenter::afterUpdateInfoRegistroFK()
{
    const TItemControl *planoItem = FindItemControl(QStringLiteral("EditPlano"));
    // A non-null edit means the item was found, so planoItem is not null where it is used below.
    const TEdit *plano = planoPeriodoEdit(*this, "EditPlano");
    if (!plano)
        return;
    TMemTable &table = DataSetInfo();
    table.FieldByName(QStringLiteral("PLANO"))->SetAsString(plano->text());
    // The plan lookup leaves "<plan value>;<instalment value>".
    const QStringList valores = planoItem->OtherInfo.split(u';');
    // Example: OtherInfo "150;75" gives VALOR_PLANO 150 and VALOR_PARCELA 75. "150" alone leaves
    // VALOR_PARCELA 0.
    table.FieldByName(QStringLiteral("VALOR_PLANO"))->SetAsFloat(planoValor(valores, 0));
    table.FieldByName(QStringLiteral("VALOR_PARCELA"))->SetAsFloat(planoValor(valores, 1));
    // Without the edit the field keeps what it held.
    if (const TEdit *motivo = planoPeriodoEdit(*this, "EditMotivo"))
        table.FieldByName(QStringLiteral("MOTIVO"))->SetAsString(motivo->text());
    if (const TEdit *vendedor = planoPeriodoEdit(*this, "EditColaborador"))
        table.FieldByName(QStringLiteral("VENDEDOR"))->SetAsString(vendedor->text());
    table.FieldByName(QStringLiteral("IS_PLANO_SEGURADORA"))->SetAsBoolean(IsPlanoSeguradora);
}

std::int64_t TPlanoPeriodoContratoPresenter::findIdMotivoFinalContrato()
{
    std::int64_t id = 0;
    runOffMainThread([&id] {
        TMotivoService motivos;
        const auto rows = motivos.findByFilter<TMotivoDto>(
            QStringLiteral("FINAL DE CONTRATO"), QString(), 1, 100);
        // id stays 0 unless the search returns a non-empty list; the first row's Id is taken.
        if (rows && !rows->empty())
            id = rows->front()->Id;
    });
    return id;
}

void TPlanoPeriodoContratoPresenter::deleteChildRecords(std::int64_t AId)
{
    // Order: the base removal, then the row's member links, then the members' end dates given by
    // AId.
    TSubCadastroPresenterOf::deleteChildRecords(AId);
    VinculosPlanoDependente.removerDoPlano(DataSetInfo());
    devolverDataFinalDependentes(AId);
}

TMemTable *TPlanoPeriodoContratoPresenter::tabelaDependentes() const
{
    // Each caller returns early on null.
    return DependenteContratoPresenter ? &DependenteContratoPresenter->DataSetInfo() : nullptr;
}

std::int64_t TPlanoPeriodoContratoPresenter::motivoBaixa(TDateTime ADataFinal) const
{
    auto *dependentes = dynamic_cast<TDependenteContratoPresenter *>(DependenteContratoPresenter);
    // 0 when ADataFinal is empty or the members' presenter is not a TDependenteContratoPresenter,
    // so an emptied date also clears the reason.
    return ADataFinal > 0 && dependentes ? dependentes->findIdBaixaFinalizacaoContrato() : 0;
}

void TPlanoPeriodoContratoPresenter::darDataFinalDependentes(std::int64_t AIdRegistro,
                                                             TDateTime ADataFinal,
                                                             bool ATodos)
{
    TMemTable *table = tabelaDependentes();
    if (!table)
        return;
    const std::int64_t baixa = motivoBaixa(ADataFinal);
    // operator[] creates the record the first time. A later call for the same row overwrites Data
    // and Motivo but keeps Antes.
    TDataFinalDada &dada = m_datasFinaisDadas[AIdRegistro];
    dada.Data = ADataFinal;
    dada.Motivo = baixa;
    const auto field
        = [table](const char *AColumn) { return table->FieldByName(QLatin1String(AColumn)); };
    ForEachWholeRow(*table, [&] {
        // A deceased member keeps the end date and reason of the death.
        if (field("IS_FALECIDO")->AsBoolean())
            return;
        // Without ATodos, a member that already has an end date keeps it.
        if (!ATodos && field("DATA_BAIXA")->AsDateTime() != 0)
            return;
        // What a member had before the row's first save gave it the date is what it gets back.
        dada.Antes.try_emplace(field("ID_REGISTRO")->AsLargeInt(),
                               field("DATA_BAIXA")->AsDateTime(),
                               field("LISTA_BAIXA_CONTRATO")->AsLargeInt());
        table->Edit();
        field("DATA_BAIXA")->SetAsDateTime(ADataFinal);
        field("LISTA_BAIXA_CONTRATO")->SetAsLargeInt(baixa);
        table->Post();
    });
}

void TPlanoPeriodoContratoPresenter::moverDataFinalDependentes(std::int64_t AIdRegistro,
                                                               TDateTime ADataFinal)
{
    const auto dada = m_datasFinaisDadas.find(AIdRegistro);
    TMemTable *table = tabelaDependentes();
    // Members a new plan without an end date reopened took no date: whether they take the one
    // the row now has is the question after the save.
    if (dada == m_datasFinaisDadas.end() || dada->second.Data == ADataFinal
        || dada->second.Data == 0 || !table)
        return;
    const std::int64_t baixa = motivoBaixa(ADataFinal);
    const auto field
        = [table](const char *AColumn) { return table->FieldByName(QLatin1String(AColumn)); };
    ForEachWholeRow(*table, [&] {
        // A member is skipped unless the row gave it the date and it still holds both that date
        // and that reason. Example: the row gave 31/12, the member was later set to 15/12 by hand;
        // it keeps 15/12.
        if (!dada->second.Antes.contains(field("ID_REGISTRO")->AsLargeInt())
            || field("DATA_BAIXA")->AsDateTime() != dada->second.Data
            || field("LISTA_BAIXA_CONTRATO")->AsLargeInt() != dada->second.Motivo)
            return;
        table->Edit();
        field("DATA_BAIXA")->SetAsDateTime(ADataFinal);
        field("LISTA_BAIXA_CONTRATO")->SetAsLargeInt(baixa);
        table->Post();
    });
    // Later moves and returns compare against the new date, while Antes still holds the values
    // from before the first save. Once a date is emptied, Data is 0 and further moves return
    // early.
    dada->second.Data = ADataFinal;
    dada->second.Motivo = baixa;
}

void TPlanoPeriodoContratoPresenter::devolverDataFinalDependentes(std::int64_t AIdRegistro)
{
    const auto dada = m_datasFinaisDadas.find(AIdRegistro);
    if (dada == m_datasFinaisDadas.end())
        return;
    // The record is dropped before the table check, so even without a members' table the row's
    // given dates are forgotten.
    const TDataFinalDada dadaPeloPlano = std::move(dada->second);
    m_datasFinaisDadas.erase(dada);
    TMemTable *table = tabelaDependentes();
    if (!table)
        return;
    const auto field
        = [table](const char *AColumn) { return table->FieldByName(QLatin1String(AColumn)); };
    ForEachWholeRow(*table, [&] {
        const auto antes = dadaPeloPlano.Antes.find(field("ID_REGISTRO")->AsLargeInt());
        if (antes == dadaPeloPlano.Antes.end()
            || field("DATA_BAIXA")->AsDateTime() != dadaPeloPlano.Data
            || field("LISTA_BAIXA_CONTRATO")->AsLargeInt() != dadaPeloPlano.Motivo)
            return;
        table->Edit();
        // The member gets back the date and reason recorded before the row first gave it the date.
        field("DATA_BAIXA")->SetAsDateTime(antes->second.first);
        field("LISTA_BAIXA_CONTRATO")->SetAsLargeInt(antes->second.second);
        table->Post();
    });
}
