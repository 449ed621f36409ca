/*
 * Sub-form for the bands of a time band. Each band is a commission type from the system list plus
 * a quantity, a percentage and a value, placed in two rows. Only the type is required.
 */
#include "App.Form.SubCadastro.FaixaComissao.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroFaixaComissao::TFormSubCadastroFaixaComissao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFaixaComissao"), AParent)
{
    setWindowTitle(QStringLiteral("Faixas de Comissões"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaTipoComissao, EditListaTipoComissao, u"ListaTipoComissao", 8, 8, 569);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 8, 66, 180);
    place.Field(LabelPercentual, EditPercentual, u"Percentual", 197, 66, 180);
    place.Field(LabelValor, EditValor, u"Valor", 386, 66, 191);
    SetControlFocus(EditListaTipoComissao);
}

void TFormSubCadastroFaixaComissao::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The type comes from the TIPO_COMISSAO list and is the only required field.
    BindLookup(manager,
               EditListaTipoComissao,
               QStringLiteral("Tipo de Comissão"),
               LabelListaTipoComissao,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("TIPO_COMISSAO"))
        .Required();
    // Shared setup for the three numeric edits: value format, at most 15 characters, a number of
    // decimals given by the caller, and none of them required.
    const auto number
        = [&manager](TEdit *AEdit, const char *ATitle, TLabel *ACaption, int ADecimals) {
              manager.Bind(AEdit, QString::fromUtf8(ATitle))
                  .Format(TFormatterEdit::Valor)
                  .MaxLength(15)
                  .Decimals(ADecimals)
                  .Caption(ACaption);
          };
    // Quantity and percentage take 4 decimals; the value takes 2.
    number(EditQuantidade, "Quantidade", LabelQuantidade, 4);
    number(EditPercentual, "Percentual", LabelPercentual, 4);
    number(EditValor, "Valor", LabelValor, 2);
}
