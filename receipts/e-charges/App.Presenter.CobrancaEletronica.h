#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CobrancaEletronica.h"
#include "Common.Dto.CobrancaEletronica.h"

#include <cstdint>

// The open electronic charges of one contract, else of one service order, else of one title
// instalment: the first id set wins. No record of its own.
class TCobrancaEletronicaPresenter final : public TPresenterOf<TBaseCadastroPresenter,
                                                               TBaseEntity,
                                                               TCobrancaEletronicaDto,
                                                               TCobrancaEletronicaService>
{
public:
    TCobrancaEletronicaPresenter();

    std::int64_t IdContrato = 0;
    std::int64_t IdOrdemServico = 0;
    std::int64_t IdParcelaTitulo = 0;

protected:
    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    void loadRows() override;
    QString listRequestParameters() const override;
};
