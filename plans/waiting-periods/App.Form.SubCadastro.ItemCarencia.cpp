/*
 * Builds the item window of a rule on the kinship base. Three required fields sit beside the
 * inherited ones: the age and the days of waiting as masked numbers, and the percentage as a value
 * with two decimals.
 */
#include "App.Form.SubCadastro.ItemCarencia.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroItemCarencia)

TFormSubCadastroItemCarencia::TFormSubCadastroItemCarencia(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroItemCarencia"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Parentescos"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelFaixaEtaria, EditFaixaEtaria, u"FaixaEtaria", 8, 66, 120);
    place.Field(LabelDiasCarencia, EditDiasCarencia, u"DiasCarencia", 140, 66, 120);
    place.Field(LabelPercentual, EditPercentual, u"Percentual", 272, 66, 120);
}

void TFormSubCadastroItemCarencia::fillListControl()
{
    // The kinship base binds its controls first, and these three are added after them.
    TFormBaseSubCadastroParentesco::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // At most three characters, so 999 is the largest age or day count either masked field takes.
    manager.Bind(EditFaixaEtaria, QStringLiteral("Faixa Etária"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelFaixaEtaria);
    manager.Bind(EditDiasCarencia, QStringLiteral("Dias Carência"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelDiasCarencia);
    manager.Bind(EditPercentual, QStringLiteral("(%) Contrato"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .MaxLength(5)
        .Caption(LabelPercentual);
}
