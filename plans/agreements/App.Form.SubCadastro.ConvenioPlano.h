/*
 * Declares the plan's agreement sub-form, which ties the agreement-plan presenter to the
 * agreement-plan row adapter and exposes its single label and edit.
 */
#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ConvenioPlano.h"
#include "App.Adapter.Frame.ConvenioPlano.h"

class TEdit;
class TLabel;

// "CONVÊNIOS": the agreements linked to the plan being edited.
class TFormSubCadastroConvenioPlano final
    : public TFormOf<TFormBaseSubCadastro, TConvenioPlanoPresenter, TConvenioPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroConvenioPlano(QWidget *AParent = nullptr);

    TLabel *LabelConvenio;
    TEdit *EditConvenio;

protected:
    void fillListControl() override;
};
