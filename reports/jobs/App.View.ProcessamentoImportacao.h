#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.View.ProcessamentoImportacao.h"

#include <cstdint>
#include <memory>

class QGroupBox;
class TCheckBox;
class TEdit;
class TLabel;
class TProcessamentoImportacaoPresenter;
class TRectangle;

// "PROCESSAR DADOS DE IMPORTAÇÃO": starts the back end's processing of imported instalments of
// clients in debit, in credit or both, for every contract or one. Opened from the menu by class
// name, or by the contract window locked on its contract and hosted modally.
class TFormViewProcessamentoImportacao final : public TFormBaseView,
                                               public IFormViewProcessamentoImportacao
{
public:
    explicit TFormViewProcessamentoImportacao(QWidget *AParent = nullptr);
    ~TFormViewProcessamentoImportacao() override;

    TRectangle *Rectangle1;
    TCheckBox *CheckBoxProcessarParcelasEmDebito;
    TCheckBox *CheckBoxProcessarParcelasEmCredito;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    QGroupBox *GroupBoxParcelasEmCredito;
    TLabel *LabelContaEntrada;
    TEdit *EditContaEntrada;
    TLabel *LabelListaFormaPagamento;
    TEdit *EditListaFormaPagamento;
    TRectangle *RectangleGerar;
    TLabel *LabelGerar;

    // The contract shown and locked; the processing is then for it alone.
    void SetIdContrato(std::int64_t AIdContrato) override;
    std::int64_t IdContrato() const { return FIdContrato; }

    // Checks that a side is chosen, asks, then sends the request on a worker behind the wait
    // overlay.
    void RectangleGerarClick();

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

    TProcessamentoImportacaoPresenter &Presenter() const { return *FPresenter; }

protected:
    void FormCreate() override;

private:
    void fillListControl();

    std::unique_ptr<TProcessamentoImportacaoPresenter> FPresenter;
    std::int64_t FIdContrato = 0;
};
