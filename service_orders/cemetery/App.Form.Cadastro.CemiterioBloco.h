#pragma once

#include "App.Base.Form.Cadastro.Cemiterio.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioBloco.h"
#include "App.Adapter.Frame.CemiterioBloco.h"

class TEdit;
class TLabel;

// "Bloco do Cemiterio": the blocks of the cemetery streets. Opened from a menu by class name or
// from the block lookup.
class TFormCadastroCemiterioBloco final : public TFormOf<TFormBaseCadastroCemiterio,
                                                         TCemiterioBlocoPresenter,
                                                         TCemiterioBlocoFrameAdapter>
{
public:
    explicit TFormCadastroCemiterioBloco(QWidget *AParent = nullptr);

    TLabel *LabelCemiterioRua;
    TEdit *EditCemiterioRua;

protected:
    void fillListControl() override;
};
