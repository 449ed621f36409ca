#pragma once

#include "App.Base.Presenter.Of.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

class TBaseSubCadastroPresenter;
class TMemTable;

template<class TRowItem>
class TAggregateChildOf;

// One child kind of an aggregate, declared once by the aggregate's presenter: the class of the
// sub-form presenter whose table holds its rows, the remove list where that presenter puts the
// ids of stored rows removed in the window and, when the body carries the rows, the body's row
// list and removed-id list. A kind may hold nested kinds, whose rows travel inside each of its
// rows (tied by ID_REGISTRO_FK) and whose removed ids travel once, in the first row of its kind
// in the body (the back end removes them by id, whatever row carries them). A kind without
// remove list is only shown with the record, never saved with it.
class TAggregateChild
{
public:
    template<class TRowItem>
    using TRows = std::unique_ptr<TObjectList<TRowItem>>;
    using TRemoved = std::unique_ptr<TListInt64>;

    TAggregateChild(std::type_index APresenterClass, QStringList *AListRemove);
    virtual ~TAggregateChild();
    TAggregateChild(const TAggregateChild &) = delete;
    TAggregateChild &operator=(const TAggregateChild &) = delete;

    std::type_index PresenterClass() const { return m_presenterClass; }
    // Null for a kind only shown.
    QStringList *ListRemove() const { return m_listRemove; }
    // The connected sub-form presenter (not owned); null until a window connects one.
    TBaseSubCadastroPresenter *Presenter() const { return m_presenter; }
    // The table handed with SetDataSet, else the connected presenter's table; null while there
    // is neither (no rows).
    TMemTable *DataSet() const;
    void SetDataSet(TMemTable *ADataSet) { m_dataSet = ADataSet; }
    const std::vector<std::unique_ptr<TAggregateChild>> &Nested() const { return m_nested; }

    // This kind or a nested one edited by presenters of exactly that class; null when none is.
    TAggregateChild *find(std::type_index APresenterClass);
    // Makes APresenter this kind's presenter: its removals go to this kind's remove list (a kind
    // only shown hands none).
    void connect(TBaseSubCadastroPresenter &APresenter);
    // Empties the remove lists of this kind and of its nested kinds.
    void clearRemoved();
    // The table and remove list of this kind and of its nested kinds, for a kind the save reads
    // (one with a remove list).
    void addSaveSources(TSaveSources &ASources) const;
    // Before a body is built: no removed id of this kind or its nested kinds is sent yet.
    void startBody();
    // Into AParent (the body, or one row of the parent kind): the removed ids, unless sent
    // already in this body, and the rows hanging under AIdRegistroParent (every row when null).
    // A kind the body does not carry adds nothing.
    void append(TSerializeObject &AParent, std::optional<std::int64_t> AIdRegistroParent);

    // A kind the body does not carry: the presenter builds its part of the body itself (or,
    // without remove list, the kind is only shown).
    template<class TChildPresenter>
    static std::unique_ptr<TAggregateChild> make(QStringList *AListRemove)
    {
        return std::make_unique<TAggregateChild>(typeid(TChildPresenter), AListRemove);
    }
    // A kind whose rows go into TParent's list ARows, its removed ids into ARemoved.
    template<class TChildPresenter, class TParent, class TRowItem>
    static std::unique_ptr<TAggregateChildOf<TRowItem>>
    make(QStringList &AListRemove, TRows<TRowItem> TParent::*ARows, TRemoved TParent::*ARemoved);

protected:
    void addNested(std::unique_ptr<TAggregateChild> AChild);

private:
    using TAppend = std::function<void(TSerializeObject &AParent,
                                       std::optional<std::int64_t> AIdRegistroParent,
                                       bool AWithRemoved)>;
    // The rows of every nested kind under one row of this kind.
    void appendNested(TSerializeObject &ARow, std::int64_t AIdRegistro);

    std::type_index m_presenterClass;
    QStringList *m_listRemove;
    TBaseSubCadastroPresenter *m_presenter = nullptr;
    TMemTable *m_dataSet = nullptr;
    TAppend m_append;
    bool m_removedSent = false;
    std::vector<std::unique_ptr<TAggregateChild>> m_nested;
};

// A child kind whose rows are TRowItem objects; kinds nested under it are declared on it.
template<class TRowItem>
class TAggregateChildOf final : public TAggregateChild
{
public:
    using TAggregateChild::TAggregateChild;

    // A kind whose rows travel inside each row of this one (ARows), tied by ID_REGISTRO_FK, and
    // whose removed ids travel once, in the first row of this kind in the body (ARemoved).
    template<class TChildPresenter, class TNestedRow>
    TAggregateChildOf<TNestedRow> &Child(QStringList &AListRemove,
                                         TRows<TNestedRow> TRowItem::*ARows,
                                         TRemoved TRowItem::*ARemoved)
    {
        auto child = make<TChildPresenter>(AListRemove, ARows, ARemoved);
        TAggregateChildOf<TNestedRow> &added = *child;
        addNested(std::move(child));
        return added;
    }
};

template<class TChildPresenter, class TParent, class TRowItem>
std::unique_ptr<TAggregateChildOf<TRowItem>> TAggregateChild::make(QStringList &AListRemove,
                                                                   TRows<TRowItem> TParent::*ARows,
                                                                   TRemoved TParent::*ARemoved)
{
    auto child
        = std::make_unique<TAggregateChildOf<TRowItem>>(typeid(TChildPresenter), &AListRemove);
    TAggregateChild *self = child.get();
    child->m_append = [self, ARows, ARemoved](TSerializeObject &AParent,
                                              std::optional<std::int64_t> AIdRegistroParent,
                                              bool AWithRemoved) {
        Q_ASSERT(dynamic_cast<TParent *>(&AParent));
        TParent &parent = static_cast<TParent &>(AParent);
        if (AWithRemoved)
            AppendRemoveIds(*self->ListRemove(), *(parent.*ARemoved));
        std::function<void(TRowItem &, std::int64_t)> each;
        if (!self->m_nested.empty())
            each = [self](TRowItem &ARow, std::int64_t AIdRegistro) {
                self->appendNested(ARow, AIdRegistro);
            };
        AppendDataSetRowsOf<TRowItem>(self->DataSet(), AIdRegistroParent, *(parent.*ARows), each);
    };
    return child;
}

