/*
 * Builds the row frame a list shows for each record: a rounded background with a status strip, a
 * spacer, an image, a right-hand button area, and an information area holding the ID and
 * record-number labels. Subclasses add labels, buttons, a headline and titled fields, and bind
 * labels to dataset columns. FillRecord writes each bound label from the current record, calls the
 * subclass's fillRow, and lets fitValues slide crowded fields to the right. SetupLabels styles
 * each label once, sizing its font and scaling its x to the primary screen's width. Hovering tints
 * the background until the pointer leaves.
 */
#include "App.Base.Adapter.h"

#include "App.Lib.Theme.Color.h"
#include "App.Lib.Theme.Font.h"
#include "App.Lib.Theme.h"
#include "Image.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// Set on a label once SetupLabels has styled it.
const char *const styledProperty = "zuntaAdapterStyled";

} // namespace

// Lays out the base frame with unscaled sizes and positions; SetupLabels scales them to the screen
// afterwards.
TFrameBaseAdapter::TFrameBaseAdapter(QWidget *AOwner, const QString &name)
    : TLayout(AOwner, name)
{
    setSize(879, 65);
    setMargins(0, 2, 0, 0);

    LayoutBackground = new TLayout(this, QStringLiteral("LayoutBackground"));
    LayoutBackground->setAlign(TAlignLayout::Client);

    RectangleBackground = new TRectangle(LayoutBackground, QStringLiteral("RectangleBackground"));
    RectangleBackground->setAlign(TAlignLayout::Client);
    RectangleBackground->setFillColor(TAlphaColors::White);
    RectangleBackground->setStrokeThickness(0);
    RectangleBackground->setStrokeColor(0x00000000);
    RectangleBackground->setRadius(5, 5);
    RectangleBackground->OnMouseEnter
        = [this](QObject *Sender) { RectangleBackgroundMouseEnter(Sender); };
    RectangleBackground->OnMouseLeave
        = [this](QObject *Sender) { RectangleBackgroundMouseLeave(Sender); };

    RectangleColorStatus
        = new TRectangle(RectangleBackground, QStringLiteral("RectangleColorStatus"));
    RectangleColorStatus->setAlign(TAlignLayout::Left);
    RectangleColorStatus->setWidth(10);
    RectangleColorStatus->setFillColor(TAlphaColors::Slategray);
    RectangleColorStatus->setStrokeThickness(0);
    RectangleColorStatus->setStrokeColor(0x00000000);

    LayoutSeparator = new TLayout(RectangleBackground, QStringLiteral("LayoutSeparator"));
    LayoutSeparator->setAlign(TAlignLayout::Left);
    LayoutSeparator->setWidth(9);

    ImageItem = new TImage(RectangleBackground, QStringLiteral("ImageItem"));
    ImageItem->setAlign(TAlignLayout::Left);
    ImageItem->setSize(65, 65);

    LayoutButtons = new TLayout(RectangleBackground, QStringLiteral("LayoutButtons"));
    LayoutButtons->setAlign(TAlignLayout::Right);
    LayoutButtons->setWidth(87);
    SetPadding(LayoutButtons, QMargins(0, 0, 3, 0));

    LayoutInformacao = new TLayout(RectangleBackground, QStringLiteral("LayoutInformacao"));
    LayoutInformacao->setAlign(TAlignLayout::Client);

    // These labels go in the information area, while AddLabel puts a subclass's labels on the
    // background layout.
    auto makeLabel = [this](const QString &name, const QString &text, int x, int y) {
        auto *label = new TLabel(LayoutInformacao, name);
        label->setText(text);
        label->setPosition(x, y);
        label->setAutoSize(true);
        return label;
    };
    LabelTitleID = makeLabel(QStringLiteral("LabelTitleID"), QStringLiteral("ID"), 6, 8);
    LabelTitleID->setFontSize(10);
    LabelID = makeLabel(QStringLiteral("LabelID"), QStringLiteral("ID"), 6, 25);
    LabelTitleRegistro
        = makeLabel(QStringLiteral("LabelTitleRegistro"), QStringLiteral("Registro:"), 6, 42);
    LabelTitleRegistro->setFontSize(10);
    LabelRegistro = makeLabel(QStringLiteral("LabelRegistro"), QStringLiteral("0000"), 49, 42);
    LabelRegistro->setFontSize(10);

    // Styles the labels made so far. Subclasses that add labels call it again, and the styled
    // marker keeps these labels from being rescaled.
    SetupLabels();
    // Hidden only after styling, so they already have the theme's font and a scaled position if
    // they are shown later.
    LabelRegistro->setVisible(false);
    LabelTitleRegistro->setVisible(false);
}

