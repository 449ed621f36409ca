#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ServicoOrdemServico.h"
#include "App.Adapter.Frame.ServicoOrdemServico.h"

#include <cstdint>
#include <functional>
#include <optional>

class TEdit;
class TFormSubCadastroItemOrdemServico;
class TLabel;

// "Serviços": the services block of a service order, with its items (group "Itens do Serviço")
// below. It shows the items' gross total, takes the discount as a value or as a percentage of
// it and shows the net total; the order window runs its totalizer after every computation.
class TFormSubCadastroServicoOrdemServico final : public TFormOf<TFormBaseSubCadastro,
                                                                 TServicoOrdemServicoPresenter,
                                                                 TServicoOrdemServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoOrdemServico(QWidget *AParent = nullptr);

    TLabel *LabelValorDesconto;
    TEdit *EditValorDesconto;
    TLabel *LabelPercentualDescontp;
    TEdit *EditPercentualDesconto;
    TLabel *LabelValorTotalBruto;
    TEdit *EditValorTotalBruto;
    TLabel *LabelBaseCalculoCarencia;
    TEdit *EditBaseCalculoCarencia;
    TLabel *LabelValorTotalLiquido;
    TEdit *EditValorTotalLiquido;

    TFormSubCadastroItemOrdemServico *FormItemOrdemServico = nullptr;

    // The net total last computed.
    double ValorTotalLiquido() const { return m_valorTotalLiquido; }
    // The next computation applies the discount again, as if typed anew.
    void SetIsExecucaoOutraTela(bool AValue) { m_isExecucaoOutraTela = AValue; }
    // Run after every computation.
    std::function<void()> ProcCalcularTotalizador;

    // Gross total of the items, the discount by percentage (AIsPercentual) or by value against
    // it, and the net total; a discount above the gross is refused with a warning, the discount
    // value going back to 0,00 and the net total to the gross. The totals are always written and
    // the totalizer always runs, also after a failure (net total 0). Runs when the clerk
    // finished typing a discount (leaving its edit, Enter) and when the block is read; a discount
    // edit the window wrote works out nothing.
    void calcularValorTotal(bool AIsPercentual);
    // The order's items changed (an item stored or removed, the deceased's services): the totals
    // worked out again by the discount value, or by the discount the clerk is still typing, as
    // typed. That one stays his to finish: it is decided, and refused if it must be, when he
    // leaves its edit or the save decides it, never by a store that runs first.
    void recalcularTotais();
    // A discount typed and not finished yet (the edit still has the focus) is decided now, before
    // the net total is read.
    void AplicarDescontoDigitado();
    // The totals the order window derived from the block and the items just read are what the
    // block shows as read: returning without a change asks nothing.
    void manterTotaisLidos();
    // The order's save, its blocks stored into their rows: a discount the items no longer cover
    // (a block closed with its ✓ before the deceased's services were replaced under it) is
    // refused with the block's warning, and stays as the clerk set it.
    void RecusarDescontoAcimaDoBruto();

    void afterFillForm() override;
    void afterClearForm() override;
    void returnListSubForm() override;
    void afterChangeTab() override;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void changeListMenuGrupo() override;
    // A discount still being typed is decided first, and one above the gross refused: the save
    // stops with its warning.
    bool validOwnControls() override;
    void beforeSave() override;

private:
    // calcularValorTotal without the warning: answers whether the discount was refused. Without
    // ADecidir a discount still being typed stays pending, its edit as typed.
    bool calcular(bool AIsPercentual, bool ADecidir);
    // Decides a discount still being typed, then refuses one above the gross (an exception).
    void decidirDesconto();
    // The gross of every item of the order, in cents.
    std::int64_t brutoCentavos() const;
    double valorDe(TEdit *AEdit) const;
    void escrever(TEdit *AEdit, double AValue);
    void esquecerUltimos();

    double m_valorTotalLiquido = 0;
    double m_valorDescontoOld = 0;
    double m_valorPercentualOld = 0;
    bool m_isExecucaoOutraTela = false;
    // The discount that stands (by value and by percentage) and the gross it was decided on: a
    // discount refused leaves the block with it.
    struct TDescontoVigente
    {
        double Desconto = 0;
        double Percentual = 0;
        double Bruto = 0;
    };
    TDescontoVigente m_descontoVigente;
    // A computation is writing into the edits: their change runs nothing.
    bool m_calculando = false;
    // A discount typed and not yet decided: by percentage (true) or by value.
    std::optional<bool> m_descontoPendente;
};