// Base of the presenter of an aggregate (a record saved with its child lists in one body). It
// declares each child kind once, in its constructor, with Child; the window connects the
// sub-form presenters to the declared kinds (ConnectChildren), the save appends every kind's
// rows and removed ids to the body (AppendChildren), and clearing the record empties every
// remove list.
class TBaseAggregatePresenter : public TBaseCadastroPresenter
{
public:
    ~TBaseAggregatePresenter() override;

    // Connects each sub-form presenter to the declared kind of its exact class (its removals go
    // to the kind's remove list, its table is the kind's table), then runs
    // afterConnectChildren. A presenter of no declared kind is a fault of the window: asserted,
    // and left alone in release builds.
    void ConnectChildren(const std::vector<TBaseSubCadastroPresenter *> &APresenters);
    const std::vector<std::unique_ptr<TAggregateChild>> &Children() const { return m_children; }
    // Every declared kind the save reads: its table and its remove list.
    void SaveSources(TSaveSources &ASources) const override;
    // Hands the declared kind of that presenter class a table of its own (not owned), read in
    // place of its presenter's: for rows kept outside a sub-form.
    template<class TChildPresenter>
    void SetChildDataSet(TMemTable *ADataSet)
    {
        TAggregateChild *child = FindChild(typeid(TChildPresenter));
        Q_ASSERT(child);
        if (child)
            child->SetDataSet(ADataSet);
    }

protected:
    using TBaseCadastroPresenter::TBaseCadastroPresenter;

    // A kind the body carries in its list ARows, its removed ids in ARemoved; kinds nested under
    // it are declared on the result.
    template<class TChildPresenter, class TBody, class TRowItem>
    TAggregateChildOf<TRowItem> &Child(QStringList &AListRemove,
                                       TAggregateChild::TRows<TRowItem> TBody::*ARows,
                                       TAggregateChild::TRemoved TBody::*ARemoved)
    {
        auto child = TAggregateChild::make<TChildPresenter>(AListRemove, ARows, ARemoved);
        TAggregateChildOf<TRowItem> &added = *child;
        m_children.push_back(std::move(child));
        return added;
    }
    // A kind whose part of the body the presenter builds itself (from ChildDataSet).
    template<class TChildPresenter>
    TAggregateChild &Child(QStringList &AListRemove)
    {
        m_children.push_back(TAggregateChild::make<TChildPresenter>(&AListRemove));
        return *m_children.back();
    }
    // A kind only shown with the record: loaded and cleared with it, never saved.
    template<class TChildPresenter>
    TAggregateChild &ShownChild()
    {
        m_children.push_back(TAggregateChild::make<TChildPresenter>(nullptr));
        return *m_children.back();
    }

    // The declared kind edited by presenters of exactly that class, or null.
    TAggregateChild *FindChild(std::type_index APresenterClass) const;
    // Its table; null when the kind has no connected presenter.
    template<class TChildPresenter>
    TMemTable *ChildDataSet() const
    {
        const TAggregateChild *child = FindChild(typeid(TChildPresenter));
        return child ? child->DataSet() : nullptr;
    }
    // Its connected presenter, or null.
    template<class TChildPresenter>
    TChildPresenter *ChildPresenter() const
    {
        const TAggregateChild *child = FindChild(typeid(TChildPresenter));
        return child ? static_cast<TChildPresenter *>(child->Presenter()) : nullptr;
    }

    // Every declared kind's removed ids and rows into ABody (the entity the controls filled).
    void AppendChildren(TBaseEntity &ABody);
    // After ConnectChildren: what one sub-form presenter needs of another kind (a parent row's
    // presenter removing its nested rows with it).
    virtual void afterConnectChildren() { }
    // After clearing emptied the remove lists: what else the presenter forgets with the record.
    virtual void afterClearAggregate() { }
    void afterClear() final;

private:
    std::vector<std::unique_ptr<TAggregateChild>> m_children;
};

// The typed road of an aggregate presenter (see TRecordPresenterOf): the record is read by id
// and the save sends the entity, with every declared child appended, to the resource's complex
// post off the main thread. A presenter with more to put in the body overrides
// PostComplexService, calling AppendChildren and postComplex.
template<class TEntity, class TRow, class TService, class TFilter = void>
class TAggregatePresenterOf
    : public TRecordPresenterOf<TBaseAggregatePresenter, TEntity, TRow, TService, TFilter>
{
protected:
    using TRecordPresenterOf<TBaseAggregatePresenter, TEntity, TRow, TService, TFilter>::
        TRecordPresenterOf;

    std::unique_ptr<TSerializeObject> PostComplexService() override
    {
        TEntity &body = *this->entity();
        this->AppendChildren(body);
        return postComplex(body);
    }
    // Sends the body off the main thread; the saved record as the back end answers it.
    std::unique_ptr<TEntity> postComplex(TEntity &ABody)
    {
        std::unique_ptr<TEntity> saved;
        TBasePresenter::runOffMainThread(
            [this, &ABody, &saved] { saved = this->service().postComplex(ABody); });
        return saved;
    }
};
