#include "App.Base.Adapter.h"

#include "App.Lib.FormContainer.h"
#include "App.Lib.Theme.Color.h"
#include "App.Lib.Theme.Font.h"
#include "App.Lib.Theme.h"
#include "Image.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TextSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

// Set on a label once SetupLabels has styled it.
const char *const styledProperty = "zuntaAdapterStyled";

// Set on an input control of a row while the row is read-only: whether the row itself lets it take
// input, for when the row takes input again.
const char *const inputEnabledProperty = "zuntaInputEnabled";

// Between a long value and the next field of its line, which it pushes.
constexpr int adapterPushGap = 6;
// Between a field's title and its value, and before the next text of a line at the least.
constexpr int adapterTextGap = 4;

// The width the label's text takes on one line (a label sized to its text may have been narrowed
// to its room by an earlier fitting).
int adapterNaturalWidth(const TLabel *ALabel)
{
    return ALabel->autoSize() ? ALabel->sizeHint().width() : ALabel->width();
}

} // namespace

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

    // The labels take the theme's font (SetupLabels) before they are sized to their text: every
    // font a label sized to its text takes measures the text again, and a list builds these rows
    // by the hundred.
    auto makeLabel = [this](const QString &name, const QString &text, int x, int y) {
        auto *label = new TLabel(LayoutInformacao, name);
        label->setText(text);
        label->setPosition(x, y);
        return label;
    };
    LabelTitleID = makeLabel(QStringLiteral("LabelTitleID"), QStringLiteral("ID"), 6, 8);
    LabelID = makeLabel(QStringLiteral("LabelID"), QStringLiteral("ID"), 6, 25);
    LabelTitleRegistro
        = makeLabel(QStringLiteral("LabelTitleRegistro"), QStringLiteral("Registro:"), 6, 42);
    LabelRegistro = makeLabel(QStringLiteral("LabelRegistro"), QStringLiteral("0000"), 49, 42);

    SetupLabels();
    for (TLabel *label : { LabelTitleID, LabelID, LabelTitleRegistro, LabelRegistro })
        label->setAutoSize(true);
    LabelRegistro->setVisible(false);
    LabelTitleRegistro->setVisible(false);
}

TFrameBaseAdapter::~TFrameBaseAdapter() = default;

bool TFrameBaseAdapter::IsInputControl(const QWidget *AControl)
{
    return qobject_cast<const QCheckBox *>(AControl) || qobject_cast<const QRadioButton *>(AControl)
        || qobject_cast<const QComboBox *>(AControl) || TakesTyping(*AControl);
}

void TFrameBaseAdapter::SetReadOnly(bool AValue)
{
    if (FReadOnly == AValue)
        return;
    FReadOnly = AValue;
    for (QWidget *control : findChildren<QWidget *>()) {
        if (!IsInputControl(control))
            continue;
        if (FReadOnly) {
            // What the row itself lets it take, for when the row takes input again.
            control->setProperty(inputEnabledProperty,
                                 !control->testAttribute(Qt::WA_ForceDisabled));
            control->setEnabled(false);
        } else {
            const QVariant enabled = control->property(inputEnabledProperty);
            control->setEnabled(!enabled.isValid() || enabled.toBool());
            control->setProperty(inputEnabledProperty, QVariant());
        }
    }
}

void TFrameBaseAdapter::SetInputEnabled(QWidget *AControl, bool AEnabled)
{
    if (FReadOnly)
        AControl->setProperty(inputEnabledProperty, AEnabled);
    else
        AControl->setEnabled(AEnabled);
}

TLabel *TFrameBaseAdapter::AddLabel(const QString &AName, const QString &AText, int x, int y)
{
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
    auto *button = new TSpeedButton(LayoutButtons, AName);
    button->setStyleLookup(AStyle);
    button->setWidth(34);
    button->setAlign(TAlignLayout::Right);
    button->OnClick = [click = std::move(AClick)](QObject *) { click(); };
    return button;
}

