/*
 * Lays out and binds the employment's function and salary sub-form: a function lookup, a start
 * date, a salary, a salary type from the SALARIO list and a reason with code "03", all required.
 */
#include "App.Form.SubCadastro.FuncaoColaboradorEmpresa.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroFuncaoColaboradorEmpresa)

TFormSubCadastroFuncaoColaboradorEmpresa::TFormSubCadastroFuncaoColaboradorEmpresa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFuncaoColaboradorEmpresa"), AParent)
{
    setWindowTitle(QStringLiteral("Funções/Salários"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // There are three rows, at y 8, 66 and 124. The middle row holds the date, salary and salary
    // type at x 8, 160 and 312. Its last column ends at 312 plus 265, which is 577, the same right
    // edge as the full-width rows (8 plus 569).
    place.Field(LabelFuncao, EditFuncao, u"Funcao", 8, 8, 569);
    place.Field(LabelData, DateEditData, u"Data", 8, 66, 140);
    place.Field(LabelSalario, EditSalario, u"Salario", 160, 66, 140);
    place.Field(LabelListaSalario, EditListaSalario, u"ListaSalario", 312, 66, 265);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 8, 124, 569);
    SetControlFocus(EditFuncao);
}

void TFormSubCadastroFuncaoColaboradorEmpresa::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditFuncao,
               QStringLiteral("Função"),
               LabelFuncao,
               QStringLiteral("TPesquisaFuncao"))
        .Required();
    // Ten characters hold a dd/mm/yyyy date, which matches the presenter's DATA format.
    manager.Bind(DateEditData, QStringLiteral("Data Inicial Vigência"))
        .Required()
        .MaxLength(10)
        .Caption(LabelData);
    // The salary is shown as a value with two decimals and at most 15 characters; the presenter's
    // SALARIO column is formatted as ",0.00".
    manager.Bind(EditSalario, QStringLiteral("Salário"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .MaxLength(15)
        .Caption(LabelSalario);
    // The list lookup is narrowed to the SALARIO list. The presenter copies both the text and the
    // code of the chosen type from this editor.
    BindLookup(manager,
               EditListaSalario,
               QStringLiteral("Tipo de Salário"),
               LabelListaSalario,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("SALARIO"))
        .Required();
    BindLookup(manager,
               EditMotivo,
               QStringLiteral("Motivo da Função/Salário"),
               LabelMotivo,
               QStringLiteral("TPesquisaMotivo"),
               QStringLiteral("03"))
        .Required();
}
