#include "App.Form.Cadastro.Funcao.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroFuncao)

TFormCadastroFuncao::TFormCadastroFuncao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroFuncao"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Funções de Colaboradores"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroFuncao::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
}
