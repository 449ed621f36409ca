#include "App.Lib.List.FillDados.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.FrameList.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "ScrollBox.h"
#include "SysUtils.h"

#include "ChildListTestPresenter.h"
#include "Common.Lib.Utils.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>

// A contract's members and, per member, its services: a child list and a grandchild list.
class TMembroCargaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TMembroCargaEntity)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TMembroCargaEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TMembroCargaEntity)

class TMembroCargaDto final : public TBaseDto
{
    ZUNTA_CLASS(TMembroCargaDto)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TMembroCargaDto, (TBaseDto), (Nome))
ZUNTA_DEFINE_CLASS(TMembroCargaDto)

class TServicoCargaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TServicoCargaEntity)
    std::int64_t IdMembroCarga = 0;
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TServicoCargaEntity, (TBaseEntity), (IdMembroCarga, Descricao))
ZUNTA_DEFINE_CLASS(TServicoCargaEntity)

class TServicoCargaDto final : public TBaseDto
{
    ZUNTA_CLASS(TServicoCargaDto)
    std::int64_t IdMembroCarga = 0;
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TServicoCargaDto, (TBaseDto), (IdMembroCarga, Descricao))
ZUNTA_DEFINE_CLASS(TServicoCargaDto)

using TMembroCargaPresenter = TChildListTestPresenter<TMembroCargaEntity, TMembroCargaDto>;
using TServicoCargaPresenter = TChildListTestPresenter<TServicoCargaEntity, TServicoCargaDto>;

namespace {

const char *const members = R"({"total":2,"pages":1,"listHelper":[)"
                            R"({"id":57,"nome":"ANA"},{"id":58,"nome":"BRUNO"}]})";
const char *const services = R"({"total":3,"pages":1,"listHelper":[)"
                             R"({"id":300,"idMembroCarga":58,"descricao":"TRASLADO"},)"
                             R"({"id":301,"idMembroCarga":57,"descricao":"COROA"},)"
                             R"({"id":302,"idMembroCarga":57,"descricao":"VELORIO"}]})";

// A child window's row list as the loaders see it: a scroll box, the presenter (kept with the
// list, as a child window's list keeps it), a row builder.
struct ChildList
{
    ChildList(QWidget *AWindow, std::shared_ptr<TBaseSubCadastroPresenter> APresenter)
        : scroll(new TVertScrollBox(AWindow, QStringLiteral("VertScrollBoxDados")))
    {
        list.SetVertScroll(scroll);
        list.SetPresenter(std::shared_ptr<TBasePresenter>(std::move(APresenter)));
        list.SetProcFillFrameItem([this](TMemTable &, TFrameBaseAdapter *&frame) {
            frame = new TFrameBaseAdapterCadastro(scroll);
        });
    }
    int rows() const { return int(scroll->controls().size()); }

    TVertScrollBox *scroll;
    TFrameList list;
};

class ListFillDadosTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    QWidget window;
    std::shared_ptr<TMembroCargaPresenter> membros
        = TBasePresenter::Create<TMembroCargaPresenter>(QStringLiteral("TMembroCargaPresenter"),
                                                        QStringLiteral("TMembroCargaService"),
                                                        QStringList { QStringLiteral("NOME") });
    std::shared_ptr<TServicoCargaPresenter> servicos
        = TBasePresenter::Create<TServicoCargaPresenter>(
            QStringLiteral("TServicoCargaPresenter"),
            QStringLiteral("TServicoCargaService"),
            QStringList { QStringLiteral("ID_MEMBRO_CARGA"), QStringLiteral("DESCRICAO") });
    ChildList listMembros { &window, membros };
    ChildList listServicos { &window, servicos };
    TListFillDados loaders;

    // The ID_REGISTRO of the member row with that back-end id.
    std::int64_t memberKey(std::int64_t AId)
    {
        TMemTable &table = membros->DataSetInfo();
        EXPECT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(AId)));
        return table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }
    // Back-end id → the ID_REGISTRO_FK of that service row.
    std::int64_t serviceLink(std::int64_t AId)
    {
        TMemTable &table = servicos->DataSetInfo();
        table.SetFiltered(false);
        EXPECT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(AId)));
        return table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt();
    }
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const RecordedRequest &request : backend.requests())
            if (request.method == "GET")
                paths << QString::fromStdString(request.path);
        return paths;
    }
};

} // namespace

