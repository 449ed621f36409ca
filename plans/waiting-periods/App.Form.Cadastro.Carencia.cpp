/*
 * Builds the rule window on the description base: a required type field looked up in the system
 * list "CARENCIA", the embedded item window, the header text and a single menu group.
 */
#include "App.Form.Cadastro.Carencia.h"

#include "App.Adapter.Frame.Carencia.h"
#include "App.Form.SubCadastro.ItemCarencia.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroCarencia)

TFormCadastroCarencia::TFormCadastroCarencia(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCarencia"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Carências"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaCarencia, EditListaCarencia, u"ListaCarencia", 8, 66, 569);
}

void TFormCadastroCarencia::FormCreate()
{
    // The item window is created before TFormBaseCadastro::FormCreate runs, under the group
    // caption "Parentescos".
    m_itemCarencia = AddChildForm<TFormSubCadastroItemCarencia>(QStringLiteral("Parentescos"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroCarencia::fillListControl()
{
    TFormDescricaoOf::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Upper-cased, at most 100 characters, and bound after the inherited controls, since the
    // base's list is filled first.
    manager.Bind(EditListaCarencia, QStringLiteral("Tipo Carência"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("CARENCIA"))
        .Caption(LabelListaCarencia);
}

void TFormCadastroCarencia::fillTopText()
{
    // The header repeats whatever the description field holds at that moment.
    LabelTopText->setText(EditDescricao->text());
}

void TFormCadastroCarencia::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}
