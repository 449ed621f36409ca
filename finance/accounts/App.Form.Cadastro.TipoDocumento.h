#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.TipoDocumento.h"
#include "App.Adapter.Frame.TipoDocumento.h"

class TEdit;
class TLabel;

// "Tipo de Documentos": lists, creates, edits and removes the document types chosen on financial
// titles. Opened from a menu by class name.
class TFormCadastroTipoDocumento final
    : public TFormOf<TFormBaseCadastro, TTipoDocumentoPresenter, TTipoDocumentoFrameAdapter>
{
public:
    explicit TFormCadastroTipoDocumento(QWidget *AParent = nullptr);

    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelSigla;
    TEdit *EditSigla;

protected:
    void fillListControl() override;
};
