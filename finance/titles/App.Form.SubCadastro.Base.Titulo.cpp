/*
 * Prefills a cleared child row's Valor with the part of the title's value the rows do not yet
 * hold, and after a save returns to the list only once the rows fill the title.
 */
#include "App.Form.SubCadastro.Base.Titulo.h"

#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.ManagerControls.h"

#include "Edit.h"
#include "FormatSettings.h"

double TFormBaseSubCadastroTitulo::ValorRestante()
{
    return ValorDeCentavos(Centavos(m_valorTitulo) - Centavos(findValorInDataSet()));
}

void TFormBaseSubCadastroTitulo::afterClearForm()
{
    TFormBaseSubCadastro::afterClearForm();
    SetIsReturn(false);
    const double restante = ValorRestante();
    // With nothing left, or with rows above the title's value, Valor stays as cleared.
    if (restante > 0)
        EditValor->setText(FormatFloat(QStringLiteral(",0.00"), restante));
}

void TFormBaseSubCadastroTitulo::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    // Comparing to exactly zero works because the remainder is worked out in whole cents.
    if (ValorRestante() == 0)
        SetIsReturn(true);
}

void TFormBaseSubCadastroTitulo::bindValor()
{
    FPresenter->ManagerControls()
        .Bind(EditValor, QStringLiteral("Valor"))
        .Required()
        .Money()
        .Caption(LabelValor);
}
