/*
 * Shows one contract's instalments with a status filter, a due-date order switch, per-row printing
 * and five total labels. Ids set through SetIdContrato wait in FIdContrato until setIdPresenter
 * copies them into the THistoricoRecebimentoPresenter made in the constructor. The base calls
 * statusFilter and ordem to filter and sort the loaded page. It calls totalizar before fillTotais,
 * which copies the presenter's totals into the labels. Each row frame is wired in fillFrameItem to
 * imprimirRecibo and imprimirDetalhamento, which use the frame's IdParcela.
 */
#include "App.View.Sub.HistoricoRecebimento.h"

#include "App.Adapter.Frame.HistoricoRecebimento.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.HistoricoRecebimento.h"

#include "Align.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "DateTime.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Shapes.h"

ZUNTA_REGISTER_FORM(TFormSubViewHistoricoRecebimento)

TFormSubViewHistoricoRecebimento::TFormSubViewHistoricoRecebimento(QWidget *AParent)
    : TFormBaseSubViewHistoricoRecebimento(QStringLiteral("TFormSubViewHistoricoRecebimento"),
                                           QStringLiteral("HISTÓRICO DE RECEBIMENTO"),
                                           TBasePresenter::Create<THistoricoRecebimentoPresenter>(),
                                           AParent)
{
    TRectangle *filtros = filterArea();
    // The filter area is 430 wide. The combo takes 230 on the left and the checkbox fills the
    // rest.
    filtros->setWidth(430);
    ComboBoxFiltroCobranca = new TComboBox(filtros, QStringLiteral("ComboBoxFiltroCobranca"));
    // The order of these items must match TFiltroCobranca, because statusFilter switches on
    // itemIndex.
    ComboBoxFiltroCobranca->addItems({ QStringLiteral("TODAS AS COBRANÇAS"),
                                       QStringLiteral("APENAS ABERTAS"),
                                       QStringLiteral("APENAS ATRASADAS"),
                                       QStringLiteral("APENAS BAIXADAS"),
                                       QStringLiteral("APENAS BONIFICADAS"),
                                       QStringLiteral("APENAS CANCELADAS"),
                                       QStringLiteral("APENAS RENEGOCIADAS") });
    ComboBoxFiltroCobranca->setAlign(TAlignLayout::Left);
    ComboBoxFiltroCobranca->setWidth(230);
    ComboBoxFiltroCobranca->setMargins(0, 6, 12, 6);
    ComboBoxFiltroCobranca->setItemIndex(fcTodas);
    // A status change goes through SearchEditButtonPesquisarHistoricoClick, while the order
    // checkbox only calls executeFiltros.
    ComboBoxFiltroCobranca->OnChange
        = [this](QObject *) { SearchEditButtonPesquisarHistoricoClick(); };
    CheckBoxOrdenacaoDecrescente
        = new TCheckBox(filtros, QStringLiteral("CheckBoxOrdenacaoDecrescente"));
    CheckBoxOrdenacaoDecrescente->setText(QStringLiteral("Ordenação Decrescente"));
    // Checked at start, so ordem sorts newest due date first until the user clears it.
    CheckBoxOrdenacaoDecrescente->setChecked(true);
    CheckBoxOrdenacaoDecrescente->setAlign(TAlignLayout::Client);
    CheckBoxOrdenacaoDecrescente->OnClick = [this](QObject *) { executeFiltros(); };

    LabelTotalPago = AddTotal(QStringLiteral("TotalPago"), QStringLiteral("Total Pago:"));
    LabelTotalAReceber
        = AddTotal(QStringLiteral("TotalAReceber"), QStringLiteral("Total a Receber:"));
    LabelTotalBonificado
        = AddTotal(QStringLiteral("TotalBonificado"), QStringLiteral("Total Bonificado:"));
    LabelTotalCancelamento
        = AddTotal(QStringLiteral("TotalCancelamento"), QStringLiteral("Total Cancelado:"));
    LabelQuantidadeMensalidade
        = AddTotal(QStringLiteral("QuantidadeMensalidade"), QStringLiteral("Qtd Mens.:"));
}

THistoricoRecebimentoPresenter &TFormSubViewHistoricoRecebimento::Presenter() const
{
    // The cast holds because the constructor always creates a THistoricoRecebimentoPresenter.
    return static_cast<THistoricoRecebimentoPresenter &>(presenterBase());
}

void TFormSubViewHistoricoRecebimento::ApplyThemeApp()
{
    // Base styling runs first. This view then styles the checkbox it added.
    TFormBaseSubViewHistoricoRecebimento::ApplyThemeApp();
    const TThemeApp &theme = TThemeApp::Instance();
    CheckBoxOrdenacaoDecrescente->setTextFont(theme.FontApp().PrimaryFont());
    CheckBoxOrdenacaoDecrescente->setFontColor(theme.ColorApp().TextPrimaryColor);
}

