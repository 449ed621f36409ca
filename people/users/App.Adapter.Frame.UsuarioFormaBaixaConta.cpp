/*
 * Builds a row of a user's settlement methods: the FORMA_PAGAMENTO headline and a Conta field,
 * with the base row's buttons left as they are.
 */
#include "App.Adapter.Frame.UsuarioFormaBaixaConta.h"

TUsuarioFormaBaixaContaFrameAdapter::TUsuarioFormaBaixaContaFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelFormaPagamento = AddHeadline(u"LabelFormaPagamento", u"FORMA_PAGAMENTO");
    AddField(LabelTitleConta, LabelConta, { u"Conta", u"Conta:", 184, 224, 42, u"CONTA" });
    SetupLabels();
}
