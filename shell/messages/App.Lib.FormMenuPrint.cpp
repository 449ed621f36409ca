#include "App.Lib.FormMenuPrint.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"

#include <QScopeGuard>

#include <utility>

TFormMenuPrint::TFormMenuPrint()
    : TFormBaseView(QStringLiteral("TFormMenuPrint"))
{
    resize(314, 480);

    RectangleMenu = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleMenu"));
    RectangleMenu->setAlign(TAlignLayout::Client);
    RectangleMenu->setFillColor(0xFFBEB9B9);
    RectangleMenu->setStrokeColor(TAlphaColors::Null);
    VertScrollBoxButton = new TVertScrollBox(RectangleMenu, QStringLiteral("VertScrollBoxButton"));
    VertScrollBoxButton->setAlign(TAlignLayout::Client);
    SetPadding(VertScrollBoxButton->content(), QMargins(2, 0, 2, 2));
}

TFormMenuPrint::~TFormMenuPrint()
{
    putAway();
}

void TFormMenuPrint::putAway()
{
    // A popup not showing leaves the side area to whatever uses it. RectanglePrincipal comes
    // back, with the buttons in it.
    if (!std::exchange(m_executed, false))
        return;
    ReleasePrincipal();
    TApplicationZunta::GetInstance().DesableLayoutApoio();
}

void TFormMenuPrint::runEntry(const TNotifyEvent &AClick, QObject *ASender)
{
    // The entry runs with the windows under the popup as they are without it, the popup off the
    // side area: what it opens, asks or waits on lies over them, and their close is taken
    // meanwhile. Once the entry has run, however it ended (a close taken meanwhile ends it), a
    // popup that closes after a click closes, and one that stays comes back unless the entry
    // closed it.
    putAway();
    const QPointer<TFormMenuPrint> self(this);
    const auto back = qScopeGuard([self] {
        if (!self || self->m_closing)
            return;
        if (self->m_closeAfterClick)
            self->CloseForm();
        else
            self->Execute();
    });
    if (AClick)
        AClick(ASender);
}

TFormMenuPrint &TFormMenuPrint::New()
{
    return *TFormBase::Create<TFormMenuPrint>();
}

TFormMenuPrint &TFormMenuPrint::TitleMenu(const QString &ATitle)
{
    LabelTitleForm->setText(ATitle.toUpper());
    return *this;
}

TFormMenuPrint &TFormMenuPrint::AddButton(const QString &ACaption,
                                          TNotifyEvent AClick,
                                          bool AIsTitleButton,
                                          TFormBaseView *AForm)
{
    if (!VertScrollBoxButton)
        return *this;
    auto *button = new TSimpleButton(AIsTitleButton, VertScrollBoxButton->content());
    if (AForm) {
        button->SetFormClassName(AForm->ClassName());
        AClick = [](QObject *Sender) { TApplicationZunta::GetInstance().OpenForm(Sender); };
    }
    if (!AIsTitleButton)
        button->SetOnClick(
            [this, click = std::move(AClick)](QObject *Sender) { runEntry(click, Sender); });
    button->SetText(ACaption);
    button->SetOnAfterClick([this](QObject *) {
        if (m_closeAfterClick)
            CloseForm();
    });
    return *this;
}

TFormMenuPrint &TFormMenuPrint::AddButton(const QString &ACaption, bool AIsTitleButton)
{
    return AddButton(ACaption, TNotifyEvent(), AIsTitleButton);
}

TFormMenuPrint &TFormMenuPrint::AddButton(TFormBaseView *AForm)
{
    if (!AForm)
        return *this;
    return AddButton(AForm->LabelTitleForm->text(), TNotifyEvent(), false, AForm);
}

TFormMenuPrint &TFormMenuPrint::SetCloseAfterClick(bool Value)
{
    m_closeAfterClick = Value;
    return *this;
}

TFormMenuPrint &TFormMenuPrint::Execute()
{
    if (!RectanglePrincipal)
        return *this;
    m_executed = true;
    RectanglePrincipal->setVisible(true);
    TApplicationZunta::GetInstance().EnableLayoutApoio(RectanglePrincipal);
    return *this;
}

void TFormMenuPrint::CloseForm()
{
    TFormBaseView::CloseForm();
    if (m_closing)
        return;
    m_closing = true;
    putAway();
    close();
    // Later: this runs inside the click of one of the popup's own buttons.
    deleteLater();
}

QList<TSimpleButton *> TFormMenuPrint::Buttons() const
{
    QList<TSimpleButton *> result;
    if (!VertScrollBoxButton)
        return result;
    for (QWidget *control : VertScrollBoxButton->controls()) {
        if (auto *button
            = control->findChild<TSimpleButton *>(QString(), Qt::FindDirectChildrenOnly))
            result.append(button);
    }
    return result;
}
