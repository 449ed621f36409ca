#pragma once

#include "Common.Entity.AnexoOrdemServico.h"
#include "Common.Entity.ObitoOrdemServico.h"

#include <memory>

// The death record inside its order's body, with its attachments and the ids of removed ones;
// both lists always travel, empty, since this client attaches no file.
class TObitoOrdemServicoComplexPost final : public TObitoOrdemServicoEntity
{
    ZUNTA_CLASS(TObitoOrdemServicoComplexPost)

    std::unique_ptr<TObjectList<TAnexoOrdemServicoEntity>> AnexoOrdemServicos
        = std::make_unique<TObjectList<TAnexoOrdemServicoEntity>>();
    std::unique_ptr<TListInt64> RemoveAnexoOrdemServicos = std::make_unique<TListInt64>();

    // Empties both lists; a list a reply left null is created again.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TObitoOrdemServicoComplexPost,
                      (TObitoOrdemServicoEntity),
                      (AnexoOrdemServicos, RemoveAnexoOrdemServicos))