TLabel *TFrameBaseAdapter::AddHeadline(QStringView AName, QStringView AColumn)
{
    // Its line ends where the fields below it start (26).
    TLabel *label = AddLabel(AName.toString(), QString(), 184, 4);
    label->setAutoSize(false);
    label->setSize(571, 22);
    label->setFontSize(15);
    AddColumn(label, AColumn.toString());
    return label;
}

void TFrameBaseAdapter::AddField(TLabel *&ATitle, TLabel *&AValue, const TFrameField &AField)
{
    const QString name = AField.Name.toString();
    ATitle = AddLabel(
        QStringLiteral("LabelTitle") + name, AField.Title.toString(), AField.TitleX, AField.Y);
    AValue = AddLabel(QStringLiteral("Label") + name, QString(), AField.ValueX, AField.Y);
    if (!AField.Column.isEmpty())
        AddColumn(AValue, AField.Column.toString());
    FFields.emplace_back(ATitle, AValue);
}

void TFrameBaseAdapter::PlaceIdBesideTitle()
{
    LabelID->setPosition(LabelTitleID->x() + LabelTitleID->width() + adapterTextGap,
                         LabelTitleID->y());
}

void TFrameBaseAdapter::AddColumn(TLabel *ALabel, const QString &AColumn)
{
    FColumns.push_back({ ALabel, { AColumn } });
}

void TFrameBaseAdapter::AddColumns(TLabel *ALabel, const QStringList &AColumns)
{
    FColumns.push_back({ ALabel, AColumns });
}

void TFrameBaseAdapter::FillRecord(const TMemTable &ADataSet)
{
    for (const TFrameColumn &column : FColumns) {
        QStringList texts;
        for (const QString &name : column.Columns)
            texts << ADataSet.FieldByName(name)->DisplayText();
        column.Label->setText(texts.join(QStringLiteral(" - ")));
    }
    fillRow(ADataSet);
    FFilled = true;
    fitValues();
}

int TFrameBaseAdapter::valueX(std::size_t AField, int AShift) const
{
    // After its title, however wide the theme's font made it.
    const TLabel *title = FFields[AField].first;
    return std::max(FFieldHomes[AField].second + AShift,
                    FFieldHomes[AField].first + AShift + adapterNaturalWidth(title)
                        + adapterTextGap);
}

int TFrameBaseAdapter::textLimit() const
{
    return width() - (LayoutButtons->isVisibleTo(this) ? LayoutButtons->width() : 0);
}

void TFrameBaseAdapter::fitValues()
{
    // The fields of a line keep their order: a value longer than the room before the next field
    // pushes that field, and the ones after it, to the right instead of running over its title,
    // as long as the line still ends before the buttons. A line that would not stays as designed
    // and its long values are trimmed (fitTexts).
    if (FFieldHomes.empty())
        for (auto [title, value] : FFields)
            FFieldHomes.push_back({ title->x(), value->x() });
    std::vector<std::size_t> order(FFields.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const int lineA = FFields[a].first->y();
        const int lineB = FFields[b].first->y();
        return lineA != lineB ? lineA < lineB : FFieldHomes[a].first < FFieldHomes[b].first;
    });
    const int limit = textLimit();
    for (std::size_t first = 0; first < order.size();) {
        const int line = FFields[order[first]].first->y();
        std::size_t end = first;
        while (end < order.size() && FFields[order[end]].first->y() == line)
            ++end;
        std::vector<int> shifts(end - first, 0);
        int shift = 0;
        int lineEnd = 0;
        for (std::size_t k = first; k < end; ++k) {
            const std::size_t i = order[k];
            auto [title, value] = FFields[i];
            shifts[k - first] = shift;
            const int right = std::max(
                valueX(i, shift) + (value->isVisibleTo(this) ? adapterNaturalWidth(value) : 0),
                FFieldHomes[i].first + shift + adapterNaturalWidth(title));
            lineEnd = std::max(lineEnd, right);
            if (k + 1 < end) {
                const int next = FFieldHomes[order[k + 1]].first + shift;
                shift += std::max(0, right + adapterPushGap - next);
            }
        }
        const bool pushed = lineEnd <= limit;
        for (std::size_t k = first; k < end; ++k) {
            const std::size_t i = order[k];
            const int moved = pushed ? shifts[k - first] : 0;
            FFields[i].first->setPositionX(FFieldHomes[i].first + moved);
            FFields[i].second->setPositionX(valueX(i, moved));
        }
        first = end;
    }
    fitTexts();
}

