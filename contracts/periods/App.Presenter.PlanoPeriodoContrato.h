#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Service.PlanoPeriodoContrato.h"
#include "Common.Dto.PlanoPeriodoContrato.h"
#include "Common.Entity.PlanoPeriodoContrato.h"

#include "DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

// The plans of the contract's validity periods, read per contract (IdPrincipal) and kept in the
// table under their period row until the contract is saved. A plan written from its window takes
// its name and values from the plan lookup; the signature picture has requests of its own.
class TPlanoPeriodoContratoPresenter final
    : public TSubCadastroPresenterOf<TPlanoPeriodoContratoEntity,
                                     TPlanoPeriodoContratoDto,
                                     TPlanoPeriodoContratoService>
{
public:
    TPlanoPeriodoContratoPresenter();

    // Set by the plan window when a plan is chosen.
    bool IsPlanoSeguradora = false;
    // Set by the contract window; not owned.
    TBaseSubCadastroPresenter *PeriodoContratoPresenter = nullptr;
    TBaseSubCadastroPresenter *DependenteContratoPresenter = nullptr;
    // A removed plan's member links go with it.
    TVinculosPlanoDependenteContrato VinculosPlanoDependente;

    // The id of the reason "FINAL DE CONTRATO": the first reason the search finds; 0 (no
    // reason) when it finds none or answers 304. A search that failed raises its message.
    std::int64_t findIdMotivoFinalContrato();

    // The members' end date a plan row's save gave them (the questions after the save), kept by
    // the plan row's ID_REGISTRO until the contract is saved or cleared: each member given it,
    // with what it had before. ATodos: every member but a deceased one takes it, not only those
    // without an end date.
    void darDataFinalDependentes(std::int64_t AIdRegistro, TDateTime ADataFinal, bool ATodos);
    // The row saved again to end on ADataFinal: the members still holding the date it gave take
    // the new one (none, when it is emptied).
    void moverDataFinalDependentes(std::int64_t AIdRegistro, TDateTime ADataFinal);
    // The row removed (alone or with its period): the members still holding the date it gave get
    // back what they had. A member whose end date was changed since, by hand or by a death,
    // keeps it.
    void devolverDataFinalDependentes(std::int64_t AIdRegistro);
    void esquecerDatasFinaisDadas() { m_datasFinaisDadas.clear(); }

    // Told of the plans the next list read finds for the contract it reads them for, on the
    // thread that reads, before they reach the table (a read sent ahead: before its turn), so
    // that a read that needs them goes out at once. Once: the read takes it. Main thread.
    using TProcPlanosLidos = std::function<void(std::int64_t AIdContrato,
                                                const TObjectList<TPlanoPeriodoContratoDto> &)>;
    void SetProcPlanosLidos(TProcPlanosLidos AProc);

    QString GetBase64Assinatura(std::int64_t AId) { return service().GetBase64Assinatura(AId); }
    // Send or remove the signature and tell whether it was accepted, showing nothing (a worker
    // may run them); ShowReplyAssinatura then tells the reply, on the main thread.
    bool PostAssinatura(std::int64_t AId, const QString &APictureText)
    {
        return service().PostAssinatura(AId, APictureText);
    }
    bool DeleteAssinatura(std::int64_t AId) { return service().DeleteAssinatura(AId); }
    void ShowReplyAssinatura() { service().ShowReplyAssinatura(); }

protected:
    void loadRows() override;
    QString GetFieldsSearch() override;
    void afterUpdateInfoRegistroFK() override;
    // The row's member links go with it, and the end date its save gave the members.
    void deleteChildRecords(std::int64_t AId) override;

private:
    struct TDataFinalDada
    {
        TDateTime Data;
        std::int64_t Motivo = 0;
        // By the member's ID_REGISTRO: its DATA_BAIXA and LISTA_BAIXA_CONTRATO before.
        std::map<std::int64_t, std::pair<TDateTime, std::int64_t>> Antes;
    };
    // The members' table (DependenteContratoPresenter's), or none.
    TMemTable *tabelaDependentes() const;
    // The reason "end of contract" for an end date, none without one.
    std::int64_t motivoBaixa(TDateTime ADataFinal) const;

    std::map<std::int64_t, TDataFinalDada> m_datasFinaisDadas;
    // Set on the main thread, taken by the reading thread.
    std::mutex m_procPlanosLidosMutex;
    TProcPlanosLidos m_procPlanosLidos;
};
