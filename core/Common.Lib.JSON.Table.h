#pragma once

#include "Common.Lib.Utils.h"
#include "JsonValue.h"
#include "MemTable.h"

#include <exception>
#include <string_view>
#include <vector>

class TClassInfo;
class TMemberInfo;

// The rows of a page read from JSON straight into the columns of a list table, without an object
// per row. The table ends as a list load leaves it that reads every row into a new object of the
// class (TDravikJson::JsonToList) and copies each object into the table (TObjectToRecordMap:
// append, copy, post): the same values and keys, the same errors, and a reply that does not read
// leaves the table untouched. The class's members are paired with the table's columns once; the
// map is valid while the table keeps its columns. Reading touches nothing of the table, so a
// worker may read a page that the table's own thread then takes in one step.
class TJsonToRecordMap final
{
public:
    TJsonToRecordMap(const TClassInfo &AClass, const TMemTable &ATable);
    ~TJsonToRecordMap();
    TJsonToRecordMap(const TJsonToRecordMap &) = delete;
    TJsonToRecordMap &operator=(const TJsonToRecordMap &) = delete;

    // A page read, ready for the table. A value that a column refuses is not raised while
    // reading: the rows before it are kept with the failure, which Fill raises after them, as
    // the copy of a list of objects fails after the rows before the one it could not copy.
    struct TPage
    {
        TMemTableRows Rows;
        std::exception_ptr Failure;
    };

    // The rows of a JSON array, with JsonToList's errors: the structure error for a missing
    // value, one that is not an array and an element that is not an object, the conversion
    // error for a member its field cannot take.
    TPage Read(const TJsonValue &AArray) const;
    // The rows of a list object's "listHelper" array in JSON text (a reply), with
    // JsonListObjectToList's errors.
    TPage ReadListObject(std::string_view AUtf8) const;

    // A page without rows, for a table to be emptied as by a page that held none.
    TPage EmptyPage() const;
    // The rows of a further page after the page's own (a list read page by page). After a
    // failure the further rows are dropped: the copy ends there.
    static void Join(TPage &APage, TPage &AMore);

    // The table (created when it is not active) emptied and given the page's rows, then the
    // page's failure raised. Runs on the table's thread; TTableFill does it in slices.
    static void Fill(TPage &APage, TMemTable &ATable);
    // The steps of Fill: the table made ready (created, emptied), then the rows from ANext on
    // (at most ACount), ANext moved past them; the failure raised once every row is in.
    static void BeginFill(TMemTable &ATable);
    static void FillRows(TPage &APage, TMemTable &ATable, std::size_t &ANext, std::size_t ACount);
    // Read, then Fill.
    void ReadIntoTable(const TJsonValue &AArray, TMemTable &ATable) const;

    // False when the class has a member that only an object can give its column (a property
    // with accessors, such as AsJson): such pages are read through objects, with the same
    // result.
    bool Direct() const { return m_direct; }

    struct TSlot;

private:
    TPage readArray(const void *AArray) const;

    const TClassInfo *m_class;
    int m_fieldCount = 0;
    bool m_direct = true;
    // Per paired property, in property order (the order of the copy).
    std::vector<TSlot> m_slots;
    // Per field of the class (in TClassInfo::Fields order): its slot, or -1 without a column.
    std::vector<int> m_slotOfField;
    // Per slot: what a new object of the class gives its column (members a row lacks).
    std::vector<TFieldValue> m_defaults;
    std::vector<int> m_filledColumns;
};
