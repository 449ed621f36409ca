#pragma once

#include "App.Base.Form.View.h"

#include <QString>

#include <memory>

// A window of another subsystem opened by its class name (registered with ZUNTA_REGISTER_FORM)
// and reached through the small interface its caller needs: the one way the business windows
// open what they cannot include. The caller owns the window until it hosts it: ShowModal keeps
// it the caller's, Dock hands it to the main window.
class TViewByClassName
{
public:
    TViewByClassName(std::unique_ptr<TFormBase> AForm, QString AClassName);
    TViewByClassName(TViewByClassName &&) noexcept;
    TViewByClassName &operator=(TViewByClassName &&) noexcept;
    ~TViewByClassName();

    TFormBase *Form() const { return m_form.get(); }
    // The window as a view; null for a window created without the view check.
    TFormBaseView *View() const;
    const QString &ClassName() const { return m_className; }

    // ShowViewModal of the view.
    void ShowModal(bool AMaximizar = false, bool AMoverApoio = false) const;
    // Docks the view into the main window, which keeps it once the caller is gone.
    void Dock();

private:
    std::unique_ptr<TFormBase> m_form;
    QString m_className;
};

// Hosts a view in a container over the main window and returns once it is closed. AMaximizar:
// it fills the container less its margins; AMoverApoio: the main window's side area moves into
// the container meanwhile. The view stays its owner's.
void ShowViewModal(TFormBaseView &AView, bool AMaximizar = false, bool AMoverApoio = false);

// "WARNING:O formulário <class> não está disponível.": what a window that cannot be opened by
// its class name says.
QString ViewUnavailableText(const QString &AClassName);
[[noreturn]] void RaiseViewUnavailable(const QString &AClassName);

// A new window of that class name; raises the unavailable warning when no window bears the
// name or, with AIsView, when it is no view (one that is only printed from needs not be).
TViewByClassName CreateViewByClassName(const QString &AClassName, bool AIsView = true);

// A window opened by class name together with the interface its caller needs.
template<class TInterface>
class TViewOf : public TViewByClassName
{
public:
    TViewOf(TViewByClassName AView, TInterface &AInterface)
        : TViewByClassName(std::move(AView))
        , m_interface(&AInterface)
    { }

    TInterface *operator->() const { return m_interface; }
    TInterface &operator*() const { return *m_interface; }

private:
    TInterface *m_interface;
};

// As above, seen through TInterface; the unavailable warning also when the window lacks it.
template<class TInterface>
TViewOf<TInterface> CreateViewByClassName(const QString &AClassName, bool AIsView = true)
{
    TViewByClassName view = CreateViewByClassName(AClassName, AIsView);
    auto *interface = dynamic_cast<TInterface *>(view.Form());
    if (!interface)
        RaiseViewUnavailable(AClassName);
    return TViewOf<TInterface>(std::move(view), *interface);
}
