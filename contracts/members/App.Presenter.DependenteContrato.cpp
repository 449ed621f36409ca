/*
 * Presenter for the contract's members: it declares the member table's columns, picks which read
 * fills the table from the filter flags, and copies the lookup texts into the current row's
 * display columns. Deleting a member also drops its plan links and, when those tables are set, its
 * service and beneficiary child rows. The leave reasons are looked up by list code off the main
 * thread.
 */
#include "App.Presenter.DependenteContrato.h"

#include "App.Lib.ItemControl.h"
#include "App.Service.ListaSistema.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"

#include <optional>
#include <utility>

ZUNTA_REGISTER_PRESENTER(TDependenteContratoPresenter)

namespace {

// The text of a bound edit; null when the control is not bound (or is no edit).
const TEdit *boundEdit(const TBasePresenter &APresenter, const char *AName, TItemControl **AItem)
{
    TItemControl *item = APresenter.FindItemControl(QLatin1String(AName));
    *AItem = item;
    return item ? qobject_cast<const TEdit *>(item->Control()) : nullptr;
}

} // namespace

TDependenteContratoPresenter::TDependenteContratoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TDependenteContratoPresenter"),
                              { { "ID_PESSOA", 0, "0000000000" },
                                { "ID_NUMERO_SORTEIO", 0, "0000000000" },
                                { "PESSOA", 100 },
                                { "NUMERO_SORTEIO", 100 },
                                { "LISTA_PARENTESCO", 0, "0000000000" },
                                { "PARENTESCO", 100 },
                                { "CODIGO_PARENTESCO", 10 },
                                { "LISTA_BAIXA_CONTRATO", 0, "0000000000" },
                                { "BAIXA_CONTRATO", 100 },
                                { "CPF_CNPJ", 20 },
                                { "IS_ENVIA_EMAIL" },
                                { "CONTEM_SERVICOS_ADICIONAIS" },
                                { "IS_POLITICAMENTE_EXPOSTO" },
                                { "IS_EM_CARENCIA" },
                                { "DATA_NASCIMENTO", 0, "dd/mm/yyyy" },
                                { "DATA_FILIACAO", 0, "dd/mm/yyyy" },
                                { "DATA_VALIDADE_CARTAO", 0, "dd/mm/yyyy" },
                                { "DATA_BAIXA", 0, "dd/mm/yyyy" },
                                { "DATA_INCLUSAO_TITULAR", 0, "dd/mm/yyyy" },
                                { "IS_FALECIDO" } })
{ }

void TDependenteContratoPresenter::loadRows()
{
    // The hook runs before the search text is taken, so it can still set m_textSearchDependente
    // for this load.
    if (m_procBeforeFillDependente)
        m_procBeforeFillDependente();
    // std::exchange takes the pending search and clears it, so a search applies to one load only
    // and the next load sends an empty text.
    const QString search = std::exchange(m_textSearchDependente, QString());
    TDependenteContratoService &dependentes = service();
    std::optional<TObjectList<TDependenteContratoDto>> rows;
    // The plan filter wins over the others: with IsFilterByPlano and IsFilterDependenteAtivo both
    // true the plan read is used. Only fillDependenteAtivo receives the search text.
    if (IsFilterByPlano)
        rows = dependentes.fillDependenteContratoByPlano(IdPrincipal, IdPlano);
    else if (IsFilterDependenteAtivo || IsFilterFaixaEtaria)
        rows = dependentes.fillDependenteAtivo(IdPrincipal, IsFilterFaixaEtaria, search);
    else
        rows = dependentes.fillDependenteContrato(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TDependenteContratoPresenter::listRequestParameters() const
{
    // The four filter values are joined into one key, e.g. plan filter on, IdPlano 7, the rest off
    // gives "1;7;0;0".
    return QStringList { QString::number(IsFilterByPlano),
                         QString::number(IdPlano),
                         QString::number(IsFilterDependenteAtivo),
                         QString::number(IsFilterFaixaEtaria) }
        .join(u';');
}

QString TDependenteContratoPresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_PESSOA;PESSOA;LISTA_PARENTESCO;PARENTESCO;LISTA_BAIXA_CONTRATO;"
                          "BAIXA_CONTRATO;DATA_FILIACAO;DATA_BAIXA");
}

void TDependenteContratoPresenter::afterClear()
{
    TSubCadastroPresenterOf::afterClear();
    // Only the age-band filter is reset on clear; the plan and active filters keep their values.
    IsFilterFaixaEtaria = false;
}

void TDependenteContratoPresenter::deleteChildRecords(std::int64_t AId)
{
    TSubCadastroPresenterOf::deleteChildRecords(AId);
    // The plan links are removed for the row current in DataSetInfo, after the base deletion has
    // run.
    VinculosPlanoDependente.removerDoDependente(DataSetInfo());
    if (DataSetServicoDependente)
        deleteRecordsRegistroFK(AId, *DataSetServicoDependente, ListRemoveServicoDependente);
    // The child tables are optional; when one is not set, its rows for AId are left untouched.
    if (DataSetBeneficiarioDependenteContrato) {
        deleteRecordsRegistroFK(
            AId, *DataSetBeneficiarioDependenteContrato, ListRemoveBeneficiarioDependenteContrato);
    }
}

void TDependenteContratoPresenter::afterUpdateInfoRegistroFK()
{
    TMemTable &table = DataSetInfo();
    TItemControl *item = nullptr;
    if (const TEdit *pessoa = boundEdit(*this, "EditPessoa", &item)) {
        table.FieldByName(QStringLiteral("PESSOA"))->SetAsString(pessoa->text());
        // The person lookup leaves the birth date as text; a person without one keeps none.
        TDateTime nascimento;
        // Text that does not parse also clears the date instead of keeping the value from an
        // earlier person.
        if (!TryStrToDate(item->OtherInfo.trimmed(), nascimento))
            nascimento = TDateTime();
        table.FieldByName(QStringLiteral("DATA_NASCIMENTO"))->SetAsDateTime(nascimento);
    }
    if (const TEdit *parentesco = boundEdit(*this, "EditListaParentesco", &item)) {
        table.FieldByName(QStringLiteral("PARENTESCO"))->SetAsString(parentesco->text());
        // The kinship lookup's extra info is stored as the kinship code next to its text.
        table.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(item->OtherInfo);
    }
    // Only the reason's text is copied; the LISTA_BAIXA_CONTRATO id is not touched here.
    if (const TEdit *baixa = boundEdit(*this, "EditListaBaixaContrato", &item))
        table.FieldByName(QStringLiteral("BAIXA_CONTRATO"))->SetAsString(baixa->text());
}

std::int64_t TDependenteContratoPresenter::findIdBaixa(const QString &ACodigo)
{
    std::int64_t id = 0;
    // The id is written by reference inside the lambda and returned once runOffMainThread returns.
    runOffMainThread([&] {
        TListaSistemaService listas;
        // The code is matched only within the BAIXA_CONTRATO list type.
        id = listas.GetListaSistemaByCodigoTipo(ACodigo, QStringLiteral("BAIXA_CONTRATO"));
    });
    return id;
}

std::int64_t TDependenteContratoPresenter::findIdBaixaFalecimento()
{
    // The fixed list code selects the leave reason given to a deceased member.
    return findIdBaixa(QStringLiteral("04"));
}

std::int64_t TDependenteContratoPresenter::findIdBaixaFinalizacaoContrato()
{
    // The fixed list code selects the leave reason used when a contract is finalized.
    return findIdBaixa(QStringLiteral("01"));
}
