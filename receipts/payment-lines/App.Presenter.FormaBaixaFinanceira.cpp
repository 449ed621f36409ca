/*
 * Every method works on the single TMemTable that DataSetInfo returns. The set helper writes a
 * field of that table's current record by name, so the Post… calls depend on BeginSave having left
 * its appended record current, and EndSave or CancelSave then closes that record. The column list
 * below is the table's whole schema. SetDataBaixa walks every row and rewrites DATA. EndSave, and
 * SetDataBaixa when a row changed, tell the owner through ProcReloadDados.
 */
#include "App.Presenter.FormaBaixaFinanceira.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.TableWalk.h"
#include "Common.Lib.Utils.h"

#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TFormaBaixaFinanceiraPresenter)

namespace {

// One column of the line table: its field name, field type, a size used only by string columns,
// and an optional display format.
struct TColunaFormaBaixa
{
    const char *Name;
    TFieldType Type;
    // Only string columns give a size; every other entry leaves it at 0.
    int Size = 0;
    // Null leaves the field without a display format of its own.
    const char *DisplayFormat = nullptr;
};

// Ids are 64-bit; the method's code is a number ("01" is 1).
const TColunaFormaBaixa kColunasFormaBaixa[] = {
    { "DATA", TFieldType::DateTime, 0, "dd/mm/yyyy" },
    { "ID_CONTA", TFieldType::LargeInt, 0, "0000000000" },
    { "CONTA", TFieldType::String, 100 },
    { "LISTA_FORMA_PAGAMENTO", TFieldType::LargeInt, 0, "0000000000" },
    { "CODIGO_FORMA_PAGAMENTO", TFieldType::Integer, 0, "0000000000" },
    { "FORMA_PAGAMENTO", TFieldType::String, 100 },
    { "VALOR", TFieldType::Float, 0, ",0.00" },
    { "NUMERO_CHEQUE_PAGAMENTO", TFieldType::String, 10 },
    { "VENCIMENTO_CHEQUE_PAGAMENTO", TFieldType::DateTime, 0, "dd/mm/yyyy" },
    { "NOMINAL", TFieldType::String, 100 },
    { "ID_BANCO", TFieldType::LargeInt, 0, "0000000000" },
    { "AGENCIA", TFieldType::String, 10 },
    { "CONTA_CHEQUE_RECEBIMENTO", TFieldType::String, 10 },
    { "NUMERO_CHEQUE_RECEBIMENTO", TFieldType::String, 10 },
    { "DATA_CHEQUE_RECEBIMENTO", TFieldType::DateTime, 0, "dd/mm/yyyy" },
    { "VENCIMENTO_CHEQUE_RECEBIMENTO", TFieldType::DateTime, 0, "dd/mm/yyyy" },
    { "NOME_CHEQUE_RECEBIMENTO", TFieldType::String, 100 },
    { "NUMERO_CARTAO", TFieldType::String, 30 },
    { "NOME_IMPRESSO", TFieldType::String, 100 },
    { "CPF_CNPJ", TFieldType::String, 20 },
    { "VENCIMENTO_CARTAO", TFieldType::String, 5 },
    { "CVV", TFieldType::String, 5 },
};

} // namespace

TFormaBaixaFinanceiraPresenter::TFormaBaixaFinanceiraPresenter()
    : TListaClientePresenter(QStringLiteral("TFormaBaixaFinanceiraPresenter"))
{ }

// Adds one field per entry of kColunasFormaBaixa, in array order, and sets a display format only
// where the entry gives one.
void TFormaBaixaFinanceiraPresenter::createColumns()
{
    TMemTable &table = DataSetInfo();
    for (const TColunaFormaBaixa &coluna : kColunasFormaBaixa) {
        TField *field = table.AddField(QLatin1String(coluna.Name), coluna.Type, coluna.Size);
        if (coluna.DisplayFormat)
            field->SetDisplayFormat(QLatin1String(coluna.DisplayFormat));
    }
}

void TFormaBaixaFinanceiraPresenter::set(const char *AColumn, const TFieldValue &AValue)
{
    // Writes into the current record, so it only takes effect between Append (or Edit) and Post.
    DataSetInfo().FieldByName(QLatin1String(AColumn))->SetValue(AValue);
}

