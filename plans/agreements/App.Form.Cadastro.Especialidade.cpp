#include "App.Form.Cadastro.Especialidade.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroEspecialidade)

TFormCadastroEspecialidade::TFormCadastroEspecialidade(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEspecialidade"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Especialidades"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroEspecialidade::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
}
