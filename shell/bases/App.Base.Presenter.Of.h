#pragma once

#include "App.Base.Presenter.Cadastro.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.TableWalk.h"
#include "Common.Lib.Utils.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TClassInfo;
class TMemTable;

// One column of a presenter's list table after the base columns, given as data: Name is the
// upper snake name of a property of the list row, whose type gives the column's type. A text
// column holds at most Size characters, or any text (a memo) when Size is 0; Size means nothing
// to other columns. DisplayFormat, when given, is how row frames and lookups show the value.
struct TListColumn
{
    const char *Name = nullptr;
    int Size = 0;
    const char *DisplayFormat = nullptr;
};

// Adds the columns, in their order, each typed by the property of ARowClass whose snake name is
// the column's name. A column naming no such property, or one holding an object or a list, raises
// an "ERROR:" text naming the presenter, the column and the row class.
void AddListColumns(TMemTable &ATable,
                    const TClassInfo &ARowClass,
                    const std::vector<TListColumn> &AColumns,
                    const QString &APresenter);

// The typed road of a presenter: it names its record body (TEntity), its list row (TRow, a
// TBaseDto), its service, its filter body (TFilter; void for list requests without a body) and
// its columns, and the overrides every presenter needs are written here once. A main registration
// presenter, in its header and .cpp:
//
//     class TBancoPresenter final
//         : public TCadastroPresenterOf<TBancoEntity, TBancoDto, TBancoService>
//     {
//     public:
//         TBancoPresenter();
//     };
//
//     ZUNTA_REGISTER_PRESENTER(TBancoPresenter)
//     TBancoPresenter::TBancoPresenter()
//         : TCadastroPresenterOf(QStringLiteral("TBancoPresenter"),
//                                { { "CODIGO", 3 }, { "NOME", 100 } })
//     { }
//
// The base runs its steps in a fixed order, and a presenter overrides only the hook it needs,
// never calling the base: at creation the base columns, the listed columns, CreateExtraFields,
// then the entity, the service and the filter body; on every list load the table is opened,
// then loadRows fills it. Include this header only from presenters.
template<class TBase, class TEntity, class TRow, class TService, class TFilter = void>
class TPresenterOf : public TBase
{
public:
    using TEntityType = TEntity;
    using TRowType = TRow;
    using TServiceType = TService;
    using TFilterType = std::conditional_t<std::is_void_v<TFilter>, TBaseFilterClass, TFilter>;

    TService &service() const { return static_cast<TService &>(*this->Service()); }
    // Null only for a presenter whose entity was taken away (SetEntity).
    TEntity *entity() const { return static_cast<TEntity *>(this->Entity()); }
    // Null for a presenter without a filter body.
    TFilterType *filter() const { return static_cast<TFilterType *>(this->FilterClass()); }

    void findByFilterToDataSet() final
    {
        TBasePresenter::findByFilterToDataSet();
        struct TEnd
        {
            TPresenterOf *Presenter;
            ~TEnd() { Presenter->endListRequest(); }
        } end { this };
        loadRows();
    }

protected:
    TPresenterOf(const QString &AClassName, std::vector<TListColumn> AColumns)
        : TBase(AClassName)
        , m_columns(std::move(AColumns))
    { }

    // The rows of a list load (may run on a worker): one page of TRow rows by the search text,
    // the fixed filter and the filter body. A presenter whose rows come from a request of its own
    // reads them here and hands them to fillDataSetInfo.
    virtual void loadRows() { TBasePresenter::template findByFilterToDataSet<TRow>(); }
    // Columns the list row cannot give (after the listed ones).
    virtual void CreateExtraFields() { }

    std::unique_ptr<TBaseEntity> CreateEntity() override { return std::make_unique<TEntity>(); }
    std::unique_ptr<TBaseService> CreateService() override { return std::make_unique<TService>(); }
    std::unique_ptr<TBaseFilterClass> CreateFilterClass() override
    {
        if constexpr (std::is_void_v<TFilter>)
            return nullptr;
        else
            return std::make_unique<TFilter>();
    }
    void CreateFieldsDataSet() final
    {
        TBase::CreateFieldsDataSet();
        AddListColumns(this->DataSetInfo(), TRow::StaticClassInfo(), m_columns, this->ClassName());
        CreateExtraFields();
    }

private:
    std::vector<TListColumn> m_columns;
};

// A presenter on a registration base (TBase): the record is read by id from the back end and
// saved there.
template<class TBase, class TEntity, class TRow, class TService, class TFilter = void>
class TRecordPresenterOf : public TPresenterOf<TBase, TEntity, TRow, TService, TFilter>
{
protected:
    using TPresenterOf<TBase, TEntity, TRow, TService, TFilter>::TPresenterOf;

    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override
    {
        return this->service().template findById<TEntity>(AId);
    }
    std::unique_ptr<TSerializeObject> PostService() override
    {
        return this->service().post(*this->entity());
    }
};

