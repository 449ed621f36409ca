/*
 * Builds the team window on the description base. The constructor titles it. FormCreate adds the
 * member sub-form before the base's own setup. Both the top text and the menu group follow the
 * description field.
 */
#include "App.Form.Cadastro.Equipe.h"

#include "App.Adapter.Frame.Equipe.h"
#include "App.Form.SubCadastro.ColaboradorEquipe.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroEquipe)

TFormCadastroEquipe::TFormCadastroEquipe(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEquipe"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Equipes de Colaboradores"));
}

void TFormCadastroEquipe::FormCreate()
{
    FormColaboradorEquipe
        = AddChildForm<TFormSubCadastroColaboradorEquipe>(QStringLiteral("Colaboradores"));
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroEquipe::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}

void TFormCadastroEquipe::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}
