/*
 * Builds a row of the token list and fills in what the column bindings leave out. The user is the
 * headline, and a "Desabilitado" label sits at the right. The limit date and the expiry period
 * name their columns in AddField. The two kinds name no column, so fillRow writes them as "Sim" or
 * "Não" from their boolean columns.
 */
#include "App.Adapter.Frame.TokenAcesso.h"

#include "Label.h"
#include "MemTable.h"

TTokenAcessoFrameAdapter::TTokenAcessoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelUsuario = AddHeadline(u"LabelUsuario", u"USUARIO");
    LabelDesabilitado
        = AddLabel(QStringLiteral("LabelDesabilitado"), QStringLiteral("Desabilitado"), 770, 12);
    AddField(LabelTitleDataLimite,
             LabelDataLimite,
             { u"DataLimite", u"Data Expiração:", 184, 288, 42, u"DATA_LIMITE" });
    AddField(LabelTitlePrazoExpiracao,
             LabelPrazoExpiracao,
             { u"PrazoExpiracao", u"Prazo Expiração:", 372, 480, 42, u"PRAZO_EXPIRACAO" });
    AddField(LabelTitleIsAppAssociado,
             LabelIsAppAssociado,
             { u"IsAppAssociado", u"É do APP Associado?", 604, 740, 42 });
    AddField(LabelTitleIsCobradorUniversal,
             LabelIsCobradorUniversal,
             { u"IsCobradorUniversal", u"É Cobrador Universal?", 790, 940, 42 });
    SetupLabels();
}

void TTokenAcessoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // Any true value of the column reads "Sim" and anything else "Não"; the column is looked up by
    // name on each call.
    const auto simNao = [&ADataSet](const char *AColumn) {
        return ADataSet.FieldByName(QLatin1String(AColumn))->AsBoolean() ? QStringLiteral("Sim")
                                                                         : QStringLiteral("Não");
    };
    // The label is hidden rather than emptied, so a row of an enabled token keeps the headline
    // layout without a gap.
    LabelDesabilitado->setVisible(
        ADataSet.FieldByName(QStringLiteral("DESABILITADO"))->AsBoolean());
    LabelIsAppAssociado->setText(simNao("IS_APP_ASSOCIADO"));
    LabelIsCobradorUniversal->setText(simNao("IS_COBRADOR_UNIVERSAL"));
}
