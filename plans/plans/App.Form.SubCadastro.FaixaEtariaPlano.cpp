/*
 * Builds the age-band sub-form: two three-digit age fields side by side, bound after the kinship
 * base's own bindings.
 */
#include "App.Form.SubCadastro.FaixaEtariaPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroFaixaEtariaPlano::TFormSubCadastroFaixaEtariaPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFaixaEtariaPlano"), AParent)
{
    setWindowTitle(QStringLiteral("FormSubCadastroFaixaEtariaPlano"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelFaixaEtariaInicial, EditFaixaEtariaInicial, u"FaixaEtariaInicial", 8, 66, 180);
    // Sits beside the initial age on the same row (200 = 8 + 180 + 12).
    place.Field(LabelFaixaEtariaFinal, EditFaixaEtariaFinal, u"FaixaEtariaFinal", 200, 66, 180);
}

void TFormSubCadastroFaixaEtariaPlano::fillListControl()
{
    TFormBaseSubCadastroParentesco::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Both ages are required and masked to three digits. Unlike the dependents' age limit, neither
    // sets MaxLength.
    manager.Bind(EditFaixaEtariaInicial, QStringLiteral("Faixa Etária Inicial"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .Caption(LabelFaixaEtariaInicial);
    manager.Bind(EditFaixaEtariaFinal, QStringLiteral("Faixa Etária Final"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .Caption(LabelFaixaEtariaFinal);
}
