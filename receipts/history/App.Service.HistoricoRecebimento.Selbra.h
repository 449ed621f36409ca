#pragma once

#include "App.Base.Service.HistoricoRecebimento.h"
#include "Common.Dto.HistoricoRecebimento.Selbra.h"

#include <cstdint>
#include <optional>

// The receipt history the earlier system kept for a client (/historico-recebimento-selbra).
class THistoricoRecebimentoSelbraService final : public TBaseServiceHistoricoRecebimento
{
public:
    THistoricoRecebimentoSelbraService();

    // One page of the client's imported records (GET "/<id>", paged). No list for 304, for a reply
    // without JSON and for one without a "listHelper" array (or whose "listHelper" is null).
    std::optional<TObjectList<THistoricoRecebimentoSelbraDto>>
    fillHistoricoRecebimentoSelbra(std::int64_t AIdCliente, int APage, int ALimit);
};
