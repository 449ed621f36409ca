#pragma once

#include "App.Adapter.Frame.Mensagem.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Mensagem.h"
#include "Common.Dto.CampoMensagem.h"

class TComboBox;
class TEdit;
class TLabel;
class TMemo;

// "CADASTRO DE MENSAGENS": lists, creates, edits and removes message templates. The combo box
// offers the message fields the back end knows (read on a worker when the window is created) and
// inserts the chosen field's alias into the body at the cursor; its choice is never saved.
// Opened from a menu by class name.
class TFormCadastroMensagem final
    : public TFormOf<TFormBaseCadastro, TMensagemPresenter, TMensagemFrameAdapter>
{
public:
    explicit TFormCadastroMensagem(QWidget *AParent = nullptr);
    ~TFormCadastroMensagem() override;

    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelListaTipoMensagem;
    TEdit *EditListaTipoMensagem;
    TLabel *LabelAliasMensagem;
    TComboBox *ComboBoxAliasMensagem;
    TLabel *LabelCorpoMensagem;
    TMemo *MemoCorpoMensagem;

    // The fields offered, in the order the back end gave them (the combo's items after
    // "SELECIONE").
    const TObjectList<TCampoMensagemDto> &CamposMensagem() const { return FCamposMensagem; }

    void ComboBoxAliasMensagemChange();

protected:
    void FormCreate() override;
    void fillListControl() override;
    void afterSave() override;

private:
    // "SELECIONE" alone, then the fields once the worker has read them.
    void fillComboAlias();
    void setCamposMensagem(TObjectList<TCampoMensagemDto> ACampos);

    TObjectList<TCampoMensagemDto> FCamposMensagem;
};
