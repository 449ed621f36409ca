#include "App.Form.Cadastro.CemiterioLocalTamanho.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioLocalTamanho)

TFormCadastroCemiterioLocalTamanho::TFormCadastroCemiterioLocalTamanho(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioLocalTamanho"), AParent)
{
    setWindowTitle(QStringLiteral("Tamanho Local do Cemiterio"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 8, 66, 130);
    SetControlFocus(EditDescricao);
}

void TFormCadastroCemiterioLocalTamanho::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
    manager.Bind(EditQuantidade, QStringLiteral("Quantidade"))
        .Required()
        .Upper()
        .MaxLength(10)
        .Caption(LabelQuantidade);
}
