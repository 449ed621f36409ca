#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Funcao.h"
#include "App.Adapter.Frame.Funcao.h"

class TEdit;
class TLabel;

// "Cadastro de Funções de Colaboradores": lists, creates, edits and removes the job functions
// of staff members (a description only). Opened from a menu by class name.
class TFormCadastroFuncao final
    : public TFormOf<TFormBaseCadastro, TFuncaoPresenter, TFuncaoFrameAdapter>
{
public:
    explicit TFormCadastroFuncao(QWidget *AParent = nullptr);

    TLabel *LabelDescricao;
    TEdit *EditDescricao;

protected:
    void fillListControl() override;
};
