/*
 * Links the commission-table presenter to the presenters of the time-band and band sub-forms. New
 * only stores the sub-form presenters. SetPresenterComissao then gives them the addresses of the
 * table presenter's two remove lists, and the two table setters pass the sub-forms' tables on.
 * Both table setters do nothing until a presenter is stored, so the chain must set the presenter
 * first.
 */
#include "App.Connector.Comissao.h"

#include "App.Presenter.Comissao.h"
#include "App.Presenter.FaixaComissao.h"
#include "App.Presenter.FaixaHorarioComissao.h"

TComissaoConnector TComissaoConnector::New(TFaixaHorarioComissaoPresenter *AFaixaHorarioComissao,
                                           TFaixaComissaoPresenter *AFaixaComissao)
{
    TComissaoConnector connector;
    connector.m_faixaHorarioComissao = AFaixaHorarioComissao;
    connector.m_faixaComissao = AFaixaComissao;
    return connector;
}

TComissaoConnector &TComissaoConnector::SetPresenterComissao(TComissaoPresenter *APresenter)
{
    m_presenter = APresenter;
    if (!m_presenter)
        return *this;
    // The same band list goes to both presenters. Bands removed one by one and bands taken away
    // with their time band therefore end up in one list.
    if (m_faixaComissao)
        m_faixaComissao->SetListRemove(&m_presenter->ListRemoveFaixaComissao);
    if (m_faixaHorarioComissao) {
        m_faixaHorarioComissao->SetListRemoveFaixaComissao(&m_presenter->ListRemoveFaixaComissao);
        m_faixaHorarioComissao->SetListRemove(&m_presenter->ListRemoveFaixaHorarioComissao);
    }
    return *this;
}

TComissaoConnector &TComissaoConnector::SetDataSetFaixaComissao(TMemTable *ADataSet)
{
    if (!m_presenter)
        return *this;
    m_presenter->SetDataSetFaixaComissao(ADataSet);
    if (m_faixaHorarioComissao)
        m_faixaHorarioComissao->SetDataSetFaixaComissao(ADataSet);
    return *this;
}

TComissaoConnector &TComissaoConnector::SetDataSetFaixaHorarioComissao(TMemTable *ADataSet)
{
    if (m_presenter)
        m_presenter->SetDataSetFaixaHorarioComissao(ADataSet);
    return *this;
}
