/*
 * Lays out and fills a row of the receipt history. The constructor adds a print-receipt button and
 * a detail button, whose clicks pass the row to ProcImprimirRecibo and ProcDetalhamentoHistorico
 * when those are set. It places caption and value pairs on four lines, plus a fifth line that is
 * always hidden. fillRow reads the record's flags to choose the status colour, the plan or service
 * caption, the settlement form text and the amount to pay. It also tints the reference for
 * electronic charges and grows the row for a long plan. Later steps in fillRow overwrite earlier
 * ones, so their order decides what is shown.
 */
#include "App.Adapter.Frame.HistoricoRecebimento.h"

#include "App.Lib.LinhaLocal.h"
#include "App.Lib.Theme.ColorFinanceiro.h"
#include "App.Lib.Theme.h"

#include "DateTime.h"
#include "FormatSettings.h"
#include "Image.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <algorithm>

namespace {

// A plan or service text longer than this wraps and makes the row taller.
constexpr int kHistoricoPlanoCurto = 18;

// True only for these two exact descriptions; any other spelling or letter case gives false.
bool historicoSaldoImportado(const QString &ADescricao)
{
    return ADescricao == QLatin1String("SALDO IMPORTADO EM CREDITO")
        || ADescricao == QLatin1String("SALDO IMPORTADO EM DEBITO");
}

} // namespace

THistoricoRecebimentoFrameAdapter::THistoricoRecebimentoFrameAdapter(QWidget *AOwner,
                                                                     const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    SpeedButtonImprimirRecibo = AddButton(QStringLiteral("SpeedButtonImprimirRecibo"),
                                          QStringLiteral("passwordeditbutton"),
                                          [this] { SpeedButtonImprimirReciboClick(); });
    SpeedButtonImprimirRecibo->setToolTip(QStringLiteral("Imprimir recibo"));
    SpeedButtonDetalhamentoHistorico
        = AddButton(QStringLiteral("SpeedButtonDetalhamentoHistorico"),
                    QStringLiteral("infotoolbutton"),
                    [this] { SpeedButtonDetalhamentoHistoricoClick(); });
    SpeedButtonDetalhamentoHistorico->setToolTip(QStringLiteral("Detalhamento"));
    // No picture: the row number takes its room, clear of the fields.
    ImageItem->setVisible(false);
    LabelTitleID->setVisible(false);

    AddField(LabelTitleNumeroParcela,
             LabelNumeroParcela,
             { u"NumeroParcela", u"N° Parcela", 184, 262, 6, u"NUMERO_SEQUENCIAL_PARCELA" });
    AddField(LabelTitleReferencia,
             LabelReferencia,
             { u"Referencia", u"Referência", 370, 446, 6, u"REFERENCIA" });
    AddField(LabelTitleDataRecebimento,
             LabelDataRecebimento,
             { u"DataRecebimento", u"Dt. Baixa", 560, 630, 6, u"DATA_RECEBIMENTO" });
    AddField(LabelTitleValorDesconto,
             LabelValorDesconto,
             { u"ValorDesconto", u"Desconto", 730, 800, 6, u"VALOR_DESCONTO" });
    AddField(LabelTitleValorAcrescimo,
             LabelValorAcrescimo,
             { u"ValorAcrescimo", u"Acréscimo", 880, 954, 6, u"VALOR_ACRESCIMO" });

    AddField(LabelTitleJurosMultas,
             LabelJurosMultas,
             { u"JurosMultas", u"Juros/Multas", 184, 274, 26, u"VALOR_JUROS_MULTA" });
    AddField(LabelTitleValorPago,
             LabelValorPago,
             { u"ValorPago", u"R$ Baixa", 370, 446, 26, u"VALOR_PAGO" });
    AddField(LabelTitleSaldoFim,
             LabelSaldoFim,
             { u"SaldoFim", u"Saldo Fim", 560, 630, 26, u"VALOR_SALDO_FIM" });
    // This pair has no column name; fillRow writes the amount to pay itself.
    AddField(LabelTitleValorPagar, LabelValorPagar, { u"ValorPagar", u"R$ Pagar", 730, 800, 26 });
    AddField(LabelTitleValorTaxa,
             LabelValorTaxa,
             { u"ValorTaxa", u"Valor Taxa", 880, 954, 26, u"VALOR_TAXA" });

    AddField(LabelTitleUsuario,
             LabelUsuario,
             { u"Usuario", u"Usuário Recebimento", 184, 320, 46, u"USUARIO" });
    AddField(LabelTitleFormaBaixa,
             LabelFormaBaixa,
             { u"FormaBaixa", u"Últ. Forma Baixa", 560, 674, 46, u"FORMA_BAIXA" });
    AddField(LabelTitleCaixa, LabelCaixa, { u"Caixa", u"Últ. Caixa", 800, 870, 46, u"CONTA" });

    AddField(LabelTitleDataCadastro,
             LabelDataCadastro,
             { u"DataCadastro", u"Última Execução", 184, 300, 66, u"DATA_CADASTRO" });
    AddField(LabelTitlePlano, LabelPlano, { u"Plano", u"Plano", 560, 674, 66, u"PLANO" });
    // Never shown: the balance before the last settlement is carried for the reports only.
    AddField(LabelTitleValorSaldo,
             LabelValorSaldo,
             { u"ValorSaldo", u"Saldo Anterior", 184, 300, 86, u"VALOR_SALDO" });
    // The default height is set before SetupLabels. After it, the plan label becomes a fixed
    // 300-wide, top-left box that wraps.
    setSize(width(), kAltura);
    SetupLabels();
    LabelPlano->setAutoSize(false);
    LabelPlano->setWordWrap(true);
    LabelPlano->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPlano->setSize(300, 20);
}

