#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.AssinaturaContratoIntegracao.h"
#include "App.Adapter.Frame.AssinaturaContratoIntegracao.h"
#include "App.Lib.ItemControl.h"

class QGroupBox;
class TEdit;
class TLabel;

// The contract's credit-card subscriptions at the payment API. The subscription's code and the
// card token come from the back end and are never typed; the office chooses the status and,
// while the API holds no token for the card, types the card. A card the API tokenised cannot be
// typed again.
class TFormSubCadastroAssinaturaContratoIntegracao final
    : public TFormOf<TFormBaseSubCadastro,
                     TAssinaturaContratoIntegracaoPresenter,
                     TAssinaturaContratoIntegracaoFrameAdapter>
{
public:
    explicit TFormSubCadastroAssinaturaContratoIntegracao(QWidget *AParent = nullptr);

    TLabel *LabelListaStatusGeral;
    TEdit *EditListaStatusGeral;
    TLabel *LabelCodigoAssinaturaIntegracao;
    TEdit *EditCodigoAssinaturaIntegracao;
    TLabel *LabelTokenCartaoCredito;
    TEdit *EditTokenCartaoCredito;
    QGroupBox *GroupBoxCartaoCredito;
    TLabel *LabelNumeroCartao;
    TEdit *EditNumeroCartao;
    TLabel *LabelNomeImpressoCartao;
    TEdit *EditNomeImpressoCartao;
    TLabel *LabelCodigoSegurancaCartao;
    TEdit *EditCodigoSegurancaCartao;
    TLabel *LabelMesExpiracaoCartao;
    TEdit *EditMesExpiracaoCartao;
    TLabel *LabelAnoExpiracaoCartao;
    TEdit *EditAnoExpiracaoCartao;

    // A status other than the active one ("A", in any case) warns that the open instalments go.
    void ProcPesquisaStatusGeral(TBaseDto *ARecord, TTypeEventProc AEvent);

protected:
    void fillListControl() override;
    // The card edits take no typing while the token holds more than blanks.
    void afterEnabledControls() override;
};
