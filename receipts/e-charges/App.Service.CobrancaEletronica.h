#pragma once

#include "App.Base.Service.h"
#include "Common.Dto.CobrancaEletronica.h"

#include <optional>

// The open electronic charges (/cobranca-eletronica) of one contract, service order or title
// instalment.
class TCobrancaEletronicaService final : public TBaseService
{
public:
    TCobrancaEletronicaService();

    // GET /cobranca-eletronica/<AResource>/<AId>, page 1 of 100. No list for status 304 nor for
    // a reply without a "listHelper" array; a status of 400 or above raises the reply's message.
    std::optional<TObjectList<TCobrancaEletronicaDto>>
    fillCobrancaEletronicas(const QString &AResource, const QString &AId);
};
