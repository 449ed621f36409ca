#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Servico.Estoque.h"
#include "App.Adapter.Frame.Servico.Estoque.h"

// "Estoque": the stock of the service per company, only looked at: there is no new, edit or
// save, and rows have no buttons.
class TFormSubCadastroServicoEstoque final
    : public TFormOf<TFormBaseSubCadastro, TServicoEstoquePresenter, TServicoEstoqueFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoEstoque(QWidget *AParent = nullptr);

    // Stock rows are never created nor opened.
    void executeNovo(QObject *Sender) override;
    void executeEditar(QObject *Sender) override;

protected:
    void FormCreate() override;
};
