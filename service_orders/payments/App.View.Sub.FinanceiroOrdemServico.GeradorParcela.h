#pragma once

#include "App.Base.Form.View.h"
#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.Cadastro.h"

#include <memory>

class TDateEdit;
class TEdit;
class TFinanceiroOrdemServicoPresenter;
class TLabel;
class TRectangle;

// Binds the plan window's three controls; no record, no service.
class TGeradorParcelaFinanceiroOrdemServicoPresenter final
    : public TAcaoPresenterOf<TBaseCadastroPresenter>
{
public:
    TGeradorParcelaFinanceiroOrdemServicoPresenter();

protected:
    void CreateFieldsDataSet() override;
};

// "GERAR PARCELAS": splits an amount into equal instalments (in cents, the last one taking the
// rest), each due 31 days after the one before, and appends them to the service order's payment
// lines, which it lists. It proposes what the lines do not cover of the order's net service total.
// Hosted by the payment lines window in a container.
class TFormSubViewFinanceiroOrdemServicoGeradorParcela final : public TFormBaseView
{
public:
    explicit TFormSubViewFinanceiroOrdemServicoGeradorParcela(QWidget *AParent = nullptr);
    ~TFormSubViewFinanceiroOrdemServicoGeradorParcela() override;

    TLabel *LabelValorTotal;
    TEdit *EditValorTotal;
    TLabel *LabelPrimeiroVencimento;
    TDateEdit *DateEditPrimeiroVencimento;
    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;
    TRectangle *SpeedButtonGerarParcelas;
    TLabel *LabelGerarParcelas;
    TVertScrollBox *VertScrollBoxDados;

    void SetValorTotalServico(double AValue) { m_valorTotalServico = AValue; }
    // The lines that receive the plan (not owned): listed, and their remainder proposed.
    void SetPresenterFinanceiroOrdemServico(TFinanceiroOrdemServicoPresenter *APresenter);
    // Generates the plan from the three controls; a missing total, quantity or first date, or a
    // total too small to give each instalment at least 0,01, is refused with a warning and adds
    // nothing.
    void SpeedButtonGerarParcelasClick();

    // "Gerar Parcelas" inserts instalments: it asks the "Inserir" permission.
    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

protected:
    void FormCreate() override;

private:
    void fillListControl();
    void listarParcelas();
    void proporRestante();

    std::unique_ptr<TGeradorParcelaFinanceiroOrdemServicoPresenter> m_presenter;
    TFinanceiroOrdemServicoPresenter *m_financeiro = nullptr;
    double m_valorTotalServico = 0;
};