// A main registration presenter: the record is read by id from the back end and saved there.
template<class TEntity, class TRow, class TService, class TFilter = void>
class TCadastroPresenterOf
    : public TRecordPresenterOf<TBaseCadastroPresenter, TEntity, TRow, TService, TFilter>
{
protected:
    using TRecordPresenterOf<TBaseCadastroPresenter, TEntity, TRow, TService, TFilter>::
        TRecordPresenterOf;
};

// A list-only presenter: rows, columns and a filter body, but no record of its own to read or
// save (CreateEntity gives none).
template<class TRow, class TService, class TFilter = void>
class TListPresenterOf : public TPresenterOf<TBasePresenter, TBaseEntity, TRow, TService, TFilter>
{
protected:
    using TPresenterOf<TBasePresenter, TBaseEntity, TRow, TService, TFilter>::TPresenterOf;

    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
};

// A child registration presenter: its rows stay in its table until the parent is saved.
template<class TEntity, class TRow, class TService, class TFilter = void>
class TSubCadastroPresenterOf
    : public TPresenterOf<TBaseSubCadastroPresenter, TEntity, TRow, TService, TFilter>
{
protected:
    using TPresenterOf<TBaseSubCadastroPresenter, TEntity, TRow, TService, TFilter>::TPresenterOf;
};

// The ID_REGISTRO of a table's current row: what its child rows hold in ID_REGISTRO_FK.
std::int64_t CurrentIdRegistro(const TMemTable &ADataSet);

// The rows of one child table read once for a whole aggregate walk: each row as a built object
// with its own ID_REGISTRO, grouped by the ID_REGISTRO_FK of its parent row, in table order. A
// row that could not be read keeps its error, raised only when that row is taken.
class TChildRowsByParent
{
public:
    struct TRow
    {
        std::unique_ptr<TSerializeObject> Object;
        std::int64_t IdRegistro = 0;
        std::exception_ptr Error;
    };

    std::vector<TRow> *rowsOf(std::int64_t AIdRegistroParent);
    void add(std::int64_t AIdRegistroParent, TRow ARow);
    // Takes the rows of one parent; false when they were taken already (a parent asked twice).
    bool take(std::int64_t AIdRegistroParent, std::vector<TRow> &ARows);

private:
    std::unordered_map<std::int64_t, std::vector<TRow>> m_groups;
    std::unordered_set<std::int64_t> m_taken;
};

// An aggregate body being built: while one is open on this thread (the outermost walk over a
// table opens it), each child table is grouped by parent once and every parent takes its rows
// from there, instead of filtering the whole table again per parent.
class TAggregateWalk
{
public:
    TAggregateWalk();
    ~TAggregateWalk();
    TAggregateWalk(const TAggregateWalk &) = delete;
    TAggregateWalk &operator=(const TAggregateWalk &) = delete;

    // The walk open on this thread, if any.
    static TAggregateWalk *current();
    // The grouped rows of a table as objects of one class, when grouped already in this walk.
    TChildRowsByParent *find(const TMemTable &ATable, std::type_index AChild);
    TChildRowsByParent &add(const TMemTable &ATable, std::type_index AChild);

private:
    struct TKey
    {
        const TMemTable *Table;
        std::type_index Child;
        bool operator==(const TKey &) const = default;
    };
    std::vector<std::pair<TKey, std::unique_ptr<TChildRowsByParent>>> m_tables;
    TAggregateWalk *m_outer;
};

// The ID_REGISTRO_FK column of a child table when it holds whole numbers, the only kind the
// grouping compares as the filter does; none sends the walk back to the filter.
const TField *ParentKeyField(const TMemTable &ADataSet);

namespace AggregateWalkDetail {

// Every row of ADataSet as a new TChild, filled with the columns paired once for the table.
template<class TChild, class TEachRow>
void forEachRowOf(TMemTable &ADataSet, TEachRow AEachRow)
{
    const TDataSetFilterKeeper keeper(ADataSet);
    ADataSet.SetFiltered(false);
    std::optional<TRecordToObjectMap> columns;
    const TField *idRegistro = ADataSet.FindField(QStringLiteral("ID_REGISTRO"));
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        auto child = std::make_unique<TChild>();
        if (!columns)
            columns.emplace(ADataSet, child->ClassInfo());
        std::exception_ptr error;
        try {
            columns->copyRecord(*child);
        } catch (...) {
            error = std::current_exception();
        }
        AEachRow(std::move(child), idRegistro ? idRegistro->AsLargeInt() : 0, error);
    }
}

