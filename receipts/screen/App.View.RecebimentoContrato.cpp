/*
 * Drives the contract receipts window. The clerk looks up a contract, and the window reads its
 * summary values and its grace note on a worker while the open instalments load into a paged list.
 * Four more lists (payment lines, bonifications, cancellations, renegotiations) each show the
 * in-memory table of their own presenter; every list is redrawn from its table and every total
 * label is rewritten from the presenters. A generation counter and a closable call gate let a
 * newer contract choice, or closing the window, discard a reading still on its way. Choices that
 * outlive a re-reading (unticked, withdrawn or hidden instalments, typed amounts) live in window
 * fields and are handed back as each reading starts or its rows are drawn; the constructor builds
 * only widgets, so FormCreate must run before any list or presenter is used.
 */
#include "App.View.RecebimentoContrato.h"

#include "App.Presenter.RecebimentoContrato.h"

#include "App.Adapter.Frame.BonificacaoFinanceira.h"
#include "App.Adapter.Frame.CancelamentoParcela.h"
#include "App.Adapter.Frame.FormaBaixaFinanceira.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.Connector.RecebimentoContrato.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.PropostaFormaBaixa.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.BonificacaoFinanceira.h"
#include "App.Presenter.CancelamentoParcela.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"
#include "Common.Dto.ParcelaBaixa.h"

#include "App.Presenter.SimuladorCalculo.h"
#include "App.Service.Carencia.h"
#include "Common.Dto.Contrato.h"
#include "Common.Dto.SimuladorCalculo.h"
#include "Common.Dto.TextoCarencia.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Lib.ParcelaBaixa.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

ZUNTA_REGISTER_FORM(TFormViewRecebimentoContrato)

namespace {

// The text each money label shows before a value is read, and again after limparResumoContrato
// clears the contract summary.
const QString kZero = QStringLiteral("0,00");

// A value of a section: its title above it.
void recebimentoValor(QWidget *AParent,
                      const QString &AName,
                      const QString &ATitle,
                      const QString &AInicial,
                      int x,
                      int y,
                      int AWidth,
                      TLabel *&ALabelTitle,
                      TLabel *&ALabel)
{
    // Both labels are created here and handed back through the reference parameters, so each call
    // fills two members of the window. The title is 18 px tall at y and the value sits right under
    // it at y + 18, 22 px tall and bold. For AName "TotalBaixa" the objects are named
    // "LabelTitleTotalBaixa" and "LabelTotalBaixa".
    ALabelTitle = new TLabel(AParent, QStringLiteral("LabelTitle") + AName);
    ALabelTitle->setText(ATitle);
    ALabelTitle->setGeometry(x, y, AWidth, 18);
    ALabelTitle->setFontSize(11);
    ALabel = new TLabel(AParent, QStringLiteral("Label") + AName);
    ALabel->setText(AInicial);
    ALabel->setGeometry(x, y + 18, AWidth, 22);
    ALabel->setFontBold(true);
}

// An action button: a coloured rectangle with its caption, hidden until the instalments arrive.
TRectangle *recebimentoAcao(QWidget *AParent, const QString &AName, const QString &ACaption, int x)
{
    // Every action button sits at y 8 in its 56 px bar, 170 x 40, leaving 8 px above and below.
    // The callers space them 178 apart (x 8, 186, 364, 542), an 8 px gap between neighbours.
    auto *button = new TRectangle(AParent, QStringLiteral("Rectangle") + AName);
    button->setGeometry(x, 8, 170, 40);
    button->setFillColor(0xFF3594C5);
    button->setStrokeColor(TAlphaColors::Null);
    button->setRadius(5, 5);
    button->setCursor(Qt::PointingHandCursor);
    auto *label = new TLabel(button, QStringLiteral("Label") + AName);
    label->setAlign(TAlignLayout::Client);
    label->setHorzAlign(TTextAlign::Center);
    label->setFontColor(TAlphaColors::White);
    label->setText(ACaption);
    // The caption lets clicks through to the rectangle underneath, whose OnClick FormCreate sets.
    label->setHitTest(false);
    // Shown again only by parcelasMudaram, once a reading has filled the lists; clearRecebimento
    // hides them again.
    button->setVisible(false);
    return button;
}

TSpeedButton *recebimentoBotao(QWidget *AParent,
                               const QString &AName,
                               const QString &AStyle,
                               const QString &AHint,
                               int x,
                               int y)
{
    // A 34 px square tool button whose look comes from the style lookup name. Its OnClick is set
    // by the caller: FormCreate for most, the constructor for the add-line button.
    auto *button = new TSpeedButton(AParent, AName);
    button->setStyleLookup(AStyle);
    button->setToolTip(AHint);
    button->setGeometry(x, y, 34, 34);
    return button;
}

TVertScrollBox *recebimentoLista(TTabItem *ATab, const QString &AName)
{
    // Each side list fills its own tab; the three are built alike, so their frame lists can share
    // setupLista.
    auto *scroll = new TVertScrollBox(ATab, AName);
    scroll->setAlign(TAlignLayout::Client);
    return scroll;
}

} // namespace

// Side-list rows put away because a reading under "Até o Mês Vigente" did not list their
// instalment. They are keyed by instalment ID, so there is at most one per instalment.
// listasSeguemALeitura fills the map, appends each row back into its list once a reading lists the
// instalment again, and drops it when a reading of every open instalment does not.
struct TFormViewRecebimentoContrato::TEscondidas
{
    struct TLinha
    {
        // The side list the row is appended back into.
        TListaLateral Lista;
        // The row's columns but ID_REGISTRO.
        std::vector<std::pair<QString, TFieldValue>> Colunas;
    };
    // Emptied by clearRecebimento when the choices go, and left as it is by a reading that keeps
    // them.
    std::map<std::int64_t, TLinha> Linhas;
};

