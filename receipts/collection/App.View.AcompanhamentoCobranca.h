#pragma once

#include "App.Adapter.Frame.AcompanhamentoCobranca.h"
#include "App.Base.Form.FiltroCobranca.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.AcompanhamentoCobranca.h"

class TCheckBox;
class TLabel;
class TLayout;

// "ACOMPANHAMENTO DE COBRANÇAS": for each contract of the holders, collectors and portfolio the
// filters choose, where collection stands, page by page; the footer sums the page shown. It
// changes nothing; a row's side button prints the holder's scheduling history. Changing a filter
// or the search text empties the list and the footer until the next search. The map area is
// left empty. Opened from a menu by class name.
class TFormViewAcompanhamentoCobranca final : public TFormOf<TFormBaseFiltroCobranca,
                                                             TAcompanhamentoCobrancaPresenter,
                                                             TAcompanhamentoCobrancaFrameAdapter>
{
public:
    explicit TFormViewAcompanhamentoCobranca(QWidget *AParent = nullptr);

    TCheckBox *CheckBoxVisualizarMapa;
    TLayout *LayoutMapa;

    TLabel *LabelTitleTotalValorBaixado;
    TLabel *LabelTotalValorBaixado;
    TLabel *LabelTitleTotalValorAberto;
    TLabel *LabelTotalValorAberto;
    TLabel *LabelTitleTotalQuantidade;
    TLabel *LabelTotalQuantidade;

    // Shows the map area (0.42 of the filter bar's width) or hides it.
    void CheckBoxVisualizarMapaChange();
    // The side menu of a row.
    void procMenuLateralFrame(TFrameBaseAdapter *AFrame);

protected:
    void FormCreate() override;
    void fillListFilterControl() override;
    void fillPaginate() override;
    void connectRow(TAcompanhamentoCobrancaFrameAdapter &ARow, TMemTable &ADataSet) override;

private:
    // The base clearing of the list, then the footer back to zero.
    void limparLista(QObject *Sender);
    void zerarTotais();
};
