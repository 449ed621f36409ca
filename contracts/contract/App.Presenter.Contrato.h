#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Presenter.OrdemContratoCarteira.h"
#include "App.Service.Contrato.h"
#include "Common.ComplexPost.Contrato.h"
#include "Common.Dto.Contrato.h"
#include "Common.FilterClass.Contrato.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TAlterarMotivoEncerramentoContratoDto;
class TAtualizacaoTitularContratoDto;
class TMemTable;
class TPlanoPeriodoContratoPresenter;

// The contracts: lists them (also for the contract lookup and the collection order) behind a
// search guard, and holds what the contract window's save gathers: the child tables of its
// sub-forms (not owned) and, per child kind, the ids of stored children removed in the window.
// It also offers the contract's side actions: the death information, the total the back end
// prices, the change of the closing reason and of the holder, the missing draw numbers.
class TContratoPresenter final : public TAggregatePresenterOf<TContratoComplexPost,
                                                              TContratoDto,
                                                              TContratoService,
                                                              TContratoFilterClass>,
                                 public IPesquisaContratoPresenter,
                                 public IOrdemContratoCarteiraContratoPresenter
{
public:
    TContratoPresenter();

    // The ids (as text, one per line) of stored children removed in the window; the sub-forms
    // add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveEndereco;
    QStringList ListRemoveContato;
    QStringList ListRemovePessoaIntegracaoApi;
    QStringList ListRemoveDependenteContrato;
    QStringList ListRemoveServicoContrato;
    QStringList ListRemovePeriodoContrato;
    QStringList ListRemovePlanoPeriodoContrato;
    QStringList ListRemoveServicoDependente;
    QStringList ListRemoveBeneficiarioDependenteContrato;
    QStringList ListRemoveAssinaturaContratoIntegracao;
    QStringList ListRemovePlanoDependenteContrato;
    // Contacts whose web password the back end resets with the next save; emptied when cleared.
    TListInt64 ListResetarSenhasWebContatos;
    // The declared children, and the contacts whose web password the save resets.
    void SaveSources(TSaveSources &ASources) const override;

    // The manual occurrence sent with the next save (typed when a plan is cancelled or
    // suspended); emptied when the presenter is cleared, so it never reaches another contract.
    QString OcorrenciaManual;
    // Set by the collection-order window: its searches are never refused.
    bool OrdenacaoCarteira = false;
    // The portfolio's contract-order view: its search takes texts of any length, and its table
    // (every row, each ORDEM_COBRANCA with it) is stored in one request.
    void SetOrdenacaoCarteira(bool AValue) override { OrdenacaoCarteira = AValue; }
    bool AtualizarOrdemContratos(TMemTable &ADataSet) override;

    // The sub-forms' tables (not owned): those of the declared children, connected by the
    // window; null while the child has none.
    TMemTable *DataSetDependenteContrato() const;
    TMemTable *DataSetPeriodoContrato() const;
    TMemTable *DataSetServicoContrato() const;
    TMemTable *DataSetPlanoPeriodoContrato() const;
    TMemTable *DataSetServicoDependente() const;
    TMemTable *DataSetBeneficiarioDependenteContrato() const;
    TMemTable *DataSetEndereco() const;
    TMemTable *DataSetContato() const;
    TMemTable *DataSetPessoaIntegracaoApi() const;
    TMemTable *DataSetAssinaturaContratoIntegracao() const;
    TMemTable *DataSetPlanoDependenteContrato() const;

    // Copied into the body by the save; they keep their values until set again.
    void SetIsAtualizaValoresContrato(bool AValue) { m_isAtualizaValoresContrato = AValue; }
    void SetIsAtualizaDataFinalDependentes(bool AValue)
    {
        m_isAtualizaDataFinalDependentes = AValue;
    }
    void SetDataFinalAtualizada(TDateTime AValue) { m_dataFinalAtualizada = AValue; }
    void SetIsAlteracaoFinanceiroCarteira(bool AValue) { m_isAlteracaoFinanceiroCarteira = AValue; }
    bool IsAtualizaValoresContrato() const { return m_isAtualizaValoresContrato; }
    bool IsAtualizaDataFinalDependentes() const { return m_isAtualizaDataFinalDependentes; }
    TDateTime DataFinalAtualizada() const { return m_dataFinalAtualizada; }
    bool IsAlteracaoFinanceiroCarteira() const { return m_isAlteracaoFinanceiroCarteira; }

    // True restricts the list requests to active contracts ("-1#SIM"); false changes nothing.
    void SetFiltrarApenasAtivo(bool AValue) override;

    // One line per deceased member of the contract's open service orders, in the reply's order,
    // joined by "\r\n"; the empty text when there is none. A read that failed raises: the
    // caller tells it, never as a contract without deceased members.
    QString findInformacoesObito(std::int64_t AIdContrato);
    // The same text read through the service given, on the calling thread.
    static QString InformacoesObito(TContratoService &AService, std::int64_t AIdContrato);
    // The service's actions of the same name, which show their outcome themselves; true when
    // the back end accepted the change.
    bool AlterarMotivoEncerramento(const TAlterarMotivoEncerramentoContratoDto &ADto);
    bool AtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao);
    // The change of a closing reason (the contract, the reason and the date it gives) as an
    // action whose reply may never come: the view asks Liberar before AlterarMotivoEncerramento
    // sends it.
    static TAcaoSemResposta
    AcaoAlterarMotivoEncerramento(const TAlterarMotivoEncerramentoContratoDto &ADto);
    // The change of holder (who leaves, who takes over) as an action whose reply may never
    // come: the window asks Liberar before AtualizarTitular sends it.
    static TAcaoSemResposta
    AcaoAtualizarTitular(const TAtualizacaoTitularContratoDto &AAtualizacao);
    // Asks the back end to give the contract members their missing draw numbers; failures
    // reach the caller. It reads nothing of a presenter: a worker calls it holding none.
    static bool AtualizarNumerosSorteioFaltantes();
    // That generation as an action whose reply may never come: the window asks Liberar first.
    static TAcaoSemResposta AcaoNumerosSorteioFaltantes();
    // The contract's instalment as the back end prices it, for the record shown (IdRegistro)
    // with the plan of the plans table's current row among the plans still running today. A
    // price request that failed raises its message, never a price of 0. The plans table keeps
    // its filter; a failure reading it reaches the caller after the filter is put back.
    double TotalizarValorContrato();
    // The plan TotalizarValorContrato prices: the first of the plans table still running today,
    // 0 for none. The table keeps its filter; a failure reading it reaches the caller.
    std::int64_t IdPlanoDoTotal();
    // The record's instalment as the back end prices it with plan AIdPlano (0: none), read now;
    // a price request that failed raises its message. A new record without a plan prices as
    // every one does: its price is read once for the presenter (its window) and kept once read,
    // so a new contract after a save waits for no read of it.
    double ValorContratoComPlano(std::int64_t AIdPlano);
    // The read of TotalizarValorContrato for the contract AIdContrato sent as soon as APlanos
    // (the plans sub-form's presenter) has read the contract's plans, before they reach their
    // table, priced with the plan the total takes from them: the next TotalizarValorContrato of
    // that contract and plan takes what it brought (a failure included) in place of its own
    // read; one of another contract or plan reads as before. Main thread, before the plans are
    // read; a later call, or DropTotalLidoAFrente, lets it go (one not sent yet sends nothing).
    void LerTotalAFrente(std::int64_t AIdContrato, TPlanoPeriodoContratoPresenter &APlanos);
    void DropTotalLidoAFrente();
    // Told on the main thread, once the record AId has been read and before it reaches the
    // controls: what needs nothing but the record (the holder's lists) goes out beside the
    // reads its fields make. The window's.
    std::function<void(std::int64_t AId)> ProcContratoLido;
    std::int64_t findIdPlanoPeriodoContratoVigenteByContrato(std::int64_t AIdContrato);
    // The id of the first plan row of the first period row of that contract in the sub-forms'
    // tables; 0 when a table is missing or closed or nothing matches.
    std::int64_t getLastIdPlanoPeriodoContrato(std::int64_t AIdContrato) const;