TEST_F(ListFillDadosTest, LoadsChildListsInOrderAndLinksGrandchildrenToTheirChildRows)
{
    backend.on("GET", "/membro-carga", FakeReply::json(members));
    backend.on("GET", "/servico-carga", FakeReply::json(services));
    QStringList steps;
    loaders.ProcBeforeItemFillDados = [&](TItemListFillDados *AItem) {
        steps << QStringLiteral("before %1").arg(AItem->DataSet() ? "servicos" : "membros");
    };
    loaders.ProcAfterItemFillDados = [&](TItemListFillDados *AItem) {
        steps << QStringLiteral("after %1").arg(AItem->DataSet() ? "servicos" : "membros");
    };
    loaders.AddFrameList(&listMembros.list)
        .AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .SetIdPrincipal(10);
    ASSERT_EQ(loaders.Count(), 2);
    backend.clearRequests();

    loaders.Execute();

    EXPECT_EQ(
        steps,
        (QStringList { "before membros", "after membros", "before servicos", "after servicos" }));
    EXPECT_EQ(requestedPaths(), (QStringList { "/membro-carga", "/servico-carga" }));
    for (const char *path : { "/membro-carga", "/servico-carga" }) {
        const RecordedRequest read = *backend.last("GET", path);
        EXPECT_EQ(read.param("fix-filter"), "10") << path;
        EXPECT_EQ(read.param("limit"), "5000") << path;
    }
    EXPECT_EQ(serviceLink(300), memberKey(58));
    EXPECT_EQ(serviceLink(301), memberKey(57));
    EXPECT_EQ(serviceLink(302), memberKey(57));
    EXPECT_EQ(listMembros.rows(), 2);
    EXPECT_EQ(listServicos.rows(), 3);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(ListFillDadosTest, GrandchildLoaderBeforeItsParentListLinksNothing)
{
    backend.on("GET", "/membro-carga", FakeReply::json(members));
    backend.on("GET", "/servico-carga", FakeReply::json(services));
    loaders.AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .AddFrameList(&listMembros.list)
        .SetIdPrincipal(10);
    loaders.Execute();
    EXPECT_EQ(serviceLink(300), 0);
    EXPECT_EQ(serviceLink(301), 0);
}

TEST_F(ListFillDadosTest, BeforeProcedureGivesALoaderAnotherParentAndAFailureStopsTheRun)
{
    backend.on("GET", "/membro-carga", FakeReply::json(members));
    backend.on("GET", "/servico-carga", FakeReply::json(services));
    loaders.AddFrameList(&listMembros.list).AddFrameList(&listServicos.list).SetIdPrincipal(10);
    loaders.ProcBeforeItemFillDados = [&](TItemListFillDados *AItem) {
        if (AItem->FrameList() == &listServicos.list)
            AItem->SetIdFK(77);
    };
    loaders.Execute();
    EXPECT_EQ(backend.last("GET", "/membro-carga")->param("fix-filter"), "10");
    EXPECT_EQ(backend.last("GET", "/servico-carga")->param("fix-filter"), "77");

    backend.clearRequests();
    loaders.ProcBeforeItemFillDados = [](TItemListFillDados *) {
        throw Exception(QStringLiteral("ERROR:Pessoa não informada."));
    };
    EXPECT_THROW(loaders.Execute(), Exception);
    EXPECT_TRUE(requestedPaths().isEmpty());
}

TEST_F(ListFillDadosTest, EmptyListsStayEmptyWithoutAMessageAndTheNextListStillLoads)
{
    backend.on("GET", "/membro-carga", FakeReply::empty(304));
    backend.on("GET", "/servico-carga", FakeReply::empty(304));
    TListFillDados none;
    EXPECT_EQ(none.Execute().Count(), 0);

    loaders.AddFrameList(&listMembros.list)
        .AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .SetIdPrincipal(10);
    EXPECT_NO_THROW(loaders.Execute());
    EXPECT_EQ(requestedPaths(), (QStringList { "/membro-carga", "/servico-carga" }));
    EXPECT_EQ(listMembros.rows(), 0);
    EXPECT_EQ(listServicos.rows(), 0);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A list that could not be read is not shown as empty: the record's save would send its rows
// back as removed. The failure reaches the record load, which reports it.
TEST_F(ListFillDadosTest, FailedReadStopsTheLoaders)
{
    backend.on("GET", "/membro-carga", FakeReply::text("Falha no banco", 500));
    loaders.AddFrameList(&listMembros.list)
        .AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .SetIdPrincipal(10);
    EXPECT_THROW(loaders.Execute(), Exception);
    EXPECT_EQ(requestedPaths(), QStringList { "/membro-carga" });
}

// --- Reads sent ahead ----------------------------------------------------------------------------

namespace {

// The rows a presenter's table holds, whatever its filter hides.
int fillDadosRowsOf(TBasePresenter &APresenter)
{
    TMemTable &table = APresenter.DataSetInfo();
    if (!table.Active())
        return 0;
    table.SetFiltered(false);
    return table.RecordCount();
}

} // namespace

TEST_F(ListFillDadosTest, ReadsSentAheadGoOutTogetherAndApplyInLoadOrderWhateverOrderTheyComeIn)
{
    backend.on("GET", "/membro-carga", FakeReply::json(members));
    backend.on("GET", "/servico-carga", FakeReply::json(services));
    // Neither is answered before both have come in, and the later list's reply goes first.
    backend.answerInOrder({ "/servico-carga", "/membro-carga" });
    QStringList applied;
    loaders.ProcAfterItemFillDados = [&](TItemListFillDados *AItem) {
        applied << QStringLiteral("%1: %2 + %3")
                       .arg(AItem->DataSet() ? "servicos" : "membros")
                       .arg(fillDadosRowsOf(*membros))
                       .arg(fillDadosRowsOf(*servicos));
    };
    loaders.AddFrameList(&listMembros.list)
        .AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .SetIdPrincipal(10);
    backend.clearRequests();

    loaders.ReadAhead(10);
    loaders.Execute();

    EXPECT_EQ(applied, (QStringList { "membros: 2 + 0", "servicos: 2 + 3" }));
    EXPECT_EQ(requestedPaths().size(), 2);
    EXPECT_EQ(backend.count("GET", "/membro-carga"), 1u);
    EXPECT_EQ(backend.last("GET", "/servico-carga")->param("fix-filter"), "10");
    EXPECT_EQ(serviceLink(300), memberKey(58));
    EXPECT_EQ(serviceLink(301), memberKey(57));
    EXPECT_EQ(listMembros.rows(), 2);
    EXPECT_EQ(listServicos.rows(), 3);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(ListFillDadosTest, AFailedReadAmongReadsSentAheadStopsTheLoadAndNoLaterListIsApplied)
{
    backend.on("GET",
               "/membro-carga",
               FakeReply::json(R"({"message":"ERROR:Falha ao ler os membros."})", 500));
    backend.on("GET", "/servico-carga", FakeReply::json(services));
    backend.answerInOrder({ "/servico-carga", "/membro-carga" });
    loaders.AddFrameList(&listMembros.list)
        .AddFrameList(&listServicos.list, &membros->DataSetInfo())
        .SetIdPrincipal(10);
    backend.clearRequests();

    loaders.ReadAhead(10);
    try {
        loaders.Execute();
        FAIL() << "the failed read did not reach the load";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("ERROR:Falha ao ler os membros."));
    }
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(fillDadosRowsOf(*servicos), 0);
    EXPECT_EQ(listServicos.rows(), 0);
    EXPECT_EQ(requestedPaths().size(), 2) << "nothing is read twice";
}

TEST_F(ListFillDadosTest, AReadSentAheadForAnotherParentIsLetGoAndTheListReadForItsOwn)
{
    backend.on("GET", "/membro-carga", [](const RecordedRequest &ARequest) {
        return ARequest.param("fix-filter") == "11"
            ? FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":59,"nome":"CARLA"}]})")
            : FakeReply::json(members);
    });
    loaders.AddFrameList(&listMembros.list);
    backend.clearRequests();

    loaders.ReadAhead(10);
    loaders.SetIdPrincipal(11);
    loaders.Execute();

    EXPECT_EQ(listMembros.rows(), 1);
    EXPECT_EQ(fillDadosRowsOf(*membros), 1);
    // The read for the other parent went out only if its worker had started before it was let
    // go; the list's own read goes once, after it.
    const auto reads = backend.requests("GET", "/membro-carga");
    ASSERT_FALSE(reads.empty());
    ASSERT_LE(reads.size(), 2u);
    if (reads.size() == 2)
        EXPECT_EQ(reads[0].param("fix-filter"), "10");
    EXPECT_EQ(reads.back().param("fix-filter"), "11");
}

TEST_F(ListFillDadosTest, ListsFreedWhileTheirReadsAreInFlightGetNothing)
{
    FakeReply slow = FakeReply::json(members);
    slow.delay = std::chrono::milliseconds(200);
    backend.on("GET", "/membro-carga", slow);
    {
        QWidget closing;
        ChildList list { &closing, membros };
        TListFillDados gone;
        gone.AddFrameList(&list.list);
        gone.ReadAhead(10);
        ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/membro-carga") == 1; }));
    }
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(fillDadosRowsOf(*membros), 0);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A read let go while its reply is on the way still uses the list's presenter (its service, its
// request): the next read through that presenter is not sent ahead and starts only once it has
// ended, so two workers never share one request and one record's rows never reach another's
// list.
TEST_F(ListFillDadosTest, AReadLetGoEndsBeforeTheNextReadOfItsListStarts)
{
    std::atomic<bool> firstHeld { true };
    std::atomic<bool> firstAnswered { false };
    backend.on("GET", "/membro-carga", [&](const RecordedRequest &ARequest) {
        if (ARequest.param("fix-filter") != "10")
            return FakeReply::json(
                R"({"total":1,"pages":1,"listHelper":[{"id":59,"nome":"CARLA"}]})");
        FakeReply held = FakeReply::json(members);
        held.waitWhile = [&] {
            if (firstHeld)
                return true;
            firstAnswered = true;
            return false;
        };
        return held;
    });
    loaders.AddFrameList(&listMembros.list);
    backend.clearRequests();

    loaders.ReadAhead(10);
    ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/membro-carga") == 1; }));
    loaders.DropReadAhead();
    // The reply comes once the main thread serves its events again.
    QTimer::singleShot(0, [&] { firstHeld = false; });
    // Not sent ahead while the one let go is out: the list reads at its turn, after it.
    loaders.ReadAhead(11);
    EXPECT_EQ(backend.count("GET", "/membro-carga"), 1);
    loaders.SetIdPrincipal(11);
    loaders.Execute();
    EXPECT_TRUE(firstAnswered) << "the read let go had not ended when the next one started";

    EXPECT_EQ(listMembros.rows(), 1);
    EXPECT_EQ(fillDadosRowsOf(*membros), 1);
    const auto reads = backend.requests("GET", "/membro-carga");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1].param("fix-filter"), "11");
}

