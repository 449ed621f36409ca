#include "App.Form.Cadastro.Motivo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroMotivo)

TFormCadastroMotivo::TFormCadastroMotivo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroMotivo"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Motivos no Sistema"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelListaTipoMotivo, EditListaTipoMotivo, u"ListaTipoMotivo", 8, 66, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroMotivo::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(EditListaTipoMotivo, QStringLiteral("Tipo do Motivo"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoMotivo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_MOTIVO"));
}
