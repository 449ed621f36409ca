#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.RegraValorParcela.h"
#include "App.Service.ParcelaTitulo.h"
#include "Common.Dto.ParcelaBaixa.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

// The open instalments of a settlement: those of one contract (the receipt screen) or exactly the
// instalments of an id list (the settlement of title instalments). A load may pre-select them by
// an amount or by a number of due dates; the user's interest, fine, discount and settled amount
// confirmed on a row are kept in the table, which the settlement is built from, and given back to
// the instalment by every later load until they are forgotten. Instalments can be cancelled in
// the back end or only withdrawn from the list.
class TParcelaBaixaPresenter final : public TPresenterOf<TBaseCadastroPresenter,
                                                         TBaseEntity,
                                                         TParcelaBaixaDto,
                                                         TParcelaTituloService>
{
public:
    TParcelaBaixaPresenter();

    // When set, the load reads exactly these instalments, and an instalment that leaves the table
    // leaves the list too. The caller owns the list; empty, a load shows no rows and asks nothing.
    TListInt64 *ListIdsParcela = nullptr;
    // The contract whose open instalments a load reads when no id list is set.
    std::int64_t IdContrato = 0;
    bool SomenteAteMesVigente = false;
    // Pre-selections of the next load only (the load sets them back to 0 as it starts):
    // the first rows worth ValorCobranca, or, when that is 0, the rows of the first
    // QuantidadeMeses distinct due dates.
    int QuantidadeMeses = 0;
    double ValorCobranca = 0;

    // Every instalment the last load read as open (those it left out or did not pre-select
    // included), with its value and amounts as the back end has them; none when it failed. Main
    // thread, once the load has ended.
    const std::optional<std::map<std::int64_t, TValoresParcela>> &ParcelasLidas() const
    {
        return m_lidas;
    }
    // The sum of TOTAL_BAIXA over every row; 0 for a closed table.
    double GetTotalBaixa();
    // How many distinct due months the rows have; 0 for a closed table.
    int GetTotalQuantidade();
    // The amounts the user typed on an instalment's row into the table (interest, fine,
    // discount, settled amount), then ProcReloadDados. No record, or an instalment the table does
    // not hold, raises "WARNING:Preencha corretamente as informações.". The amounts stay the
    // instalment's: a later load that reads it again with the same value gives them back (a
    // pre-selection's proposal for it yields to them), one that reads it at another value hands
    // them over to be typed again (TomarValoresDeOutroValor), until the instalment leaves the list
    // or they are forgotten.
    void PostDataSet(const TParcelaBaixaDto *AParcela);
    // Instalments the loads of the contract's instalments leave out of the table (the screen
    // holds them elsewhere: withdrawn from its list, or moved to another of its lists). Main
    // thread; a load running takes them as it reads.
    void SetIdsForaDaLista(std::set<std::int64_t> AIds);
    // The amounts the clerk confirmed for the instalment at a value that a later load read
    // changed (Valor the value they were confirmed for): that load left the instalment as read,
    // and they are handed over once, to come back into its row as typed and be confirmed again
    // for the value read (none when there are none). Main thread, once the load has ended.
    std::optional<TValoresParcela> TomarValoresDeOutroValor(std::int64_t AId);
    // The amounts confirmed on the rows are forgotten: a load reads every instalment as the back
    // end has it (a new contract, a new reading). Main thread.
    void EsquecerValoresConfirmados();
    // The same for the instalments the table holds now (those a settlement just carried).
    void EsquecerValoresConfirmadosListados();
    // Cancels the instalment in the back end (a batch cancellation of one, AObservacao the
    // occurrence). With AMostrarMensagem the success message is shown and the row stays (the
    // caller reads the list again); without it the row and the id leave silently. Then
    // ProcReloadDados. Id 0 raises "WARNING:Campo ID não está preenchido corretamente."; a
    // refused cancellation raises before any row leaves. The request runs off the main thread.
    // The same cancellation whose reply never came is asked about first: false, with nothing
    // sent or changed, when the clerk declines.
    bool RemoveTitulo(std::int64_t AId, const QString &AObservacao, bool AMostrarMensagem);
    // Cancels the instalments in one request, then their rows and ids leave and ProcReloadDados
    // runs; an empty list does nothing at all. False only when the clerk declined, as
    // RemoveTitulo.
    bool RemoveTitulos(const TListInt64 &AIds, const QString &AObservacao);
    // The instalments (ids as text) leave the table and the id list; nothing is sent and no
    // reload runs: the caller redraws.
    void Retirar(const QStringList &AIds);
    void executeReloadDados();

    // Removing a row of this list withdraws the instalment from the settlement (Retirar) and
    // redraws: an instalment is never deleted in the back end from here.
    bool deleteItems(const TListInt64 &AListRemove) override;

    // The pre-selections of a load, on the rows as the back end gave them, in its order: what
    // stays, with the partial row's amounts set. Plain, for the load and its tests.
    static void PreSelecionarPorValor(TObjectList<TParcelaBaixaDto> &ARows, double AValor);
    static void PreSelecionarPorVencimentos(TObjectList<TParcelaBaixaDto> &ARows, int AQuantidade);

protected:
    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    void loadRows() override;
    QString listRequestParameters() const override;
    void CreateExtraFields() override;

private:
    // The amounts the clerk confirmed on an instalment's row, and the value of the instalment, in
    // cents, they were confirmed for.
    struct TValoresConfirmados
    {
        std::int64_t Valor = 0;
        double Juros = 0;
        double Multa = 0;
        double Descontos = 0;
        double TotalBaixa = 0;
    };

    void removeParcela(std::int64_t AId);
    // The amounts confirmed for the instalments read (a load's worker reads them).
    void devolverValoresConfirmados(TObjectList<TParcelaBaixaDto> &ARows);
    // False when the clerk declined to send a cancellation in doubt.
    bool cancelarNoBackEnd(const TListInt64 &AIds, const QString &AObservacao);

    std::optional<std::map<std::int64_t, TValoresParcela>> m_lidas;
    // What the main thread gives the loads, which read it on their worker.
    std::set<std::int64_t> m_idsForaDaLista;
    std::map<std::int64_t, TValoresConfirmados> m_confirmados;
    // Those a load found the instalment's value changed for, until they are taken.
    std::map<std::int64_t, TValoresParcela> m_deOutroValor;
    mutable std::mutex m_mutex;
};
