/*
 * Builds the plan's price sub-form from the shared value base and adds the instalment value field.
 */
#include "App.Form.SubCadastro.ValorPlano.h"

TFormSubCadastroValorPlano::TFormSubCadastroValorPlano(QWidget *AParent)
    : TFormSubCadastroValorOf(QStringLiteral("TFormSubCadastroValorPlano"),
                              QStringLiteral("Valores do Plano"),
                              QStringLiteral("Base de Cálculo para Carência"),
                              200,
                              AParent)
{
    // Uses the base's placement, not a local one; the field ends the top row at 577 (392 + 185).
    placement().Field(LabelValorParcela, EditValorParcela, u"ValorParcela", 392, 8, 185);
}

void TFormSubCadastroValorPlano::fillListControl()
{
    TFormSubCadastroValorOf::fillListControl();
    // A money field, made required after the base's bindings.
    bindMoney(EditValorParcela, QStringLiteral("Valor da Parcela"), LabelValorParcela).Required();
}
