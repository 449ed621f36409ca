/*
 * Builds one group button for the side list out of an outer layout, a rectangle, a connecting
 * line, a selection circle and a wrapping label, and moves the group's content scroll box between
 * the destiny layout and the parent it first had. Clicks and pointer moves on the rectangle or the
 * circle reach Click, pointerEnter and pointerLeave. Click calls the owner's handler, then
 * SetActive(true), then the show procedure, and moves the focus last. SetActive, SetEnabled and
 * the pointer handlers all repaint the circle's fill from m_isActive and m_enabled. The chosen
 * line kind is kept so that placeLine can lay the line out again on every resize.
 */
#include "App.Lib.Menu.Grupo.h"

#include "App.Lib.Exception.h"
#include "App.Lib.Theme.h"

namespace {

// Height of the outer layout and the rectangle while the name fits on one line.
constexpr int ButtonHeight = 35;
// Above and below a name of two lines or more.
constexpr int grupoMenuTextPadding = 10;

// Read at each use rather than kept, so a repaint takes whatever colours the theme holds at that
// moment.
const TColorApp &colors()
{
    return TThemeApp::Instance().ColorApp();
}

} // namespace

TButtonGrupoMenu::TButtonGrupoMenu()
{
    const TColorApp &color = colors();

    // Made without a parent so that SetParent can place it later; every part below is built under
    // it, and the destructor frees them all by deleting it.
    m_layout = new TLayout(nullptr, QStringLiteral("LayoutButtonGrupoMenu"));
    m_layout->setAlign(TAlignLayout::Top);
    m_layout->setHeight(ButtonHeight);

    m_rectangle = new TRectangle(m_layout, QStringLiteral("RectangleButtonGrupoMenu"));
    m_rectangle->setAlign(TAlignLayout::Contents);
    m_rectangle->setHeight(ButtonHeight);
    m_rectangle->setFillColor(TAlphaColors::Null);
    m_rectangle->setStrokeColor(TAlphaColors::Null);
    m_rectangle->setStrokeThickness(0);
    m_rectangle->setMargins(5, 0, 0, 0);

    m_line = new TLine(m_rectangle, QStringLiteral("LineButtonGrupoMenu"));
    m_line->setLineType(TLineType::Left);
    // x 15 puts the 2-wide line under the circle's middle: the circle starts 5 in through its
    // margin and is 20 wide, so its centre is at 15. The height stays 0 until placeLine sets one.
    m_line->setPosition(15, 0);
    m_line->setSize(2, 0);
    m_line->setFillColor(TAlphaColors::Null);
    m_line->setStrokeColor(color.TertiaryColor);
    m_line->setStrokeThickness(2);
    // With hit testing off, clicks over the line reach the rectangle beneath it.
    m_line->setHitTest(false);

    m_layoutLeftCircleSelect = new TLayout(m_rectangle, QStringLiteral("LayoutLeftCircleSelect"));
    m_layoutLeftCircleSelect->setAlign(TAlignLayout::Left);
    m_layoutLeftCircleSelect->setWidth(30);

    m_circleSelect = new TCircle(m_layoutLeftCircleSelect, QStringLiteral("CircleSelect"));
    m_circleSelect->setAlign(TAlignLayout::Left);
    m_circleSelect->setSize(20, 20);
    m_circleSelect->setMargins(5, 0, 0, 0);
    m_circleSelect->setFillColor(color.BackgroundColor2);
    m_circleSelect->setStrokeColor(color.TertiaryColor);
    m_circleSelect->setStrokeThickness(2);

    m_label = new TLabel(m_rectangle, QStringLiteral("LabelButtonGrupoMenu"));
    m_label->setAlign(TAlignLayout::Client);
    m_label->setFontSize(14);
    m_label->setFontColor(color.TextPrimaryColor);
    m_label->setHorzAlign(TTextAlign::Leading);
    m_label->setVertAlign(TTextAlign::Center);
    // A long name goes on in a second line: the button grows instead of cutting it.
    m_label->setWrapHolder(m_layout, ButtonHeight, grupoMenuTextPadding);
    // A resize, such as the label wrapping a long name onto a taller button, makes the line follow
    // the new height.
    m_rectangle->OnResize = [this](QObject *) { placeLine(); };

    // The line runs behind the circle and the text.
    m_line->lower();

    // The rectangle and the circle take the same handlers, so a click on the circle counts as a
    // click on the button; each one runs its method inside TDravikHandleException::Guard.
    for (TShape *shape :
         { static_cast<TShape *>(m_rectangle), static_cast<TShape *>(m_circleSelect) }) {
        shape->OnClick = [this](QObject *) { TDravikHandleException::Guard([this] { Click(); }); };
        shape->OnMouseEnter
            = [this](QObject *) { TDravikHandleException::Guard([this] { pointerEnter(); }); };
        shape->OnMouseLeave
            = [this](QObject *) { TDravikHandleException::Guard([this] { pointerLeave(); }); };
    }
}