// Runs the shared setup first, then gives the cash account label size 9 and top-left alignment on
// top of it.
void THistoricoRecebimentoFrameAdapter::SetupLabels()
{
    TFrameBaseAdapter::SetupLabels();
    LabelCaixa->setFontSize(9);
    LabelCaixa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Does nothing when no handler is set. Otherwise the handler receives this row, whose IdParcela
// identifies the instalment.
void THistoricoRecebimentoFrameAdapter::SpeedButtonImprimirReciboClick()
{
    if (ProcImprimirRecibo)
        ProcImprimirRecibo(this);
}

void THistoricoRecebimentoFrameAdapter::SpeedButtonDetalhamentoHistoricoClick()
{
    if (ProcDetalhamentoHistorico)
        ProcDetalhamentoHistorico(this);
}

void THistoricoRecebimentoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const auto field
        = [&ADataSet](const char *AName) { return ADataSet.FieldByName(QLatin1String(AName)); };
    const TColorFinanceiroApp &cores = TThemeApp::Instance().ColorFinanceiro();
    MostrarIdRegistro(*this, ADataSet);
    // The instalment comes from ID_PARCELA_TITULO and is kept for the button handlers.
    IdParcela = field("ID_PARCELA_TITULO")->AsLargeInt();

    const bool bonificada = field("IS_BONIFICACAO")->AsBoolean();
    const bool cancelada = field("IS_CANCELAMENTO")->AsBoolean();
    const bool renegociada = field("IS_RENEGOCIADO")->AsBoolean();
    const QString descricaoTitulo = field("DESCRICAO_TITULO")->AsString();
    const QString servicoContrato = field("SERVICO_CONTRATO")->AsString();
    // The service caption is chosen in rising priority: an imported balance description, then the
    // contract's service, then a renegotiation title. Each one overwrites the one before.
    if (historicoSaldoImportado(descricaoTitulo)) {
        LabelTitlePlano->setText(QStringLiteral("Serviço"));
        LabelPlano->setText(descricaoTitulo);
    }
    if (!servicoContrato.isEmpty()) {
        LabelTitlePlano->setText(QStringLiteral("Serviço"));
        LabelPlano->setText(servicoContrato);
    }
    if (field("IS_TITULO_RENEGOCIACAO")->AsBoolean()) {
        LabelTitlePlano->setText(QStringLiteral("Serviço"));
        LabelPlano->setText(QStringLiteral("RENEGOCIAÇÃO"));
        // This colour lasts only if no later step sets another; a positive final balance, for
        // example, replaces it.
        RectangleColorStatus->setFillColor(cores.RenegociadaParcela);
    }
    // Overdue once the due moment has passed, even on the due day itself.
    const TAlphaColor corVencimento = double(field("VENCIMENTO")->AsDateTime()) < double(Now())
        ? cores.EmAtraso
        : cores.EmAberto;
    // Colour as the later steps leave it. A positive final balance or an empty settlement form
    // gives the due colour. With no form, bonus and then cancellation replace it, and a
    // renegotiated instalment replaces everything. Example: cancelled and renegotiated with no
    // form ends as RENEGOCIADO in the renegotiation colour.
    if (field("VALOR_SALDO_FIM")->AsFloat() > 0)
        RectangleColorStatus->setFillColor(corVencimento);
    if (field("FORMA_BAIXA")->AsString().isEmpty()) {
        RectangleColorStatus->setFillColor(corVencimento);
        // With no form, the paid and to-pay values show only for an ordinary instalment. With a
        // form present their visibility is left as it was.
        const bool valores = !cancelada && !bonificada && !renegociada;
        for (TLabel *label :
             { LabelTitleValorPago, LabelValorPago, LabelTitleValorPagar, LabelValorPagar })
            label->setVisible(valores);
        if (bonificada) {
            RectangleColorStatus->setFillColor(cores.BonificacaoParcela);
            LabelFormaBaixa->setText(QStringLiteral("BONIFICAÇÃO"));
        }
        if (cancelada) {
            RectangleColorStatus->setFillColor(cores.CancelamentoParcela);
            LabelFormaBaixa->setText(QStringLiteral("CANCELAMENTO"));
        }
    }
    if (renegociada) {
        RectangleColorStatus->setFillColor(cores.RenegociadaParcela);
        LabelFormaBaixa->setText(QStringLiteral("RENEGOCIADO"));
    }
    // When nothing was paid on an ordinary instalment, the amount to pay is the final balance with
    // a thousands separator, so 1234.5 shows as 1,234.50 where that separator is a comma.
    // Otherwise it is VALOR_PAGAR's display text.
    if (field("VALOR_PAGO")->AsFloat() == 0 && !bonificada && !cancelada && !renegociada)
        LabelValorPagar->setText(
            FormatFloat(QStringLiteral(",0.00"), field("VALOR_SALDO_FIM")->AsFloat()));
    else
        LabelValorPagar->setText(field("VALOR_PAGAR")->DisplayText());
    // Rows with an electronic charge show their reference in that colour.
    if (field("IS_COBRANCA_ELETRONICA")->AsBoolean())
        LabelReferencia->setFontColor(cores.CobrancaEletronica);
    // The previous balance is hidden again on every fill.
    LabelTitleValorSaldo->setVisible(false);
    LabelValorSaldo->setVisible(false);

    // A long plan or service wraps under its caption: the row grows to hold it (never shrinks
    // below its own height).
    const int tamanho = int(LabelPlano->text().size());
    // Measures the plan or service text already set above. Up to 18 characters the height stays.
    // At 40 characters, 40 × 3.9 = 156, and the row becomes 156 high unless kAltura is larger.
    if (tamanho > kHistoricoPlanoCurto)
        setHeight(std::max(kAltura, int(tamanho * 3.9)));
    // The plan label fills down to 4 above the row's bottom, so the wrapped text uses the added
    // height.
    LabelPlano->setHeight(height() - LabelPlano->y() - 4);
}
