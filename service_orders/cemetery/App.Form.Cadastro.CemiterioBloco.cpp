#include "App.Form.Cadastro.CemiterioBloco.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioBloco)

TFormCadastroCemiterioBloco::TFormCadastroCemiterioBloco(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioBloco"), AParent)
{
    setWindowTitle(QStringLiteral("Bloco do Cemiterio"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelCemiterioRua, EditCemiterioRua, u"CemiterioRua", 8, 66, 569);
    SetControlFocus(EditCemiterioRua);
}

void TFormCadastroCemiterioBloco::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
    manager.Bind(EditCemiterioRua, QStringLiteral("Rua"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelCemiterioRua)
        .Lookup(QStringLiteral("TPesquisaCemiterioRua"));
}