// Builds only the widgets. The frame lists exist from here on, but get their presenters, scroll
// boxes and callbacks in FormCreate.
TFormViewRecebimentoContrato::TFormViewRecebimentoContrato(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormViewRecebimentoContrato"), AParent)
    , FEscondidas(std::make_unique<TEscondidas>())
    , FParcelaBaixaFrameList(std::make_unique<TFrameList>())
    , FFormaBaixaFinanceiraFrameList(std::make_unique<TFrameList>())
    , FBonificacaoFinanceiraFrameList(std::make_unique<TFrameList>())
    , FCancelamentoParcelaFrameList(std::make_unique<TFrameList>())
    , FRenegociacaoParcelaFrameList(std::make_unique<TFrameList>())
{
    setWindowTitle(QStringLiteral("RECEBIMENTOS DE CONTRATO"));
    resize(1290, 640);

    // Contract section.
    RectangleContrato = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleContrato"));
    RectangleContrato->setAlign(TAlignLayout::Top);
    RectangleContrato->setHeight(120);
    RectangleContrato->setMargins(6, 4, 6, 0);
    RectangleContrato->setStrokeColor(TAlphaColors::Null);
    RectangleContrato->setRadius(5, 5);
    const TPlacement place(RectangleContrato, 18, 30);
    place.Field(LabelContrato, EditContrato, u"Contrato", 10, 4, 420);
    place.Control(CheckBoxSomenteAteMesVigente, u"SomenteAteMesVigente", 440, 22, 170);
    CheckBoxSomenteAteMesVigente->setText(QStringLiteral("Até o Mês Vigente"));
    LabelEndereco = new TLabel(RectangleContrato, QStringLiteral("LabelEndereco"));
    // The address under the contract, the value summary under the address.
    LabelEndereco->setGeometry(10, 56, 600, 18);
    // The summary row sits at y 76: five values at x 10, 130, 290, 450 and 640, widths 110, 150,
    // 150, 180 and 200. Each starts 10 px after the one before ends (10 + 110 + 10 = 130). The
    // dependants' count starts as "0000", the same four-digit form that limparResumoContrato and
    // the summary reading give it.
    recebimentoValor(RectangleContrato,
                     QStringLiteral("QuantidadeDepedentens"),
                     QStringLiteral("Qtde Dependentes"),
                     QStringLiteral("0000"),
                     10,
                     76,
                     110,
                     LabelTitleQuantidadeDepedentens,
                     LabelQuantidadeDepedentens);
    recebimentoValor(RectangleContrato,
                     QStringLiteral("TotalPrevisaoMensal"),
                     QStringLiteral("Total Previsão Mensal"),
                     kZero,
                     130,
                     76,
                     150,
                     LabelTitleTotalPrevisaoMensal,
                     LabelTotalPrevisaoMensal);
    recebimentoValor(RectangleContrato,
                     QStringLiteral("TotalParcelaPlano"),
                     QStringLiteral("Total Parcelas Plano"),
                     kZero,
                     290,
                     76,
                     150,
                     LabelTitleTotalParcelaPlano,
                     LabelTotalParcelaPlano);
    recebimentoValor(RectangleContrato,
                     QStringLiteral("TotalAdicionalContrato"),
                     QStringLiteral("Total Parcelas Ad. Contrato"),
                     kZero,
                     450,
                     76,
                     180,
                     LabelTitleTotalAdicionalContrato,
                     LabelTotalAdicionalContrato);
    recebimentoValor(RectangleContrato,
                     QStringLiteral("TotalAdicionalDepdenente"),
                     QStringLiteral("Total Parcelas Ad. Dependentes"),
                     kZero,
                     640,
                     76,
                     200,
                     LabelTitleTotalAdicionalDepdenente,
                     LabelTotalAdicionalDepdenente);
    // Three tool buttons at y 22, 38 px apart (x 640, 678, 716). They act on the ticked
    // instalments through the handlers FormCreate sets.
    SpeedButtonRetirar = recebimentoBotao(RectangleContrato,
                                          QStringLiteral("SpeedButtonRetirar"),
                                          QStringLiteral("arrowlefttoolbutton"),
                                          QStringLiteral("Retirar selecionadas"),
                                          640,
                                          22);
    SpeedButtonRemover = recebimentoBotao(RectangleContrato,
                                          QStringLiteral("SpeedButtonRemover"),
                                          QStringLiteral("trashtoolbutton"),
                                          QStringLiteral("Remover selecionadas"),
                                          678,
                                          22);
    SpeedButtonMenuLateral = recebimentoBotao(RectangleContrato,
                                              QStringLiteral("SpeedButtonMenuLateral"),
                                              QStringLiteral("detailstoolbutton"),
                                              QStringLiteral("Ações das selecionadas"),
                                              716,
                                              22);

    // Fee section, right of the contract.
    RectangleGerarTaxas = new TRectangle(RectangleContrato, QStringLiteral("RectangleGerarTaxas"));
    RectangleGerarTaxas->setAlign(TAlignLayout::Right);
    RectangleGerarTaxas->setWidth(330);
    RectangleGerarTaxas->setStrokeColor(0xFFD0D0D0);
    LabelGerarTaxas = new TLabel(RectangleGerarTaxas, QStringLiteral("LabelGerarTaxas"));
    LabelGerarTaxas->setText(QStringLiteral("Gerar Taxas"));
    LabelGerarTaxas->setGeometry(10, 4, 200, 20);
    LabelGerarTaxas->setFontBold(true);
    const TPlacement taxas(RectangleGerarTaxas, 18, 30);
    // The months and the amount are two ways to ask for fees: regraTaxas empties and disables one
    // as soon as the other gets a value.
    taxas.Field(LabelQuantidadeMeses, EditQuantidadeMeses, u"QuantidadeMeses", 10, 30, 100);
    taxas.Field(LabelValor, EditValor, u"Valor", 120, 30, 150);
    // At x 284 the 34 px button ends at 318, inside the 330 px fee section.
    SpeedButtonGerarCobrancaSimplificada
        = recebimentoBotao(RectangleGerarTaxas,
                           QStringLiteral("SpeedButtonGerarCobrancaSimplificada"),
                           QStringLiteral("addtoolbutton"),
                           QStringLiteral("Gerar taxas"),
                           284,
                           48);

    // Totals and actions at the bottom.
    RectangleControls = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleControls"));
    // 56 px tall: the 40 px action buttons at y 8 leave 8 px under them.
    RectangleControls->setAlign(TAlignLayout::Bottom);
    RectangleControls->setHeight(56);
    RectangleControls->setMargins(6, 0, 6, 4);
    RectangleControls->setStrokeColor(TAlphaColors::Null);
    RectangleGerarBaixa = recebimentoAcao(
        RectangleControls, QStringLiteral("GerarBaixa"), QStringLiteral("Gerar Baixas"), 8);
    RectangleCobrancaEletronica = recebimentoAcao(RectangleControls,
                                                  QStringLiteral("CobrancaEletronica"),
                                                  QStringLiteral("Cobrança Eletrônica"),
                                                  186);
    RectangleRenegociacao = recebimentoAcao(RectangleControls,
                                            QStringLiteral("RenegociacaoParcela"),
                                            QStringLiteral("Renegociação"),
                                            364);
    RectangleHistoricoRecebimento = recebimentoAcao(RectangleControls,
                                                    QStringLiteral("HistoricoRecebimento"),
                                                    QStringLiteral("Histórico de Recebimento"),
                                                    542);
    // The grace note starts at x 724, 12 px right of the last action button (542 + 170 = 712), and
    // wraps over 48 px.
    LabelInformacaoCarencia
        = new TLabel(RectangleControls, QStringLiteral("LabelInformacaoCarencia"));
    LabelInformacaoCarencia->setGeometry(724, 4, 540, 48);
    LabelInformacaoCarencia->setWordWrap(true);

    RectangleTotalRecebimento
        = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleTotalRecebimento"));
    RectangleTotalRecebimento->setAlign(TAlignLayout::Bottom);
    RectangleTotalRecebimento->setHeight(46);
    RectangleTotalRecebimento->setMargins(6, 0, 6, 0);
    RectangleTotalRecebimento->setStrokeColor(TAlphaColors::Null);
    // One entry per total: object name, title, initial text and the addresses of the two members
    // recebimentoValor fills. The loop below therefore sets all twelve label members without
    // naming them again.
    const struct
    {
        const char *Name;
        const char *Title;
        const char *Inicial;
        TLabel **LabelTitle;
        TLabel **Label;
    } totais[] = {
        { "TotalBonificacaoFinanceira",
          "Total Bonificações Financeiras",
          "0,00",
          &LabelTitleTotalBonificacaoFinanceira,
          &LabelTotalBonificacaoFinanceira },
        { "TotalCancelamentoParcela",
          "Total Cancelamentos Parcelas",
          "0,00",
          &LabelTitleTotalCancelamentoParcela,
          &LabelTotalCancelamentoParcela },
        { "QuantidadeTotal",
          "Qtd. de Taxas/Mês para Baixa",
          "0",
          &LabelTitleQuantidadeTotal,
          &LabelQuantidadeTotal },
        { "TotalBaixa", "Total para Baixa", "0,00", &LabelTitleTotalBaixa, &LabelTotalBaixa },
        { "TotalFormaBaixa",
          "Total das Formas de Baixa",
          "0,00",
          &LabelTitleTotalFormaBaixa,
          &LabelTotalFormaBaixa },
        { "TotalRenegociacaoParcela",
          "Total Renegociações de Parcelas",
          "0,00",
          &LabelTitleTotalRenegociacaoParcela,
          &LabelTotalRenegociacaoParcela },
    };
    // Each total takes 205 px and the next starts 212 further on: x 10, 222, 434, 646, 858 and
    // 1070.
    int x = 10;
    for (const auto &total : totais) {
        recebimentoValor(RectangleTotalRecebimento,
                         QLatin1String(total.Name),
                         QString::fromUtf8(total.Title),
                         QLatin1String(total.Inicial),
                         x,
                         2,
                         205,
                         *total.LabelTitle,
                         *total.Label);
        x += 212;
    }

    // The lists: open instalments at the left, payment lines and the three side lists at the
    // right.
    auto *direita = new TLayout(LayoutControlsForm, QStringLiteral("LayoutListasLaterais"));
    direita->setAlign(TAlignLayout::Right);
    direita->setWidth(450);
    direita->setMargins(6, 4, 6, 4);
    auto *formas = new TLayout(direita, QStringLiteral("LayoutFormaBaixa"));
    formas->setAlign(TAlignLayout::Top);
    formas->setHeight(170);
    LabelFormaBaixa = new TLabel(formas, QStringLiteral("LabelFormaBaixa"));
    LabelFormaBaixa->setText(QStringLiteral("Formas de Baixa"));
    LabelFormaBaixa->setGeometry(4, 6, 300, 22);
    LabelFormaBaixa->setFontBold(true);
    // At x 404 the button ends at 438, inside the 450 px column.
    SpeedButtonAddFormaBaixa = recebimentoBotao(formas,
                                                QStringLiteral("SpeedButtonAddFormaBaixa"),
                                                QStringLiteral("additembutton"),
                                                QStringLiteral("Adicionar forma de baixa"),
                                                404,
                                                0);
    // The click goes through TDravikHandleException::Guard, as every button handler of this window
    // does.
    SpeedButtonAddFormaBaixa->OnClick = [this](QObject *) {
        TDravikHandleException::Guard([this] { SpeedButtonAddFormaBaixaClick(); });
    };
    // 36 + 134 = 170, the height of the section: the list takes all of it under the title and the
    // add button.
    VertScrollBoxFormaBaixa = new TVertScrollBox(formas, QStringLiteral("VertScrollBoxFormaBaixa"));
    VertScrollBoxFormaBaixa->setGeometry(0, 36, 450, 134);
    VertScrollBoxFormaBaixa->setAlign(TAlignLayout::Bottom);
    VertScrollBoxFormaBaixa->setHeight(134);
    TabControlListas = new TTabControl(direita, QStringLiteral("TabControlListas"));
    TabControlListas->setAlign(TAlignLayout::Client);
    TabItemRenegociacao = new TTabItem(TabControlListas, QStringLiteral("TabItemRenegociacao"));
    TabItemRenegociacao->setText(QStringLiteral("Renegociação"));
    TabItemBonificacao = new TTabItem(TabControlListas, QStringLiteral("TabItemBonificacao"));
    TabItemBonificacao->setText(QStringLiteral("Bonificação"));
    TabItemCancelamento = new TTabItem(TabControlListas, QStringLiteral("TabItemCancelamento"));
    TabItemCancelamento->setText(QStringLiteral("Cancelamento"));
    VertScrollBoxRenegociacao
        = recebimentoLista(TabItemRenegociacao, QStringLiteral("VertScrollBoxRenegociacao"));
    VertScrollBoxBonificacao
        = recebimentoLista(TabItemBonificacao, QStringLiteral("VertScrollBoxBonificacao"));
    VertScrollBoxCancelamento
        = recebimentoLista(TabItemCancelamento, QStringLiteral("VertScrollBoxCancelamento"));
    // The open instalments take whatever the right column and the top and bottom bars leave.
    // ParcelaRows reads the rows back from this box's children.
    VertScrollBoxDados
        = new TVertScrollBox(LayoutControlsForm, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
    VertScrollBoxDados->setMargins(6, 4, 0, 4);
    // Raised over the controls created after it. changeParcelasBaixa shows it and
    // aposCarregarParcelas hides it again.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormViewRecebimentoContrato::~TFormViewRecebimentoContrato()
{
    // The session's proposal gets the same Largar call CloseForm gives it, for a window destroyed
    // without going through CloseForm.
    TPropostaFormaBaixa::Sessao().Largar(this);
    // Reads still running keep their presenters; nothing of them may reach this window.
    for (TBasePresenter *presenter :
         std::initializer_list<TBasePresenter *> { FParcelaBaixaPresenter.get(),
                                                   FFormaBaixaFinanceiroPresenter.get(),
                                                   FBonificacaoFinanceiraPresenter.get(),
                                                   FCancelamentoParcelaPresenter.get(),
                                                   FRenegociacaoParcelaPresenter.get() })
        if (presenter)
            presenter->DetachWindowCallbacks();
    ReleasePrincipal();
}

// Order matters here. The presenters come first, because the connector takes their tables'
// addresses and the frame lists take the presenters. The closing Clear and clearRecebimento then
// empty tables and lists that must already be wired.
void TFormViewRecebimentoContrato::FormCreate()
{
    TFormBaseView::FormCreate();
    FParcelaBaixaPresenter = TBasePresenter::Create<TParcelaBaixaPresenter>();
    FFormaBaixaFinanceiroPresenter = TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>();
    FBonificacaoFinanceiraPresenter = TBasePresenter::Create<TBonificacaoFinanceiraPresenter>();
    FCancelamentoParcelaPresenter = TBasePresenter::Create<TCancelamentoParcelaPresenter>();
    FRenegociacaoParcelaPresenter
        = TBasePresenter::Create<RecebimentoContrato::TRenegociacaoParcelaPresenter>();
    FBaixaFinanceiraPresenter = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    FPresenter = TBasePresenter::Create<TRecebimentoContratoPresenter>();

    LabelInformacaoCarencia->setText(QString());
    // FPresenter owns the window's bound controls and calls fillListControl when it builds them.
    FPresenter->SetProcFillListControl([this] { fillListControl(); });

    // The connector gets the settlement presenter and the addresses of the five list tables. Those
    // tables belong to presenters held in this window's fields.
    TRecebimentoContratoConnector::New()
        ->SetPresenterBaixaFinanceira(FBaixaFinanceiraPresenter.get())
        .SetDataSetParcela(&FParcelaBaixaPresenter->DataSetInfo())
        .SetDataSetFormaBaixa(&FFormaBaixaFinanceiroPresenter->DataSetInfo())
        .SetDataSetBonificacaoFinanceira(&FBonificacaoFinanceiraPresenter->DataSetInfo())
        .SetDataSetCancelamentoParcela(&FCancelamentoParcelaPresenter->DataSetInfo())
        .SetDataSetRenegociacaoParcela(&FRenegociacaoParcelaPresenter->DataSetInfo());

    // Open instalments: read from the back end, every row selected.
    TFrameList &parcelas = *FParcelaBaixaFrameList;
    // Unlike the side lists set up by setupLista, this list fills IDs, and its paginate step runs
    // aposCarregarParcelas instead of updateTotais.
    parcelas.SetLoading(AniIndicatorLoading);
    parcelas.SetVertScroll(VertScrollBoxDados);
    parcelas.SetPresenter(FParcelaBaixaPresenter);
    parcelas.SetIsFillIds(true);
    parcelas.SetProcFillPaginate([this] { aposCarregarParcelas(); });
    // The row read again for an instalment takes back what the clerk typed into it before the
    // step that read the instalments again, or else what he confirmed on it for a value the
    // instalment no longer has, to be confirmed again for the value read.
    parcelas.SetProcAfterFillFrame([this](TMemTable &, TFrameBaseAdapter *&AFrame) {
        // Taken for every row, before the choice below, so it runs even when the typed texts win.
        const std::optional<TValoresParcela> deOutroValor
            = FParcelaBaixaPresenter->TomarValoresDeOutroValor(
                TUtils::StrEmptyToInt64(AFrame->TagString));
        // Keyed by the row's TagString, the instalment ID as text. The entry is erased once used,
        // so a later drawing of the same row does not type the texts in again.
        if (const auto digitados = FValoresDigitados.find(AFrame->TagString);
            digitados != FValoresDigitados.end()) {
            FParcelaBaixaFrameList->KeepTypedTexts(*AFrame, std::move(digitados->second));
            FValoresDigitados.erase(digitados);
        } else if (deOutroValor) {
            // The cast holds because the fill callback below only ever builds
            // TParcelaBaixaFrameAdapter rows.
            FParcelaBaixaFrameList->KeepTypedTexts(
                *AFrame,
                static_cast<TParcelaBaixaFrameAdapter *>(AFrame)->AmountsToTypeAgain(
                    *deOutroValor));
        }
    });
    parcelas.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        // Built from the table's current row. The callbacks set on it capture this, and the
        // presenter only as a raw pointer, so a row holds no share of the presenter.
        auto *row = TFrameBaseAdapter::New<TParcelaBaixaFrameAdapter>(VertScrollBoxDados, ADataSet);
        TParcelaBaixaPresenter *presenter = FParcelaBaixaPresenter.get();
        row->ProcSalvar = [this, presenter](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([this, presenter, AFrame] {
                auto *linha = static_cast<TParcelaBaixaFrameAdapter *>(AFrame);
                // Read before the post, since the row is not touched after PostDataSet; this flag
                // is all the success message needs.
                const bool mensagens = linha->MostrarMensagens;
                {
                    // The new amount makes the proposed payment line again, which reads: the
                    // lines it replaces offer no removal meanwhile.
                    const TBusySign busy(*this, { VertScrollBoxFormaBaixa });
                    presenter->PostDataSet(&linha->ParcelaBaixa());
                }
                if (mensagens)
                    TAppUtils::MessageSystem(
                        QStringLiteral("SUCCESSOperação realizada com sucesso."));
            });
        };
        row->ProcSelectParcela = [this](TFrameBaseAdapter *AFrame) { selecionarParcela(AFrame); };
        row->ProcRetirar = [this](TFrameBaseAdapter *AFrame) { retirarParcela(AFrame); };
        row->ProcRemover = [this](TFrameBaseAdapter *AFrame) { RemoverParcela(AFrame); };
        row->ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) {
            menuLateral(static_cast<TParcelaBaixaFrameAdapter *>(AFrame));
        };
        // A row just read has no mark yet: it starts ticked unless the clerk unticked the
        // instalment before the reading. A row drawn again shows the mark he left on it.
        TField *marca = ADataSet.FieldByName(QStringLiteral("PARCELA_SELECIONADA"));
        // Example: a row for ID 42 arrives with no mark while 42 is in FDesmarcadas, so false is
        // written; any other ID is written true. Edit and Post keep the mark in the table, so the
        // next drawing of that row skips this branch and reads the mark back.
        if (marca->IsNull()) {
            ADataSet.Edit();
            marca->SetAsBoolean(
                !FDesmarcadas.contains(ADataSet.FieldByName(QStringLiteral("ID"))->AsLargeInt()));
            ADataSet.Post();
        }
        {
            // Setting the box from the table raises none of its signals while the blocker lives.
            const QSignalBlocker semAviso(row->CheckBoxSelectParcela);
            row->CheckBoxSelectParcela->setChecked(marca->AsBoolean());
        }
        // Without the extra permission, the interest, fine, discount and total edits of each row
        // are marked never to be enabled. regraTaxas honours the same flag for the window's own
        // fields.
        if (!FPermissionPermissaoExtra1)
            for (const char *edit :
                 { "EditValorJuros", "EditValorMulta", "EditValorDesconto", "EditTotalBaixa" })
                row->ItemControl(QLatin1String(edit))->SetDesactiveEnabled(true);
        AFrame = row;
    });

    // The payment lines share the side lists' settings: no IDs filled, and the money totals
    // rewritten after each fill.
    setupLista(
        *FFormaBaixaFinanceiraFrameList, VertScrollBoxFormaBaixa, FFormaBaixaFinanceiroPresenter);
    FFormaBaixaFinanceiraFrameList->SetProcFillFrameItem(
        [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            auto *row = TFrameBaseAdapter::New<TFormaBaixaFinanceiraFrameAdapter>(
                VertScrollBoxFormaBaixa, ADataSet);
            TFormaBaixaFinanceiraPresenter *presenter = FFormaBaixaFinanceiroPresenter.get();
            row->ProcRemover = [this, presenter](TFrameBaseAdapter *AFrame) {
                TDravikHandleException::Guard([this, presenter, AFrame] {
                    // The line to delete is named by the row's TagString, read as an integer.
                    presenter->Delete(TUtils::StrEmptyToInt64(AFrame->TagString));
                    // The user decides the lines from now on.
                    FFormaBaixaAutomatica = false;
                });
            };
            AFrame = row;
        });
    // Each time this presenter asks for its data again, the list is cleared and drawn anew from
    // its table.
    FFormaBaixaFinanceiroPresenter->ProcReloadDados = [this] { changeFormaBaixa(); };

    setupLista(*FBonificacaoFinanceiraFrameList,
               VertScrollBoxBonificacao,
               FBonificacaoFinanceiraPresenter);
    // Each side row is built by its adapter from the presenter, with devolverDaLista, naming this
    // list, as the row's way back. Cancellations and renegotiations repeat the same shape below.
    FBonificacaoFinanceiraFrameList->SetProcFillFrameItem([this](TMemTable &,
                                                                 TFrameBaseAdapter *&AFrame) {
        AFrame = TBonificacaoFinanceiraFrameAdapter::New(
            VertScrollBoxBonificacao,
            *FBonificacaoFinanceiraPresenter,
            [this](TFrameBaseAdapter *ARow) { devolverDaLista(TListaLateral::Bonificacao, ARow); });
    });
    FBonificacaoFinanceiraPresenter->ProcReloadDados = [this] { changeBonificacaoFinanceira(); };

    setupLista(
        *FCancelamentoParcelaFrameList, VertScrollBoxCancelamento, FCancelamentoParcelaPresenter);
    FCancelamentoParcelaFrameList->SetProcFillFrameItem(
        [this](TMemTable &, TFrameBaseAdapter *&AFrame) {
            AFrame = TCancelamentoParcelaFrameAdapter::New(
                VertScrollBoxCancelamento,
                *FCancelamentoParcelaPresenter,
                [this](TFrameBaseAdapter *ARow) {
                    devolverDaLista(TListaLateral::Cancelamento, ARow);
                });
        });
    FCancelamentoParcelaPresenter->ProcReloadDados = [this] { changeCancelamentoParcela(); };

    setupLista(
        *FRenegociacaoParcelaFrameList, VertScrollBoxRenegociacao, FRenegociacaoParcelaPresenter);
    FRenegociacaoParcelaFrameList->SetProcFillFrameItem(
        [this](TMemTable &, TFrameBaseAdapter *&AFrame) {
            AFrame = TRecebimentoRenegociacaoParcelaFrameAdapter::New(
                VertScrollBoxRenegociacao,
                *FRenegociacaoParcelaPresenter,
                [this](TFrameBaseAdapter *ARow) {
                    devolverDaLista(TListaLateral::Renegociacao, ARow);
                });
        });
    FRenegociacaoParcelaPresenter->ProcReloadDados = [this] { changeRenegociacaoParcela(); };

    // Turns a member function into an OnClick handler that runs it under Guard; the eight buttons
    // below share it.
    const auto acao = [this](void (TFormViewRecebimentoContrato::*AAcao)()) {
        return [this, AAcao](QObject *) {
            TDravikHandleException::Guard([this, AAcao] { (this->*AAcao)(); });
        };
    };
    RectangleGerarBaixa->OnClick = acao(&TFormViewRecebimentoContrato::RectangleGerarBaixaClick);
    RectangleCobrancaEletronica->OnClick
        = acao(&TFormViewRecebimentoContrato::RectangleCobrancaEletronicaClick);
    RectangleRenegociacao->OnClick
        = acao(&TFormViewRecebimentoContrato::RectangleRenegociacaoParcelaClick);
    RectangleHistoricoRecebimento->OnClick
        = acao(&TFormViewRecebimentoContrato::RectangleHistoricoRecebimentoClick);
    SpeedButtonRetirar->OnClick = acao(&TFormViewRecebimentoContrato::SpeedButtonRetirarClick);
    SpeedButtonRemover->OnClick = acao(&TFormViewRecebimentoContrato::SpeedButtonRemoverClick);
    SpeedButtonMenuLateral->OnClick
        = acao(&TFormViewRecebimentoContrato::SpeedButtonMenuLateralClick);
    SpeedButtonGerarCobrancaSimplificada->OnClick
        = acao(&TFormViewRecebimentoContrato::SpeedButtonGerarCobrancaSimplificadaClick);

    // The defaults: "Até o Mês Vigente" checked.
    FPresenter->ManagerControls().Clear();
    LabelEndereco->setText(QString());
    // Empties all five tables and lists along with the choices, hides the four actions and
    // rewrites the totals from the emptied tables.
    clearRecebimento(true);
}

