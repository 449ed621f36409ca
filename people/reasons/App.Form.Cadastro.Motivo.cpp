/*
 * Runs the reason registration window. The base supplies the description field, and this window
 * adds the reason type below it. The type is chosen from the list entries of type TIPO_MOTIVO.
 */
#include "App.Form.Cadastro.Motivo.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroMotivo)

TFormCadastroMotivo::TFormCadastroMotivo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroMotivo"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Motivos no Sistema"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaTipoMotivo, EditListaTipoMotivo, u"ListaTipoMotivo", 8, 66, 569);
}

void TFormCadastroMotivo::fillListControl()
{
    // The base bindings run first, so the type is bound after the description.
    TFormDescricaoOf::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The reason type is required.
    BindLookup(manager,
               EditListaTipoMotivo,
               QStringLiteral("Tipo do Motivo"),
               LabelListaTipoMotivo,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("TIPO_MOTIVO"))
        .Required();
}