void TFrameBaseAdapter::fitTexts()
{
    // Every one-line text of the row, where it stands in the row and how wide it would be.
    struct Text
    {
        TLabel *Label;
        QRect Area;
    };
    std::vector<Text> texts;
    for (TLabel *label : findChildren<TLabel *>()) {
        if (!label->isVisibleTo(this) || label->wordWrap() || label->text().isEmpty()
            || label->text().contains(u'\n'))
            continue;
        if (!label->autoSize() && !FDesignWidths.contains(label))
            FDesignWidths.insert(label, label->width());
        const int width
            = label->autoSize() ? label->sizeHint().width() : FDesignWidths.value(label);
        texts.push_back(
            { label, QRect(label->mapTo(this, QPoint(0, 0)), QSize(width, label->height())) });
    }
    // A text ends before the next text of its line, and before the buttons.
    const int limit = textLimit();
    for (const Text &text : texts) {
        int room = limit;
        for (const Text &other : texts) {
            const int common = std::min(text.Area.bottom(), other.Area.bottom())
                - std::max(text.Area.top(), other.Area.top()) + 1;
            if (other.Area.x() > text.Area.x()
                && 2 * common >= std::min(text.Area.height(), other.Area.height()))
                room = std::min(room, other.Area.x() - adapterTextGap);
        }
        const int width = std::max(0, std::min(text.Area.width(), room - text.Area.x()));
        if (text.Label->width() != width)
            text.Label->setWidth(width);
    }
}

void TFrameBaseAdapter::resizeEvent(QResizeEvent *event)
{
    TLayout::resizeEvent(event);
    // The room of the texts follows the row's width.
    if (FFilled && event->size().width() != event->oldSize().width())
        fitValues();
}

void TFrameBaseAdapter::SetupLabels()
{
    const TThemeApp &theme = TThemeApp::Instance();
    const int workArea = WorkAreaWidth();
    for (TLabel *label : findChildren<TLabel *>()) {
        if (label->property(styledProperty).toBool())
            continue;
        label->setProperty(styledProperty, true);
        // A text longer than the room its row gives it ends in "…" (fitTexts).
        label->setTrimming(true);
        label->setFontColor(theme.ColorApp().TextPrimaryColor);
        // The font is made whole before it is set, once: every font set measures the text of a
        // label sized to it again, and a list builds these rows by the hundred.
        const QString name = label->objectName();
        const bool title = name.toUpper().contains(QStringLiteral("TITLE"));
        QFont font = theme.FontApp().PrimaryFont();
        if (title)
            SetFontSize(font, 9);
        else
            font.setBold(true);
        AdjustLabelToScreen(label, font, title, workArea);
        if (name == QStringLiteral("LabelID") || name == QStringLiteral("LabelRegistro"))
            SetFontSize(font, 9);
        label->setTextFont(font);
    }
    // The theme's font may make a title wider than the gap left for it: its value then follows.
    for (auto [title, value] : FFields)
        value->setPositionX(std::max(value->x(), title->x() + title->width() + 4));
}

void TFrameBaseAdapter::AdjustLabelToScreen(TLabel *ALabel,
                                            QFont &AFont,
                                            bool AIsTitle,
                                            int AWorkAreaWidth)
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
            SetFontSize(AFont, AIsTitle ? step.TitleSize : step.NormalSize);
            ALabel->setPositionX(int(ALabel->x() / step.Divisor));
            return;
        }
    }
}

int TFrameBaseAdapter::WorkAreaWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

void TFrameBaseAdapter::RectangleBackgroundMouseEnter(QObject *)
{
    FOldColor = RectangleBackground->fillColor();
    RectangleBackground->setFillColor(TThemeApp::Instance().ColorApp().SecondaryColor);
}

void TFrameBaseAdapter::RectangleBackgroundMouseLeave(QObject *)
{
    RectangleBackground->setFillColor(FOldColor);
}
