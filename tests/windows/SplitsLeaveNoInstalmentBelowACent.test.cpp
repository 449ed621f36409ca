/*
 * Checks that every window splitting an amount into instalments either refuses a split that would
 * leave an instalment under one cent, with one warning and no instalments, or makes exactly the
 * count asked for, each at least one cent, adding up to the amount. ParcelamentoTest logs in
 * through a fake connection backed by a DemoBackend read from the seed file, shows a test main
 * window and offers helpers to open forms, click menu groups, pick lookups, fill a title and read
 * a table column. Janelas holds one driver per window, each returning the instalments as displayed
 * texts. ParcelamentoJanelaTest crosses every driver with every amount case, giving sixteen runs.
 */
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ParcelaTitulo.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"
#include "App.View.Sub.CobrancaSimplificada.h"
#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"
#include "Common.Dto.Empresa.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

struct Janelas;

// The demo user in the stand-in back end served from the seed, in the seed's company.
class ParcelamentoTest : public ::testing::Test
{
    // The drivers in Janelas are not derived from the fixture, so friendship is what lets them
    // call its protected helpers and reach dialogs and demo.
    friend struct Janelas;

protected:
    // Logs in, sets the logged company's id to 1, then creates, installs and shows the main window
    // that the forms opened later belong to.
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    void TearDown() override
    {
        // Pending work is drained before the application singleton is reset, and deferred
        // deletions are flushed before the main window is released.
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    template<class TForm>
    TForm *abrir(const char *AClasse)
    {
        // Opens by class name and returns the opened form cast to TForm; null when nothing of that
        // class opened or it is another type, which the drivers turn into a failing result.
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, QLatin1String(AClasse));
        waitIdle();
        return dynamic_cast<TForm *>(application.FormOpened(QLatin1String(AClasse)));
    }
    // The group's button clicked with the mouse, as the clerk shows it.
    static void grupo(TFormBaseMetodoCadastro *AForm, const QString &ATitulo)
    {
        for (const auto &button : AForm->ListMenuGrupo())
            if (button->Text() == ATitulo) {
                // The window is laid out again so the rectangle's geometry is current before its
                // center is clicked like a mouse would.
                RealignAll(AForm->window());
                TRectangle *alvo = button->Rectangle();
                clickAt(alvo, alvo->rect().center());
                waitIdle();
                // The title is streamed so a failure names the group that did not become active.
                EXPECT_TRUE(button->IsActive()) << ATitulo.toStdString();
                return;
            }
        // Reached only when no group button carries that text.
        ADD_FAILURE() << "no group " << ATitulo.toStdString();
    }
    static void escolher(TEdit *AEdit, const QString &ATexto)
    {
        // Typed into a lookup edit and confirmed with Return; the wait lets the lookup finish
        // before the next field.
        typeText(AEdit, ATexto);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    // A title's type, document type, payee and description, and its value.
    static void preencherTitulo(TFormCadastroTitulo &AForm, const QString &AValor)
    {
        escolher(AForm.EditListaTipoTitulo, QStringLiteral("1200"));
        escolher(AForm.EditTipoDocumento, QStringLiteral("1050"));
        escolher(AForm.EditPessoa, QStringLiteral("1"));
        // Cleared first so the typed value replaces whatever the edit already held instead of
        // being appended to it.
        AForm.EditValor->clear();
        typeText(AForm.EditValor, AValor);
        typeText(AForm.MemoDescricao, QStringLiteral("acordo"));
    }
    // The amounts of a table's column, as shown, in the table's order.
    static QStringList valores(TMemTable &ATable, const char *AColumn = "VALOR")
    {
        QStringList out;
        // An inactive table gives an empty list, which the test reads as no instalments made.
        if (!ATable.Active())
            return out;
        // Filtering is turned off so every row is listed, not only the ones the window currently
        // shows.
        ATable.SetFiltered(false);
        for (ATable.First(); !ATable.Eof(); ATable.Next())
            out << ATable.FieldByName(QLatin1String(AColumn))->DisplayText();
        return out;
    }

    // Declared before fake because fake is built from demo.backend() and members are initialised
    // in declaration order.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
};

// Splits AValor in AQuantidade instalments as the clerk does in one window; the instalments the
// window then holds (or sends).
using TDividir = std::function<QStringList(ParcelamentoTest &, const QString &, int)>;

// One window driver, the name it gives the test, and whether the typed amount is the total to
// split.
struct JanelaCase
{
    const char *Name;
    TDividir Dividir;
    // The window splits the amount typed; otherwise it is each instalment's value.
    bool DivideOTotal = true;
};

struct ValorCase
{
    const char *Name;
    const char *Valor;
    int Quantidade;
    bool Recusado; // a split: fewer cents than instalments
};

// The fixture with a (window, amount) tuple as its parameter; it adds no members of its own.
class ParcelamentoJanelaTest
    : public ParcelamentoTest,
      public ::testing::WithParamInterface<std::tuple<JanelaCase, ValorCase>>
{
};

struct Janelas
{
    // The receipt screen's renegotiation: the new instalments of a total in monthly due dates.
    static QStringList renegociacao(ParcelamentoTest &, const QString &AValor, int AQuantidade)
    {
        // Owned here so the dialog is destroyed when the driver returns.
        std::unique_ptr<TFormSubViewRenegociacaoParcela> dialogo(
            TFormBase::Create<TFormSubViewRenegociacaoParcela>());
        dialogo->SetIdContrato(750).SetIdPessoa(2).SetNomeTitular(QStringLiteral("MARIA"));
        dialogo->Execute();
        dialogo->show();
        typeText(dialogo->EditQuantidadeMeses, QString::number(AQuantidade));
        // The first due date is fixed so every run builds the same schedule.
        dialogo->DateEditVencimento->setDate(EncodeDate(2027, 1, 10));
        typeText(dialogo->EditValor, AValor);
        dialogo->SpeedButtonSalvar->click();
        waitIdle();
        return ParcelamentoTest::valores(dialogo->Presenter().DataSetInfo());
    }
    // A new title's "Parcelas": its value split in the count the charge dialog asks for.
    static QStringList titulo(ParcelamentoTest &ATest, const QString &AValor, int AQuantidade)
    {
        auto *form = ATest.abrir<TFormCadastroTitulo>("TFormCadastroTitulo");
        // A missing window yields one text instead of an empty list, so the test fails naming it
        // rather than passing as a refusal.
        if (!form)
            return { QStringLiteral("no title window") };
        form->SpeedButtonNovo->click();
        waitIdle();
        ParcelamentoTest::preencherTitulo(*form, AValor);
        ModalScript script;
        // Queues a handler for the charge dialog expected to open modally when the group is
        // clicked; it types the count and generates.
        script.thenView<TFormSubViewCobrancaSimplificada>(
            [AQuantidade](TFormSubViewCobrancaSimplificada &AView, TFormContainer &) {
                typeText(AView.EditQuantidadeMeses, QString::number(AQuantidade));
                AView.RectangleGerar->click();
            });
        // Answered ahead of time: the scripted dialogs reply yes to the next question the window
        // asks.
        ATest.dialogs.answerQuestion(kYes);
        ParcelamentoTest::grupo(form, QStringLiteral("Parcelas"));
        // Proves the charge dialog really appeared and the handler ran.
        EXPECT_TRUE(script.done());
        return ParcelamentoTest::valores(form->FormParcelaTitulo->DataSetSubCadastro());
    }
    // A new service order's payment plan, from "Gerar Parcelas" beside its payment lines.
    static QStringList ordemServico(ParcelamentoTest &ATest, const QString &AValor, int AQuantidade)
    {
        auto *form = ATest.abrir<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
        if (!form)
            return { QStringLiteral("no service order window") };
        form->SpeedButtonNovo->click();
        waitIdle();
        ParcelamentoTest::grupo(form, QStringLiteral("Financeiro"));
        ModalScript script;
        script.thenView<TFormSubViewFinanceiroOrdemServicoGeradorParcela>(
            [&AValor, AQuantidade](TFormSubViewFinanceiroOrdemServicoGeradorParcela &AView,
                                   TFormContainer &) {
                AView.EditValorTotal->clear();
                typeText(AView.EditValorTotal, AValor);
                AView.DateEditPrimeiroVencimento->setDate(EncodeDate(2027, 1, 10));
                typeText(AView.EditQuantidade, QString::number(AQuantidade));
                AView.SpeedButtonGerarParcelas->click();
                // The generator is closed after generating so control comes back to the order
                // window.
                AView.SpeedButtonClose->click();
            });
        TSpeedButton *gerar = form->FormFinanceiro->SpeedButtonGerarParcelas;
        // Clicked at its center through a mouse event, as the clerk would.
        clickAt(gerar, gerar->rect().center());
        waitIdle();
        EXPECT_TRUE(script.done());
        return ParcelamentoTest::valores(form->FormFinanceiro->DataSetSubCadastro());
    }
    // A simplified title: the value typed is each instalment's, the title's value their total.
    static QStringList
    tituloSimplificado(ParcelamentoTest &ATest, const QString &AValor, int AQuantidade)
    {
        auto *form = ATest.abrir<TFormCadastroTitulo>("TFormCadastroTitulo");
        if (!form)
            return { QStringLiteral("no title window") };
        form->SpeedButtonTituloSimplificado->click();
        waitIdle();
        ParcelamentoTest::preencherTitulo(*form, AValor);
        form->DateEditDataVencimento->setDate(EncodeDate(2027, 1, 10));
        typeText(form->EditDocumentoPagamento, QStringLiteral("bol-1"));
        ParcelamentoTest::escolher(form->EditPlanoContas, QStringLiteral("1051"));
        form->EditQuantidadeParcelas->clear();
        typeText(form->EditQuantidadeParcelas, QString::number(AQuantidade));
        // The settlement offered after the save is declined.
        ATest.dialogs.answerQuestion(kNo);
        form->SpeedButtonSalvar->click();
        waitIdle();
        // No such post means the save sent nothing; the empty list then fails the count check.
        const auto post = ATest.demo.backend().last("POST", "/titulo/complex");
        if (!post)
            return {};
        QStringList out;
        // Each sent instalment's value is formatted with two decimals so it can be compared with
        // the typed text, e.g. 0.14 shown as 0,14.
        for (const QJsonValue &parcela :
             listOf(QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object(),
                    "parcelaTitulos"))
            out << FormatFloat(QStringLiteral(",0.00"),
                               parcela.toObject().value(QStringLiteral("valor")).toDouble());
        return out;
    }
};

// Gives failure output readable parameter names such as Renegotiation/ACentEach.
void PrintTo(const std::tuple<JanelaCase, ValorCase> &ACase, std::ostream *AOut)
{
    *AOut << std::get<0>(ACase).Name << '/' << std::get<1>(ACase).Name;
}

std::int64_t centavosDe(const QString &AValor)
{
    // Thousand dots removed, then rounded rather than truncated: "1.234,56" becomes 123456, and
    // 0,14 times 100 gives 14 even if the product lands slightly off.
    return std::llround(StrToFloat(QString(AValor).remove(u'.')) * 100);
}

// Every window that splits an amount into instalments: a split that would leave an instalment
// below one cent is refused with one warning and makes none; any other gives every instalment a
// cent at least and adds up to the amount. A simplified title splits its total of the value typed
// times the count, so each of its instalments is the value typed.
TEST_P(ParcelamentoJanelaTest, NoInstalmentIsBelowACent)
{
    const auto &[janela, caso] = GetParam();
    const QString valor = QString::fromLatin1(caso.Valor);
    // Cleared so only the messages of this split are checked.
    dialogs.clearMessages();
    const QStringList parcelas = janela.Dividir(*this, valor, caso.Quantidade);
    const QString recusa = QStringLiteral("WARNING:O valor %1 não pode ser dividido em %2 "
                                          "parcelas: cada parcela deve ser de no mínimo R$ 0,01.")
                               .arg(valor)
                               .arg(caso.Quantidade);
    const QStringList mensagens = dialogs.messageTexts();
    // Only windows that split the total can refuse: a simplified title given 0,05 in 8 splits
    // 0,40, five cents each.
    if (janela.DivideOTotal && caso.Recusado) {
        EXPECT_TRUE(parcelas.isEmpty()) << parcelas.join(u' ').toStdString();
        EXPECT_EQ(mensagens.filter(QStringLiteral("não pode ser dividido")),
                  QStringList { recusa });
        return;
    }
    EXPECT_TRUE(mensagens.filter(QStringLiteral("não pode ser dividido")).isEmpty())
        << mensagens.join(u'|').toStdString();
    // Stops before summing, since a wrong count makes the sum meaningless.
    ASSERT_EQ(parcelas.size(), caso.Quantidade) << mensagens.join(u'|').toStdString();
    std::int64_t soma = 0;
    for (const QString &parcela : parcelas) {
        EXPECT_GE(centavosDe(parcela), 1) << parcela.toStdString();
        soma += centavosDe(parcela);
    }
    // For a simplified title the sum is the typed value times the count: 0,14 in 8 must add up to
    // 112 cents.
    EXPECT_EQ(soma, centavosDe(valor) * (janela.DivideOTotal ? 1 : caso.Quantidade));
    if (!janela.DivideOTotal)
        EXPECT_EQ(parcelas, QStringList(qsizetype(caso.Quantidade), valor));
}

// The simplified title is the only driver whose typed value is each instalment's.
const JanelaCase kJanelasQueDividem[] = {
    { "Renegotiation", &Janelas::renegociacao },
    { "TitleInstalments", &Janelas::titulo },
    { "ServiceOrderPlan", &Janelas::ordemServico },
    { "SimplifiedTitle", &Janelas::tituloSimplificado, false },
};

// Refused: 5 cents in 8 and 100 cents in 120. Accepted: 100 cents in 100 is the boundary, one cent
// each.
const ValorCase kValores[] = {
    { "FiveCentsInEight", "0,05", 8, true },
    { "OneRealInOneHundredTwenty", "1,00", 120, true },
    { "ACentEach", "1,00", 100, false },
    // Shares rounded up to 0,02 would leave the last 0,00.
    { "FourteenCentsInEight", "0,14", 8, false },
};

INSTANTIATE_TEST_SUITE_P(Divisoes,
                         ParcelamentoJanelaTest,
                         ::testing::Combine(::testing::ValuesIn(kJanelasQueDividem),
                                            ::testing::ValuesIn(kValores)),
                         [](const auto &AInfo) {
                             // Joined with an underscore, e.g. Renegotiation_FiveCentsInEight,
                             // because generated test names may hold only letters, digits and
                             // underscores.
                             return std::string(std::get<0>(AInfo.param).Name) + '_'
                                 + std::get<1>(AInfo.param).Name;
                         });

} // namespace
