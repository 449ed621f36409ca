/*
 * Builds a row of a user's companies. It hides the edit and view buttons and shows the EMPRESA
 * headline and an "Ativo" box. fillRow keeps the company id, sets the box from ATIVO, and paints
 * the status strip red when the row has no stored ID. A click on the box hands the row to
 * ProcCheckboxClick.
 */
#include "App.Adapter.Frame.UsuarioEmpresa.h"

#include "CheckBox.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

TUsuarioEmpresaFrameAdapter::TUsuarioEmpresaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SpeedButtonEdit->setVisible(false);
    SpeedButtonView->setVisible(false);
    LabelEmpresa = AddHeadline(u"LabelEmpresa", u"EMPRESA");
    CheckBoxAtivo = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxAtivo"));
    CheckBoxAtivo->setText(QStringLiteral("Ativo"));
    CheckBoxAtivo->setPosition(184, 38);
    CheckBoxAtivo->setSize(120, 19);
    // Attached once here, before any fillRow sets the box.
    CheckBoxAtivo->OnClick = [this](QObject *) { CheckBoxAtivoChange(); };
    SetupLabels();
}

void TUsuarioEmpresaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    IdEmpresa = ADataSet.FieldByName(QStringLiteral("ID_EMPRESA"))->AsLargeInt();
    CheckBoxAtivo->setChecked(ADataSet.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());
    // ID 0 means the user-company link is not stored yet. The strip uses the same color value as
    // ColorSemRegistro in the permission row.
    if (ADataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt() == 0)
        RectangleColorStatus->setFillColor(0xFFFF0000);
}

void TUsuarioEmpresaFrameAdapter::CheckBoxAtivoChange()
{
    // Nothing happens until the owner sets ProcCheckboxClick.
    if (ProcCheckboxClick)
        ProcCheckboxClick(this);
}
