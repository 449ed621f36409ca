/*
 * Builds a row of a user's accounts. It hides the edit and view buttons and shows the CONTA
 * headline and a "Padrão?" box. fillRow keeps the account id and sets the box from PADRAO_CONTA. A
 * click on the box hands the row to ProcCheckboxClick, whose owner reads IdConta and the box.
 */
#include "App.Adapter.Frame.UsuarioConta.h"

#include "CheckBox.h"
#include "MemTable.h"
#include "SpeedButton.h"

TUsuarioContaFrameAdapter::TUsuarioContaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SpeedButtonEdit->setVisible(false);
    SpeedButtonView->setVisible(false);
    LabelConta = AddHeadline(u"LabelConta", u"CONTA");
    CheckBoxPadraoConta = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxPadraoConta"));
    CheckBoxPadraoConta->setText(QStringLiteral("Padrão?"));
    CheckBoxPadraoConta->setPosition(184, 38);
    CheckBoxPadraoConta->setSize(120, 19);
    // Attached once here, before any fillRow sets the box.
    CheckBoxPadraoConta->OnClick = [this](QObject *) { CheckBoxPadraoContaChange(); };
    SetupLabels();
}

void TUsuarioContaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The owner reads IdConta to learn which account a click is about.
    IdConta = ADataSet.FieldByName(QStringLiteral("ID_CONTA"))->AsLargeInt();
    CheckBoxPadraoConta->setChecked(
        ADataSet.FieldByName(QStringLiteral("PADRAO_CONTA"))->AsBoolean());
}

void TUsuarioContaFrameAdapter::CheckBoxPadraoContaChange()
{
    // Nothing happens until the owner sets ProcCheckboxClick.
    if (ProcCheckboxClick)
        ProcCheckboxClick(this);
}
