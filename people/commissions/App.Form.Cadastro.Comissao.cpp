#include "App.Form.Cadastro.Comissao.h"

#include "App.Adapter.Frame.Comissao.h"
#include "App.Form.SubCadastro.FaixaComissao.h"
#include "App.Form.SubCadastro.FaixaHorarioComissao.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.FaixaComissao.h"
#include "App.Presenter.FaixaHorarioComissao.h"
#include "App.Presenter.Comissao.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroComissao)

TFormCadastroComissao::TFormCadastroComissao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroComissao"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Comissões e Faixas de Comissões"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroComissao::FormCreate()
{
    FormFaixaHorarioComissao = AddChildForm<TFormSubCadastroFaixaHorarioComissao>(
        QStringLiteral("Faixa Horário de Comissão"));
    AddNestedChildForm(FormFaixaHorarioComissao->FormFaixaComissao, FormFaixaHorarioComissao);
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroComissao::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}

void TFormCadastroComissao::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Comissão"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
}

void TFormCadastroComissao::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}
