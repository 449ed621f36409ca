#pragma once

#include "App.Base.Form.Cadastro.Cemiterio.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioRua.h"
#include "App.Adapter.Frame.CemiterioRua.h"

class TEdit;
class TLabel;

// "Rua do Cemiterio": the cemetery streets. A new street belongs to the company chosen at login,
// shown in a company field that stays disabled. Opened from a menu by class name or from the
// street lookup.
class TFormCadastroCemiterioRua final
    : public TFormOf<TFormBaseCadastroCemiterio, TCemiterioRuaPresenter, TCemiterioRuaFrameAdapter>
{
public:
    explicit TFormCadastroCemiterioRua(QWidget *AParent = nullptr);

    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;

    // A new record takes the logged-in company (none for id 0).
    void afterNovo() override;

protected:
    void fillListControl() override;
};
