#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.OrdemServico.h"
#include "Common.ComplexPost.OrdemServico.h"
#include "Common.Dto.OrdemServico.h"
#include "Common.FilterClass.OrdemServico.h"

#include <QStringList>

class TCancelamentoOrdemServicoDto;
class TFechamentoOrdemServicoDto;
class TMemTable;

// The service orders: lists them (also for the service-order lookup), reads one and saves the
// whole order as one body built from the tables of its five sub-forms, prepares a cancelled order
// to be saved again as a new one, and runs the closing and cancellation dialogues before their
// posts.
class TOrdemServicoPresenter final : public TAggregatePresenterOf<TOrdemServicoComplexPost,
                                                                  TOrdemServicoDto,
                                                                  TOrdemServicoService,
                                                                  TOrdemServicoFilterClass>
{
public:
    TOrdemServicoPresenter();

    // The ids (as text, one per line) of stored children removed in the window; the sub-forms
    // add to them. Emptied when the presenter is cleared, so they travel with the next save of
    // the same order only.
    QStringList ListRemoveObitoOrdemServico;
    QStringList ListRemoveServicoOrdemServico;
    QStringList ListRemoveItemOrdemServico;
    QStringList ListRemoveDeslocamentoOrdemServico;
    QStringList ListRemoveFinanceiroOrdemServico;

    // Set by the window before each save from the order's type: a sales order goes without a
    // death record. Its body carries none, and the stored one the death-record table holds is
    // removed with the save. The tables are left as they are, so a refused save changes nothing.
    bool IsSemObito = false;

    // Tables (not owned) read in place of the connected sub-forms' own.
    void SetDataSetObitoOrdemServico(TMemTable *ADataSet);
    void SetDataSetServicoOrdemServico(TMemTable *ADataSet);
    void SetDataSetItemOrdemServico(TMemTable *ADataSet);
    void SetDataSetDeslocamentoOrdemServico(TMemTable *ADataSet);
    void SetDataSetFinanceiroOrdemServico(TMemTable *ADataSet);
    // The tables the save reads; null while a sub-form has none.
    TMemTable *DataSetObitoOrdemServico() const;
    TMemTable *DataSetServicoOrdemServico() const;
    TMemTable *DataSetItemOrdemServico() const;
    TMemTable *DataSetDeslocamentoOrdemServico() const;
    TMemTable *DataSetFinanceiroOrdemServico() const;

    // The closing dialogue and post, on the main thread (the requests run on a worker meanwhile):
    // nothing unless the order's id is above 0 and the user confirms; the boleto question; for a
    // deceased (IdPessoaFalecido above 0) the holder check, and for a deceased holder with active
    // members, if the user wants it, the change-of-holder window, which must give a new holder.
    // The caller fills IdOrdemServico and IdPessoaFalecido. True when a closing was posted and
    // taken (its outcome is shown by the service). A holder check that fails reaches the caller,
    // and so does a closing that got no reply; the same closing is then asked about before it goes
    // again.
    bool FecharOrdemServico(TFechamentoOrdemServicoDto &AFechamentoDto);
    // The cancellation dialogue and post, on the main thread likewise: when a holder replaced
    // the deceased (IdPessoaTitularFalecido), that holder's former kinship is asked and must be
    // given; otherwise IdPessoaTitularFalecido goes as 0. The caller fills IdOrdemServico,
    // IdPessoaTitularFalecido, Justificativa and CancelarFinanceiro. True when posted and taken;
    // one that got no reply raises, as a closing does.
    bool CancelarOrdemServico(TCancelamentoOrdemServicoDto &ACancelamentoDto);
    // Prepares an order just loaded into the window to be saved as a new order: every child row
    // loses its id and its parent's id, the status shows the open status and the id control is
    // emptied.
    void ZerarIdsParaDuplicar();

protected:
    // The order's header only; each sub-form loads its own rows.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    std::unique_ptr<TSerializeObject> PostService() override;
    // The aggregate body sent to /ordem-servico/complex off the main thread; the reply is read
    // as the header.
    std::unique_ptr<TSerializeObject> PostComplexService() override;
    void afterConnectChildren() override;
    // The header's ids the list rows do not carry: they stay empty.
    void CreateExtraFields() override;

private:
    // The body of a sales order: no death record, every stored one of the table removed.
    void retirarObito(TOrdemServicoComplexPost &ABody);
};

// An order has one services block and one death record: while ADataSet holds more than one row
// (its filter aside) the current row is deleted, and the id of a stored row deleted so (above 0)
// goes to AListRemove, so the back end removes it too. A missing or closed table is left alone;
// the table's filter is put back.
void ManterUmaLinhaOrdemServico(TMemTable *ADataSet, QStringList &AListRemove);
