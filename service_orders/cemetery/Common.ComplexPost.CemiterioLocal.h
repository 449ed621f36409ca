#pragma once

#include "Common.Entity.CemiterioLocal.h"
#include "Common.Entity.CemiterioLocalUso.h"

#include <memory>

// The aggregate body of a plot (POST /cemiterio-local/complex): every use row of the window, new
// and stored alike, and the ids of stored uses removed in the window. Both lists exist from the
// start.
class TCemiterioLocalComplexPost final : public TCemiterioLocalEntity
{
    ZUNTA_CLASS(TCemiterioLocalComplexPost)

    std::unique_ptr<TObjectList<TCemiterioLocalUsoEntity>> CemiterioLocalUso
        = std::make_unique<TObjectList<TCemiterioLocalUsoEntity>>();
    std::unique_ptr<TListInt64> RemoveCemiterioLocalUso = std::make_unique<TListInt64>();

    // Empties both lists; a list a reply left null is created again, so the next save still
    // sends it.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalComplexPost,
                      (TCemiterioLocalEntity),
                      (CemiterioLocalUso, RemoveCemiterioLocalUso))
