/*
 * Keeps the kit members of the service being edited. loadRows fills the table from the first page
 * of the service. Before a save, consistItemControlSave refuses a member that another row already
 * holds. After a lookup, afterUpdateInfoRegistroFK copies the chosen texts and the member's base
 * value into the current row.
 */
#include "App.Presenter.ItemKitServico.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.TableWalk.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TItemKitServicoPresenter)

namespace {

const QString EditServicoKitName = QStringLiteral("EditServicoKit");

// Gives the text of the item's control when that control is a TEdit. A null item or any other
// control gives an empty string.
QString itemKitControlText(const TItemControl *AItemControl)
{
    const auto *edit
        = AItemControl ? qobject_cast<const TEdit *>(AItemControl->Control()) : nullptr;
    return edit ? edit->text() : QString();
}

} // namespace

TItemKitServicoPresenter::TItemKitServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TItemKitServicoPresenter"),
                              { { "ID_SERVICO" },
                                { "ID_SERVICO_KIT" },
                                { "LISTA_RELIGIAO" },
                                { "LISTA_STATUS" },
                                { "INDICE", 0, ",0.000" },
                                { "VALOR_BASE_SERVICO", 0, ",0.000" },
                                { "SERVICO", 100 },
                                { "RELIGIAO", 100 },
                                { "STATUS", 100 } })
{ }

QString TItemKitServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_SERVICO;SERVICO;RELIGIAO;STATUS");
}

// When the service gives no list, a null goes to fillDataSetInfo.
void TItemKitServicoPresenter::loadRows()
{
    const auto rows = service().fillItemKitServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

// Only the member edit is checked; any other control returns at once with no error. The row being
// edited is skipped by its ID_REGISTRO. For example, while row 5 picks member 12, a row 7 that
// already holds 12 adds the warning.
void TItemKitServicoPresenter::consistItemControlSave(TItemControl *AItemControl,
                                                      QStringList &AListError)
{
    if (!AItemControl || !AItemControl->Control()
        || AItemControl->Control()->objectName() != EditServicoKitName)
        return;
    TMemTable &table = DataSetInfo();
    const std::int64_t member = TUtils::StrEmptyToInt64(AItemControl->ValueControl());
    // Every row counts, whatever the list shows now.
    bool taken = false;
    // taken is set again on each row visited. The result stands only because the callback returns
    // false at the first match, which ends the walk.
    ForEachWholeRow(table, [&] {
        taken = table.FieldByName(QStringLiteral("ID_SERVICO_KIT"))->AsLargeInt() == member
            && table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt() != IdRegistro;
        return !taken;
    });
    if (taken)
        AListError << Format(
            QStringLiteral("WARNING:Já existe um item %s e outro não pode ser inserido."),
            { itemKitControlText(AItemControl) });
}

// Each copy is skipped when its control is not found, so that column keeps its value.
void TItemKitServicoPresenter::afterUpdateInfoRegistroFK()
{
    TMemTable &table = DataSetInfo();
    const auto copyText = [this, &table](const char *AControl, const char *AColumn) {
        if (TItemControl *item = FindItemControl(QString::fromLatin1(AControl)))
            table.FieldByName(QString::fromLatin1(AColumn))->SetAsString(itemKitControlText(item));
    };
    copyText("EditServicoKit", "SERVICO");
    copyText("EditListaReligiao", "RELIGIAO");
    copyText("EditListaStatus", "STATUS");
    if (TItemControl *member = FindItemControl(EditServicoKitName)) {
        // Only an OtherInfo with exactly two parts sets the value. For example, "X;150" writes
        // 150. With one part or three, VALOR_BASE_SERVICO is left as it was.
        const QStringList parts = member->OtherInfo.split(u';');
        if (parts.size() == 2)
            table.FieldByName(QStringLiteral("VALOR_BASE_SERVICO"))
                ->SetAsFloat(TUtils::StrEmptyToFloat(parts.at(1)));
    }
}
