/*
 * Tests TAppUtils::fillListToDataSet. It copies a list of DTOs into a memory table whose field
 * names are the property names in upper case, with underscores between words (ValorParcela goes to
 * VALOR_PARCELA), and then queues the callback to run later on the main thread. A null list
 * changes nothing and never calls back. An empty list clears the table. Subclass properties are
 * copied too, and a row that fails to post is cancelled while earlier rows stay. The fixture's
 * callback counts its calls and records the thread it ran on.
 */
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "MemTable.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

// BOOST_DESCRIBE_STRUCT lists TBaseDto as a base, so the inherited Id is described along with Nome
// and ValorParcela.
class TFillRowDto : public TBaseDto
{
    ZUNTA_CLASS(TFillRowDto)
    QString Nome;
    double ValorParcela = 0;
};
BOOST_DESCRIBE_STRUCT(TFillRowDto, (TBaseDto), (Nome, ValorParcela))
ZUNTA_DEFINE_CLASS(TFillRowDto)

class TFillRowExtraDto final : public TFillRowDto
{
    ZUNTA_CLASS(TFillRowExtraDto)
    QString Extra;
};
BOOST_DESCRIBE_STRUCT(TFillRowExtraDto, (TFillRowDto), (Extra))
ZUNTA_DEFINE_CLASS(TFillRowExtraDto)

namespace {

class FillListToDataSetTest : public ::testing::Test
{
protected:
    TMemTable table { QStringLiteral("fill_row") };
    int calls = 0;
    // Compared with the test's own thread to show that the callback went back to the main thread.
    Qt::HANDLE callbackThread = nullptr;

    void SetUp() override
    {
        // The four fields match the DTO properties by name: Id, Nome, ValorParcela and Extra.
        table.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
        table.AddField(QStringLiteral("NOME"), TFieldType::String, 100);
        table.AddField(QStringLiteral("VALOR_PARCELA"), TFieldType::Float);
        table.AddField(QStringLiteral("EXTRA"), TFieldType::String, 100);
    }

    std::function<void()> callback()
    {
        return [this] {
            ++calls;
            callbackThread = QThread::currentThreadId();
        };
    }
};

TEST_F(FillListToDataSetTest, NoListLeavesTheTableAndNeverCallsBack)
{
    // One row is stored first, so the test can see that a null list leaves it alone.
    table.Open();
    table.Append();
    table.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("KEPT"));
    table.Post();
    TAppUtils::fillListToDataSet<TFillRowDto>(nullptr, table, callback());
    EXPECT_EQ(table.RecordCount(), 1);
    // A callback would have been queued before this one, and so would have run first.
    bool later = false;
    TAppUtils::DelayedCurrentThreadExecute([&] { later = true; });
    ASSERT_TRUE(waitFor([&] { return later; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(FillListToDataSetTest, EmptyListEmptiesTheTableAndCallsBackOnceLaterOnTheMainThread)
{
    table.Open();
    table.Append();
    table.Post();
    TObjectList<TFillRowDto> rows;
    TAppUtils::fillListToDataSet(&rows, table, callback());
    EXPECT_EQ(calls, 0) << "the callback runs after the call has returned";
    EXPECT_EQ(table.RecordCount(), 0);
    // The callback is queued, so the test waits for the event loop to run it exactly once.
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(callbackThread, QThread::currentThreadId());
}

TEST_F(FillListToDataSetTest, CopiesPropertiesIncludingThoseOfSubclassesFromAWorker)
{
    TObjectList<TFillRowDto> rows;
    auto first = std::make_unique<TFillRowDto>();
    first->Id = 7;
    first->Nome = QStringLiteral("ANA");
    first->ValorParcela = 89.9;
    rows.push_back(std::move(first));
    auto second = std::make_unique<TFillRowExtraDto>();
    second->Id = 8;
    second->Extra = QStringLiteral("MAIS");
    rows.push_back(std::move(second));

    Qt::HANDLE mainThread = QThread::currentThreadId();
    // The worker is joined before the main thread turns its event loop, so the callback can only
    // run inside waitFor, on this thread.
    std::thread worker([&] { TAppUtils::fillListToDataSet(&rows, table, callback()); });
    worker.join();
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(callbackThread, mainThread);

    ASSERT_EQ(table.RecordCount(), 2);
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 7);
    EXPECT_EQ(table.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("ANA"));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("VALOR_PARCELA"))->AsFloat(), 89.9);
    // The second row's EXTRA is filled, although the list's element type has no such property.
    table.Next();
    EXPECT_EQ(table.FieldByName(QStringLiteral("EXTRA"))->AsString(), QStringLiteral("MAIS"));
}

TEST_F(FillListToDataSetTest, AFailingRowIsCancelledAndEarlierRowsStay)
{
    TMemTable narrow(QStringLiteral("narrow"));
    narrow.AddField(QStringLiteral("ID"), TFieldType::Integer); // too small for the second id
    TObjectList<TFillRowDto> rows;
    rows.push_back(std::make_unique<TFillRowDto>());
    rows.back()->Id = 1;
    rows.push_back(std::make_unique<TFillRowDto>());
    rows.back()->Id = 5000000000;
    // The first row posts and the second throws. The table must end back in Browse, with the
    // half-made row cancelled and one record kept.
    EXPECT_ANY_THROW(TAppUtils::fillListToDataSet(&rows, narrow, callback()));
    EXPECT_EQ(narrow.State(), TDataSetState::Browse);
    EXPECT_EQ(narrow.RecordCount(), 1);
}

} // namespace
