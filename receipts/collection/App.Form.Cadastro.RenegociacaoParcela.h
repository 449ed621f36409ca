#pragma once

#include "App.Adapter.Frame.RenegociacaoParcela.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.RenegociacaoParcela.h"

// "LISTAGEM DE RENEGOCIAÇÕES": the renegotiations page by page, searched by text. A row is
// either active, and cancelled here with a mandatory reason that the back end keeps, or
// cancelled, and shows that reason read-only. No record is created or edited. Opened from a
// menu by class name.
class TFormViewRenegociacaoParcela final
    : public TFormOf<TFormBaseCadastro,
                     ListagemRenegociacao::TRenegociacaoParcelaPresenter,
                     TRenegociacaoParcelaFrameAdapter>
{
public:
    explicit TFormViewRenegociacaoParcela(QWidget *AParent = nullptr);

    // The cancellation of a row: the question, the reason, then the request on a worker behind
    // the wait overlay; on success the list is searched again from page 1.
    void procCancelamentoFrame(TFrameBaseAdapter *AFrame);
    // The stored reason of a cancelled row, read-only.
    void procAbrirMotivoFrame(TFrameBaseAdapter *AFrame);

protected:
    void FormCreate() override;
    void connectRow(TRenegociacaoParcelaFrameAdapter &ARow, TMemTable &ADataSet) override;
};
