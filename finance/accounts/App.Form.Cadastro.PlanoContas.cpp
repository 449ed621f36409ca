/*
 * Registers and lays out the chart-of-accounts window: code and description on the first row, the
 * plan type below, with focus on the code. fillListControl binds all three as required upper-case
 * fields, and the type becomes a lookup of the system list "TIPO_PLANO_CONTAS" limited to 100
 * characters.
 */
#include "App.Form.Cadastro.PlanoContas.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroPlanoContas)

TFormCadastroPlanoContas::TFormCadastroPlanoContas(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroPlanoContas"), AParent)
{
    setWindowTitle(QStringLiteral("Plano de Contas"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCodigo, EditCodigo, u"Codigo", 8, 8, 279);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 298, 8, 279);
    place.Field(
        LabelListaTipoPlanoContas, EditListaTipoPlanoContas, u"ListaTipoPlanoContas", 8, 66, 279);
    SetControlFocus(EditCodigo);
}

void TFormCadastroPlanoContas::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // No maximum length or mask is set for the code, unlike the bank code, so it is kept as typed.
    manager.Bind(EditCodigo, QStringLiteral("Código Plano de Contas"))
        .Required()
        .Upper()
        .Caption(LabelCodigo);
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(EditListaTipoPlanoContas, QStringLiteral("Tipo Plano de Contas"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoPlanoContas)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_PLANO_CONTAS"));
}
