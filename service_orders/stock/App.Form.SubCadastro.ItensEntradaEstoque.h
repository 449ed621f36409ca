#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ItensEntradaEstoque.h"
#include "App.Adapter.Frame.ItensEntradaEstoque.h"
#include "App.Lib.ItemControl.h"

#include <functional>

class TEdit;
class TLabel;

// "ITENS ENTRADA DE ESTOQUE": the items of a stock entry inside the entry window: a stocked
// service with its quantity and unit value; the total edit shows their product. The window hands
// in what runs after each item is stored or removed (the entry's totals).
class TFormSubCadastroItensEntradaEstoque final : public TFormOf<TFormBaseSubCadastro,
                                                                 TItensEntradaEstoquePresenter,
                                                                 TItensEntradaEstoqueFrameAdapter>
{
public:
    explicit TFormSubCadastroItensEntradaEstoque(QWidget *AParent = nullptr);

    TLabel *LabelServico;
    TEdit *EditServico;
    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelTotal;
    TEdit *EditTotal;

    // The last totals computed by calcularValorTotal.
    double ValorTotal = 0;
    double QuantidadeTotal = 0;
    // Run after each item is stored or removed.
    std::function<void()> ProcCalcularTotal;
    // Run after each totals computation.
    std::function<void()> ProcCalcularTotalizador;

    // The entry's totals over every item row: quantity × value and quantity summed (both 0 for
    // no rows or a row that cannot be read), then ProcCalcularTotalizador.
    void calcularValorTotal();

    void afterSave() override;
    void executeRemover(QObject *Sender) override;

protected:
    void fillListControl() override;

private:
    // The total edit shows value × quantity when both are above 0.
    void calcularTotalItem();
    void escolherServico(TBaseDto *ARecord, TTypeEventProc AEvent);
};
