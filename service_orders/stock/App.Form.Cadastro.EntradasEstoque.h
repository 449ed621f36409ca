#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EntradasEstoque.h"
#include "App.Adapter.Frame.EntradasEstoque.h"

class TDateEdit;
class TEdit;
class TFormSubCadastroItensEntradaEstoque;
class TLabel;
class TRectangle;

// "CADASTRO DE ENTRADAS DE ESTOQUE": the stock entries, filtered by supplier and document. An
// entry is saved as one aggregate with its items, edited in the embedded item window (group
// "Itens Entrada"); while an entry is edited, a box below shows its total value and quantity. A
// new entry proposes today, the company chosen at login and the user's staff member. Opened from
// a menu by class name.
class TFormCadastroEntradasEstoque final
    : public TFormOf<TFormBaseCadastro, TEntradasEstoquePresenter, TEntradasEstoqueFrameAdapter>
{
public:
    explicit TFormCadastroEntradasEstoque(QWidget *AParent = nullptr);

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelDocumento;
    TEdit *EditDocumento;
    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;

    TLabel *LabelFilterFornecedor;
    TEdit *EditFilterFornecedor;
    TLabel *LabelFilterDocumento;
    TEdit *EditFilterDocumento;

    TRectangle *RectangleTotalizador;
    TLabel *LabelTitleTotalizador;
    TLabel *LabelTotalizador;
    TLabel *LabelTitleQuantidadeTotal;
    TLabel *LabelQuantidadeTotal;

    TFormSubCadastroItensEntradaEstoque *FormSubCadastroItensEntradaEstoque() const
    {
        return m_itens;
    }

    void enablePanelFilter() override;
    void fillListFilterControl() override;
    // A new record takes the proposed company and staff member.
    void afterNovo() override;
    void afterFillForm() override;
    void afterChangeTab() override;
    void afterSave() override;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;

private:
    // The totals of the items, shown in the box.
    void calcularTotal();
    void mostrarTotalizador();
    // The logged-in company and the user's staff member, as ids; empty for an id of 0.
    void lerPadroes();
    // The proposed company and staff member as chosen records; none for an id of 0.
    void aplicarPadroes();

    TFormSubCadastroItensEntradaEstoque *m_itens = nullptr;
    QString m_empresaPadrao;
    QString m_colaboradorPadrao;
};
