/*
 * Builds the commission-model window with three levels of sub-forms. FormCreate adds the function
 * sub-form as a child, nests the type form under it and the instalment-band form under the type
 * form, and only then runs the base setup. The description edit feeds both the first menu group
 * and the header text.
 */
#include "App.Form.Cadastro.ModeloComissao.h"

#include "App.Adapter.Frame.ModeloComissao.h"
#include "App.Form.SubCadastro.ComissaoFuncao.h"
#include "App.Form.SubCadastro.FaixaParcelaTipoComissao.h"
#include "App.Form.SubCadastro.TipoComissaoFuncao.h"
#include "App.Presenter.ComissaoFuncao.h"
#include "App.Presenter.FaixaParcelaTipoComissao.h"
#include "App.Presenter.TipoComissaoFuncao.h"
#include "App.Presenter.ModeloComissao.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroModeloComissao)

TFormCadastroModeloComissao::TFormCadastroModeloComissao(QWidget *AParent)
    : TFormOf(
        QStringLiteral("TFormCadastroModeloComissao"), QStringLiteral("Comissão Função"), AParent)
{
    setWindowTitle(QStringLiteral("Modelo Comissão"));
}

void TFormCadastroModeloComissao::FormCreate()
{
    FormComissaoFuncao
        = AddChildForm<TFormSubCadastroComissaoFuncao>(QStringLiteral("Comissão Função"));
    TFormSubCadastroTipoComissaoFuncao *tipos = FormComissaoFuncao->FormTipoComissaoFuncao;
    // Each nested form is registered with its own parent form, which gives the chain function,
    // type, instalment band.
    AddNestedChildForm(tipos, FormComissaoFuncao);
    AddNestedChildForm(tipos->FormFaixaParcelaTipoComissao, tipos);
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroModeloComissao::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}

void TFormCadastroModeloComissao::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}
