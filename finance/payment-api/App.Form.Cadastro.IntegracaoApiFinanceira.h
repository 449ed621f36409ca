#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.IntegracaoApiFinanceira.h"
#include "App.Adapter.Frame.IntegracaoApiFinanceira.h"
#include "App.Lib.StoredCredential.h"

#include <cstdint>

class QGroupBox;
class TEdit;
class TLabel;
class TIntegracaoApiFinanceiraFrameAdapter;

// "Integração API Financeira": lists, creates, edits and removes the payment-API connections.
// The password and the token are kept by the back end in the stored-credential encoding; the
// window always shows them decoded and sends them encoded. Each row switches the API's webhook
// or its customer notifications and shows the webhook configuration the API holds. Opened from a
// menu by class name.
class TFormCadastroIntegracaoApiFinanceira final
    : public TFormOf<TFormBaseCadastro,
                     TIntegracaoApiFinanceiraPresenter,
                     TIntegracaoApiFinanceiraFrameAdapter>
{
public:
    explicit TFormCadastroIntegracaoApiFinanceira(QWidget *AParent = nullptr);

    TLabel *LabelDescricao;
    TEdit *EditDescricao;
    TLabel *LabelBaseUrl;
    TEdit *EditBaseUrl;
    TLabel *LabelCodigoIntegracaoFinanceira;
    TEdit *EditCodigoIntegracaoFinanceira;
    TLabel *LabelLogin;
    TEdit *EditLogin;
    TLabel *LabelSenha;
    TEdit *EditSenha;
    TLabel *LabelToken;
    TEdit *EditToken;
    TLabel *LabelListaStatusGeral;
    TEdit *EditListaStatusGeral;
    TLabel *LabelEmail;
    TEdit *EditEmail;
    TLabel *LabelListaTipoApiFinanceira;
    TEdit *EditListaTipoApiFinanceira;
    TLabel *LabelListaTipoValorJuros;
    TEdit *EditListaTipoValorJuros;
    TLabel *LabelValorJuros;
    TEdit *EditValorJuros;
    TLabel *LabelListaTipoValorMulta;
    TEdit *EditListaTipoValorMulta;
    TLabel *LabelValorMulta;
    TEdit *EditValorMulta;
    TLabel *LabelListaTipoValorDesconto;
    TEdit *EditListaTipoValorDesconto;
    TLabel *LabelValorDesconto;
    TEdit *EditValorDesconto;
    QGroupBox *GroupBoxWebhook;
    TLabel *LabelVersaoApiWebhook;
    TEdit *EditVersaoApiWebhook;
    TLabel *LabelUrlWebhook;
    TEdit *EditUrlWebhook;
    TLabel *LabelTokenWebhook;
    TEdit *EditTokenWebhook;

    // The row actions, each for the row's id: the popup "Ativar ou Desativar Webhook", the
    // popup "Notificações dos Clientes" with its questions, and the webhook configuration read
    // and shown read-only.
    void AtivarWebhookFrame(TFrameBaseAdapter *AFrame);
    void NotificacoesFrame(TFrameBaseAdapter *AFrame);
    void RecuperarInformacoesFrame(TFrameBaseAdapter *AFrame);
    // The webhook switch and the notification update for FIdFrame, as the popups' choices run
    // them.
    void ExecutarConfiguracao(bool AAtivar);
    void ExecutarNotificacoes(bool AHabilitar);

protected:
    void SetInfoPresenter() override;
    void fillListControl() override;
    void connectRow(TIntegracaoApiFinanceiraFrameAdapter &ARow, TMemTable &ADataSet) override;
    void afterFillForm() override;
    void afterClearForm() override;

private:
    // The most the bound edit takes typed; 0 when unbound.
    static int maxLengthOf(const TEdit *AEdit);
    void encodeCredenciais();

    std::int64_t FIdFrame = 0;
    TStoredCredential m_senha;
    TStoredCredential m_token;
};
