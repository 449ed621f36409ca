#pragma once

#include "App.Adapter.Frame.LogProcessamento.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.LogProcessamento.h"

class TEdit;
class TLabel;

// "CONTROLE DE TRAVAS DE PROCESSAMENTO": the requests the back end processed, filtered by status
// (open ones, code "01", unless changed) and by the users who started and concluded them; a
// row's button cancels its processing. Logs are never created here. Opened from a menu by class
// name.
class TFormCadastroLogProcessamento final
    : public TFormOf<TFormBaseCadastro, TLogProcessamentoPresenter, TLogProcessamentoFrameAdapter>
{
public:
    explicit TFormCadastroLogProcessamento(QWidget *AParent = nullptr);

    TLabel *LabelFilterListaStatus;
    TEdit *EditFilterListaStatus;
    TLabel *LabelFilterUsuarioRequest;
    TEdit *EditFilterUsuarioRequest;
    TLabel *LabelFilterUsuarioConclusao;
    TEdit *EditFilterUsuarioConclusao;

    void enablePanelFilter() override;
    void fillListFilterControl() override;

    // Asks, then cancels the row's processing on a worker behind the wait overlay and reads the
    // list again from its first page.
    void ProcCancelamento(TFrameBaseAdapter *AFrame);

protected:
    void FormCreate() override;
    void connectRow(TLogProcessamentoFrameAdapter &ARow, TMemTable &ADataSet) override;
};