protected:
    // The contract's own fields only; each sub-form loads its own rows.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    std::unique_ptr<TSerializeObject> PostService() override;
    // The aggregate body (MontarContratoComplexPost) sent to /contrato/complex off the main
    // thread. The base saves into a fresh entity each time, so a retry sends each child once.
    std::unique_ptr<TSerializeObject> PostComplexService() override;
    void afterClearAggregate() override;
    // The search guard: fewer than 3 characters that are no number are refused unless a filter
    // criterion is set or the collection order searches.
    void beforeFindByFilter() override;
    // The collection order covers the whole filter, so its search reads every page.
    bool readsEveryPage() const override { return OrdenacaoCarteira; }

private:
    // A filter criterion other than the two check boxes is set.
    bool filtroPreenchido() const;

    // The total read beside the record (LerTotalAFrente).
    struct TTotalLido;
    std::shared_ptr<TTotalLido> m_totalLido;
    // The price of a new record without a plan, once read.
    std::optional<double> m_valorSemContratoNemPlano;

    bool m_isAtualizaValoresContrato = false;
    bool m_isAtualizaDataFinalDependentes = false;
    TDateTime m_dataFinalAtualizada;
    bool m_isAlteracaoFinanceiroCarteira = false;
};

// The aggregate body of a contract's save, built into ABody (the entity the bound controls
// filled; its child lists are emptied first) from the presenter's child tables, removed ids and
// save values. Every member and period row, with the member services, beneficiaries and plans
// whose ID_REGISTRO_FK is its ID_REGISTRO; removed member services, beneficiaries and plans of a
// period only in the first member or period body; the holder's person (IdPessoaTitularContrato)
// on every address, contact and payment-API link; card fields encoded; member-plan links switched
// off left out. Every table's filter is put back. Raises, before anything is sent, the
// "WARNING:" texts of a contract without holder row, without period, or with holder rows, none
// with a joining date, and rows of the holder to store.
void MontarContratoComplexPost(const TContratoPresenter &APresenter, TContratoComplexPost &ABody);
