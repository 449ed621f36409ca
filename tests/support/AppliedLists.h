#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Presenter.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.List.FillDados.h"

#include <QStringList>

// The child lists a registration window applies when a record opens, in the order they reach the
// window, each by its service's path: the reads go out together, and this order is the one that
// counts. Records from its creation on.
class AppliedLists
{
public:
    explicit AppliedLists(TFormBaseCadastro &AForm)
    {
        AForm.ListFillDados().ProcAfterItemFillDados = [this](TItemListFillDados *AItem) {
            m_paths << AItem->FrameList()->Presenter()->Service()->ResourceName();
        };
    }
    const QStringList &paths() const { return m_paths; }

private:
    QStringList m_paths;
};
