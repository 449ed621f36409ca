#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EspecialidadeProfissionalConvenio.h"
#include "App.Adapter.Frame.EspecialidadeProfissionalConvenio.h"

class TEdit;
class TLabel;

// "Especialidades do Profissional": the specialties of the professional open in the
// professional sub-form, saved, filled and cleared with that professional.
class TFormSubCadastroEspecialidadeProfissionalConvenio final
    : public TFormOf<TFormBaseSubCadastro,
                     TEspecialidadeProfissionalConvenioPresenter,
                     TEspecialidadeProfissionalConvenioFrameAdapter>
{
public:
    explicit TFormSubCadastroEspecialidadeProfissionalConvenio(QWidget *AParent = nullptr);

    TLabel *LabelEspecialidade;
    TEdit *EditEspecialidade;

protected:
    void fillListControl() override;
};
