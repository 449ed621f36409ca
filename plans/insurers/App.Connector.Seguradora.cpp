/*
 * Links the insurer presenter to the insurer-plan sub-window's presenter, which New keeps but does
 * not own. SetPresenterSeguradora hands that sub-presenter the insurer presenter's remove list.
 * SetDataSetPlanoSeguradora passes the table to the kept presenter, so it must be called after
 * SetPresenterSeguradora or it does nothing.
 */
#include "App.Connector.Seguradora.h"

#include "App.Base.Presenter.SubCadastro.h"
#include "App.Presenter.Seguradora.h"

TSeguradoraConnector::TSeguradoraConnector(TBaseSubCadastroPresenter *APresenterPlanoSeguradora)
    : m_presenterPlanoSeguradora(APresenterPlanoSeguradora)
{ }

std::unique_ptr<TSeguradoraConnector>
TSeguradoraConnector::New(TBaseSubCadastroPresenter *APresenterPlanoSeguradora)
{
    return std::unique_ptr<TSeguradoraConnector>(
        new TSeguradoraConnector(APresenterPlanoSeguradora));
}

TSeguradoraConnector &TSeguradoraConnector::SetPresenterSeguradora(TSeguradoraPresenter *APresenter)
{
    m_presenterSeguradora = APresenter;
    if (m_presenterSeguradora && m_presenterPlanoSeguradora)
        m_presenterPlanoSeguradora->SetListRemove(
            &m_presenterSeguradora->ListRemovePlanoSeguradora);
    return *this;
}

TSeguradoraConnector &TSeguradoraConnector::SetDataSetPlanoSeguradora(TMemTable *ADataSet)
{
    if (m_presenterSeguradora)
        m_presenterSeguradora->DataSetPlanoSeguradora = ADataSet;
    return *this;
}
