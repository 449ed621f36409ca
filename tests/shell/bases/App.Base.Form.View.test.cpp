/*
 * Checks that a view made through TFormBase::Create shows its window caption in upper case as its
 * title and starts with the bottom notice hidden. It also checks that the background layout sits
 * directly inside the scroll box's content widget. Finally, ShowMessageBottom must show its text
 * in a rectangle as wide as the text plus the given margin, and the rectangle must hide again
 * without any further call.
 */
#include "App.Base.Form.View.h"

#include "Label.h"
#include "ScrollBox.h"

#include "ShellWindows.h"
#include "WaitFor.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class TFormCadastroBancoTeste final : public TFormBaseView
{
public:
    TFormCadastroBancoTeste()
        : TFormBaseView(QStringLiteral("TFormCadastroBancoTeste"))
    {
        setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    }
};

class FormBaseViewTest : public ShellWindowsTest
{
protected:
    void SetUp() override { login(1); }
};

TEST_F(FormBaseViewTest, TitleIsTheCaptionInUpperCaseAndTheNoticeIsHidden)
{
    std::unique_ptr<TFormBaseView> view(TFormBase::Create<TFormCadastroBancoTeste>());
    EXPECT_EQ(view->LabelTitleForm->text(), QStringLiteral("CADASTRO DE BANCOS"));
    EXPECT_FALSE(view->RectangleMessageBottom->Visible());
    // Comparing parentWidget, not some ancestor, requires the background layout to be a direct
    // child of the scroll content.
    EXPECT_EQ(view->LayoutBackground->parentWidget(), view->VertScrollBoxForm->content());
}

TEST_F(FormBaseViewTest, BottomNoticeShowsForTheGivenTime)
{
    std::unique_ptr<TFormBaseView> view(TFormBase::Create<TFormCadastroBancoTeste>());
    const QString text = QStringLiteral("Copiado para área de transferência");
    view->ShowMessageBottom(text, 20);
    EXPECT_TRUE(view->RectangleMessageBottom->Visible());
    EXPECT_EQ(view->LabelMessageBottom->text(), text);
    // Worked example: if the text advances 200 pixels in the label's font, the rectangle must be
    // 220 wide, the margin passed to ShowMessageBottom being 20.
    EXPECT_EQ(view->RectangleMessageBottom->width(),
              QFontMetrics(view->LabelMessageBottom->font()).horizontalAdvance(text) + 20);
    // Nothing here hides the notice, so this passes only if ShowMessageBottom arranges its own
    // hiding within waitFor's limit.
    EXPECT_TRUE(waitFor([&] { return !view->RectangleMessageBottom->Visible(); }));
}

} // namespace
