/*
 * Backs the settlement-method sub-form of the user window. The constructor declares the six
 * columns of the sub-form's table. loadRows fills that table with the user's rows from the
 * service. afterUpdateInfoRegistroFK copies the names shown in the lookup edits into the current
 * row.
 */
#include "App.Presenter.UsuarioFormaBaixaConta.h"

#include "App.Lib.ItemControl.h"

#include "Edit.h"
#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TUsuarioFormaBaixaContaPresenter)

TUsuarioFormaBaixaContaPresenter::TUsuarioFormaBaixaContaPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TUsuarioFormaBaixaContaPresenter"),
                              { { "ID_USUARIO", 0, "0000000000" },
                                { "USUARIO", 200 },
                                { "ID_CONTA", 0, "0000000000" },
                                { "CONTA", 200 },
                                { "LISTA_FORMA_PAGAMENTO", 0, "0000000000" },
                                { "FORMA_PAGAMENTO", 100 } })
{ }

void TUsuarioFormaBaixaContaPresenter::loadRows()
{
    const auto rows = service().fillUsuarioFormaBaixaConta(IdPrincipal);
    // When the service returns no list, the table is filled from a null pointer instead.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TUsuarioFormaBaixaContaPresenter::GetFieldsSearch()
{
    return QStringLiteral("FORMA_PAGAMENTO;CONTA");
}

void TUsuarioFormaBaixaContaPresenter::afterUpdateInfoRegistroFK()
{
    const auto copyShownText = [this](const QString &AControl, const QString &AColumn) {
        const TItemControl *item = FindItemControl(AControl);
        // A control that is missing, or is not a TEdit, leaves the column as it was.
        if (auto *edit = item ? qobject_cast<TEdit *>(item->Control()) : nullptr)
            DataSetInfo().FieldByName(AColumn)->SetAsString(edit->text());
    };
    copyShownText(QStringLiteral("EditListaFormaPagamento"), QStringLiteral("FORMA_PAGAMENTO"));
    copyShownText(QStringLiteral("EditConta"), QStringLiteral("CONTA"));
}
