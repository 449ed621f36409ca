/*
 * Holds the sub-form presenters given to New and links them to the agreement presenter that is set
 * later. SetPresenterConvenio hands pointers to that presenter's remove lists to the sub-form
 * presenters, and the SetDataSet methods forward tables to it. Each setter returns the connector,
 * so the calls chain. The table setters do nothing until a presenter is stored, so
 * SetPresenterConvenio must come first in the chain.
 */
#include "App.Connector.Convenio.h"

#include "App.Presenter.Convenio.h"
#include "App.Presenter.ProfissionalConvenio.h"

TConvenioConnector TConvenioConnector::New(TProfissionalConvenioPresenter *AProfissional,
                                           TBaseSubCadastroPresenter *AEspecialidade,
                                           TBaseSubCadastroPresenter *AServico)
{
    TConvenioConnector connector;
    connector.m_profissional = AProfissional;
    connector.m_especialidade = AEspecialidade;
    connector.m_servico = AServico;
    return connector;
}

TConvenioConnector &TConvenioConnector::SetPresenterConvenio(TConvenioPresenter *APresenter)
{
    m_presenter = APresenter;
    if (!m_presenter)
        return *this;
    // The professional presenter and the specialty presenter get the same list, so a specialty
    // removed through either one ends up in one place.
    QStringList *especialidades = &m_presenter->ListRemoveEspecialidadeProfissionalConvenio;
    if (m_profissional)
        m_profissional->SetListRemoveEspecialidadeProfissionalConvenio(especialidades);
    if (m_especialidade)
        m_especialidade->SetListRemove(especialidades);
    if (m_profissional)
        m_profissional->SetListRemove(&m_presenter->ListRemoveProfissionalConvenio);
    if (m_servico)
        m_servico->SetListRemove(&m_presenter->ListRemoveServicoConvenio);
    return *this;
}

TConvenioConnector &
TConvenioConnector::SetDataSetEspecialidadeProfissionalConvenio(TMemTable *ADataSet)
{
    // The professional presenter also gets nothing without an agreement presenter, even when it
    // exists.
    if (!m_presenter)
        return *this;
    if (m_profissional)
        m_profissional->SetDataSetEspecialidadeProfissionalConvenio(ADataSet);
    m_presenter->SetDataSetEspecialidadeProfissionalConvenio(ADataSet);
    return *this;
}

TConvenioConnector &TConvenioConnector::SetDataSetProfissionalConvenio(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetProfissionalConvenio(ADataSet);
    return *this;
}

TConvenioConnector &TConvenioConnector::SetDataSetServicoConvenio(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetServicoConvenio(ADataSet);
    return *this;
}
