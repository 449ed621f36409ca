#pragma once

#include "App.Base.Form.Cadastro.Cemiterio.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioLocalTamanho.h"
#include "App.Adapter.Frame.CemiterioLocalTamanho.h"

class TEdit;
class TLabel;

// "Tamanho Local do Cemiterio": the plot sizes with the number of bodies each holds. Opened from
// a menu by class name or from the size lookup.
class TFormCadastroCemiterioLocalTamanho final : public TFormOf<TFormBaseCadastroCemiterio,
                                                                TCemiterioLocalTamanhoPresenter,
                                                                TCemiterioLocalTamanhoFrameAdapter>
{
public:
    explicit TFormCadastroCemiterioLocalTamanho(QWidget *AParent = nullptr);

    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;

protected:
    void fillListControl() override;
};
