#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.CobrancaSimplificada.h"

#include <functional>
#include <memory>

class TEdit;
class TGeradorCobrancaComplexPost;
class TGeradorCobrancaPresenter;
class TLabel;

// "COBRANÇA SIMPLIFICADA": a number of months and a value. In count mode it only asks for the
// number and hands it back (the title window splits a title into that many instalments); in
// generation mode it sends a simplified charge generation (fees by month count and value) with a
// body its caller prepared. Its caller hosts it in a TFormContainer and frees it. "Gerar" needs
// the Movimentar permission.
class TFormSubViewCobrancaSimplificada final : public TFormBaseView,
                                               public IFormSubViewCobrancaSimplificada
{
public:
    explicit TFormSubViewCobrancaSimplificada(QWidget *AParent = nullptr);
    ~TFormSubViewCobrancaSimplificada() override;

    TLabel *LabelQuantidadeMeses;
    TEdit *EditQuantidadeMeses;
    TLabel *LabelValor;
    TEdit *EditValor;
    TRectangle *RectangleGerar;
    TLabel *LabelGerar;

    TFormSubViewCobrancaSimplificada &SetIsQuantidadeParcela(bool AValue);
    // Kept for the callers that tell it; the dialog does the same either way.
    TFormSubViewCobrancaSimplificada &SetIsPorValor(bool AValue);
    // Run in count mode before the dialog closes.
    TFormSubViewCobrancaSimplificada &SetProcBeforeClose(std::function<void()> AValue);
    // The body of the generation mode; the caller keeps it and frees it after the dialog.
    TFormSubViewCobrancaSimplificada &SetGeradorCobranca(TGeradorCobrancaComplexPost *AValue);
    // The value field shows only in generation mode. Does not show the dialog.
    TFormSubViewCobrancaSimplificada &Execute();

    // The number entered in count mode (0 for an empty or unreadable field).
    int QuantidadeParcela() const { return FQuantidadeParcela; }

    // IFormSubViewCobrancaSimplificada: count mode, then Execute.
    void SetApenasQuantidadeParcelas(bool AValue) override;
    int QuantidadeParcelas() const override { return FQuantidadeParcela; }

    // Count mode: keeps the number and closes. Generation mode: the months and the value into
    // the body, then the simplified generation on a worker behind the wait overlay; the dialog
    // stays open. Without a body it refuses with "ERROR:Objeto não está carregado.".
    void RectangleGerarClick();

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

protected:
    void FormCreate() override;

private:
    void fillListControl();

    std::unique_ptr<TGeradorCobrancaPresenter> FPresenter;
    TGeradorCobrancaComplexPost *FGeradorCobranca = nullptr;
    bool FIsQuantidadeParcela = false;
    bool FIsPorValor = false;
    int FQuantidadeParcela = 0;
    std::function<void()> FProcBeforeClose;
};
