#pragma once

#include "App.Base.Service.h"

#include <cstdint>

// The services of the receipt histories, read a page at a time by the id of their owner (a
// contract, or a client of the earlier system).
class TBaseServiceHistoricoRecebimento : public TBaseService
{
protected:
    using TBaseService::TBaseService;

    // GET "/<AId>" paged, without search, fixed filter or body; the reply is read by the caller.
    void getPagina(std::int64_t AId, int APage, int ALimit);
};
