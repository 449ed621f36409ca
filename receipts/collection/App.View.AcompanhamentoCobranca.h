#pragma once

#include "App.Adapter.Frame.AcompanhamentoCobranca.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.AcompanhamentoCobranca.h"

#include <cstdint>

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TLayout;
class TSpeedButton;

// "ACOMPANHAMENTO DE COBRANÇAS": for each contract of the holders, collectors and portfolio the
// filters choose, where collection stands, page by page; the footer sums the page shown. It
// changes nothing; a row's side button prints the holder's scheduling history. Changing a filter
// or the search text empties the list and the footer until the next search. The map area is
// left empty. Opened from a menu by class name.
class TFormViewAcompanhamentoCobranca final : public TFormOf<TFormBaseCadastro,
                                                             TAcompanhamentoCobrancaPresenter,
                                                             TAcompanhamentoCobrancaFrameAdapter>
{
public:
    explicit TFormViewAcompanhamentoCobranca(QWidget *AParent = nullptr);

    TLabel *LabelFilterPessoa;
    TEdit *EditFilterPessoa;
    TLabel *LabelFilterColaborador;
    TEdit *EditFilterColaborador;
    TLabel *LabelFilterCarteira;
    TEdit *EditFilterCarteira;
    TLabel *LabelFilterPeriodoInicial;
    TDateEdit *DateEditFilterPeriodoInicial;
    TLabel *LabelFilterPeriodoFinal;
    TDateEdit *DateEditFilterPeriodoFinal;
    TSpeedButton *SpeedButtonAgendamentoDiaAtual;
    TCheckBox *CheckBoxVisualizarMapa;
    TLayout *LayoutMapa;

    TLabel *LabelTitleTotalValorBaixado;
    TLabel *LabelTotalValorBaixado;
    TLabel *LabelTitleTotalValorAberto;
    TLabel *LabelTotalValorAberto;
    TLabel *LabelTitleTotalQuantidade;
    TLabel *LabelTotalQuantidade;

    // The holder whose side menu was opened last.
    std::int64_t IdPessoaMenuLateral() const { return m_idPessoaMenuLateral; }

    // Both period filters take today's date.
    void SpeedButtonAgendamentoDiaAtualClick();
    // Shows the map area (0.42 of the filter bar's width) or hides it.
    void CheckBoxVisualizarMapaChange();
    // The side menu of a row.
    void procMenuLateralFrame(TFrameBaseAdapter *AFrame);

protected:
    void FormCreate() override;
    void enablePanelFilter() override;
    void fillListFilterControl() override;
    void fillPaginate() override;
    void connectRow(TAcompanhamentoCobrancaFrameAdapter &ARow, TMemTable &ADataSet) override;

private:
    // The base clearing of the list, then the footer back to zero.
    void limparLista(QObject *Sender);
    void zerarTotais();

    std::int64_t m_idPessoaMenuLateral = 0;
};
