/*
 * Builds one row of a person's payment-API links on the period row base. The constructor places
 * the integration headline, the customer code, the start and end dates and the reason, then grows
 * the row by two lines. Start date and customer code carry column names in AddField; fillRow fills
 * end date and reason itself so it can substitute "Sem Data" and "Sem Motivo".
 */
#include "App.Adapter.Frame.PessoaIntegracaoApi.h"

#include "Label.h"
#include "MemTable.h"

TPessoaIntegracaoApiFrameAdapter::TPessoaIntegracaoApiFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TFrameBaseAdapterPeriodo(AOwner, name)
{
    LabelIntegracaoApiFinanceira
        = AddHeadline(u"LabelIntegracaoApiFinanceira", u"INTEGRACAO_API_FINANCEIRA");
    AddField(LabelTitleCodigoClienteIntegracaoApi,
             LabelCodigoClienteIntegracaoApi,
             { u"CodigoClienteIntegracaoApi",
               u"Código do Cliente:",
               184,
               310,
               40,
               u"CODIGO_CLIENTE_INTEGRACAO_API" });
    AddField(LabelTitleDataInicial,
             LabelDataInicial,
             { u"DataInicial", u"Data Inicial:", 184, 270, 62, u"DATA_INICIAL" });
    // No column name: fillRow decides the end date's text.
    AddField(LabelTitleDataFinal, LabelDataFinal, { u"DataFinal", u"Data Final:", 380, 460, 62 });
    // No column name: fillRow supplies the reason or its placeholder.
    AddField(LabelTitleMotivo, LabelMotivo, { u"Motivo", u"Motivo:", 184, 240, 84 });
    // Two more lines of values than the base row holds.
    setSize(width(), 110);
    SetupLabels();
}

void TPessoaIntegracaoApiFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const TField *dataFinal = ADataSet.FieldByName(QStringLiteral("DATA_FINAL"));
    // A date value of exactly zero means the link is still open.
    LabelDataFinal->setText(dataFinal->AsDateTime().Value() != 0 ? dataFinal->DisplayText()
                                                                 : QStringLiteral("Sem Data"));
    const QString motivo = ADataSet.FieldByName(QStringLiteral("MOTIVO"))->AsString();
    // An empty MOTIVO column shows "Sem Motivo".
    LabelMotivo->setText(motivo.isEmpty() ? QStringLiteral("Sem Motivo") : motivo);
}