// If the window holding the layout already freed it, the QPointer is null and this delete does
// nothing.
TButtonGrupoMenu::~TButtonGrupoMenu()
{
    delete m_layout.data();
}

QWidget *TButtonGrupoMenu::Parent() const
{
    return m_layout ? m_layout->parentWidget() : nullptr;
}

void TButtonGrupoMenu::SetParent(QWidget *AParent)
{
    if (m_layout)
        SetParentControl(m_layout, AParent);
}

QString TButtonGrupoMenu::Text() const
{
    return m_label ? m_label->text() : QString();
}

void TButtonGrupoMenu::SetText(const QString &AText)
{
    if (m_label)
        m_label->setText(AText);
}

// The parent is taken now, when the box is given, so that SetActive(false) can send the box back
// to it after it has been moved into the destiny layout.
void TButtonGrupoMenu::SetOriginVertScroll(TVertScrollBox *AScrollBox)
{
    m_originVertScroll = AScrollBox;
    m_originParent = AScrollBox ? AScrollBox->parentWidget() : nullptr;
}

void TButtonGrupoMenu::SetActive(bool AValue)
{
    TVertScrollBox *content = m_originVertScroll.data();
    if (!content)
        return;
    // Without a destiny layout, activating only shows the content under its current parent.
    m_isActive = AValue;
    if (m_circleSelect)
        m_circleSelect->setFillColor(AValue ? colors().TertiaryColor : colors().BackgroundColor2);
    // An inactive group's content goes back where it came from, which keeps it owned.
    if (AValue && m_destinyLayout)
        SetParentControl(content, m_destinyLayout);
    else if (!AValue && content->parentWidget() != m_originParent)
        SetParentControl(content, m_originParent);
    content->setVisible(AValue);
}

void TButtonGrupoMenu::SetEnabled(bool AValue)
{
    m_enabled = AValue;
    const TAlphaColor grey = colors().ZebraSecondaryColor;
    if (m_circleSelect)
        m_circleSelect->setFillColor(AValue ? colors().BackgroundColor2 : grey);
    if (m_label)
        m_label->setFontColor(AValue ? colors().TextPrimaryColor : grey);
}

// The owner's handler runs while this group is still inactive. Activation follows, then the show
// procedure, and the focus comes last, once SetActive has shown the content.
void TButtonGrupoMenu::Click()
{
    // An active group ignores another click, so the handler and the show procedure run once per
    // activation.
    if (m_isActive || !m_enabled || !m_originVertScroll)
        return;
    if (m_clickButtonGrupoMenu)
        m_clickButtonGrupoMenu(this);
    SetActive(true);
    if (m_procShow)
        m_procShow();
    QWidget *focus = m_controlFocus.data();
    if (focus && focus->isEnabled() && focus->isVisible() && focus->focusPolicy() != Qt::NoFocus)
        focus->setFocus(Qt::OtherFocusReason);
}

void TButtonGrupoMenu::LineFirst()
{
    m_lineKind = LineKind::First;
    placeLine();
}

void TButtonGrupoMenu::LineMiddle()
{
    m_lineKind = LineKind::Middle;
    placeLine();
}

void TButtonGrupoMenu::LineLast()
{
    m_lineKind = LineKind::Last;
    placeLine();
}

// With height 35, half is 17. A first button's line starts at y 17 and is 19 high, a middle one
// starts at 0 and is 36 high, and a last one starts at 0 and is 18 high. None leaves the line as
// the constructor made it.
void TButtonGrupoMenu::placeLine()
{
    if (!m_line || !m_rectangle)
        return;
    const int height = m_rectangle->height();
    const int half = height / 2;
    switch (m_lineKind) {
    case LineKind::None:
        break;
    case LineKind::First:
        m_line->setPositionY(half);
        m_line->setHeight(half + 2);
        break;
    case LineKind::Middle:
        m_line->setPositionY(0);
        m_line->setHeight(height + 1);
        break;
    case LineKind::Last:
        m_line->setPositionY(0);
        m_line->setHeight(half + 1);
        break;
    }
}

// Only an enabled group reacts to the pointer. Leaving restores the fill that matches m_isActive,
// so an active group gets its filled circle back.
void TButtonGrupoMenu::pointerEnter()
{
    if (m_enabled && m_circleSelect)
        m_circleSelect->setFillColor(colors().SecondaryColor);
}

void TButtonGrupoMenu::pointerLeave()
{
    if (m_enabled && m_circleSelect)
        m_circleSelect->setFillColor(m_isActive ? colors().TertiaryColor
                                                : colors().BackgroundColor2);
}
