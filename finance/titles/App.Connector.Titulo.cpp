/*
 * Links the title presenter with the sub-form presenters during window setup. New stores the three
 * sub-form presenters. SetPresenterTitulo must run before the SetDataSet calls: each SetDataSet
 * forwards to the stored title presenter and is skipped while none is set. Each setter returns the
 * connector itself so the calls can be chained.
 */
#include "App.Connector.Titulo.h"

#include "App.Presenter.Titulo.h"

TTituloConnector TTituloConnector::New(TBaseSubCadastroPresenter *AEmpresaTitulo,
                                       TBaseSubCadastroPresenter *AParcelaTitulo,
                                       TBaseSubCadastroPresenter *APlanoContasTitulo)
{
    TTituloConnector connector;
    connector.m_empresaTitulo = AEmpresaTitulo;
    connector.m_parcelaTitulo = AParcelaTitulo;
    connector.m_planoContasTitulo = APlanoContasTitulo;
    return connector;
}

TTituloConnector &TTituloConnector::SetPresenterTitulo(TTituloPresenter *APresenter)
{
    m_presenter = APresenter;
    // With no presenter, the sub-forms keep whatever remove lists they had.
    if (!m_presenter)
        return *this;
    // Each sub-form presenter is given a pointer into the title presenter's own list. Removals
    // made in a sub-form therefore land where the title presenter reads them, and that presenter
    // must outlive them.
    if (m_planoContasTitulo)
        m_planoContasTitulo->SetListRemove(&m_presenter->ListRemovePlanoContasTitulo);
    if (m_parcelaTitulo)
        m_parcelaTitulo->SetListRemove(&m_presenter->ListRemoveParcelaTitulo);
    if (m_empresaTitulo)
        m_empresaTitulo->SetListRemove(&m_presenter->ListRemoveEmpresaTitulo);
    return *this;
}

TTituloConnector &TTituloConnector::SetDataSetEmpresaTitulo(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetEmpresaTitulo(ADataSet);
    return *this;
}

TTituloConnector &TTituloConnector::SetDataSetParcelaTitulo(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetParcelaTitulo(ADataSet);
    return *this;
}

TTituloConnector &TTituloConnector::SetDataSetPlanoContasTitulo(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetPlanoContasTitulo(ADataSet);
    return *this;
}