void TFormSubViewHistoricoRecebimento::SetIdContrato(std::int64_t AIdContrato)
{
    // Only stored here. setIdPresenter copies it into the presenter later.
    FIdContrato = AIdContrato;
}

void TFormSubViewHistoricoRecebimento::SetNomeTitular(const QString &ANomeTitular)
{
    setNomeTitular(ANomeTitular);
}

void TFormSubViewHistoricoRecebimento::Execute()
{
    changeHistoricoRecebimento();
}

TProcBase &TFormSubViewHistoricoRecebimento::executeFiltrosPresenter()
{
    return Presenter().ExecuteFiltros;
}

void TFormSubViewHistoricoRecebimento::setIdPresenter()
{
    Presenter().IdContrato = FIdContrato;
}

void TFormSubViewHistoricoRecebimento::fillFrameItem(TMemTable &ADataSet,
                                                     TFrameBaseAdapter *&AFrame)
{
    auto *row
        = TFrameBaseAdapter::New<THistoricoRecebimentoFrameAdapter>(VertScrollBoxDados, ADataSet);
    // These callbacks are the only path to the print methods, so the frames they receive are
    // always THistoricoRecebimentoFrameAdapter.
    row->ProcImprimirRecibo = [this](TFrameBaseAdapter *AItem) { imprimirRecibo(AItem); };
    row->ProcDetalhamentoHistorico
        = [this](TFrameBaseAdapter *AItem) { imprimirDetalhamento(AItem); };
    AFrame = row;
}

QString TFormSubViewHistoricoRecebimento::statusFilter() const
{
    // Open means a positive final balance. The late filter reuses this text and adds a date test.
    const QString emAberto = QStringLiteral(" VALOR_SALDO_FIM > 0 ");
    switch (ComboBoxFiltroCobranca->itemIndex()) {
    case fcAbertas:
        return emAberto;
    case fcAtrasadas:
        // Before today's date: an instalment due today is not late yet.
        return emAberto + QStringLiteral(" and VENCIMENTO < ")
            + QuotedFilterText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    case fcBaixadas:
        // Settled means any row with a non-empty FORMA_BAIXA.
        return QStringLiteral(" FORMA_BAIXA <> ''");
    case fcBonificadas:
        return QStringLiteral(" IS_BONIFICACAO ");
    case fcCanceladas:
        return QStringLiteral(" IS_CANCELAMENTO ");
    case fcRenegociadas:
        return QStringLiteral(" IS_RENEGOCIADO ");
    // fcTodas and any unmatched index give an empty string, so no status filter is applied.
    default:
        return QString();
    }
}

QString TFormSubViewHistoricoRecebimento::ordem() const
{
    // The ":D" suffix asks for descending order; without it VENCIMENTO sorts ascending.
    return CheckBoxOrdenacaoDecrescente->isChecked() ? QStringLiteral("VENCIMENTO:D")
                                                     : QStringLiteral("VENCIMENTO");
}

void TFormSubViewHistoricoRecebimento::totalizar()
{
    Presenter().totalizar();
}

void TFormSubViewHistoricoRecebimento::fillTotais()
{
    const THistoricoRecebimentoPresenter &presenter = Presenter();
    const QString valor = QStringLiteral(",0.00");
    LabelTotalPago->setText(FormatFloat(valor, presenter.TotalBaixado));
    // TotalAberto, the sum of open balances, feeds the "Total a Receber" label.
    LabelTotalAReceber->setText(FormatFloat(valor, presenter.TotalAberto));
    LabelTotalBonificado->setText(FormatFloat(valor, presenter.TotalBonificado));
    LabelTotalCancelamento->setText(FormatFloat(valor, presenter.TotalCancelado));
    LabelQuantidadeMensalidade->setText(
        FormatFloat(QStringLiteral("0000"), presenter.QuantidadeMensalidade));
}

void TFormSubViewHistoricoRecebimento::imprimirRecibo(TFrameBaseAdapter *AFrame)
{
    // The static_cast holds because fillFrameItem creates every row frame as
    // THistoricoRecebimentoFrameAdapter.
    const auto *row = static_cast<THistoricoRecebimentoFrameAdapter *>(AFrame);
    // A new payment presenter is made for each print and given a list holding just this
    // instalment's id.
    const auto baixa = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    baixa->ListaParcelaTitulo = QStringList { QString::number(row->IdParcela) };
    baixa->PrintReportComprovanteRecebimento(false);
}

void TFormSubViewHistoricoRecebimento::imprimirDetalhamento(TFrameBaseAdapter *AFrame)
{
    const auto *row = static_cast<THistoricoRecebimentoFrameAdapter *>(AFrame);
    // The report's filter receives this IdParcela.
    Presenter().PrintReportDetalhamentoHistorico(row->IdParcela);
}
