/*
 * Lays out one webhook-log row and fills it from a list record. The constructor places ten
 * title/value label pairs and hides the inherited edit, remove and view buttons. It adds two
 * buttons that call ProcVisualizarPossivelSolucao and ProcExclusao only when the owner has set
 * them. fillRow keeps POSSIVEL_SOLUCAO for the solution handler. By CODIGO_TIPO_LOG it then parses
 * JSON_WRAPPER into a payment-API webhook or an app instalment and writes that content's amounts
 * and dates through valorLog and dataLog.
 */
#include "App.Adapter.Frame.StatusLogWebhook.h"

#include "Common.Dto.ParcelaApp.h"
#include "Common.Dto.WebhookPagamentoEletronico.h"
#include "Common.Lib.JSON.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

namespace {

QString valorLog(double AValue)
{
    // The comma turns on thousands grouping and the two zeros fix the decimals, so 1234.5 shows as
    // "1,234.50", using the separators from the current format settings.
    return FormatFloat(QStringLiteral(",0.00"), AValue);
}

QString dataLog(TDateTime AValue)
{
    // Day, month and a four-digit year, each zero-padded to its width, in that order.
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), AValue);
}

} // namespace

TStatusLogWebhookFrameAdapter::TStatusLogWebhookFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // The values start below the id column.
    AddField(LabelTitleDataLog,
             LabelDataLog,
             { u"DataLog", u"Data do Log:", 16, 100, 42, u"DATA_CADASTRO" });
    // The value labels sit in three columns starting at x 16, 300 and 620, and in rows 20 apart at
    // y 42, 62, 82 and 102. A field that shares a y with another is on the same line.
    AddField(LabelTitleValorCobranca,
             LabelValorCobranca,
             { u"ValorCobranca", u"Valor da Cobrança:", 300, 424, 42 });
    AddField(
        LabelTitleVencimento, LabelVencimento, { u"Vencimento", u"Vencimento:", 620, 720, 42 });
    AddField(LabelTitleMensagem, LabelMensagem, { u"Mensagem", u"Log:", 16, 100, 62, u"MENSAGEM" });
    AddField(LabelTitleCobrancaAPI,
             LabelCobrancaAPI,
             { u"CobrancaAPI", u"Cobrança API:", 620, 720, 62 });
    AddField(LabelTitleContrato,
             LabelContrato,
             { u"Contrato", u"Contrato:", 16, 100, 82, u"NOME_TITULAR" });
    AddField(LabelTitleTipoLog, LabelTipoLog, { u"TipoLog", u"Tipo:", 300, 424, 82, u"TIPO_LOG" });
    AddField(
        LabelTitleDataBaixa, LabelDataBaixa, { u"DataBaixa", u"Data da Baixa:", 620, 720, 82 });
    AddField(LabelTitleValorPago, LabelValorPago, { u"ValorPago", u"Valor Pago:", 16, 100, 102 });
    AddField(
        LabelTitleUsuario, LabelUsuario, { u"Usuario", u"Usuário:", 300, 424, 102, u"USUARIO" });

    // This row offers none of the usual record actions. Its only actions are the two buttons added
    // next.
    SpeedButtonEdit->setVisible(false);
    SpeedButtonRemove->setVisible(false);
    SpeedButtonView->setVisible(false);
    SpeedButtonVisualizarPossivelSolucao
        = AddButton(QStringLiteral("SpeedButtonVisualizarPossivelSolucao"),
                    QStringLiteral("infotoolbutton"),
                    [this] {
                        // The check is needed because a row whose owner never set the handler must
                        // do nothing on a click instead of calling an empty function.
                        if (ProcVisualizarPossivelSolucao)
                            ProcVisualizarPossivelSolucao(this);
                    });
    SpeedButtonExclusao = AddButton(
        QStringLiteral("SpeedButtonExclusao"), QStringLiteral("stoptoolbutton"), [this] {
            if (ProcExclusao)
                ProcExclusao(this);
        });
    // The width is kept and the height is set to 140.
    setSize(width(), 140);
    SetupLabels();
}

void TStatusLogWebhookFrameAdapter::IsParcelaApp()
{
    LabelTitleValorCobranca->setText(QStringLiteral("Valor da Parcela"));
    // Both the title and the value are hidden, because fillRow writes LabelCobrancaAPI only for a
    // payment-API webhook and never for an instalment.
    LabelTitleCobrancaAPI->setVisible(false);
    LabelCobrancaAPI->setVisible(false);
}

void TStatusLogWebhookFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // This is read before the type test, so the solution handler gets its text even for other log
    // codes or an empty wrapper.
    PossivelSolucao = ADataSet.FieldByName(QStringLiteral("POSSIVEL_SOLUCAO"))->AsString();
    const QString codigo = ADataSet.FieldByName(QStringLiteral("CODIGO_TIPO_LOG"))->AsString();
    // Only the codes "01" and "02" read the content. Any other code leaves the amounts and dates
    // as the constructor set them.
    const bool pagamentoApi = codigo == u"01";
    const bool parcelaApp = codigo == u"02";
    // The row is relabelled before parsing, so an instalment row keeps its instalment title even
    // when its content later fails to convert.
    if (parcelaApp)
        IsParcelaApp();
    const QString wrapper = ADataSet.FieldByName(QStringLiteral("JSON_WRAPPER"))->AsString();
    if ((!pagamentoApi && !parcelaApp) || wrapper.isEmpty())
        return;
    // A wrapper that is not an object (an array, a cut-off text) or whose members do not fit
    // leaves this row's amounts empty; the rest of the list still shows.
    const TJsonValue conteudo = TDravikJson::JsonStringToJson(wrapper);
    if (!conteudo.IsObject())
        return;
    // At most one of these is set, and pagamentoApi picks which one. So the branches below show
    // one layout or, when nothing was set, none.
    std::unique_ptr<TWebhookPagamentoEletronico> webhook;
    std::unique_ptr<TParcelaAppDto> parcela;
    try {
        if (pagamentoApi)
            webhook = TDravikJson::JsonToObject<TWebhookPagamentoEletronico>(conteudo);
        else
            parcela = TDravikJson::JsonToObject<TParcelaAppDto>(conteudo);
    } catch (const std::exception &) {
        return;
    }
    if (webhook) {
        LabelCobrancaAPI->setText(webhook->IdCobrancaEletronica);
        // The charged amount and the amount actually settled go to different labels: ValorCobranca
        // to the charge, ValorBaixado to the paid value.
        LabelValorCobranca->setText(valorLog(webhook->ValorCobranca));
        LabelValorPago->setText(valorLog(webhook->ValorBaixado));
        LabelVencimento->setText(dataLog(webhook->Vencimento));
        LabelDataBaixa->setText(dataLog(webhook->DataBaixa));
    } else if (parcela) {
        // An instalment has no charge id, so only its two amounts and two dates are written.
        LabelValorCobranca->setText(valorLog(parcela->ValorParcela));
        LabelValorPago->setText(valorLog(parcela->ValorPago));
        LabelVencimento->setText(dataLog(parcela->DataVencimento));
        LabelDataBaixa->setText(dataLog(parcela->DataPagamento));
    }
}
