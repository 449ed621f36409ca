/*
 * Builds one row of a person's contact list. The constructor places a headline with the contact
 * type, labelled fields and a messenger check box, then grows the row. Fields given a column name
 * in AddField carry it there; fillRow sets the two values with none, the check box and the billing
 * label, from boolean columns.
 */
#include "App.Adapter.Frame.Contato.h"

#include "CheckBox.h"
#include "Label.h"
#include "MemTable.h"

TContatoFrameAdapter::TContatoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelTipoContato = AddHeadline(u"LabelTipoContato", u"TIPO_CONTATO");
    AddField(LabelTitleTelefone,
             LabelTelefone,
             { u"Telefone", u"Telefone:", 184, 250, 40, u"TELEFONE" });
    AddField(LabelTitleInternet,
             LabelInternet,
             { u"Internet", u"E-mail / URL:", 420, 510, 40, u"INTERNET" });
    CheckBoxMensageiro = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxMensageiro"));
    CheckBoxMensageiro->setText(QStringLiteral("Whatsapp/Telegram/Outros"));
    CheckBoxMensageiro->setPosition(184, 60);
    CheckBoxMensageiro->setSize(220, 19);
    // Disabled so the box only shows the stored IS_MENSAGEIRO flag and cannot be toggled from the
    // list.
    CheckBoxMensageiro->setEnabled(false);
    AddField(LabelTitleIsCobranca,
             LabelIsCobranca,
             { u"IsCobranca", u"Contato de Cobrança?", 420, 570, 62 });
    AddField(LabelTitleDescricao,
             LabelDescricao,
             { u"Descricao", u"Descrição:", 184, 258, 84, u"DESCRICAO" });
    // Two more lines of values than the base row holds.
    setSize(width(), 110);
    SetupLabels();
}

void TContatoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    CheckBoxMensageiro->setChecked(
        ADataSet.FieldByName(QStringLiteral("IS_MENSAGEIRO"))->AsBoolean());
    // The billing field was added without a column name, so only this line fills it, as "Sim" or
    // "Não".
    LabelIsCobranca->setText(ADataSet.FieldByName(QStringLiteral("IS_COBRANCA"))->AsBoolean()
                                 ? QStringLiteral("Sim")
                                 : QStringLiteral("Não"));
}