// Wiring shared by the payment lines and the three side lists: the common loading indicator, the
// given scroll box and presenter, no IDs filled, and the money totals rewritten after each fill.
void TFormViewRecebimentoContrato::setupLista(TFrameList &AList,
                                              TVertScrollBox *AScroll,
                                              std::shared_ptr<TBasePresenter> APresenter)
{
    AList.SetLoading(AniIndicatorLoading);
    AList.SetVertScroll(AScroll);
    AList.SetPresenter(std::move(APresenter));
    AList.SetIsFillIds(false);
    AList.SetProcFillPaginate([this] { updateTotais(); });
}

void TFormViewRecebimentoContrato::fillListControl()
{
    // Each Bind ties a control to a caption and its rules. The item controls FPresenter keeps here
    // are the ones the rest of the window reaches through ItemControl by object name.
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditContrato, QStringLiteral("Contrato"))
        .Upper()
        .Caption(LabelContrato)
        .Lookup(QStringLiteral("TPesquisaContrato"))
        .CodigoPersonalizado()
        // The proposed payment line needs nothing of the contract: what it reads for the session
        // goes out as the contract is looked up, not after its reply.
        .WarnBeforeSearch([this](TItemControl *) { TPropostaFormaBaixa::Sessao().Adiantar(this); })
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            contratoEscolhido(ARecord, AEvent);
        });
    // Default "TRUE": clearing the controls ticks the switch, and its change handler reads nothing
    // while no contract is chosen.
    manager.Bind(CheckBoxSomenteAteMesVigente, QStringLiteral("Até o Mês Vigente"))
        .Default(QStringLiteral("TRUE"))
        .OnChange([this](QObject *) { CheckBoxSomenteAteMesVigenteChange(); });
    // The "##" mask with two characters at most limits the months to 0 through 99.
    manager.Bind(EditQuantidadeMeses, QStringLiteral("Qtd. Meses"))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .MaxLength(2)
        .Caption(LabelQuantidadeMeses)
        .OnChange([this](QObject *ASender) { regraTaxas(ASender); });
    // Disabled at binding for a user without the extra permission; permissionsTaken applies the
    // permission again once it is known.
    manager.Bind(EditValor, QStringLiteral("Valor"))
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .Caption(LabelValor)
        .Disabled(!FPermissionPermissaoExtra1)
        .OnChange([this](QObject *ASender) { regraTaxas(ASender); });
}

