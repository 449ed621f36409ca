/*
 * Lays out and fills the part that every cash-movement row shares. The constructor adds the
 * reversal button, the document headline and three lines of title and value fields at y 34, 54 and
 * 74. A subclass then adds its own fields and calls finishRow last. For each record, the
 * subclass's fill calls fillMovimentacao, which writes the composed texts and the colours and
 * returns whether the movement is a revenue. A click on the button goes to the ProcEstornar set by
 * the window.
 */
#include "App.Base.Adapter.Frame.Movimentacao.h"

#include "App.Lib.Theme.h"

#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

TFrameBaseMovimentacaoAdapter::TFrameBaseMovimentacaoAdapter(QWidget *AOwner,
                                                             const QString &name,
                                                             QStringView AColunaValorBaixado,
                                                             QStringView ATituloValorParcela,
                                                             QStringView ATituloValorTitulo,
                                                             int AValorTituloX)
    : TFrameBaseAdapter(AOwner, name)
{
    // The lambda captures this, so the click reaches this row's SpeedButtonEstornarClick.
    SpeedButtonEstornar = AddButton(QStringLiteral("SpeedButtonEstornar"),
                                    QStringLiteral("refreshtoolbutton"),
                                    [this] { SpeedButtonEstornarClick(); });
    SpeedButtonEstornar->setToolTip(QStringLiteral("Estornar"));

    // The headline joins the document type and number (fillMovimentacao).
    LabelDocumento = AddHeadline(u"LabelDocumento", u"NUMERO_DOCUMENTO");
    AddField(LabelTitleFavorecido,
             LabelFavorecido,
             { u"Favorecido", u"Favorecido:", 16, 90, 34, u"FAVORECIDO" });
    AddField(LabelTitleDataBaixa,
             LabelDataBaixa,
             { u"DataBaixa", u"Data Baixa:", 470, 550, 34, u"DATA" });
    AddField(LabelTitleValorBaixado,
             LabelValorBaixado,
             { u"ValorBaixado", u"Valor Baixado:", 700, 794, 34, AColunaValorBaixado });
    // The description and the instalment have no column because fillMovimentacao composes their
    // text from several columns.
    AddField(LabelTitleDescricaoTitulo,
             LabelDescricaoTitulo,
             { u"DescricaoTitulo", u"Descrição:", 16, 90, 54 });
    AddField(LabelTitleParcela, LabelParcela, { u"Parcela", u"Nº Parcela:", 470, 550, 54 });
    AddField(LabelTitleValorParcela,
             LabelValorParcela,
             { u"ValorParcela", ATituloValorParcela, 700, 794, 54, u"VALOR_PARCELA" });
    // The label's x comes from the subclass; the cash list passes 1000.
    AddField(LabelTitleValorTitulo,
             LabelValorTitulo,
             { u"ValorTitulo", ATituloValorTitulo, 920, AValorTituloX, 54, u"VALOR_TITULO" });
    AddField(LabelTitleEmpresa, LabelEmpresa, { u"Empresa", u"Empresa:", 16, 90, 74, u"EMPRESA" });
    AddField(LabelTitleDataCadastro,
             LabelDataCadastro,
             { u"DataCadastro", u"Dt. Registro:", 470, 550, 74, u"DATA_CADASTRO" });
}

// Subclasses call this at the end of their constructors, after all their fields exist; the cash
// list passes 120.
void TFrameBaseMovimentacaoAdapter::finishRow(int AHeight)
{
    setSize(width(), AHeight);
    SetupLabels();
    // The favoured party's line starts under the id's usual place.
    PlaceIdBesideTitle();
}

void TFrameBaseMovimentacaoAdapter::SpeedButtonEstornarClick()
{
    // When the window never set ProcEstornar, the click does nothing.
    if (ProcEstornar)
        ProcEstornar(this);
}

bool TFrameBaseMovimentacaoAdapter::fillMovimentacao(const TMemTable &ADataSet)
{
    const auto texto = [&ADataSet](const char *AColumn) {
        return ADataSet.FieldByName(QLatin1String(AColumn))->DisplayText();
    };
    LabelDocumento->setText(texto("SIGLA_TIPO_DOCUMENTO") + u' ' + texto("NUMERO_DOCUMENTO"));

    // An instalment number of 0 means there is no instalment. The description then stays bare and
    // LabelParcela is emptied. The empty text also clears what an earlier record may have left.
    const TField *numero = ADataSet.FieldByName(QStringLiteral("NUMERO_SEQUENCIAL_PARCELA"));
    const bool temParcela = numero->AsInteger() != 0;
    QString descricao = texto("DESCRICAO_TITULO");
    if (temParcela)
        descricao += QStringLiteral(" - PARCELA ") + numero->DisplayText();
    LabelDescricaoTitulo->setText(descricao);
    LabelParcela->setText(temParcela ? numero->DisplayText() + u'/' + texto("QUANTIDADE_PARCELAS")
                                     : QString());

    const TColorFinanceiroApp &cores = TThemeApp::Instance().ColorFinanceiro();
    // Only the exact code "R" counts as revenue. Any other code, including an empty one, takes the
    // expense colour and makes the caller treat the value as a payable.
    const bool receita = texto("CODIGO_TIPO_TITULO") == QStringLiteral("R");
    const TAlphaColor cor = receita ? cores.TipoReceita : cores.TipoDespesa;
    RectangleColorStatus->setFillColor(cor);
    LabelValorBaixado->setFontColor(cor);
    return receita;
}
