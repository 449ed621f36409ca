/*
 * Wires the person presenter to the three child presenters. New builds the connector from the
 * child presenters, which it only points to; SetPresenterPessoa must come first, because it hands
 * each child its remove list and because the SetDataSet calls silently do nothing while no person
 * presenter is kept. Each setter returns the connector so the calls can be chained.
 */
#include "App.Connector.Pessoa.h"

#include "App.Base.Presenter.SubCadastro.h"
#include "App.Presenter.Pessoa.h"

TPessoaConnector::TPessoaConnector(TBaseSubCadastroPresenter *APresenterEndereco,
                                   TBaseSubCadastroPresenter *APresenterContato,
                                   TBaseSubCadastroPresenter *APresenterIntegracao)
    : m_presenterEndereco(APresenterEndereco)
    , m_presenterContato(APresenterContato)
    , m_presenterIntegracao(APresenterIntegracao)
{ }

// The constructor is private, so std::make_unique cannot reach it; New calls it directly.
std::unique_ptr<TPessoaConnector>
TPessoaConnector::New(TBaseSubCadastroPresenter *APresenterEndereco,
                      TBaseSubCadastroPresenter *APresenterContato,
                      TBaseSubCadastroPresenter *APresenterIntegracao)
{
    return std::unique_ptr<TPessoaConnector>(
        new TPessoaConnector(APresenterEndereco, APresenterContato, APresenterIntegracao));
}

TPessoaConnector &TPessoaConnector::SetPresenterPessoa(TPessoaPresenter *APresenter)
{
    FPresenter = APresenter;
    // Passing null forgets the presenter but leaves the child presenters with the lists handed out
    // before.
    if (!FPresenter)
        return *this;
    // A null child presenter is skipped, so any of the three may be absent.
    if (m_presenterEndereco)
        m_presenterEndereco->SetListRemove(FPresenter->ListRemoveEndereco());
    if (m_presenterContato)
        m_presenterContato->SetListRemove(FPresenter->ListRemoveContato());
    if (m_presenterIntegracao)
        m_presenterIntegracao->SetListRemove(FPresenter->ListRemovePessoaIntegracaoApi());
    return *this;
}

TPessoaConnector &TPessoaConnector::SetDataSetEndereco(TMemTable *ADataSet)
{
    if (FPresenter)
        FPresenter->DataSetEndereco = ADataSet;
    return *this;
}

TPessoaConnector &TPessoaConnector::SetDataSetContato(TMemTable *ADataSet)
{
    if (FPresenter)
        FPresenter->DataSetContato = ADataSet;
    return *this;
}

TPessoaConnector &TPessoaConnector::SetDataSetPessoaIntegracaoApi(TMemTable *ADataSet)
{
    if (FPresenter)
        FPresenter->DataSetPessoaIntegracaoApi = ADataSet;
    return *this;
}
