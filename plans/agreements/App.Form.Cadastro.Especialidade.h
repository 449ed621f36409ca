#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Especialidade.h"
#include "App.Adapter.Frame.Especialidade.h"

// "Cadastro de Especialidades": lists, creates, edits and removes the specialties the
// professionals of an agreement offer. Opened from a menu by class name.
class TFormCadastroEspecialidade final : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>,
                                                        TEspecialidadePresenter,
                                                        TEspecialidadeFrameAdapter>
{
public:
    explicit TFormCadastroEspecialidade(QWidget *AParent = nullptr);
};
