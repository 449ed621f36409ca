#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Descricao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Funcao.h"
#include "App.Adapter.Frame.Funcao.h"

// "Cadastro de Funções de Colaboradores": lists, creates, edits and removes the job functions
// of staff members (a description only). Opened from a menu by class name.
class TFormCadastroFuncao final
    : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TFuncaoPresenter, TFuncaoFrameAdapter>
{
public:
    explicit TFormCadastroFuncao(QWidget *AParent = nullptr);
};
