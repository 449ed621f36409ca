#include "App.Form.Cadastro.Equipe.h"

#include "App.Adapter.Frame.Equipe.h"
#include "App.Form.SubCadastro.ColaboradorEquipe.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroEquipe)

TFormCadastroEquipe::TFormCadastroEquipe(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEquipe"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Equipes de Colaboradores"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroEquipe::FormCreate()
{
    FormColaboradorEquipe
        = AddChildForm<TFormSubCadastroColaboradorEquipe>(QStringLiteral("Colaboradores"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroEquipe::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
}

void TFormCadastroEquipe::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}

void TFormCadastroEquipe::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}
