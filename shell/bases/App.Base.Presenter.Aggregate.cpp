/*
 * Keeps the tree of child kinds behind an aggregate presenter and runs the presenter's passes over
 * it. ConnectChildren matches each sub-form presenter to a declared kind by its exact dynamic
 * class and gives the presenter that kind's remove list. SaveSources gathers the tables and remove
 * lists of the kinds that are saved. AppendChildren resets each root kind's sent flag and then
 * appends its rows, and each row appends its nested kinds in turn. afterClear empties every remove
 * list before the subclass hook runs.
 */
#include "App.Base.Presenter.Aggregate.h"

#include "App.Base.Presenter.SubCadastro.h"

#include <QDebug>

TAggregateChild::TAggregateChild(std::type_index APresenterClass, QStringList *AListRemove)
    : m_presenterClass(APresenterClass)
    , m_listRemove(AListRemove)
{ }

TAggregateChild::~TAggregateChild() = default;

TMemTable *TAggregateChild::DataSet() const
{
    if (m_dataSet)
        return m_dataSet;
    // A table set with SetDataSet takes the place of the presenter's table; with neither there are
    // no rows.
    return m_presenter ? &m_presenter->DataSetInfo() : nullptr;
}

TAggregateChild *TAggregateChild::find(std::type_index APresenterClass)
{
    // Matching uses the exact type_index, so a presenter that only derives from the declared class
    // is not found. The search checks this kind before its nested kinds.
    if (m_presenterClass == APresenterClass)
        return this;
    for (const auto &nested : m_nested) {
        if (TAggregateChild *found = nested->find(APresenterClass))
            return found;
    }
    return nullptr;
}

void TAggregateChild::connect(TBaseSubCadastroPresenter &APresenter)
{
    m_presenter = &APresenter;
    // A shown kind has no remove list, so the presenter keeps the list it already had.
    if (m_listRemove)
        APresenter.SetListRemove(m_listRemove);
}

void TAggregateChild::clearRemoved()
{
    if (m_listRemove)
        m_listRemove->clear();
    for (const auto &nested : m_nested)
        nested->clearRemoved();
}

void TAggregateChild::startBody()
{
    m_removedSent = false;
    for (const auto &nested : m_nested)
        nested->startBody();
}

void TAggregateChild::append(TSerializeObject &AParent,
                             std::optional<std::int64_t> AIdRegistroParent)
{
    if (!m_append)
        return;
    // Only the first append after startBody carries the removed ids. A nested kind appended under
    // three parent rows sends its ids in the first row and only rows in the other two.
    m_append(AParent, AIdRegistroParent, !m_removedSent);
    m_removedSent = true;
}

void TAggregateChild::addSaveSources(TSaveSources &ASources) const
{
    // A kind only shown is never sent.
    if (!m_listRemove)
        return;
    // A kind whose table is null still adds its remove list.
    if (TMemTable *table = DataSet())
        ASources.Tables.push_back(table);
    ASources.Lists.push_back(m_listRemove);
    for (const auto &nested : m_nested)
        nested->addSaveSources(ASources);
}

void TAggregateChild::addNested(std::unique_ptr<TAggregateChild> AChild)
{
    m_nested.push_back(std::move(AChild));
}

void TAggregateChild::appendNested(TSerializeObject &ARow, std::int64_t AIdRegistro)
{
    for (const auto &nested : m_nested)
        nested->append(ARow, AIdRegistro);
}

TBaseAggregatePresenter::~TBaseAggregatePresenter() = default;

void TBaseAggregatePresenter::ConnectChildren(
    const std::vector<TBaseSubCadastroPresenter *> &APresenters)
{
    for (TBaseSubCadastroPresenter *presenter : APresenters) {
        if (!presenter)
            continue;
        // typeid on the dereferenced presenter gives its dynamic class, not
        // TBaseSubCadastroPresenter.
        TAggregateChild *child = FindChild(typeid(*presenter));
        if (!child) {
            qCritical("%s: no child of %s is edited by %s",
                      Q_FUNC_INFO,
                      qUtf8Printable(ClassName()),
                      typeid(*presenter).name());
            Q_ASSERT(child);
            // In release builds the assert does nothing, and the presenter is skipped without
            // being connected.
            continue;
        }
        child->connect(*presenter);
    }
    // The hook runs even when some presenters were skipped.
    afterConnectChildren();
}

void TBaseAggregatePresenter::SaveSources(TSaveSources &ASources) const
{
    for (const auto &child : m_children)
        child->addSaveSources(ASources);
}

TAggregateChild *TBaseAggregatePresenter::FindChild(std::type_index APresenterClass) const
{
    for (const auto &child : m_children) {
        if (TAggregateChild *found = child->find(APresenterClass))
            return found;
    }
    return nullptr;
}

void TBaseAggregatePresenter::AppendChildren(TBaseEntity &ABody)
{
    for (const auto &child : m_children) {
        // The reset runs first so that each new body sends the removed ids again, once.
        child->startBody();
        // With no parent id, a root kind takes every row of its table.
        child->append(ABody, std::nullopt);
    }
}

void TBaseAggregatePresenter::afterClear()
{
    for (const auto &child : m_children)
        child->clearRemoved();
    afterClearAggregate();
}
