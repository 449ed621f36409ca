/*
 * Creates windows by their registered class name and hosts them, either modally in a container or
 * docked into the main window. A name with no window, or a window that is not a view when one is
 * required, raises the unavailable warning.
 */
#include "App.Lib.CreateView.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"

#include "SysUtils.h"

TViewByClassName::TViewByClassName(std::unique_ptr<TFormBase> AForm, QString AClassName)
    : m_form(std::move(AForm))
    , m_className(std::move(AClassName))
{ }

TViewByClassName::TViewByClassName(TViewByClassName &&) noexcept = default;
TViewByClassName &TViewByClassName::operator=(TViewByClassName &&) noexcept = default;
TViewByClassName::~TViewByClassName() = default;

TFormBaseView *TViewByClassName::View() const
{
    return dynamic_cast<TFormBaseView *>(m_form.get());
}

void TViewByClassName::ShowModal(bool AMaximizar, bool AMoverApoio) const
{
    // Only a window created with the view check can be hosted.
    TFormBaseView *view = View();
    // Debug builds stop here; otherwise a window that is not a view is not shown.
    Q_ASSERT(view);
    if (view)
        ShowViewModal(*view, AMaximizar, AMoverApoio);
}

void ShowViewModal(TFormBaseView &AView, bool AMaximizar, bool AMoverApoio)
{
    // The container, freed on return, gives the view back to its owner.
    auto container = TFormContainer::New();
    container->SetModifyBackgroundApoio(AMoverApoio);
    container->SetFormView(&AView, AMaximizar);
    container->Execute();
}

void TViewByClassName::Dock()
{
    // View() is a dynamic_cast of the owned form, so both pointers now point to one object until
    // release below.
    std::unique_ptr<TFormBaseView> view(View());
    // Released only when the cast succeeded; a window that is not a view stays in m_form and
    // OpenFormAssigned receives null.
    if (view)
        m_form.release();
    TApplicationZunta::GetInstance().OpenFormAssigned(std::move(view));
}

QString ViewUnavailableText(const QString &AClassName)
{
    return Format(QStringLiteral("WARNING:O formulário %s não está disponível."), { AClassName });
}

void RaiseViewUnavailable(const QString &AClassName)
{
    throw Exception(ViewUnavailableText(AClassName));
}

TViewByClassName CreateViewByClassName(const QString &AClassName, bool AIsView)
{
    std::unique_ptr<TFormBase> form(TFormBase::CreateForm(AClassName));
    // On raising, the unique_ptr deletes the window that was created but failed the view check.
    if (!form || (AIsView && !dynamic_cast<TFormBaseView *>(form.get())))
        RaiseViewUnavailable(AClassName);
    return TViewByClassName(std::move(form), AClassName);
}
