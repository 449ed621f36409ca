#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>

// The widgets a drive has dealt with (each with a tag of the drive's, such as the way it was
// tried), known as long as each lives: a widget created later at the address of one that has gone
// (the next window's edit, a row built again) is a new one. A plain set of addresses would take
// it for the old one and skip it, more or less often as the memory of a busy run is reused.
class LiveWidgets
{
public:
    bool contains(const QWidget *AWidget, int ATag = 0) const
    {
        const auto found = m_seen.find({ AWidget, ATag });
        return found != m_seen.end() && !found->second.isNull();
    }
    // False when the widget was dealt with already under that tag.
    bool insert(const QWidget *AWidget, int ATag = 0)
    {
        if (contains(AWidget, ATag))
            return false;
        m_seen[{ AWidget, ATag }] = AWidget;
        ++m_inserted;
        return true;
    }
    // Forgets them all; count() goes on.
    void clear() { m_seen.clear(); }
    // Every widget and tag dealt with, those gone among them.
    int count() const { return m_inserted; }

private:
    std::map<std::pair<const QWidget *, int>, QPointer<const QWidget>> m_seen;
    int m_inserted = 0;
};