void TFormViewRecebimentoContrato::permissionsTaken()
{
    // fillListControl read FPermissionPermissaoExtra1 when it bound the field. Marking the item
    // here keeps regraTaxas from enabling it later.
    FPresenter->ItemControl(EditValor->objectName())
        ->SetDesactiveEnabled(!FPermissionPermissaoExtra1);
}

void TFormViewRecebimentoContrato::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    // One background colour for the four section rectangles; the six total values take the theme's
    // primary colour.
    const TAlphaColor fundo = theme.ColorApp().BackgroundColor;
    for (TRectangle *rectangle :
         { RectangleContrato, RectangleTotalRecebimento, RectangleControls, RectangleGerarTaxas })
        rectangle->setFillColor(fundo);
    for (TLabel *label : { LabelTotalBonificacaoFinanceira,
                           LabelTotalCancelamentoParcela,
                           LabelQuantidadeTotal,
                           LabelTotalBaixa,
                           LabelTotalFormaBaixa,
                           LabelTotalRenegociacaoParcela })
        label->setFontColor(theme.ColorApp().PrimaryColor);
    // Generating settlements and renegotiations are registered as moves, and e-billing and the
    // receipt history as views; the base view decides what each registration does.
    AddPermissionMovimentar(RectangleGerarBaixa);
    AddPermissionMovimentar(RectangleRenegociacao);
    AddPermissionVisualizar(RectangleCobrancaEletronica);
    AddPermissionVisualizar(RectangleHistoricoRecebimento);
}

