/*
 * Builds typed list columns from row class metadata and turns remove lists into ids. It also holds
 * the per-thread state of an aggregate walk. Walks nest through a thread-local pointer, and each
 * one keeps the grouped child rows per table and row class. TChildRowsByParent hands out each
 * parent's rows only once.
 */
#include "App.Base.Presenter.Of.h"

#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"
#include "SysUtils.h"

namespace {

const TMemberInfo *propertyOfColumn(const TClassInfo &ARowClass, const QString &AColumn)
{
    // The first property in Properties order that matches the column name wins.
    for (const TMemberInfo *property : ARowClass.Properties())
        if (TUtils::propertyMatchesColumn(property->Name(), AColumn))
            return property;
    return nullptr;
}

TFieldType fieldTypeOf(TMemberKind AKind, int ASize)
{
    switch (AKind) {
    case TMemberKind::Int32:
        return TFieldType::Integer;
    case TMemberKind::Int64:
        return TFieldType::LargeInt;
    case TMemberKind::Double:
        return TFieldType::Float;
    case TMemberKind::Boolean:
        return TFieldType::Boolean;
    case TMemberKind::DateTime:
        return TFieldType::DateTime;
    default:
        // Texts, pictures and enumeration identifiers.
        return ASize > 0 ? TFieldType::String : TFieldType::Memo;
    }
}

} // namespace

void AddListColumns(TMemTable &ATable,
                    const TClassInfo &ARowClass,
                    const std::vector<TListColumn> &AColumns,
                    const QString &APresenter)
{
    for (const TListColumn &column : AColumns) {
        const QString name = QString::fromLatin1(column.Name);
        const TMemberInfo *property = propertyOfColumn(ARowClass, name);
        if (!property)
            throw Exception(
                Format(QStringLiteral("ERROR:A coluna %s de %s não é uma propriedade de %s."),
                       { name, APresenter, ARowClass.Name() }));
        if (property->IsObject())
            throw Exception(Format(
                QStringLiteral("ERROR:A coluna %s de %s não pode mostrar %s.%s, que guarda um "
                               "objeto ou uma lista."),
                { name, APresenter, ARowClass.Name(), property->Name() }));
        const TFieldType type = fieldTypeOf(property->Kind(), column.Size);
        // Only String fields get the column's size; every other type gets 0.
        TField *field = ATable.AddField(name, type, type == TFieldType::String ? column.Size : 0);
        if (column.DisplayFormat)
            field->SetDisplayFormat(QString::fromUtf8(column.DisplayFormat));
    }
}

void AppendRemoveIds(const QStringList &ALines, TListInt64 &AIds)
{
    for (const QString &line : ALines)
        AIds.push_back(TUtils::StrEmptyToInt64(line));
}

std::int64_t CurrentIdRegistro(const TMemTable &ADataSet)
{
    const TField *field = ADataSet.FindField(QStringLiteral("ID_REGISTRO"));
    // A table without an ID_REGISTRO column gives 0.
    return field ? field->AsLargeInt() : 0;
}

std::vector<TChildRowsByParent::TRow> *TChildRowsByParent::rowsOf(std::int64_t AIdRegistroParent)
{
    const auto found = m_groups.find(AIdRegistroParent);
    return found == m_groups.end() ? nullptr : &found->second;
}

void TChildRowsByParent::add(std::int64_t AIdRegistroParent, TRow ARow)
{
    // The group is created on the first row added for that parent.
    m_groups[AIdRegistroParent].push_back(std::move(ARow));
}

bool TChildRowsByParent::take(std::int64_t AIdRegistroParent, std::vector<TRow> &ARows)
{
    // A parent is marked taken even when it has no group. So take(7) with no rows returns true and
    // leaves ARows untouched, and a second take(7) returns false, which makes the caller fall back
    // to the filter.
    if (!m_taken.insert(AIdRegistroParent).second)
        return false;
    if (std::vector<TRow> *rows = rowsOf(AIdRegistroParent))
        ARows = std::move(*rows);
    return true;
}

namespace {

// Points to the innermost open walk on this thread; each walk keeps the one it hides in m_outer.
thread_local TAggregateWalk *openWalk = nullptr;

} // namespace

TAggregateWalk::TAggregateWalk()
    : m_outer(openWalk)
{
    // Walks must end in reverse order of creation, as scoped objects do, or the wrong outer walk
    // is restored.
    openWalk = this;
}

TAggregateWalk::~TAggregateWalk()
{
    openWalk = m_outer;
}

TAggregateWalk *TAggregateWalk::current()
{
    return openWalk;
}

TChildRowsByParent *TAggregateWalk::find(const TMemTable &ATable, std::type_index AChild)
{
    const TKey key { &ATable, AChild };
    // The key compares the table's address and the row class, so one table read as two classes is
    // grouped twice.
    for (auto &[tableKey, rows] : m_tables) {
        if (tableKey == key)
            return rows.get();
    }
    return nullptr;
}

TChildRowsByParent &TAggregateWalk::add(const TMemTable &ATable, std::type_index AChild)
{
    // Nothing checks for duplicates here, so callers must call find first.
    m_tables.emplace_back(TKey { &ATable, AChild }, std::make_unique<TChildRowsByParent>());
    return *m_tables.back().second;
}

const TField *ParentKeyField(const TMemTable &ADataSet)
{
    const TField *field = ADataSet.FindField(QStringLiteral("ID_REGISTRO_FK"));
    if (!field)
        return nullptr;
    // Only whole-number types are accepted; an ID_REGISTRO_FK of type Float or String gives null.
    switch (field->DataType()) {
    case TFieldType::Integer:
    case TFieldType::LargeInt:
    case TFieldType::AutoInc:
        return field;
    default:
        return nullptr;
    }
}
