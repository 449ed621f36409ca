#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.BaixaSimplificada.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class TBaixaSimplificadaPresenter;
class TDateEdit;
class TEdit;
class TLabel;
class TLayout;
class TRectangle;

// "BAIXA SIMPLIFICADA": settles one instalment of a title with one payment line of its whole
// value. From the menu the instalment is found with its lookup and the window clears itself after
// each settlement; for a title just saved it settles the title's first instalment and closes.
class TFormViewBaixaSimplificada final : public TFormBaseView, public IFormViewBaixaSimplificada
{
public:
    explicit TFormViewBaixaSimplificada(QWidget *AParent = nullptr);
    ~TFormViewBaixaSimplificada() override;

    TLayout *LayoutLinha1;
    TLayout *LayoutLinha2;
    TLabel *LabelParcelaTitulo;
    TEdit *EditParcelaTitulo;
    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TLabel *LabelVencimento;
    TDateEdit *DateEditVencimento;
    TLabel *LabelConta;
    TEdit *EditConta;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelListaFormaPagamento;
    TEdit *EditListaFormaPagamento;
    TRectangle *RectangleGravar;
    TLabel *LabelGravar;

    TBaixaSimplificadaPresenter &Presenter() const { return *FPresenter; }
    // The title type of the chosen instalment ("R" or "D").
    const QString &TipoTitulo() const { return FTipoTitulo; }
    void SetTipoTitulo(const QString &AValue) { FTipoTitulo = AValue; }

    // The first instalment of the title, read once the window shows, the first line hidden; with
    // AIsTituloSimplificado the window closes after the settlement. From the host, before the
    // window shows.
    void SetIdTitulo(std::int64_t AIdTitulo, bool AIsTituloSimplificado);
    void SetTituloSimplificado(std::int64_t AIdTitulo) override { SetIdTitulo(AIdTitulo, true); }

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;
    // Asks, checks the fields and settles the instalment on a worker.
    void RectangleGravarClick();

protected:
    void FormCreate() override;

private:
    void fillListControl();
    // The logged-in user's account; 0 for none.
    static std::int64_t idContaUsuario();
    void putContaUsuario();
    // The chosen instalment's value, document, due date and type, or none of them.
    void limparParcela(bool AComData);
    // Shows what the chosen instalment gives in a control (its document, its due date).
    static void mostrarDaParcela(QWidget *AControl, const std::function<void()> &AMostrar);

    std::unique_ptr<TBaixaSimplificadaPresenter> FPresenter;
    QString FTipoTitulo;
    bool FIsTituloSimplificado = false;
};