void TFormViewRecebimentoContrato::SetFocusedPrincipalComponent()
{
    // Focus goes to the contract field later, through DelayedSetFocus, rather than at once.
    TAppUtils::DelayedSetFocus(EditContrato);
}

QList<TParcelaBaixaFrameAdapter *> TFormViewRecebimentoContrato::ParcelaRows() const
{
    QList<TParcelaBaixaFrameAdapter *> rows;
    // qobject_cast gives null for any child that is not an instalment row, so only rows are
    // returned, in the scroll box's order.
    for (QWidget *control : VertScrollBoxDados->controls())
        if (auto *row = qobject_cast<TParcelaBaixaFrameAdapter *>(control))
            rows << row;
    return rows;
}

std::int64_t TFormViewRecebimentoContrato::idContrato() const
{
    // Callers take a value above zero as a chosen contract, as CheckBoxSomenteAteMesVigenteChange
    // does.
    return TUtils::StrEmptyToInt64(
        FPresenter->ItemControl(EditContrato->objectName())->ValueControl());
}

std::optional<std::int64_t> TFormViewRecebimentoContrato::contratoDaAcao()
{
    // Read before ConfirmPesquisas, which settles the pending lookup. A contract typed but not yet
    // confirmed gives nullopt, so the caller does not act on the ID the field held before
    // confirming.
    const bool digitado = FPresenter->ItemControl(EditContrato->objectName())->IsPesquisaPending();
    FPresenter->ManagerControls().ConfirmPesquisas();
    if (digitado)
        return std::nullopt;
    return idContrato();
}

void TFormViewRecebimentoContrato::ExecuteAndDisableControl(std::int64_t AIdContrato)
{
    TItemControl *contrato = FPresenter->ItemControl(EditContrato->objectName());
    // Locked first, so the contract the window was opened for cannot be changed by the clerk.
    contrato->SetDesactiveEnabled(true);
    // Looked up as the window opens, under its busy sign; its choice reads the rest.
    LookUpOnOpening(*contrato, AIdContrato, [contrato, AIdContrato] {
        contrato->SetValueControl(QString::number(AIdContrato));
    });
}

void TFormViewRecebimentoContrato::CloseForm()
{
    // What this window reads and has not sent yet goes with it: the contract's summary and note,
    // and the proposal's reads sent ahead for it.
    if (FLeituraResumo)
        FLeituraResumo->Close();
    TPropostaFormaBaixa::Sessao().Largar(this);
    TFormBaseView::CloseForm();
}

void TFormViewRecebimentoContrato::contratoEscolhido(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    // Everything runs under Guard, the clearing as much as the loading.
    TDravikHandleException::Guard([this, ARecord, AEvent] {
        // Raised before anything else: a summary reading already running compares it in its
        // finishing step and drops its results once it differs.
        ++FGeracaoContrato;
        // The summary and note of the contract left are read no further.
        if (const std::shared_ptr<TRestCallGate> leitura = std::exchange(FLeituraResumo, nullptr))
            leitura->Close();
        // The ticks, typed amounts and confirmed amounts belonged to the contract left; none of
        // them carries over to the next one.
        FDesmarcadas.clear();
        FValoresDigitados.clear();
        FParcelaBaixaPresenter->EsquecerValoresConfirmados();
        const auto *contrato = dynamic_cast<const TContratoDto *>(ARecord);
        // An emptied lookup and a record that is not a contract both leave the screen empty,
        // choices included.
        if (AEvent == TTypeEventProc::epClear || !contrato) {
            // The instalments of the contract emptied that are still being read never reach the
            // emptied screen.
            FParcelaBaixaFrameList->StopFills();
            limparInfoContrato();
            clearRecebimento(true);
            return;
        }
        // A contract with a notice shows it through a container first; the address is set and the
        // readings start after Execute returns.
        if (!contrato->Aviso.isEmpty()) {
            std::unique_ptr<TFormAlert> alerta(TFormBase::Create<TFormAlert>());
            alerta->MemoAviso->setPlainText(contrato->Aviso);
            auto container = TFormContainer::New();
            container->SetModifyBackgroundApoio(false);
            container->SetFormView(alerta.get());
            container->Execute();
        }
        // Shown as "Bairro - Municipio, Uf", built from the three contract fields.
        LabelEndereco->setText(contrato->Bairro + QStringLiteral(" - ") + contrato->Municipio
                               + QStringLiteral(", ") + contrato->Uf);
        FContemIntegracao = contrato->ContemIntegracao;
        changeInfoContrato(contrato->Id);
    });
}

void TFormViewRecebimentoContrato::limparInfoContrato()
{
    LabelEndereco->setText(QString());
    LabelInformacaoCarencia->setText(QString());
    limparResumoContrato();
}

void TFormViewRecebimentoContrato::limparResumoContrato()
{
    // The four money values go back to kZero and the count to "0000", the texts the constructor
    // gave them.
    for (TLabel *label : { LabelTotalPrevisaoMensal,
                           LabelTotalParcelaPlano,
                           LabelTotalAdicionalContrato,
                           LabelTotalAdicionalDepdenente })
        label->setText(kZero);
    LabelQuantidadeDepedentens->setText(QStringLiteral("0000"));
}

