#pragma once

#include "App.Base.Form.h"

#include <QPointer>

#include <functional>
#include <memory>

class QEvent;
class QWidget;
class TFormBaseView;
class TLabel;
class TRectangle;

// A key, a click, the pointer moved, the wheel, a touch: input the user gives a control.
bool IsUserInput(const QEvent &AEvent);
// A mouse button pressed or released: the parts of a click. A press soon after a click at the same
// place comes as a double click, which stands for that press.
bool IsClick(const QEvent &AEvent);
// A control the clerk types text into: an edit (a date or masked one among them), a number box or
// a text, none read-only. The edit inside a list or a number box is none: the box takes the keys.
bool TakesTyping(const QWidget &AControl);

// The modal host of a view window and the wait overlay. It lies over the main window as a dimmed
// layer (or, without a main window on screen, covers the work area as a window of its own), so
// it needs no translucent top-level window and works with and without a compositor.
//
// Hosting: New, SetModifyBackgroundApoio and SetFormView, then Execute, which moves the view's
// LayoutBackground into RectangleContainter and waits as ExecuteModal does (so the same test
// runner plays it) until the view's close procedure (its close button, its close timer, its own
// code) ends it and gives the content back; then the caller frees the container and reads its
// results from the view.
//
// Wait overlay: Execute without a view shows the layer and returns at once; the rest of the main
// window takes no input while it shows. Each action keeps the overlay it showed and closes and
// frees its own, so actions that overlap never close each other's:
//
//     auto overlay = std::make_shared<std::unique_ptr<TFormContainer>>();
//     TUtils::CustomThread([overlay] { *overlay = TFormContainer::New(); (*overlay)->Execute(); },
//                          ..., [overlay](bool) { overlay->reset(); }, ...);
class TFormContainer final : public TFormBase
{
public:
    // A container without owner.
    static std::unique_ptr<TFormContainer> New();
    // Gives back a view still hosted and takes the layer away.
    ~TFormContainer() override;

    TRectangle *RectanglePrincipal; // the dimming layer over everything
    TRectangle *RectangleContainter; // where the hosted view's content goes

    // The view to host (not owned) and whether it fills the container less its margins instead
    // of keeping its own size.
    TFormContainer &SetFormView(TFormBaseView *Value, bool AIsMaximize = false);
    // The view to host; null when none was set or it is gone.
    TFormBaseView *FormView() const;
    // Whether the main window's side area moves into the container while a view is hosted
    // (true unless told otherwise). Told otherwise, the area stays in the main window until the
    // hosted view shows something in it (a lookup's list), which then comes up into the
    // container, so that it can be used whatever this setting.
    TFormContainer &SetModifyBackgroundApoio(bool Value);
    // With a view: hosts it and returns once it is closed. Without: shows the wait overlay and
    // returns at once.
    TFormContainer &Execute();
    // Ends the hosting: the view gets its content, close procedure and close button back; the
    // container is hidden and its loop ends. For a wait overlay only the hiding applies.
    void CloseForm() override;

    // The container is on screen.
    bool IsShowing() const { return m_showing; }
    // A line of text on the wait overlay (how far the work has come); empty hides it.
    void SetWaitText(const QString &AText);
    QString WaitText() const;
    // The wait overlay shown last and still showing; null when none shows. Main thread.
    static TFormContainer *ShowingWaitOverlay();
    // The layer on top of AWindow's screen (the top-level window), shown last; null for none.
    // Main thread.
    static TFormContainer *TopLayerOver(const QWidget *AWindow);
    // A layer that went is still to give the focus back where it found it (on a later turn of
    // the event loop). Main thread.
    static bool GivesFocusBack();
    // A wait overlay that lets a click on AControl (the close button of the window waiting) through
    // to it, while the control shows and takes clicks: what the window waits for is left to it.
    void LetClickThrough(QWidget *AControl);
    // The control a click at AGlobal goes through to (see LetClickThrough); null for none.
    QWidget *ClickThroughAt(const QPointF &AGlobal) const;
    // True for the control the overlay lets a click through to.
    bool LetsClickThroughTo(const QWidget *AControl) const
    {
        return AControl && m_clickThrough.data() == AControl;
    }

protected:
    // Replaces the base's creation: no permission request, no close procedure, no theme; only
    // the size of the work area.
    void FormCreate() override;

    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    void keyReleaseEvent(QKeyEvent *AEvent) override;
    void wheelEvent(QWheelEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;
    // Over the main window, Tab and Shift+Tab go round the layer's own controls: the controls
    // beneath take no key while it shows.
    bool focusNextPrevChild(bool ANext) override;

private:
    TFormContainer();

    void showLayer();
    void hideLayer();
    void giveViewBack();
    void takeLayoutApoio(QWidget *ALayoutApoio);
    // No other layer lies over this one's window.
    bool isTopLayer() const;
    void forwardToView(QEvent *AEvent);
    // A press (a double click's included) or release over the control a click goes through to,
    // handed to it; false for any other event.
    bool passClickThrough(QWidget *AFrom, QEvent *AEvent);

    bool m_modifyBackgroundApoio = true;
    bool m_visibleButtonClose = false;
    QPointer<TFormBaseView> m_formView;
    std::function<void()> m_oldExecuteClose;
    QPointer<QWidget> m_oldBackground;
    bool m_isMaximize = false;
    QPointer<QWidget> m_parentApoio;
    QPointer<QWidget> m_layoutApoio;
    // The side area left in the main window while a view is hosted, watched for what goes in.
    QPointer<QWidget> m_watchedApoio;
    QPointer<QWidget> m_buttonMaximizar;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_clickThrough;
    // The control with the focus in the main window as the layer came over it.
    QPointer<QWidget> m_focusBefore;
    TLabel *m_labelWait = nullptr;
    bool m_hosting = false;
    bool m_showing = false;
};
