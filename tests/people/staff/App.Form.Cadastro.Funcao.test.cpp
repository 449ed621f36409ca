/*
 * Tests the function registration window through the shared registration-window fixture, opened on
 * the "/funcao" back-end path. One test types a description, saves, returns to the list and
 * removes the new row through the fake back end. Another holds the list read on a promise inside
 * the back-end handler, frees the window while that read waits, then releases it. It checks that
 * no message reaches the person afterwards.
 */
#include "App.Form.Cadastro.Funcao.h"

#include "App.Adapter.Frame.Funcao.h"
#include "App.Presenter.Funcao.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Runs the shared presenter contract suite against TFuncaoPresenter as well.
INSTANTIATE_TYPED_TEST_SUITE_P(Funcao, PresenterContract, TFuncaoPresenter);

class FormCadastroFuncaoTest
    : public RegistrationWindowFixture<TFormCadastroFuncao, TFuncaoFrameAdapter>
{
protected:
    FormCadastroFuncaoTest()
        : RegistrationWindowFixture("TFormCadastroFuncao", "/funcao")
    { }
};

// The description is cut at 100 characters, saved upper case, and the new row is listed; a
// removal names the function's entity class.
TEST_F(FormCadastroFuncaoTest, FunctionIsSavedListedAndRemoved)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE FUNÇÕES DE COLABORADORES"));
    form->SpeedButtonNovo->click();
    typeText(form->EditDescricao, QStringLiteral("supervisor ") + QString(100, u'z'));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") });
    // "SUPERVISOR " is 11 characters plus 100 'Z', so 111 in all; left(100) keeps the 11 and the
    // first 89 'Z'.
    const QString saved = (QStringLiteral("SUPERVISOR ") + QString(100, u'Z')).left(100);
    EXPECT_EQ(lastPost().value(QStringLiteral("descricao")).toString(), saved);

    dialogs.clearMessages();
    dialogs.answerQuestion(6);
    form->SpeedButtonRetornar->click();
    waitIdle();
    // The row is found by its description label, so it must match the truncated upper-case text,
    // not what was typed.
    TFuncaoFrameAdapter *row = frameOf(&TFuncaoFrameAdapter::LabelDescricao, saved);
    ASSERT_NE(row, nullptr) << "the refreshed list shows the new function";
    dialogs.answerQuestion(6);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/funcao");
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->header("name_class"), "TFuncaoEntity");
    search(QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(frames().isEmpty());
}

} // namespace

namespace {

// Closed while its list is still read: the read ends on its own and the rest of the load touches
// neither the freed window nor its presenter.
TEST_F(FormCadastroFuncaoTest, ClosingWhileTheListLoadsLeavesTheLoadToEndAlone)
{
    // The promise is shared with the handler so the read blocks on the back-end thread until the
    // test calls set_value, with a ten-second wait as the bound.
    auto liberar = std::make_shared<std::promise<void>>();
    const std::shared_future<void> liberado = liberar->get_future().share();
    auto chegou = std::make_shared<std::atomic<bool>>(false);
    demo.backend().on("GET", "/funcao", [liberado, chegou](const RecordedRequest &) {
        *chegou = true;
        liberado.wait_for(std::chrono::seconds(10));
        return FakeReply::json(
            R"({"total":1,"pages":1,"listHelper":[{"id":5,"descricao":"SUPERVISOR"}]})");
    });
    form->EditPesquisar->setText(QStringLiteral("SUP"));
    form->SearchEditButtonPesquisar->click();
    // Freeing the window before the request has arrived would not test a read in flight.
    ASSERT_TRUE(waitFor([chegou] { return chegou->load(); }));

    delete form;
    form = nullptr;
    // Released only after the window is freed, so the rest of the load runs with no window left.
    liberar->set_value();

    waitIdle();
    for (const TMessageRequest &shown : dialogs.messages())
        ADD_FAILURE() << shown.Message.toStdString();
}

} // namespace