TFrameBaseAdapter::~TFrameBaseAdapter() = default;

TLabel *TFrameBaseAdapter::AddLabel(const QString &AName, const QString &AText, int x, int y)
{
    // The position is unscaled; the label is styled and scaled only when SetupLabels runs after
    // it.
    auto *label = new TLabel(LayoutBackground, AName);
    label->setText(AText);
    label->setPosition(x, y);
    label->setAutoSize(true);
    return label;
}

TSpeedButton *TFrameBaseAdapter::AddButton(const QString &AName,
                                           const QString &AStyle,
                                           std::function<void()> AClick)
{
    // Each button is 34 wide in a button area the constructor makes 87 wide. The click handler
    // drops the sender and calls AClick.
    auto *button = new TSpeedButton(LayoutButtons, AName);
    button->setStyleLookup(AStyle);
    button->setWidth(34);
    button->setAlign(TAlignLayout::Right);
    button->OnClick = [click = std::move(AClick)](QObject *) { click(); };
    return button;
}

TLabel *TFrameBaseAdapter::AddHeadline(QStringView AName, QStringView AColumn)
{
    // A headline starts at x 184 in a fixed 571 by 24 box and shows one column. It is not a field,
    // so fitValues never moves it.
    TLabel *label = AddLabel(AName.toString(), QString(), 184, 8);
    label->setAutoSize(false);
    label->setSize(571, 24);
    label->setFontSize(15);
    AddColumn(label, AColumn.toString());
    return label;
}

void TFrameBaseAdapter::AddField(TLabel *&ATitle, TLabel *&AValue, const TFrameField &AField)
{
    // The title's name contains Title, which is what SetupLabels reads to style it as a title. The
    // value is bound to a column only when one is given, and both labels join FFields for
    // fitValues. The pointers are written through the references so the subclass keeps them in its
    // own members.
    const QString name = AField.Name.toString();
    ATitle = AddLabel(
        QStringLiteral("LabelTitle") + name, AField.Title.toString(), AField.TitleX, AField.Y);
    AValue = AddLabel(QStringLiteral("Label") + name, QString(), AField.ValueX, AField.Y);
    if (!AField.Column.isEmpty())
        AddColumn(AValue, AField.Column.toString());
    FFields.emplace_back(ATitle, AValue);
}

void TFrameBaseAdapter::AddColumn(TLabel *ALabel, const QString &AColumn)
{
    FColumns.push_back({ ALabel, { AColumn } });
}

void TFrameBaseAdapter::AddColumns(TLabel *ALabel, const QStringList &AColumns)
{
    // Several columns on one label are shown joined by a dash in FillRecord.
    FColumns.push_back({ ALabel, AColumns });
}

// Each bound label gets the display texts of its columns joined with " - ": columns holding A and
// B show "A - B". fillRow runs next and fitValues last, so the widths it measures are those of the
// final texts.
void TFrameBaseAdapter::FillRecord(const TMemTable &ADataSet)
{
    for (const TFrameColumn &column : FColumns) {
        QStringList texts;
        for (const QString &name : column.Columns)
            texts << ADataSet.FieldByName(name)->DisplayText();
        column.Label->setText(texts.join(QStringLiteral(" - ")));
    }
    fillRow(ADataSet);
    fitValues();
}

