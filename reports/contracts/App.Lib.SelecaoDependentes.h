#pragma once

#include <QStringList>

// The members ticked in the members' print window, by id, in the order they were ticked. An id
// is held once however often its row is built again, and a reload of the list keeps only the
// ids still listed, so a card is never printed twice nor for a member of another plan.
class TSelecaoDependentes
{
public:
    const QStringList &Ids() const { return m_ids; }
    bool IsEmpty() const { return m_ids.isEmpty(); }
    bool Contains(const QString &AId) const { return m_ids.contains(AId); }

    void Add(const QString &AId)
    {
        if (!m_ids.contains(AId))
            m_ids.append(AId);
    }
    void Remove(const QString &AId) { m_ids.removeAll(AId); }
    // Ticks an unticked member and unticks a ticked one.
    void Toggle(const QString &AId)
    {
        if (Contains(AId))
            Remove(AId);
        else
            m_ids.append(AId);
    }
    // After a reload: the ids no longer listed leave, the order of the others stays.
    void KeepListed(const QStringList &AListed)
    {
        m_ids.removeIf([&AListed](const QString &AId) { return !AListed.contains(AId); });
    }
    void Clear() { m_ids.clear(); }

private:
    QStringList m_ids;
};
