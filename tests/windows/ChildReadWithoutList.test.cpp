/*
 * Parameterised test that opens a stored record of a registration window while the fake back end
 * answers one of its child-list reads with an empty 200, plain text, a 304 or a 500 error. Every
 * record row is paired with every reply row, so 8 × 4 = 32 cases. Each case serves the reply on
 * the child path, opens the record for editing and waits until no worker thread runs. It then
 * checks the messages shown and whether the record tab opened. When the record opens, it also
 * checks that the child window's table holds no rows.
 */
#include "App.Base.Adapter.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Presenter.h"
#include "App.Base.Service.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "MemTable.h"

#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// One stored record of a window and one of the child lists read when it opens.
struct ChildReadRecord
{
    const char *name;
    const char *formClass;
    const char *resource;
    // Set as the record's id before the edit and expected back in EditID; each row's childPath
    // ends in this same number.
    qint64 id;
    const char *childPath; // the child read of the record
    // Matched against a presenter's service ResourceName to find the child window whose table is
    // counted.
    const char *childResource; // the child's own resource
};

// How the back end answers that child read.
struct ChildReadReply
{
    const char *name;
    // Served for GET on childPath before the record is opened.
    FakeReply reply;
    bool opens; // the record opens with the child list empty; otherwise it is refused
};

const ChildReadRecord kChildReadRecords[] = {
    { "PlanValues", "TFormCadastroPlano", "/plano", 700, "/valor-plano/plano/700", "/valor-plano" },
    { "PlanWaitingPeriods",
      "TFormCadastroPlano",
      "/plano",
      700,
      "/carencia-plano/plano/700",
      "/carencia-plano" },
    { "ServiceValues",
      "TFormCadastroServico",
      "/servico",
      401,
      "/valor-servico/servico/401",
      "/valor-servico" },
    { "ServiceWaitingPeriods",
      "TFormCadastroServico",
      "/servico",
      401,
      "/carencia-servico/servico/401",
      "/carencia-servico" },
    { "ServiceKitItems",
      "TFormCadastroServico",
      "/servico",
      401,
      "/item-kit-servico/servico/401",
      "/item-kit-servico" },
    { "ServiceStock",
      "TFormCadastroServico",
      "/servico",
      404,
      "/servico-estoque/404",
      "/servico-estoque" },
    { "WaitingPeriodRuleItems",
      "TFormCadastroCarencia",
      "/carencia/complex",
      1,
      "/item-carencia/carencia/1",
      "/item-carencia" },
    { "InsurerPlans",
      "TFormCadastroSeguradora",
      "/seguradora/complex",
      950,
      "/plano-seguradora/seguradora/950",
      "/plano-seguradora" },
};

const ChildReadReply kChildReadReplies[] = {
    { "EmptyBody", FakeReply::empty(200), true },
    { "PlainText", FakeReply::text("OK"), true },
    { "NotModified", FakeReply::empty(304), true },
    { "ServerError",
      FakeReply::json(R"({"message":"ERROR:Falha ao consultar o banco de dados."})", 500),
      false },
};

// Lets gtest print a row by its name rather than its bytes.
void PrintTo(const ChildReadRecord &row, std::ostream *out)
{
    *out << row.name;
}

void PrintTo(const ChildReadReply &row, std::ostream *out)
{
    *out << row.name;
}

using ChildReadCase = std::tuple<ChildReadRecord, ChildReadReply>;

class ChildReadWithoutListTest
    : public RegistrationWindowFixture<TFormBaseCadastro, TFrameBaseAdapter>,
      public ::testing::WithParamInterface<ChildReadCase>
{
protected:
    // The window class and resource come from the case's record row, so the fixture builds that
    // window before the test body runs.
    ChildReadWithoutListTest()
        : RegistrationWindowFixture(record().formClass, record().resource)
    { }
    static const ChildReadRecord &record() { return std::get<0>(GetParam()); }
    static const ChildReadReply &reply() { return std::get<1>(GetParam()); }

    // The table of the child window that lists the child's resource; null when none does.
    TMemTable *childTable() const
    {
        // The first TFormBaseMetodoCadastro under the form whose presenter's service names
        // childResource gives the table.
        for (QObject *object : form->findChildren<QObject *>()) {
            const auto *child = dynamic_cast<TFormBaseMetodoCadastro *>(object);
            const TBasePresenter *presenter = child ? child->Presenter() : nullptr;
            if (presenter && presenter->Service()
                && presenter->Service()->ResourceName() == QLatin1String(record().childResource))
                return &presenter->DataSetInfo();
        }
        return nullptr;
    }
    static int allRows(TMemTable &ATable)
    {
        // The filter is switched off so that no filter left on hides rows from the count, then put
        // back as it was; an inactive table counts as 0.
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.Active() ? ATable.RecordCount() : 0;
        ATable.SetFiltered(filtered);
        return count;
    }
};

// A child read that gives no list opens the record with that list empty and says nothing; an
// error reply still refuses the record with its message.
TEST_P(ChildReadWithoutListTest, OpensTheRecordWithNoRowsUnlessTheReadFailed)
{
    demo.backend().on("GET", record().childPath, reply().reply);
    // Only messages raised by this open are compared below.
    dialogs.clearMessages();
    form->SetIdRegistro(record().id);
    form->executeEditar(nullptr);
    waitIdle();
    // Everything has settled only once the running thread count drops to zero.
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    // Exactly one read of the child path is required; a missing or repeated read stops the case
    // here.
    ASSERT_EQ(demo.backend().count("GET", record().childPath), 1u);

    // Only the 500 reply gets here: its message text is shown as it came, and the record tab stays
    // closed.
    if (!reply().opens) {
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("ERROR:Falha ao consultar o banco de dados.") });
        EXPECT_FALSE(recordTabActive());
        return;
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    ASSERT_TRUE(recordTabActive());
    // For example, id 700 must show as "700".
    EXPECT_EQ(form->EditID->text(), QString::number(record().id));
    TMemTable *table = childTable();
    ASSERT_NE(table, nullptr) << "no child window lists " << record().childResource;
    EXPECT_EQ(allRows(*table), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows,
                         ChildReadWithoutListTest,
                         ::testing::Combine(::testing::ValuesIn(kChildReadRecords),
                                            ::testing::ValuesIn(kChildReadReplies)),
                         [](const auto &info) {
                             // For example, "PlanValues" + "EmptyBody" gives the case name
                             // "PlanValuesEmptyBody".
                             return std::string(std::get<0>(info.param).name)
                                 + std::get<1>(info.param).name;
                         });

} // namespace
