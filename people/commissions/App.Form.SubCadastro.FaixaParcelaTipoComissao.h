#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FaixaParcelaTipoComissao.h"
#include "App.Adapter.Frame.FaixaParcelaTipoComissao.h"

class TEdit;
class TLabel;

// "Faixa Parcela": the instalment bands of the commission type open in the commission-model
// window, each a receipt method, an instalment band and the commission table that applies.
class TFormSubCadastroFaixaParcelaTipoComissao final
    : public TFormOf<TFormBaseSubCadastro,
                     TFaixaParcelaTipoComissaoPresenter,
                     TFaixaParcelaTipoComissaoFrameAdapter>
{
public:
    explicit TFormSubCadastroFaixaParcelaTipoComissao(QWidget *AParent = nullptr);

    TLabel *LabelComissao;
    TEdit *EditComissao;
    TLabel *LabelListaFormaRecebimento;
    TEdit *EditListaFormaRecebimento;
    TLabel *LabelFaixaParcela;
    TEdit *EditFaixaParcela;

protected:
    void fillListControl() override;
};
