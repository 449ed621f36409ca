/*
 * Builds and binds the instalment sub-form. The constructor lays out the due date, value, barcode
 * and document number fields and focuses the due date. fillListControl lets the base bind its
 * controls first, then binds this form's own. findValorInDataSet hands the window's total to the
 * instalment presenter.
 */
#include "App.Form.SubCadastro.ParcelaTitulo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "ScrollBox.h"

TFormSubCadastroParcelaTitulo::TFormSubCadastroParcelaTitulo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroParcelaTitulo"), AParent)
{
    setWindowTitle(QStringLiteral("Parcelas"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelVencimento, DateEditVencimento, u"Vencimento", 8, 8, 160);
    place.Field(LabelValor, EditValor, u"Valor", 180, 8, 180);
    place.Field(LabelCodigoBarras, EditCodigoBarras, u"CodigoBarras", 8, 66, 352);
    place.Field(LabelNumeroDocumento, EditNumeroDocumento, u"NumeroDocumento", 8, 124, 352);
    // The due date takes the focus, since it is the first field placed.
    SetControlFocus(DateEditVencimento);
}

double TFormSubCadastroParcelaTitulo::findValorInDataSet()
{
    return static_cast<TParcelaTituloPresenter *>(FPresenter.get())->findValorInDataSet();
}

void TFormSubCadastroParcelaTitulo::fillListControl()
{
    // The base binds its own controls before this form adds its fields to the same manager.
    TFormBaseSubCadastroTitulo::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // A maximum length of 10 is exactly the length of a date written as dd/mm/yyyy, such as
    // 05/03/2024.
    manager.Bind(DateEditVencimento, QStringLiteral("Vencimento"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelVencimento);
    // The value field (LabelValor, EditValor) is bound by the base's helper, not here.
    bindValor();
    // The barcode and the document number are both stored in upper case.
    manager.Bind(EditCodigoBarras, QStringLiteral("Código de Barras"))
        .Upper()
        .Caption(LabelCodigoBarras);
    manager.Bind(EditNumeroDocumento, QStringLiteral("Número Documento"))
        .Upper()
        .Caption(LabelNumeroDocumento);
}
