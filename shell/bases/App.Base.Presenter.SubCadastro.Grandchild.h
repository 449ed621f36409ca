#pragma once

#include "App.Base.Presenter.Of.h"

#include <QStringList>

#include <cstdint>

class TMemTable;

// A row presenter whose rows each own the rows of one grandchild table (a plan dependent's extra
// services, an agreement professional's specialties, a commission time band's bands): removing a
// row takes its grandchild rows along, the ids of stored ones into the aggregate presenter's
// remove list of them. The aggregate presenter hands over the table and the list once its
// children are connected:
//
//     if (auto *dependentes = ChildPresenter<TDependentePlanoPresenter>())
//         dependentes->SetGrandchildTable(ChildDataSet<TServicoDependentePlanoPresenter>(),
//                                         &ListRemoveServicoDependentePlano);
//
// Until then (or with a null table) a row has no grandchild rows to take along.
template<class TEntity, class TRow, class TService, class TFilter = void>
class TSubCadastroPresenterWithGrandchildOf
    : public TSubCadastroPresenterOf<TEntity, TRow, TService, TFilter>
{
public:
    // The grandchild table and the aggregate presenter's remove list of it (neither owned).
    void SetGrandchildTable(TMemTable *ADataSet, QStringList *AListRemove)
    {
        m_grandchildTable = ADataSet;
        m_grandchildListRemove = AListRemove;
    }

protected:
    using TSubCadastroPresenterOf<TEntity, TRow, TService, TFilter>::TSubCadastroPresenterOf;

    TMemTable *grandchildTable() const { return m_grandchildTable; }
    QStringList *grandchildListRemove() const { return m_grandchildListRemove; }

    void deleteChildRecords(std::int64_t AId) override
    {
        if (m_grandchildTable)
            this->deleteRecordsRegistroFK(AId, *m_grandchildTable, m_grandchildListRemove);
    }

private:
    TMemTable *m_grandchildTable = nullptr;
    QStringList *m_grandchildListRemove = nullptr;
};