void TFrameBaseAdapter::fitValues()
{
    // The fields of a line keep their order: a value longer than the room before the next field
    // pushes that field, and the ones after it, to the right instead of running over its title.
    constexpr int gap = 6;
    // Original positions are recorded on the first call only, so each later call shifts from them
    // and not from the previous call's result.
    if (FFieldHomes.empty())
        for (auto [title, value] : FFields)
            FFieldHomes.push_back({ title->x(), value->x() });
    std::vector<std::size_t> order(FFields.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Fields are sorted by line, then by their original title x. The sort is stable, so ties keep
    // their insertion order.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const int lineA = FFields[a].first->y();
        const int lineB = FFields[b].first->y();
        return lineA != lineB ? lineA < lineB : FFieldHomes[a].first < FFieldHomes[b].first;
    });
    // No label sits at this y, so the first field always starts a new line with no shift.
    int line = std::numeric_limits<int>::min();
    int shift = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        auto [title, value] = FFields[i];
        if (title->y() != line) {
            line = title->y();
            shift = 0;
        }
        title->setPositionX(FFieldHomes[i].first + shift);
        value->setPositionX(FFieldHomes[i].second + shift);
        // Only a following field on the same line can be pushed. Example: a value ending at x 170
        // before a title whose shifted home is 150 gives 170 + 6 - 150 = 26, so that field and the
        // rest of its line move 26 to the right.
        if (k + 1 < order.size() && FFields[order[k + 1]].first->y() == line) {
            const int next = FFieldHomes[order[k + 1]].first + shift;
            const int right = std::max(value->x() + value->width(), title->x() + title->width());
            shift += std::max(0, right + gap - next);
        }
    }
}

void TFrameBaseAdapter::SetupLabels()
{
    const TThemeApp &theme = TThemeApp::Instance();
    const int workArea = WorkAreaWidth();
    // Walks every label beneath the frame and skips the ones already marked, so the call is
    // repeatable. A name containing TITLE in any letter case marks a title: size 9 and title
    // scaling. Any other label is bold with normal scaling.
    for (TLabel *label : findChildren<TLabel *>()) {
        if (label->property(styledProperty).toBool())
            continue;
        label->setProperty(styledProperty, true);
        label->setFontColor(theme.ColorApp().TextPrimaryColor);
        label->setTextFont(theme.FontApp().PrimaryFont());
        const QString name = label->objectName();
        if (name.toUpper().contains(QStringLiteral("TITLE"))) {
            label->setFontSize(9);
            AdjustLabelToScreen(label, true, workArea);
        } else {
            label->setFontBold(true);
            AdjustLabelToScreen(label, false, workArea);
        }
        // Runs after the scaling, so these two labels stay at size 9 on any screen.
        if (name == QStringLiteral("LabelID") || name == QStringLiteral("LabelRegistro"))
            label->setFontSize(9);
    }
    // The theme's font may make a title wider than the gap left for it: its value then follows.
    for (auto [title, value] : FFields)
        value->setPositionX(std::max(value->x(), title->x() + title->width() + 4));
}

// Takes the first step whose MaxWidth is at least the work area. On a 1000 wide area that is the
// 1024 step: a title gets size 8, a value 11, and x 200 becomes 160. An area wider than 1365
// leaves font and position unchanged.
void TFrameBaseAdapter::AdjustLabelToScreen(TLabel *ALabel, bool AIsTitle, int AWorkAreaWidth)
{
    struct Step
    {
        int MaxWidth;
        double TitleSize;
        double NormalSize;
        double Divisor;
    };
    static const Step steps[] = {
        { 640, 7, 9, 1.5 },
        { 800, 7.5, 9.5, 1.4 },
        { 1024, 8, 11, 1.25 },
        { 1365, 8, 11, 1.1 },
    };
    for (const Step &step : steps) {
        if (AWorkAreaWidth <= step.MaxWidth) {
            ALabel->setFontSize(AIsTitle ? step.TitleSize : step.NormalSize);
            ALabel->setPositionX(int(ALabel->x() / step.Divisor));
            return;
        }
    }
}

int TFrameBaseAdapter::WorkAreaWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Returns 0 without a primary screen, which falls into the smallest step.
    return screen ? screen->availableGeometry().width() : 0;
}

void TFrameBaseAdapter::RectangleBackgroundMouseEnter(QObject *)
{
    // Saves whatever fill is in place, such as a list's stripe color, so leaving restores it
    // rather than the white set at construction.
    FOldColor = RectangleBackground->fillColor();
    RectangleBackground->setFillColor(TThemeApp::Instance().ColorApp().SecondaryColor);
}

void TFrameBaseAdapter::RectangleBackgroundMouseLeave(QObject *)
{
    RectangleBackground->setFillColor(FOldColor);
}