void TFormViewRecebimentoContrato::changeInfoContrato(std::int64_t AIdContrato)
{
    // The summary, the note and the instalments need nothing but the contract: they are read
    // side by side, the summary and the note on a worker, the instalments by their list. A
    // contract chosen meanwhile makes this reading stale, and its own list read supersedes this
    // one.
    struct TInfo
    {
        // Null when the read failed; FalhaValores then holds why.
        std::unique_ptr<TSimuladorCalculoDto> Valores;
        bool NotaLida = false;
        QString Nota;
        // A read that failed: told, its part of the summary left empty.
        std::exception_ptr FalhaValores;
        std::exception_ptr FalhaNota;
    };
    // Shared by the worker, the note task and the finishing step, so it lives until the last of
    // them lets it go.
    auto info = std::make_shared<TInfo>();
    // A presenter of this reading's own: the reading of a contract chosen before may still be
    // using its request.
    std::shared_ptr<TSimuladorCalculoPresenter> simulador
        = TBasePresenter::Create<TSimuladorCalculoPresenter>();
    // Captured now and compared in the finishing step with FGeracaoContrato, which
    // contratoEscolhido raises on every choice.
    const std::uint64_t geracao = FGeracaoContrato;
    // Turns null if the window is destroyed before the reading ends; the finishing step then
    // writes nothing.
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // Held in FLeituraResumo so that contratoEscolhido and CloseForm can close it. Each thread of
    // the reading holds a scope on it, and the finishing step writes nothing once it is closed.
    auto leitura = std::make_shared<TRestCallGate>();
    FLeituraResumo = leitura;
    // The proposed payment line is the same for every contract of the session: what it reads
    // went out with the contract's lookup, and waits for none of its reads (sent here when it
    // was dropped since: a new log-in, a write to what it is read from).
    TPropostaFormaBaixa::Sessao().Adiantar(this);
    // The instalments start reading here, through their own list, alongside the worker below.
    novaLeituraRecebimento();
    TUtils::CustomThread(
        [] {},
        [info, simulador, AIdContrato, leitura] {
            const TRestCallGate::TScope guarda(leitura);
            // The note runs in a task of its own while this thread reads the values, so the two
            // requests are in flight together.
            std::future<void> nota = std::async(std::launch::async, [info, AIdContrato, leitura] {
                const TRestCallGate::TScope guarda(leitura);
                try {
                    TCarenciaService carencia;
                    // A call that returns nothing leaves NotaLida false, and the finishing step
                    // empties the label.
                    if (auto texto = carencia.GetTextoCarencia(0, AIdContrato)) {
                        info->Nota = texto->Texto;
                        info->NotaLida = true;
                    }
                } catch (...) {
                    // On failure the note text is dropped and the exception kept for the finishing
                    // step to tell.
                    info->Nota.clear();
                    info->FalhaNota = std::current_exception();
                }
            });
            try {
                simulador->SimuladorCalculoFilterClass().IdContrato = AIdContrato;
                info->Valores = simulador->GetValoresContrato();
            } catch (...) {
                info->Valores.reset();
                info->FalhaValores = std::current_exception();
            }
            // Both parts catch everything, so get only waits for the note task; the finishing step
            // thus sees both results.
            nota.get();
        },
        [self, info, geracao, leitura](bool) {
            // Any one of three makes the results stale: the window is gone, another contract was
            // chosen, or the gate was closed.
            if (!self || self->FGeracaoContrato != geracao || leitura->IsClosed())
                return;
            {
                // A server that is down is told once for both.
                const TPesquisaBatch lote;
                // Each failure, of the values or of the note, is passed to TellFailure inside the
                // one batch.
                for (const std::exception_ptr &falha : { info->FalhaValores, info->FalhaNota })
                    if (falha)
                        TPesquisa::TellFailure(falha);
            }
            // The summary of a contract chosen before never stays for this one.
            if (info->FalhaValores)
                self->limparResumoContrato();
            if (const TSimuladorCalculoDto *valores = info->Valores.get()) {
                // Sums are taken in whole cents, and only the shown texts go back to decimals.
                // ValorPlano 100.10 and ValorDependentesAdicionais 20.05 give plano 12015. With
                // 500 for the contract's services and 0 for the dependants', the monthly forecast
                // is 12515, shown as 125.15 in the ",0.00" format.
                const auto texto = [](std::int64_t ACentavos) {
                    return FormatFloat(QStringLiteral(",0.00"), ValorDeCentavos(ACentavos));
                };
                const std::int64_t plano
                    = Centavos(valores->ValorPlano) + Centavos(valores->ValorDependentesAdicionais);
                const std::int64_t contrato = Centavos(valores->ValorServicosAdicionaisContrato);
                const std::int64_t dependentes
                    = Centavos(valores->ValorServicosAdicionaisDependentesContrato);
                self->LabelTotalParcelaPlano->setText(texto(plano));
                self->LabelTotalAdicionalContrato->setText(texto(contrato));
                self->LabelTotalAdicionalDepdenente->setText(texto(dependentes));
                self->LabelTotalPrevisaoMensal->setText(texto(plano + contrato + dependentes));
                // "0000" pads the count to four digits: 3 dependants show as "0003".
                self->LabelQuantidadeDepedentens->setText(FormatFloat(
                    QStringLiteral("0000"), double(valores->QuantidadeDependenteContrato)));
            }
            // A note not read, or failed, empties the label rather than leaving the text of the
            // contract shown before.
            self->LabelInformacaoCarencia->setText(info->NotaLida ? info->Nota : QString());
        },
        [](const TWorkerThread &sender) {
            // An exception escaping the worker is handed to HandleTerminateThread.
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        nullptr);
}

// AEscolhas decides whether the clerk's choices go too. With false, only the instalments' table
// and list are emptied. With true, the withdrawn and hidden instalments, the generated
// renegotiations and the four other lists go as well, and the payment line is proposed afresh.
// Either way the totals are then rewritten from the tables as they are left.
void TFormViewRecebimentoContrato::clearRecebimento(bool AEscolhas)
{
    // The actions come back only when parcelasMudaram finds rows after a reading.
    for (TRectangle *acao : { RectangleGerarBaixa,
                              RectangleCobrancaEletronica,
                              RectangleRenegociacao,
                              RectangleHistoricoRecebimento })
        acao->setVisible(false);
    std::vector<std::pair<TBasePresenter *, TFrameList *>> listas {
        { FParcelaBaixaPresenter.get(), FParcelaBaixaFrameList.get() }
    };
    if (AEscolhas) {
        FRetiradas.clear();
        FEscondidas->Linhas.clear();
        // The screen proposes the payment line again.
        FFormaBaixaAutomatica = true;
        FLinhaProposta.reset();
        // The renegotiation list is emptied: what was generated for it goes with it.
        descartarRenegociacoesGeradas();
        listas.insert(
            listas.end(),
            { { FFormaBaixaFinanceiroPresenter.get(), FFormaBaixaFinanceiraFrameList.get() },
              { FBonificacaoFinanceiraPresenter.get(), FBonificacaoFinanceiraFrameList.get() },
              { FCancelamentoParcelaPresenter.get(), FCancelamentoParcelaFrameList.get() },
              { FRenegociacaoParcelaPresenter.get(), FRenegociacaoParcelaFrameList.get() } });
    }
    for (const auto &[presenter, list] : listas) {
        TMemTable &table = presenter->DataSetInfo();
        // An inactive table has nothing to empty; the frame list is cleared in both cases.
        if (table.Active())
            table.EmptyDataSet();
        list->ClearList();
    }
    updateTotaisParcela();
    updateTotais();
}

// Of the three readings used here, Nova forgets every typed and confirmed amount. AposBaixa keeps
// the typed ones and forgets the confirmed amounts the presenter lists. Both empty the side lists
// and payment lines through clearRecebimento(true). MantendoEscolhas passes false and keeps them,
// so the withdrawn, moved and hidden instalments stay out of the new reading.
void TFormViewRecebimentoContrato::lerParcelas(TLeitura ALeitura,
                                               int AQuantidadeMeses,
                                               double AValorCobranca)
{
    // Taken from every row, the one being typed into too: the reading builds all of them anew.
    // Amounts kept by an earlier reading whose rows never came stay kept. Amounts confirmed with
    // a row's ✓ the reading itself gives back to the instalment.
    if (ALeitura == TLeitura::Nova) {
        FValoresDigitados.clear();
        FParcelaBaixaPresenter->EsquecerValoresConfirmados();
    } else {
        for (TParcelaBaixaFrameAdapter *row : ParcelaRows())
            if (std::vector<std::pair<QString, QString>> digitados = row->TypedAmounts();
                !digitados.empty())
                FValoresDigitados[row->TagString] = std::move(digitados);
    }
    if (ALeitura == TLeitura::AposBaixa)
        FParcelaBaixaPresenter->EsquecerValoresConfirmadosListados();
    clearRecebimento(ALeitura != TLeitura::MantendoEscolhas);
    // The instalments start reading first. changeFormaBaixa then draws the payment lines as their
    // table now stands, which is empty after a clearing with choices.
    changeParcelasBaixa(AQuantidadeMeses, AValorCobranca);
    changeFormaBaixa();
}

void TFormViewRecebimentoContrato::reloadRecebimento(int AQuantidadeMeses, double AValorCobranca)
{
    lerParcelas(TLeitura::MantendoEscolhas, AQuantidadeMeses, AValorCobranca);
}

void TFormViewRecebimentoContrato::novaLeituraRecebimento()
{
    lerParcelas(TLeitura::Nova);
}

void TFormViewRecebimentoContrato::CheckBoxSomenteAteMesVigenteChange()
{
    // Clearing the window applies the switch's default: there is nothing to read yet.
    if (idContrato() > 0)
        reloadRecebimento();
}

void TFormViewRecebimentoContrato::changeParcelasBaixa(int AQuantidadeMeses, double AValorCobranca)
{
    // Shown here and hidden again by aposCarregarParcelas.
    AniIndicatorLoading->setVisible(true);
    AniIndicatorLoading->setEnabled(true);
    // Set again for each reading. When the presenter asks for its data again, redesenharParcelas
    // draws the rows from the table without a new reading.
    FParcelaBaixaPresenter->ProcReloadDados = [this] { redesenharParcelas(); };
    // Given to the reading as it starts: the reading asked for before may still be on its
    // worker. A pre-selection of a reading replaced before it started stays for this one when it
    // reads the same contract: the fees were generated for that contract's instalments alone.
    FParcelaBaixaFrameList->fillFromFirstPage(
        TParcelaTituloService::ParcelasBaixaLimit,
        QString(),
        [this,
         contrato = idContrato(),
         somenteAteMesVigente = CheckBoxSomenteAteMesVigente->isChecked(),
         AQuantidadeMeses,
         AValorCobranca](TBasePresenter &APresenter) {
            auto &parcelas = static_cast<TParcelaBaixaPresenter &>(APresenter);
            // The instalments the clerk withdrew or moved to a side list stay where he put them,
            // as they stand when the reading starts, those the switch hid among them.
            std::set<std::int64_t> fora(FRetiradas.begin(), FRetiradas.end());
            for (const auto &escondida : FEscondidas->Linhas)
                fora.insert(escondida.first);
            for (TBasePresenter *lista :
                 std::initializer_list<TBasePresenter *> { FBonificacaoFinanceiraPresenter.get(),
                                                           FCancelamentoParcelaPresenter.get(),
                                                           FRenegociacaoParcelaPresenter.get() })
                ForEachWholeRow(lista->DataSetInfo(), [&fora, lista] {
                    fora.insert(
                        lista->DataSetInfo().FieldByName(QStringLiteral("ID"))->AsLargeInt());
                });
            parcelas.SetIdsForaDaLista(std::move(fora));
            // Example: fees for 3 months asked on contract 10, then a reading of contract 11, puts
            // the months and the value back to 0. Another (0, 0) reading of contract 10 keeps the
            // 3.
            if (parcelas.IdContrato != contrato) {
                parcelas.QuantidadeMeses = 0;
                parcelas.ValorCobranca = 0;
            }
            parcelas.IdContrato = contrato;
            parcelas.SomenteAteMesVigente = somenteAteMesVigente;
            // A positive months or value replaces both; zeros leave the pre-selection as it
            // stands.
            if (AQuantidadeMeses > 0 || AValorCobranca > 0) {
                parcelas.QuantidadeMeses = AQuantidadeMeses;
                parcelas.ValorCobranca = AValorCobranca;
            }
        });
}

void TFormViewRecebimentoContrato::redesenharParcelas()
{
    // The instalments are the same: what the clerk typed into a row and did not confirm stays.
    TParcelaBaixaFrameAdapter::KeepTypedAmounts(*FParcelaBaixaFrameList);
    // The frames are dropped and built again from the table's current rows.
    FParcelaBaixaFrameList->ClearList();
    FParcelaBaixaFrameList->SetDataSetToFrame(true);
    // Totals, action buttons and the proposed line follow the redrawn rows.
    parcelasMudaram();
}

void TFormViewRecebimentoContrato::aposCarregarParcelas()
{
    AniIndicatorLoading->setVisible(false);
    AniIndicatorLoading->setEnabled(false);
    // An instalment a reading of every open one no longer finds has left for good, and its mark
    // with it. One that "Até o Mês Vigente" only hides keeps it, as it keeps the amounts typed
    // and confirmed on it: the clerk finds it as he left it when the switch shows it again.
    if (const auto &lidas = FParcelaBaixaPresenter->ParcelasLidas();
        lidas && !FParcelaBaixaPresenter->SomenteAteMesVigente)
        std::erase_if(FDesmarcadas, [&lidas](std::int64_t AId) { return !lidas->contains(AId); });
    // The side lists follow the reading before parcelasMudaram, so the action buttons and the
    // proposed line see their rows as they now stand.
    listasSeguemALeitura();
    parcelasMudaram();
}

void TFormViewRecebimentoContrato::listasSeguemALeitura()
{
    // An instalment of a side list that the reading no longer finds open (cancelled by the step
    // that read them again) cannot be bonified, cancelled or renegotiated: it leaves its list. One
    // the reading finds at another value is taken as it now stands: the list moves it at that
    // value. The new instalments generated for the renegotiation stand while the instalments they
    // were generated for stand as they were; when one of them changed they cannot, and the clerk
    // is told which.
    const std::optional<std::map<std::int64_t, TValoresParcela>> &lidas
        = FParcelaBaixaPresenter->ParcelasLidas();
    // With no list of read instalments there is nothing to compare against, and the side lists
    // stay as they are.
    if (!lidas)
        return;
    // A reading under "Até o Mês Vigente" says nothing of the instalments it does not list: the
    // switch may only hide them. They leave their list, to come back into it as they were when a
    // reading lists them again; one that a reading of every open instalment does not list has
    // left for good.
    const bool todas = !FParcelaBaixaPresenter->SomenteAteMesVigente;
    std::set<TListaLateral> voltaram;
    for (auto escondida = FEscondidas->Linhas.begin(); escondida != FEscondidas->Linhas.end();) {
        if (!lidas->contains(escondida->first)) {
            // Not listed: a full reading drops the row for good, while a reading under the switch
            // keeps it hidden.
            escondida = todas ? FEscondidas->Linhas.erase(escondida) : std::next(escondida);
            continue;
        }
        TMemTable &table = presenterDaLista(escondida->second.Lista).DataSetInfo();
        // A side table may never have been opened; CreateDataSet gives Append a table to add to.
        if (!table.Active())
            table.CreateDataSet();
        table.Append();
        // Every saved column is written back. ID_REGISTRO was never saved, so the row keeps
        // whatever Append gives it.
        for (const auto &[coluna, valor] : escondida->second.Colunas)
            table.FieldByName(coluna)->SetValue(valor);
        table.Post();
        // Remembered so this list is redrawn below even when none of its rows changed.
        voltaram.insert(escondida->second.Lista);
        escondida = FEscondidas->Linhas.erase(escondida);
    }
    QStringList renegociadasMudaram;
    for (const TListaLateral lista :
         { TListaLateral::Bonificacao, TListaLateral::Cancelamento, TListaLateral::Renegociacao }) {
        TMemTable &table = presenterDaLista(lista).DataSetInfo();
        const auto campo
            = [&table](const char *ANome) { return table.FieldByName(QLatin1String(ANome)); };
        TListInt64 fechadas;
        bool mudou = false;
        // For each row: read at the same value in cents, it is left alone. Not read, it is
        // collected for deletion, and kept aside under the switch. Read at another value, it is
        // rewritten with the amounts read.
        ForEachWholeRow(table, [&] {
            const std::int64_t id = campo("ID")->AsLargeInt();
            const auto lida = lidas->find(id);
            const bool fechada = lida == lidas->end();
            // Compared as whole cents, not as doubles. Example: a row at 50.00 read at 52.30 gives
            // 5000 against 5230, and the row takes the five amounts read.
            if (!fechada
                && Centavos(lida->second.Valor) == Centavos(campo("VALOR_PARCELA")->AsFloat()))
                return;
            // Both a closed and a revalued renegotiation row add their due date to the warning, as
            // "dd/mm/yyyy".
            if (lista == TListaLateral::Renegociacao)
                renegociadasMudaram << FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                      campo("VENCIMENTO")->AsDateTime());
            if (fechada) {
                fechadas.push_back(id);
                if (!todas) {
                    // operator[] creates the entry for this ID. The copy keeps every column but
                    // ID_REGISTRO, each under its field name.
                    TEscondidas::TLinha &linha = FEscondidas->Linhas[id];
                    linha.Lista = lista;
                    for (int coluna = 0; coluna < table.FieldCount(); ++coluna)
                        if (const TField *field = table.Fields(coluna);
                            field->FieldName() != QLatin1String("ID_REGISTRO"))
                            linha.Colunas.emplace_back(field->FieldName(), field->Value());
                }
                // Closed rows are deleted by ID after the walk ends, not during it.
                return;
            }
            const TValoresParcela &valores = lida->second;
            table.Edit();
            campo("VALOR_PARCELA")->SetAsFloat(valores.Valor);
            campo("VALOR_JUROS")->SetAsFloat(valores.Juros);
            campo("VALOR_MULTA")->SetAsFloat(valores.Multa);
            campo("VALOR_DESCONTOS")->SetAsFloat(valores.Descontos);
            campo("TOTAL_BAIXA")->SetAsFloat(valores.Total);
            table.Post();
            mudou = true;
        });
        // A list with no row closed, changed or brought back is not redrawn.
        if (fechadas.empty() && !mudou && !voltaram.contains(lista))
            continue;
        for (const std::int64_t id : fechadas)
            DeleteRowById(table, id);
        listaMudou(lista);
    }
    // Totals are rewritten once, after all three lists have followed the reading.
    updateTotais();
    if (renegociadasMudaram.isEmpty())
        return;
    // Asked before the discard, which leaves none. The warning shows only when there were
    // generated renegotiations to lose: one date takes the singular text, several are joined with
    // ", ".
    const bool geradas = existemRenegociacoesGeradas();
    descartarRenegociacoesGeradas();
    if (geradas)
        TAppUtils::MessageSystem(
            renegociadasMudaram.size() == 1
                ? Format(QStringLiteral("WARNING:A parcela de vencimento %s da renegociação não "
                                        "está mais como quando as renegociações foram geradas: "
                                        "elas foram descartadas. Gere-as novamente."),
                         { renegociadasMudaram.first() })
                : Format(QStringLiteral("WARNING:As parcelas de vencimento %s da renegociação "
                                        "não estão mais como quando as renegociações foram "
                                        "geradas: elas foram descartadas. Gere-as novamente."),
                         { renegociadasMudaram.join(QStringLiteral(", ")) }));
}

