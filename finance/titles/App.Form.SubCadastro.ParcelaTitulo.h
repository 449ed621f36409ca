/*
 * Declares the instalment sub-form: a due date edit and barcode and document number edits beside
 * the value field (LabelValor, EditValor), which this class does not declare. The window's total
 * comes from the instalment presenter, and the controls are bound in fillListControl.
 */
#pragma once

#include "App.Form.SubCadastro.Base.Titulo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ParcelaTitulo.h"
#include "App.Adapter.Frame.ParcelaTitulo.h"

// Only pointers to it are held, so a forward declaration is enough here.
class TDateEdit;

// "Parcelas": the instalments of the title being edited.
class TFormSubCadastroParcelaTitulo final : public TFormOf<TFormBaseSubCadastroTitulo,
                                                           TParcelaTituloPresenter,
                                                           TParcelaTituloFrameAdapter>
{
public:
    explicit TFormSubCadastroParcelaTitulo(QWidget *AParent = nullptr);

    TLabel *LabelVencimento;
    TDateEdit *DateEditVencimento;
    TLabel *LabelCodigoBarras;
    TEdit *EditCodigoBarras;
    TLabel *LabelNumeroDocumento;
    TEdit *EditNumeroDocumento;

protected:
    double findValorInDataSet() override;
    void fillListControl() override;
};