void TFormaBaixaFinanceiraPresenter::BeginSave(TDateTime AData,
                                               std::int64_t AIdConta,
                                               std::int64_t AListaFormaPagamento,
                                               const QString &ACodigoFormaPagamento,
                                               const QString &AFormaPagamento,
                                               const QString &AConta,
                                               double AValor)
{
    TMemTable &table = DataSetInfo();
    // The first line creates the dataset, and later lines append to the same one.
    if (!table.Active())
        table.CreateDataSet();
    // The record appended here stays current, so every set below and every Post… call writes into
    // it until EndSave or CancelSave.
    table.Append();
    set("DATA", AData);
    set("ID_CONTA", AIdConta);
    set("LISTA_FORMA_PAGAMENTO", AListaFormaPagamento);
    set("CODIGO_FORMA_PAGAMENTO", std::int64_t(TUtils::StrEmptyToInteger(ACodigoFormaPagamento)));
    set("CONTA", AConta);
    set("FORMA_PAGAMENTO", AFormaPagamento);
    set("VALOR", AValor);
}

// Fills the issued-cheque columns of the record BeginSave appended. It posts nothing; EndSave
// does.
void TFormaBaixaFinanceiraPresenter::PostChequePegamento(const QString &ANumero,
                                                         TDateTime AVencimento,
                                                         const QString &ANominal)
{
    set("NUMERO_CHEQUE_PAGAMENTO", ANumero);
    set("VENCIMENTO_CHEQUE_PAGAMENTO", AVencimento);
    set("NOMINAL", ANominal);
}

// Fills the received-cheque columns of the appended record; the bank is stored by its id. Nothing
// is posted here.
void TFormaBaixaFinanceiraPresenter::PostChequeRecebimento(std::int64_t AIdBanco,
                                                           const QString &AAgencia,
                                                           const QString &AContaCheque,
                                                           const QString &ANumeroCheque,
                                                           TDateTime AData,
                                                           TDateTime AVencimento,
                                                           const QString &ANomeCheque)
{
    set("ID_BANCO", AIdBanco);
    set("AGENCIA", AAgencia);
    set("CONTA_CHEQUE_RECEBIMENTO", AContaCheque);
    set("NUMERO_CHEQUE_RECEBIMENTO", ANumeroCheque);
    set("DATA_CHEQUE_RECEBIMENTO", AData);
    set("VENCIMENTO_CHEQUE_RECEBIMENTO", AVencimento);
    set("NOME_CHEQUE_RECEBIMENTO", ANomeCheque);
}

// Like the other Post… calls, it only sets fields of the appended record. The values are stored as
// given, with no masking.
void TFormaBaixaFinanceiraPresenter::PostCartao(const QString &ANumeroCartao,
                                                const QString &ANomeImpresso,
                                                const QString &ACpfCnpj,
                                                const QString &AVencimentoCartao,
                                                const QString &ACvv)
{
    set("NUMERO_CARTAO", ANumeroCartao);
    set("NOME_IMPRESSO", ANomeImpresso);
    set("CPF_CNPJ", ACpfCnpj);
    set("VENCIMENTO_CARTAO", AVencimentoCartao);
    set("CVV", ACvv);
}

void TFormaBaixaFinanceiraPresenter::EndSave()
{
    // The reload runs after Post, so whatever it refreshes already includes the new line.
    DataSetInfo().Post();
    // ProcReloadDados is optional: when it is unset, the line is still posted.
    if (ProcReloadDados)
        ProcReloadDados();
}

void TFormaBaixaFinanceiraPresenter::CancelSave()
{
    TMemTable &table = DataSetInfo();
    // Cancels only a record being inserted or edited, so a call made after a BeginSave that failed
    // before Append leaves a browsing table alone.
    if (table.State() == TDataSetState::Insert || table.State() == TDataSetState::Edit)
        table.Cancel();
}

double TFormaBaixaFinanceiraPresenter::GetTotalFormaBaixa()
{
    // Adds VALOR over the rows: lines of 100.00 and 50.50 give 150.50.
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}

void TFormaBaixaFinanceiraPresenter::SetDataBaixa(TDateTime AData)
{
    TMemTable &table = DataSetInfo();
    // A table that was never opened has no lines to redate, and no reload runs.
    if (!table.Active())
        return;
    // Records whether any row was edited, so the reload runs once at most, and not at all when
    // every DATA already equals AData.
    bool mudou = false;
    ForEachWholeRow(table, [&table, AData, &mudou] {
        TField *data = table.FieldByName(QStringLiteral("DATA"));
        // Rows already on AData are skipped, so they are neither edited nor posted.
        if (data->AsDateTime() == AData)
            return;
        // Each changed row is edited and posted on its own before the walk moves to the next row.
        table.Edit();
        data->SetAsDateTime(AData);
        table.Post();
        mudou = true;
    });
    // One reload for the whole walk, however many rows changed.
    if (mudou && ProcReloadDados)
        ProcReloadDados();
}
