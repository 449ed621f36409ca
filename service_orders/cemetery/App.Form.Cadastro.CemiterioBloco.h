#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioBloco.h"
#include "App.Adapter.Frame.CemiterioBloco.h"

class TEdit;
class TLabel;

// "Bloco do Cemiterio": the blocks of the cemetery streets. Opened from a menu by class name or
// from the block lookup.
class TFormCadastroCemiterioBloco final
    : public TFormOf<TFormBaseCadastro, TCemiterioBlocoPresenter, TCemiterioBlocoFrameAdapter>
{
public:
    explicit TFormCadastroCemiterioBloco(QWidget *AParent = nullptr);

    TLabel *LabelCemiterioRua;
    TEdit *EditCemiterioRua;
    TLabel *LabelDescricao;
    TEdit *EditDescricao;

protected:
    void fillListControl() override;
};