void TFormViewRecebimentoContrato::parcelasMudaram()
{
    updateTotaisParcela();
    // A table counts as having rows only while it is active.
    const auto temLinhas = [](const TBasePresenter &APresenter) {
        TMemTable &table = APresenter.DataSetInfo();
        return table.Active() && table.RecordCount() > 0;
    };
    // Example: with rows only in the renegotiation list, Gerar Baixas shows while e-billing and
    // the history hide. Renegociação shows after any reading, rows or not.
    const bool parcelas = temLinhas(*FParcelaBaixaPresenter)
        || temLinhas(*FBonificacaoFinanceiraPresenter) || temLinhas(*FCancelamentoParcelaPresenter);
    RectangleGerarBaixa->setVisible(parcelas || temLinhas(*FRenegociacaoParcelaPresenter));
    RectangleCobrancaEletronica->setVisible(parcelas);
    RectangleHistoricoRecebimento->setVisible(parcelas);
    RectangleRenegociacao->setVisible(true);
    // The proposed line follows "Total para Baixa"; lines the user added or removed stay as
    // they are (the settlement refuses them while they do not pay that total).
    if (FFormaBaixaAutomatica)
        TDravikHandleException::Guard([this] { addFormaBaixa(true); });
}

void TFormViewRecebimentoContrato::SpeedButtonAddFormaBaixaClick()
{
    // The instalments still being read are waited for: their proposed line comes first, and the
    // dialog proposes what the lines then leave unpaid.
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // The window may be gone when this returns, as it may after the dialog; both are checked
    // through the QPointer.
    AwaitListReads();
    if (!self)
        return;
    const TMemTable &formas = FFormaBaixaFinanceiroPresenter->DataSetInfo();
    // Rows are counted before and after the dialog. A different count means the clerk added lines
    // himself, and the automatic proposal stops.
    const int antes = formas.Active() ? formas.RecordCount() : 0;
    addFormaBaixa(false);
    if (!self)
        return;
    if ((formas.Active() ? formas.RecordCount() : 0) != antes)
        FFormaBaixaAutomatica = false;
    // A proposal that came while the dialog was open, the clerk having added no line.
    if (std::exchange(FFormaBaixaAutomaticaAdiada, false) && FFormaBaixaAutomatica)
        TDravikHandleException::Guard([this] { addFormaBaixa(true); });
}

