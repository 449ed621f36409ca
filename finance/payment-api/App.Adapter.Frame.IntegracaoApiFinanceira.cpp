/*
 * Builds a payment-API integration row: the description headline, the status field and three
 * action buttons. Each button calls its frame procedure only when one is set.
 */
#include "App.Adapter.Frame.IntegracaoApiFinanceira.h"

TIntegracaoApiFinanceiraFrameAdapter::TIntegracaoApiFinanceiraFrameAdapter(QWidget *AOwner,
                                                                           const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    // The status label takes the value of ListaStatusGeral.
    AddField(LabelTitleListaStatusGeral,
             LabelListaStatusGeral,
             { u"ListaStatusGeral", u"Status:", 16, 70, 42, u"STATUS_GERAL" });
    // Wraps a member procedure pointer in a click handler that reads the member only when the
    // button is clicked. A procedure assigned after construction is therefore the one run, and an
    // unset one makes the click do nothing.
    const auto runs = [this](TProcFrame TIntegracaoApiFinanceiraFrameAdapter::*AProc) {
        return [this, AProc] {
            // The frame itself is passed as the procedure's argument.
            if (this->*AProc)
                (this->*AProc)(this);
        };
    };
    SpeedButtonAtivarWebhook
        = AddButton(QStringLiteral("SpeedButtonAtivarWebhook"),
                    QStringLiteral("webhooktoolbutton"),
                    runs(&TIntegracaoApiFinanceiraFrameAdapter::ProcAtivarWebhook));
    SpeedButtonRecuperarInformacoes
        = AddButton(QStringLiteral("SpeedButtonRecuperarInformacoes"),
                    QStringLiteral("replytoolbutton"),
                    runs(&TIntegracaoApiFinanceiraFrameAdapter::ProcRecuperarInformacoes));
    SpeedButtonNotificacoes
        = AddButton(QStringLiteral("SpeedButtonNotificacoes"),
                    QStringLiteral("notificationstoolbutton"),
                    runs(&TIntegracaoApiFinanceiraFrameAdapter::ProcNotificacoes));
    // Room for the three buttons beside the usual ones; without it they are cut off.
    LayoutButtons->setWidth(LayoutButtons->width() + 3 * 34);
    SetupLabels();
}
