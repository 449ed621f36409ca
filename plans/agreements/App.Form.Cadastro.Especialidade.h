#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Especialidade.h"
#include "App.Adapter.Frame.Especialidade.h"

class TEdit;
class TLabel;

// "Cadastro de Especialidades": lists, creates, edits and removes the specialties the
// professionals of an agreement offer. Opened from a menu by class name.
class TFormCadastroEspecialidade final
    : public TFormOf<TFormBaseCadastro, TEspecialidadePresenter, TEspecialidadeFrameAdapter>
{
public:
    explicit TFormCadastroEspecialidade(QWidget *AParent = nullptr);

    TLabel *LabelDescricao;
    TEdit *EditDescricao;

protected:
    void fillListControl() override;
};
