/*
 * Sub-form for the model's functions. The constructor places the single function field, and
 * FormCreate creates and registers the type sub-form before the base setup runs. The menu offers
 * the type form as a sub-registration, and fillListControl binds the function field.
 */
#include "App.Form.SubCadastro.ComissaoFuncao.h"

#include "App.Form.SubCadastro.TipoComissaoFuncao.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroComissaoFuncao::TFormSubCadastroComissaoFuncao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroComissaoFuncao"), AParent)
{
    setWindowTitle(QStringLiteral("Comissão Função"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelFuncao, EditFuncao, u"Funcao", 8, 8, 569);
    SetControlFocus(EditFuncao);
}

void TFormSubCadastroComissaoFuncao::FormCreate()
{
    // The type form is created with this form as parent and registered before the base FormCreate
    // runs, so it is in place for this form's base setup.
    FormTipoComissaoFuncao = TFormBase::Create<TFormSubCadastroTipoComissaoFuncao>(this);
    RegisterSubCadastro(FormTipoComissaoFuncao);
    TFormBaseSubCadastro::FormCreate();
}

void TFormSubCadastroComissaoFuncao::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditFuncao);
    AddSubCadastro(
        QStringLiteral("Tipo de Comissão Função"), FormTipoComissaoFuncao, nullptr, false, false);
}

void TFormSubCadastroComissaoFuncao::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    // The function is required, kept in upper case up to 100 characters, and chosen through the
    // function lookup.
    FPresenter->ManagerControls()
        .Bind(EditFuncao, QStringLiteral("Função"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFuncao)
        .Lookup(QStringLiteral("TPesquisaFuncao"));
}

void TFormSubCadastroComissaoFuncao::fillTopText()
{
    LabelTopText->setText(EditFuncao->text());
}