void TFormViewRecebimentoContrato::addFormaBaixa(bool AAutomatico)
{
    // The open dialog owns the payment lines' presenter and its controls: the proposed line
    // waits until it closes, and the lines stay as they are meanwhile.
    if (AAutomatico && FDialogoFormaBaixaAberto) {
        FFormaBaixaAutomaticaAdiada = true;
        return;
    }
    // The amounts come from the labels' texts as updateTotaisParcela and updateTotais wrote them.
    // Example: 300.00 for settlement and 120.00 in lines leave 18000 cents, offered in the dialog
    // as 180.00.
    const std::int64_t totalBaixa = Centavos(TUtils::StrEmptyToFloat(LabelTotalBaixa->text()));
    std::int64_t restante
        = totalBaixa - Centavos(TUtils::StrEmptyToFloat(LabelTotalFormaBaixa->text()));
    // An automatic proposal replaces every line, so the whole total is proposed. Example: 300.00
    // gives 30000, whatever lines there were.
    if (AAutomatico) {
        TMemTable &formas = FFormaBaixaFinanceiroPresenter->DataSetInfo();
        if (formas.Active())
            formas.EmptyDataSet();
        FLinhaProposta.reset();
        restante = totalBaixa;
    }
    // Nothing to pay: no line is proposed, and only the emptied list is drawn.
    if (AAutomatico && restante == 0) {
        changeFormaBaixa();
        return;
    }
    const std::unique_ptr<TFormSubViewFormaBaixaFinanceira> dialogo(
        TFormBase::Create<TFormSubViewFormaBaixaFinanceira>());
    dialogo->SetTipoTitulo(QStringLiteral("R"));
    dialogo->SetPropostaDaSessao(true);
    {
        // The dialog reads its method, its account and the user's proposal before it shows.
        const TBusySign busy(*this);
        dialogo->SetPresenter(FFormaBaixaFinanceiroPresenter.get());
    }
    // The remainder goes back from cents to the decimal amount the dialog takes.
    dialogo->SetValor(ValorDeCentavos(restante));
    if (AAutomatico) {
        // The line is added without showing the dialog. FLinhaProposta holds the ID_REGISTRO of
        // the line only when exactly one results; with any other count it stays empty.
        dialogo->addFormaBaixaAutomaticamente();
        if (const TMemTable &formas = FFormaBaixaFinanceiroPresenter->DataSetInfo();
            formas.Active() && formas.RecordCount() == 1)
            FLinhaProposta = formas.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
        // Without an account no line was added: the emptied list is drawn all the same.
        changeFormaBaixa();
        return;
    }
    const std::unique_ptr<TFormContainer> container = TFormContainer::New();
    // The container is declared after the dialog, so it is destroyed first, while the dialog it
    // shows still exists.
    container->SetFormView(dialogo.get(), false);
    const QPointer<TFormViewRecebimentoContrato> self(this);
    // Set for the whole Execute: automatic proposals that come meanwhile only mark themselves
    // deferred.
    FDialogoFormaBaixaAberto = true;
    // The guard clears the flag however Execute ends, checking through the QPointer whether the
    // window went with it.
    const auto fechado = qScopeGuard([self] {
        if (self)
            self->FDialogoFormaBaixaAberto = false;
    });
    container->Execute();
}

void TFormViewRecebimentoContrato::selecionarParcela(TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, AFrame] {
        auto *row = static_cast<TParcelaBaixaFrameAdapter *>(AFrame);
        // FDesmarcadas is updated first, so the tick survives a reading even when the table does
        // not hold the row.
        const std::int64_t id = TUtils::StrEmptyToInt64(row->TagString);
        if (row->CheckBoxSelectParcela->isChecked())
            FDesmarcadas.erase(id);
        else
            FDesmarcadas.insert(id);
        TMemTable &table = FParcelaBaixaPresenter->DataSetInfo();
        // Locate moves the cursor to the instalment; when the table is closed or lacks it, only
        // FDesmarcadas changes, and the next drawing of the row takes its mark from there.
        if (!table.Active() || !table.Locate(QStringLiteral("ID"), TFieldValue(id)))
            return;
        table.Edit();
        table.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))
            ->SetAsBoolean(row->CheckBoxSelectParcela->isChecked());
        table.Post();
    });
}

void TFormViewRecebimentoContrato::regraTaxas(QObject *ASender)
{
    // Clearing one field may raise its own change and call the rule again; the flag makes that
    // inner call return at once.
    if (FRegraTaxas)
        return;
    FRegraTaxas = true;
    const auto fim = qScopeGuard([this] { FRegraTaxas = false; });
    TItemControl *meses = FPresenter->ItemControl(EditQuantidadeMeses->objectName());
    TItemControl *valor = FPresenter->ItemControl(EditValor->objectName());
    // A field the user may not change (no permission) is never made active by the rule.
    for (TItemControl *item : { meses, valor })
        item->Control()->setEnabled(!item->DesactiveEnabled());
    // Runs as the clerk types: an amount typed so far that makes no value is a value typed all
    // the same.
    if (ASender == EditQuantidadeMeses && meses->ValueInteger() != 0) {
        valor->Clear();
        valor->Control()->setEnabled(false);
    } else if (ASender == EditValor && (valor->HoldsInvalidValue() || valor->ValueFloat() != 0)) {
        meses->Clear();
        meses->Control()->setEnabled(false);
    }
}

void TFormViewRecebimentoContrato::drawLista(TFrameList &AList)
{
    // The payment lines and every side list redraw the same way: emptied, then filled from their
    // presenter's table.
    AList.ClearList();
    AList.fillDadosSubCadastro(true, false, nullptr, QString(), 0, nullptr);
}

void TFormViewRecebimentoContrato::changeFormaBaixa()
{
    drawLista(*FFormaBaixaFinanceiraFrameList);
}

void TFormViewRecebimentoContrato::changeBonificacaoFinanceira()
{
    drawLista(*FBonificacaoFinanceiraFrameList);
}

void TFormViewRecebimentoContrato::changeCancelamentoParcela()
{
    drawLista(*FCancelamentoParcelaFrameList);
}

void TFormViewRecebimentoContrato::changeRenegociacaoParcela()
{
    drawLista(*FRenegociacaoParcelaFrameList);
}

void TFormViewRecebimentoContrato::updateTotaisParcela()
{
    // Written with ",0.00"; addFormaBaixa reads this text back as the amount the payment lines
    // must cover.
    LabelTotalBaixa->setText(
        FormatFloat(QStringLiteral(",0.00"), FParcelaBaixaPresenter->GetTotalBaixa()));
    // The count shown under "Qtd. de Taxas/Mês para Baixa", straight from the presenter.
    LabelQuantidadeTotal->setText(QString::number(FParcelaBaixaPresenter->GetTotalQuantidade()));
}

void TFormViewRecebimentoContrato::updateTotais()
{
    const QString formato = QStringLiteral(",0.00");
    // This text is what addFormaBaixa subtracts from the total for settlement to find what is left
    // unpaid.
    LabelTotalFormaBaixa->setText(
        FormatFloat(formato, FFormaBaixaFinanceiroPresenter->GetTotalFormaBaixa()));
    LabelTotalBonificacaoFinanceira->setText(
        FormatFloat(formato, FBonificacaoFinanceiraPresenter->GetTotalBonificacaoFinanceira()));
    LabelTotalCancelamentoParcela->setText(
        FormatFloat(formato, FCancelamentoParcelaPresenter->GetTotalCancelamentoParcela()));
    LabelTotalRenegociacaoParcela->setText(
        FormatFloat(formato, FRenegociacaoParcelaPresenter->GetTotalRenegociacaoParcela()));
}
