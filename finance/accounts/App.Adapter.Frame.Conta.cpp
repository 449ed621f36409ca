/*
 * Builds the account list row: the description as headline, then number, digit and operation on
 * one line and account type and company on a second.
 */
#include "App.Adapter.Frame.Conta.h"

TContaFrameAdapter::TContaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleNumero, LabelNumero, { u"Numero", u"Número:", 16, 73, 42, u"NUMERO" });
    AddField(LabelTitleDigito, LabelDigito, { u"Digito", u"Dígito:", 236, 293, 42, u"DIGITO" });
    AddField(LabelTitleOperacao,
             LabelOperacao,
             { u"Operacao", u"Operação:", 456, 527, 42, u"OPERACAO" });
    // The 62 puts type and company on a second line below the 42 line of number, digit and
    // operation, which is why the height grows to 90 below.
    AddField(LabelTitleTipoConta,
             LabelTipoConta,
             { u"TipoConta", u"Tipo de Conta:", 16, 122, 62, u"TIPO_CONTA" });
    AddField(LabelTitlePessoa, LabelPessoa, { u"Pessoa", u"Empresa:", 236, 300, 62, u"PESSOA" });
    // Two lines of values.
    setSize(width(), 90);
    SetupLabels();
}
