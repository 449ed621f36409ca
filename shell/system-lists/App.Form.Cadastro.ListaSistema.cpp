/*
 * The system-list registration window. The constructor lays out the code, description and type
 * edits and the general check box inside the scroll box, then puts focus on the code.
 * fillListControl adds this window's bindings after the base registration's own. Code, description
 * and type are bound as required and upper-cased, and each takes its label as caption.
 */
#include "App.Form.Cadastro.ListaSistema.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroListaSistema)

TFormCadastroListaSistema::TFormCadastroListaSistema(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroListaSistema"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Listas do Sistema"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCodigo, EditCodigo, u"Codigo", 8, 8, 217);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 66, 569);
    place.Field(LabelTipo, EditTipo, u"Tipo", 8, 124, 569);
    place.Control(CheckBoxIsGeral, u"IsGeral", 8, 186, 561, 19);
    // Focus starts on the code, the first field laid out.
    SetControlFocus(EditCodigo);
}

void TFormCadastroListaSistema::fillListControl()
{
    // The base registration's setup runs first, and the bindings below are added to it.
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditCodigo, QStringLiteral("Código")).Required().Upper().Caption(LabelCodigo);
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(EditTipo, QStringLiteral("Tipo")).Required().Upper().Caption(LabelTipo);
    // The check box gets no Required or Upper, so leaving it unticked is always accepted.
    manager.Bind(CheckBoxIsGeral,
                 QStringLiteral("Geral (Apenas um item do tipo da lista pode ser geral)"));
}
