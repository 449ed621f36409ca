/*
 * Lays out and binds the contact sub-window: the constructor places labels, edits and two check
 * boxes on the scroll box, fillListControl binds each control to the presenter's control manager
 * with its rules, and afterNovo and beforeSave keep the billing mark. The base FormCreate,
 * fillListControl, afterNovo and beforeSave run first in each override, so these steps only add to
 * what the base window prepares. The contract flag is stored here and reset on creation, but no
 * step of this window reads it.
 */
#include "App.Form.SubCadastro.Contato.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroContato)

TFormSubCadastroContato::TFormSubCadastroContato(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroContato"), AParent)
{
    setWindowTitle(QStringLiteral("Contatos"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaTipoContato, EditListaTipoContato, u"ListaTipoContato", 8, 8, 300);
    place.Field(LabelTelefone, EditTelefone, u"Telefone", 320, 8, 180);
    place.Control(CheckBoxIsMensageiro, u"IsMensageiro", 512, 34, 220, 19);
    CheckBoxIsMensageiro->setText(QStringLiteral("Whatsapp/Telegram/Outros"));
    place.Field(LabelInternet, EditInternet, u"Internet", 8, 66, 564);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 124, 564);
    place.Control(CheckBoxIsCobranca, u"IsCobranca", 8, 182, 250, 19);
    CheckBoxIsCobranca->setText(QStringLiteral("Contato de Cobrança?"));
    SetControlFocus(EditListaTipoContato);
}

void TFormSubCadastroContato::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    // Reset after the base creation, so a value set on an earlier use of the window does not carry
    // into a new one.
    m_primeiroRegistroContrato = false;
}

void TFormSubCadastroContato::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The type is required, upper-cased, at most 100 characters, and chosen through TPesquisaLista
    // narrowed to the "TIPO_CONTATO" list.
    manager.Bind(EditListaTipoContato, QStringLiteral("Tipo do Contato"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_CONTATO"))
        .Caption(LabelListaTipoContato);
    // No mask: the phone keeps its digits alone, shown and stored alike.
    manager.Bind(EditTelefone, QStringLiteral("Telefone"))
        .Upper()
        .Format(TFormatterEdit::Personalizado)
        .Caption(LabelTelefone);
    // The check boxes take their own text as title, with no separate label.
    manager.Bind(CheckBoxIsMensageiro, QStringLiteral("Whatsapp/Telegram/Outros"));
    manager.Bind(EditInternet, QStringLiteral("E-mail / URL")).Caption(LabelInternet);
    manager.Bind(EditDescricao, QStringLiteral("Descrição")).Caption(LabelDescricao);
    manager.Bind(CheckBoxIsCobranca, QStringLiteral("Contato de Cobrança?"));
}

void TFormSubCadastroContato::afterNovo()
{
    TFormBaseSubCadastro::afterNovo();
    // Checked only for a new record (an empty or zero ID) in a list that holds no row yet: the
    // first contact of an empty list gets 1, a second new contact finds a count of 1 and starts
    // unchecked.
    CheckBoxIsCobranca->setChecked(TUtils::StrEmptyToInt64(EditID->text()) == 0
                                   && PresenterSubCadastro()->AllRecordCount() == 0);
}

void TFormSubCadastroContato::beforeSave()
{
    TFormBaseSubCadastro::beforeSave();
    // A checked row first clears IS_COBRANCA on every row the presenter holds, so saving this row
    // leaves it as the one billing contact.
    if (CheckBoxIsCobranca->isChecked())
        PresenterSubCadastro()->UnmarkEveryRow(QStringLiteral("IS_COBRANCA"));
}
