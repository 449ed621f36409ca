/*
 * Links the user presenter with the settlement sub-form. It keeps both pointers, hands the
 * presenter's remove list to the sub-form's presenter once both are known, and passes the
 * sub-form's table on to the presenter. Each setter returns the connector so the calls can be
 * chained.
 */
#include "App.Connector.Usuario.h"

#include "App.Base.Presenter.SubCadastro.h"
#include "App.Form.SubCadastro.UsuarioFormaBaixaConta.h"
#include "App.Presenter.Usuario.h"

TUsuarioConnector::TUsuarioConnector(TFormSubCadastroUsuarioFormaBaixaConta *AForm)
    : m_form(AForm)
{ }

std::unique_ptr<TUsuarioConnector>
TUsuarioConnector::New(TFormSubCadastroUsuarioFormaBaixaConta *AForm)
{
    // Uses new rather than make_unique because the constructor is private.
    return std::unique_ptr<TUsuarioConnector>(new TUsuarioConnector(AForm));
}

TUsuarioConnector &TUsuarioConnector::SetPresenterUsuario(TUsuarioPresenter *APresenter)
{
    m_presenter = APresenter;
    // The hand-off needs both pointers. A null presenter only clears m_presenter, and the sub-form
    // keeps whatever remove list it already had.
    if (m_presenter && m_form)
        m_form->PresenterSubCadastro()->SetListRemove(
            &m_presenter->ListRemoveUsuarioFormaBaixaConta());
    return *this;
}

TUsuarioConnector &TUsuarioConnector::SetDataSetUsuarioFormaBaixaConta(TMemTable *ADataSet)
{
    // Before SetPresenterUsuario, this call is dropped silently, so the chain order matters.
    if (m_presenter)
        m_presenter->SetDataSetUsuarioFormaBaixaConta(ADataSet);
    return *this;
}
