/*
 * Builds the electronic-charges window: a heading with the holder's name above a scroll box, which
 * a frame list fills with one row adapter per charge. The caller sets the ids, and optionally the
 * name, with the chained setters and then calls Execute to load. SetIdParcelaTitulo sets its id
 * and loads in one call. Each load hands its own copy of the ids to the presenter through a
 * callback. Each row's copy action shows a short message at the bottom of the window.
 */
#include "App.View.Sub.CobrancaEletronica.h"

#include "App.Adapter.Frame.CobrancaEletronica.h"
#include "App.Lib.Application.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.CobrancaEletronica.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"

ZUNTA_REGISTER_FORM(TFormSubViewCobrancaEletronica)

namespace {

const QString kSemCobrancas
    = QStringLiteral("WARNING:Não existe(m) cobrança(s) eletrônica(s) aberta(s) para o contrato.");

} // namespace

TFormSubViewCobrancaEletronica::TFormSubViewCobrancaEletronica(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewCobrancaEletronica"), AParent)
    , FPresenter(TBasePresenter::Create<TCobrancaEletronicaPresenter>())
    , FFrameList(std::make_unique<TFrameList>())
{
    setWindowTitle(QStringLiteral("COBRANÇA ELETRÔNICA"));
    resize(1000, 620);

    RectangleNomeTitular
        = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleNomeTitular"));
    RectangleNomeTitular->setAlign(TAlignLayout::Top);
    RectangleNomeTitular->setHeight(44);
    RectangleNomeTitular->setStrokeColor(TAlphaColors::Null);
    LabelNomeTitular = new TLabel(RectangleNomeTitular, QStringLiteral("LabelNomeTitular"));
    LabelNomeTitular->setAlign(TAlignLayout::Client);
    LabelNomeTitular->setMargins(12, 0, 12, 0);
    // The label starts with its own object name as its text. Execute compares against that text to
    // tell that no holder name was set.
    LabelNomeTitular->setText(LabelNomeTitular->objectName());

    RectangleDados = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleDados"));
    RectangleDados->setAlign(TAlignLayout::Client);
    RectangleDados->setStrokeColor(TAlphaColors::Null);
    VertScrollBoxDados = new TVertScrollBox(RectangleDados, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
    // The loading indicator is brought above the controls created here and starts hidden. It is
    // then handed to the frame list.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);

    FFrameList->SetVertScroll(VertScrollBoxDados);
    FFrameList->SetPresenter(FPresenter);
    FFrameList->SetIsFillIds(true);
    FFrameList->SetLoading(AniIndicatorLoading);
    // For each record the list gets a new row adapter, created in the scroll box from that record
    // and returned through AFrame. Every row's copy calls ShowMessageBottom with the clipboard
    // notice and 1500.
    FFrameList->SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        auto *row
            = TFrameBaseAdapter::New<TCobrancaEletronicaFrameAdapter>(VertScrollBoxDados, ADataSet);
        row->SetProcClickClipboard([this](QObject *) {
            ShowMessageBottom(QStringLiteral("Copiado para área de transferência"), 1500);
        });
        AFrame = row;
    });
}

TFormSubViewCobrancaEletronica::~TFormSubViewCobrancaEletronica()
{
    // A read still running keeps the presenter; nothing of it may reach this window.
    FPresenter->DetachWindowCallbacks();
}

// The base theme goes first. Then the heading gets the app's secondary font at 18 points, bold, in
// the primary text colour, and both rectangles take the background colour.
void TFormSubViewCobrancaEletronica::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    QFont font = theme.FontApp().SecondaryFont();
    font.setPointSizeF(18);
    font.setBold(true);
    LabelNomeTitular->setTextFont(font);
    LabelNomeTitular->setFontColor(theme.ColorApp().TextPrimaryColor);
    RectangleNomeTitular->setFillColor(theme.ColorApp().BackgroundColor);
    RectangleDados->setFillColor(theme.ColorApp().BackgroundColor);
}

// Only stores the id; nothing loads until Execute.
TFormSubViewCobrancaEletronica &TFormSubViewCobrancaEletronica::SetIdContrato(std::int64_t Value)
{
    FIdContrato = Value;
    return *this;
}

TFormSubViewCobrancaEletronica &
TFormSubViewCobrancaEletronica::SetIdOrdemServico(std::int64_t Value)
{
    FIdOrdemServico = Value;
    return *this;
}

TFormSubViewCobrancaEletronica &
TFormSubViewCobrancaEletronica::SetNomeTitular(const QString &ANomeTitular)
{
    LabelNomeTitular->setText(ANomeTitular);
    return *this;
}

// Unlike the other setters this one loads at once, so the contract or order id, if any, must be
// set before it.
void TFormSubViewCobrancaEletronica::SetIdParcelaTitulo(std::int64_t AIdParcelaTitulo)
{
    FIdParcelaTitulo = AIdParcelaTitulo;
    Execute();
}

TFormSubViewCobrancaEletronica &TFormSubViewCobrancaEletronica::Execute()
{
    if (LabelNomeTitular->text() == LabelNomeTitular->objectName())
        LabelNomeTitular->setText(QStringLiteral("COBRANÇAS ELETRÔNICAS"));
    carregar();
    return *this;
}

// Asks the frame list for the first page, passing 100 and the no-charges warning for a read that
// finds no rows. The ids are copied into the callback now, so a later setter call cannot change a
// read already requested.
void TFormSubViewCobrancaEletronica::carregar()
{
    // What is read goes with its own read: a read asked for before may still be on its worker.
    FFrameList->fillFromFirstPage(
        100,
        kSemCobrancas,
        [contrato = FIdContrato, ordem = FIdOrdemServico, parcela = FIdParcelaTitulo](
            TBasePresenter &APresenter) {
            // The list calls back with the presenter given to it in the constructor, so this cast
            // holds.
            auto &cobrancas = static_cast<TCobrancaEletronicaPresenter &>(APresenter);
            cobrancas.IdContrato = contrato;
            cobrancas.IdOrdemServico = ordem;
            cobrancas.IdParcelaTitulo = parcela;
        });
}
