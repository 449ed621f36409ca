/*
 * Wires the staff presenter to the sub-form presenters through a chain of calls in a fixed order.
 * New keeps the three sub-form presenters, and any of them may be null. SetPresenterColaborador
 * must come next, because every data-set setter does nothing while no staff presenter is kept. The
 * remove lists and table pointers all end up inside the staff presenter, and the sub-form
 * presenters only hold the addresses of its lists, so the staff presenter has to outlive their use
 * of them.
 */
#include "App.Connector.Colaborador.h"

#include "App.Presenter.Colaborador.h"
#include "App.Presenter.ColaboradorEmpresa.h"

TColaboradorConnector
TColaboradorConnector::New(TColaboradorEmpresaPresenter *AColaboradorEmpresa,
                           TBaseSubCadastroPresenter *AFuncaoColaboradorEmpresa,
                           TBaseSubCadastroPresenter *AEquipeColaboradorEmpresa)
{
    TColaboradorConnector connector;
    connector.m_colaboradorEmpresa = AColaboradorEmpresa;
    connector.m_funcaoColaboradorEmpresa = AFuncaoColaboradorEmpresa;
    connector.m_equipeColaboradorEmpresa = AEquipeColaboradorEmpresa;
    return connector;
}

TColaboradorConnector &
TColaboradorConnector::SetPresenterColaborador(TColaboradorPresenter *APresenter)
{
    // The pointer is stored even when it is null, and then every later setter returns without
    // effect.
    m_presenter = APresenter;
    if (!m_presenter)
        return *this;
    // After this step the employment presenter and the function presenter point at the same
    // function list, so a function row is recorded in the staff presenter's one list whether it is
    // removed directly or taken along with its employment.
    if (m_colaboradorEmpresa) {
        m_colaboradorEmpresa->SetListRemove(&m_presenter->ListRemoveColaboradorEmpresa);
        m_colaboradorEmpresa->ListRemoveFuncaoColaboradorEmpresa
            = &m_presenter->ListRemoveFuncaoColaboradorEmpresa;
    }
    if (m_funcaoColaboradorEmpresa)
        m_funcaoColaboradorEmpresa->SetListRemove(&m_presenter->ListRemoveFuncaoColaboradorEmpresa);
    // The same sharing applies to the team list, which the team presenter also receives just
    // below.
    if (m_colaboradorEmpresa)
        m_colaboradorEmpresa->ListRemoveEquipeColaboradorEmpresa
            = &m_presenter->ListRemoveEquipeColaboradorEmpresa;
    if (m_equipeColaboradorEmpresa)
        m_equipeColaboradorEmpresa->SetListRemove(&m_presenter->ListRemoveEquipeColaboradorEmpresa);
    return *this;
}

TColaboradorConnector &TColaboradorConnector::SetDataSetColaboradorEmpresa(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->DataSetColaboradorEmpresa = ADataSet;
    return *this;
}

TColaboradorConnector &
TColaboradorConnector::SetDataSetFuncaoColaboradorEmpresa(TMemTable *ADataSet)
{
    // With no staff presenter, even the employment presenter's table is left unset, although that
    // presenter has been known since New.
    if (!m_presenter)
        return *this;
    if (m_colaboradorEmpresa)
        m_colaboradorEmpresa->DataSetFuncaoColaboradorEmpresa = ADataSet;
    m_presenter->DataSetFuncaoColaboradorEmpresa = ADataSet;
    return *this;
}

TColaboradorConnector &
TColaboradorConnector::SetDataSetEquipeColaboradorEmpresa(TMemTable *ADataSet)
{
    if (!m_presenter)
        return *this;
    if (m_colaboradorEmpresa)
        m_colaboradorEmpresa->DataSetEquipeColaboradorEmpresa = ADataSet;
    m_presenter->DataSetEquipeColaboradorEmpresa = ADataSet;
    return *this;
}
