#pragma once

#include "App.Base.Service.HistoricoRecebimento.h"
#include "Common.Dto.HistoricoRecebimento.h"

#include <cstdint>
#include <optional>

// A contract's receipt history (/historico-recebimento), read only.
class THistoricoRecebimentoService final : public TBaseServiceHistoricoRecebimento
{
public:
    THistoricoRecebimentoService();

    // One page of the contract's instalments (GET "/<id>", paged). No list for 304, for a reply
    // without JSON and for one without a "listHelper" array (or whose "listHelper" is null).
    std::optional<TObjectList<THistoricoRecebimentoDto>>
    fillHistoricoRecebimento(std::int64_t AIdContrato, int APage, int ALimit);
};