// The rows under one parent by the table's filter, as a table whose parent column is not a whole
// number (or is missing) is read.
template<class TChild>
void appendFilteredRowsOf(TMemTable &ADataSet,
                          std::int64_t AIdRegistroParent,
                          TObjectList<TChild> &AList,
                          const std::function<void(TChild &, std::int64_t)> &AEach)
{
    const TDataSetFilterKeeper keeper(ADataSet);
    ADataSet.SetFiltered(false);
    ADataSet.SetFilter(QStringLiteral("ID_REGISTRO_FK = ") + QString::number(AIdRegistroParent));
    ADataSet.SetFiltered(true);
    std::optional<TRecordToObjectMap> columns;
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        auto child = std::make_unique<TChild>();
        if (!columns)
            columns.emplace(ADataSet, child->ClassInfo());
        columns->copyRecord(*child);
        const std::int64_t idRegistro = CurrentIdRegistro(ADataSet);
        TChild &added = *child;
        AList.push_back(std::move(child));
        if (AEach)
            AEach(added, idRegistro);
    }
}

} // namespace AggregateWalkDetail

// Building a nested aggregate body: the rows of ADataSet hanging under one parent row
// (ID_REGISTRO_FK = AIdRegistroParent, or every row for a parent of its own table when
// AIdRegistroParent is null) as new TChild objects filled by column name, in the table's order.
// AEach, when given, gets each new child with its row's ID_REGISTRO, to fill the child's own
// children from a deeper table the same way. Within one walk a child table is read once and
// grouped by parent. The table's filter is put back afterwards; a missing or closed table has no
// rows.
template<class TChild>
void AppendDataSetRowsOf(TMemTable *ADataSet,
                         std::optional<std::int64_t> AIdRegistroParent,
                         TObjectList<TChild> &AList,
                         const std::function<void(TChild &, std::int64_t)> &AEach = {})
{
    using namespace AggregateWalkDetail;
    if (!ADataSet || !ADataSet->Active())
        return;
    std::optional<TAggregateWalk> ownWalk;
    if (!TAggregateWalk::current())
        ownWalk.emplace();
    if (!AIdRegistroParent) {
        forEachRowOf<TChild>(*ADataSet,
                             [&AList, &AEach](std::unique_ptr<TChild> child,
                                              std::int64_t idRegistro,
                                              const std::exception_ptr &error) {
                                 if (error)
                                     std::rethrow_exception(error);
                                 TChild &added = *child;
                                 AList.push_back(std::move(child));
                                 if (AEach)
                                     AEach(added, idRegistro);
                             });
        return;
    }
    if (!ParentKeyField(*ADataSet)) {
        appendFilteredRowsOf(*ADataSet, *AIdRegistroParent, AList, AEach);
        return;
    }
    TAggregateWalk &walk = *TAggregateWalk::current();
    TChildRowsByParent *grouped = walk.find(*ADataSet, typeid(TChild));
    if (!grouped) {
        grouped = &walk.add(*ADataSet, typeid(TChild));
        const TField *parentKey = ParentKeyField(*ADataSet);
        forEachRowOf<TChild>(*ADataSet,
                             [grouped, parentKey](std::unique_ptr<TChild> child,
                                                  std::int64_t idRegistro,
                                                  std::exception_ptr error) {
                                 if (parentKey->IsNull())
                                     return;
                                 grouped->add(parentKey->AsLargeInt(),
                                              { std::move(child), idRegistro, std::move(error) });
                             });
    }
    std::vector<TChildRowsByParent::TRow> rows;
    if (!grouped->take(*AIdRegistroParent, rows)) {
        appendFilteredRowsOf(*ADataSet, *AIdRegistroParent, AList, AEach);
        return;
    }
    for (TChildRowsByParent::TRow &row : rows) {
        if (row.Error)
            std::rethrow_exception(row.Error);
        TChild &added = static_cast<TChild &>(*row.Object);
        AList.emplace_back(static_cast<TChild *>(row.Object.release()));
        if (AEach)
            AEach(added, row.IdRegistro);
    }
}

// Building an aggregate body (a presenter's PostComplexService): every row of a child table, from
// the first, as a new child object filled by column name; a table that is missing or closed has
// no rows.
template<class TChild>
void AppendDataSetRows(TMemTable *ADataSet, TObjectList<TChild> &AList)
{
    AppendDataSetRowsOf(ADataSet, std::nullopt, AList);
}

// Every line of a remove list (the ids, as text, of stored children removed in the window) as a
// 64-bit id; an empty or unreadable line gives 0.
void AppendRemoveIds(const QStringList &ALines, TListInt64 &AIds);
