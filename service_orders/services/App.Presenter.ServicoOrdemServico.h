#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ServicoOrdemServico.h"
#include "Common.Dto.ServicoOrdemServico.h"
#include "Common.Entity.ServicoOrdemServico.h"

#include <QStringList>

class TMemTable;

// The services block of a service order in the order window (one row per order, read by the
// order's id) and saved inside the order's body. Removing the block row removes its items.
class TServicoOrdemServicoPresenter final
    : public TSubCadastroPresenterOf<TServicoOrdemServicoEntity,
                                     TServicoOrdemServicoDto,
                                     TServicoOrdemServicoService>
{
public:
    TServicoOrdemServicoPresenter();

    // The items table and the order's list of removed items (not owned), handed in by the
    // order presenter.
    TMemTable *DataSetItemOrdemServico = nullptr;
    QStringList *ListRemoveItemOrdemServico = nullptr;

protected:
    void loadRows() override;
    QString GetFieldsSearch() override;
    void deleteChildRecords(std::int64_t AId) override;
};
