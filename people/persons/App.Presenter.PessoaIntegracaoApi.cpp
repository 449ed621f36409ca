/*
 * Loads one person's payment-API links into the window's table, adds a column for the
 * integration's name and sets which columns the search covers. After a foreign-key lookup it
 * copies the texts shown in the integration and reason edits into the current row.
 */
#include "App.Presenter.PessoaIntegracaoApi.h"

#include "App.Lib.ItemControl.h"

#include "Edit.h"
#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TPessoaIntegracaoApiPresenter)

TPessoaIntegracaoApiPresenter::TPessoaIntegracaoApiPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TPessoaIntegracaoApiPresenter"),
                              { { "ID_INTEGRACAO_API_FINANCEIRA", 0, "0000000000" },
                                { "ID_MOTIVO", 0, "0000000000" },
                                { "CODIGO_CLIENTE_INTEGRACAO_API", 100 },
                                { "DATA_INICIAL", 0, "dd/mm/yyyy" },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" },
                                { "MOTIVO", 100 } })
{ }

void TPessoaIntegracaoApiPresenter::loadRows()
{
    // An empty optional, such as the one a 304 reply gives, is passed on as a null pointer, not as
    // an empty list.
    const std::optional<TObjectList<TPessoaIntegracaoApiDto>> rows
        = service().fillPessoaIntegracaoApi(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TPessoaIntegracaoApiPresenter::CreateExtraFields()
{
    // The integration's name, which the listed link does not carry.
    DataSetInfo().AddField(QStringLiteral("INTEGRACAO_API_FINANCEIRA"), TFieldType::String, 100);
}

QString TPessoaIntegracaoApiPresenter::GetFieldsSearch()
{
    // Column names are separated by semicolons.
    return QStringLiteral("CODIGO_CLIENTE_INTEGRACAO_API;DATA_INICIAL;DATA_FINAL");
}

void TPessoaIntegracaoApiPresenter::afterUpdateInfoRegistroFK()
{
    for (const auto &[control, column] :
         { std::pair { "EditIntegracaoApiFinanceira", "INTEGRACAO_API_FINANCEIRA" },
           std::pair { "EditMotivo", "MOTIVO" } }) {
        // A control that is not found, or is not a TEdit, is skipped, and its column keeps its
        // value.
        const TItemControl *item = FindItemControl(QLatin1String(control));
        if (const auto *edit = item ? qobject_cast<const TEdit *>(item->Control()) : nullptr)
            DataSetInfo().FieldByName(QLatin1String(column))->SetAsString(edit->text());
    }
}
