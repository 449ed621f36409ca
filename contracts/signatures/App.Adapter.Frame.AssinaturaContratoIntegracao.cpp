/*
 * Builds a contract-subscription row from a status headline and the API code field, and puts a
 * confirmation before the base removal.
 */
#include "App.Adapter.Frame.AssinaturaContratoIntegracao.h"

#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

TAssinaturaContratoIntegracaoFrameAdapter::TAssinaturaContratoIntegracaoFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelStatusGeral = AddHeadline(u"LabelStatusGeral", u"STATUS_GERAL");
    AddField(LabelTitleCodigoAssinaturaIntegracao,
             LabelCodigoAssinaturaIntegracao,
             { u"CodigoAssinaturaIntegracao",
               u"Código do Cliente na API:",
               184,
               350,
               42,
               u"CODIGO_ASSINATURA_INTEGRACAO" });
    SetupLabels();
}

void TAssinaturaContratoIntegracaoFrameAdapter::SpeedButtonRemoveClick()
{
    // A "QUESTION:" message returns the answer. Only mrNo stops here; any other result goes on to
    // the base removal.
    if (TAppUtils::MessageSystem(
            QStringLiteral("QUESTION:Ao remover uma assinatura, as mensalidades aguardando "
                           "pagamento ou vencidas também são removidas.\r\nDeseja prosseguir?"))
        == mrNo)
        return;
    TFrameBaseAdapterCadastro::SpeedButtonRemoveClick();
}
