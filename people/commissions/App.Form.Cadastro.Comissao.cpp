/*
 * Builds the commission-table window. The constructor names the window and sets its title.
 * FormCreate attaches the time-band sub-form and, nested under it, the band sub-form, and only
 * then runs the base setup. The description edit feeds both the first menu group and the header
 * text.
 */
#include "App.Form.Cadastro.Comissao.h"

#include "App.Adapter.Frame.Comissao.h"
#include "App.Form.SubCadastro.FaixaComissao.h"
#include "App.Form.SubCadastro.FaixaHorarioComissao.h"
#include "App.Presenter.FaixaComissao.h"
#include "App.Presenter.FaixaHorarioComissao.h"
#include "App.Presenter.Comissao.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroComissao)

TFormCadastroComissao::TFormCadastroComissao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroComissao"), QStringLiteral("Comissão"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Comissões e Faixas de Comissões"));
}

void TFormCadastroComissao::FormCreate()
{
    FormFaixaHorarioComissao = AddChildForm<TFormSubCadastroFaixaHorarioComissao>(
        QStringLiteral("Faixa Horário de Comissão"));
    // The band form is registered as nested under the time-band form, not as a direct child of the
    // window.
    AddNestedChildForm(FormFaixaHorarioComissao->FormFaixaComissao, FormFaixaHorarioComissao);
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroComissao::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}

void TFormCadastroComissao::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}