// The same at the list's own turn, with nothing read ahead for it (a record whose opening failed
// let its reads go; the window then reads a list for another parent, as a new contract reads its
// holder's lists): the read waits for the one let go, so two reads never go through one
// presenter at once.
TEST_F(ListFillDadosTest, AReadLetGoEndsBeforeTheListReadsAtItsOwnTurn)
{
    std::atomic<bool> firstHeld { true };
    backend.on("GET", "/membro-carga", [&](const RecordedRequest &ARequest) {
        if (ARequest.param("fix-filter") != "10")
            return FakeReply::json(
                R"({"total":1,"pages":1,"listHelper":[{"id":59,"nome":"CARLA"}]})");
        FakeReply held = FakeReply::json(members);
        held.waitWhile = [&] { return firstHeld.load(); };
        return held;
    });
    loaders.AddFrameList(&listMembros.list);
    backend.clearRequests();

    loaders.ReadAhead(10);
    ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/membro-carga") == 1; }));
    loaders.DropReadAhead();
    // The reply comes once the main thread serves its events again, while the list waits. A list
    // that went on without waiting has its presenter set for parent 11 by then: its read is let
    // begin before the reply comes.
    QTimer::singleShot(0, [&] {
        if (membros->IdPrincipal == 11)
            waitFor([&] { return membros->MostReadingAtOnce() > 1; });
        firstHeld = false;
    });
    loaders.SetIdPrincipal(11);
    loaders.Execute();
    firstHeld = false;
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(membros->MostReadingAtOnce(), 1)
        << "the list read while the read let go was still under way";
    EXPECT_EQ(listMembros.rows(), 1);
    EXPECT_EQ(fillDadosRowsOf(*membros), 1);
    const auto reads = backend.requests("GET", "/membro-carga");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1].param("fix-filter"), "11");
}
