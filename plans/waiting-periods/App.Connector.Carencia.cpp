/*
 * Links the item presenter of a waiting-period rule with the rule presenter. The item presenter is
 * given when the connector is created. The rule presenter is set next, and only then the item
 * dataset.
 */
#include "App.Connector.Carencia.h"

#include "App.Base.Presenter.SubCadastro.h"
#include "App.Presenter.Carencia.h"

TCarenciaConnector::TCarenciaConnector(TBaseSubCadastroPresenter *APresenterItemCarencia)
    : m_presenterItemCarencia(APresenterItemCarencia)
{ }

std::unique_ptr<TCarenciaConnector>
TCarenciaConnector::New(TBaseSubCadastroPresenter *APresenterItemCarencia)
{
    return std::unique_ptr<TCarenciaConnector>(new TCarenciaConnector(APresenterItemCarencia));
}

// Only when both presenters are present do the item presenter's removals go into the rule
// presenter's ListRemoveItemCarencia.
TCarenciaConnector &TCarenciaConnector::SetPresenterCarencia(TCarenciaPresenter *APresenter)
{
    m_presenterCarencia = APresenter;
    if (m_presenterCarencia && m_presenterItemCarencia)
        m_presenterItemCarencia->SetListRemove(&m_presenterCarencia->ListRemoveItemCarencia);
    return *this;
}

// This needs SetPresenterCarencia to have run first; without a rule presenter the dataset is
// dropped.
TCarenciaConnector &TCarenciaConnector::SetDataSetItemCarencia(TMemTable *ADataSet)
{
    if (m_presenterCarencia)
        m_presenterCarencia->DataSetItemCarencia = ADataSet;
    return *this;
}
