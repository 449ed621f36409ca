/*
 * Declares the neighbourhood sub-form on the period sub-form base, wired to the neighbourhood
 * presenter and frame adapter. It also joins TBairroLookup, whose BindBairro its fillListControl
 * uses; the constructor lays out the controls.
 */
#pragma once

#include "App.Base.Form.SubCadastro.Periodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.BairroCarteira.h"
#include "App.Adapter.Frame.BairroCarteira.h"
#include "App.Lib.BairroLookup.h"

// "Bairros": the neighbourhood history of the portfolio open in the portfolio window.
class TFormSubCadastroBairroCarteira final : public TFormOf<TFormBaseSubCadastroPeriodo,
                                                            TBairroCarteiraPresenter,
                                                            TBairroCarteiraFrameAdapter>,
                                             public TBairroLookup
{
public:
    explicit TFormSubCadastroBairroCarteira(QWidget *AParent = nullptr);

protected:
    void fillListControl() override;
};
