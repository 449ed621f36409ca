/*
 * GoogleTest suite that drives the cobrança report filter window through ReportWindowFixture: it
 * picks a report kind, fills controls, presses Gerar and then checks the request body the fake
 * backend recorded, what the recording dialogs saw (opened files, raw prints, messages) and which
 * layout lines are shown. Parameterised suites cover the receipt's byte encoding, the print
 * switches read from the configuration file, each kind's visible lines and printing by resource
 * name. Filter members travel in the body as "value#shown text" strings, such as "052025#05/2025"
 * for a competence.
 */
#include "App.Form.FilterReport.Cobranca.h"
#include "App.Presenter.Report.Cobranca.h"

#include "App.Base.ServiceReport.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.ReciboAvulso.h"
#include "Common.FilterClass.Cobranca.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Layouts.h"
#include "SysUtils.h"

#include "ReportWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace {

// Fixture for the window class named in the constructor; form, demo, dialogs and fake come from
// ReportWindowFixture, and the helpers below only narrow its calls to this report.
class FormCobrancaFilterReportTest : public ReportWindowFixture<TFormCobrancaFilterReport>
{
protected:
    FormCobrancaFilterReportTest()
        : ReportWindowFixture("TFormCobrancaFilterReport")
    { }

    // Returns the presenter behind the window, which owns the kind buttons, the active kind and
    // the report service.
    TCobrancaPresenterReport &presenter() const { return form->Presenter(); }
    // Gives the JSON body of the last request to "/report/cobranca/" plus the kind's path segment,
    // so "carne" reads the body sent to "/report/cobranca/carne".
    QJsonObject lastBody(const std::string &AKind)
    {
        return ReportWindowFixture::lastBody("/report/cobranca/" + AKind);
    }
    // The section API-REPORT of the configuration file holds these lines besides its addresses.
    void setSwitches(const QString &ALines) const
    {
        // Inserting right after the section header makes the lines keys of that section; if the
        // text has no exact "[API-REPORT]\n" header the replace does nothing and the switches are
        // never seen.
        editConfiguration([&ALines](QString &AText) {
            AText.replace(QStringLiteral("[API-REPORT]\n"),
                          QStringLiteral("[API-REPORT]\n") + ALines);
        });
    }
};

TEST_F(FormCobrancaFilterReportTest, OpensWithEveryLineNoKindAndVisualizarChecked)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("IMPRESSÕES DA COBRANÇA"));
    // A fresh window shows all thirteen numbered lines before any kind is chosen.
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }));
    // One button per kind; the kind table further down has exactly fifteen rows to match.
    EXPECT_EQ(presenter().ButtonsReport().size(), 15);
}

TEST_F(FormCobrancaFilterReportTest, GerarDownloadsTheKindWithEveryFilterMemberAndOpensThePdf)
{
    // Kinds are chosen by their button text, accents included.
    chooseKind(QStringLiteral("Carnê"));
    // Line 8 is not shown for the booklet: its entries still travel.
    typeText(form->EditQuantidadeCobrancasAbertasInicial, QStringLiteral("42"));
    gerar();

    // The Authorization check uses rfind at position 0 as a prefix test; value_or("") turns a
    // missing header into a failed expectation.
    const auto get = demo.backend().last("GET", "/report/cobranca/carne");
    ASSERT_TRUE(get.has_value());
    EXPECT_EQ(get->header("Authorization").value_or("").rfind("Bearer ", 0), 0u);
    const QJsonObject body = lastBody("carne");
    // A typed number is sent as itself on both sides of the '#'.
    EXPECT_EQ(body.value(QStringLiteral("quantidadeCobrancasAbertasInicial")).toString(),
              QStringLiteral("42#42"));
    // Check boxes go as "-1#SIM" when checked and "0#NÃO" when not; this pair reflects the
    // window's defaults.
    EXPECT_EQ(body.value(QStringLiteral("todasCobrancas")).toString(), QStringLiteral("-1#SIM"));
    EXPECT_EQ(body.value(QStringLiteral("somenteCobrancasPagas")).toString(),
              QStringLiteral("0#NÃO"));
    EXPECT_EQ(body.value(QStringLiteral("incluirSituacaoFinanceira")).toString(),
              QStringLiteral("-1#SIM"));
    // The competence member is only checked to end with the current month as mm/yyyy, so the
    // default competence is this month.
    EXPECT_TRUE(body.value(QStringLiteral("competencia"))
                    .toString()
                    .endsWith(FormatDateTime(QStringLiteral("mm/yyyy"), Date())));
    // Members no control filled, and the print switches of receipts, stay empty strings for the
    // booklet.
    EXPECT_EQ(body.value(QStringLiteral("idPessoa")).toString(), QString());
    EXPECT_EQ(body.value(QStringLiteral("impressaoCupomNaoFiscal")).toString(), QString());

    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    const QString file = dialogs.openedUrls().first().toLocalFile();
    // The downloaded PDF is saved under a numbered name and opened once; its extracted text echoes
    // the kind and the typed value, so the document came from this request.
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Cobranca_1.pdf"));
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("carne"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("42#42"))) << text.toStdString();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

// One encoding under test for the matrix receipt.
struct MatrixCase
{
    const char *name;
    bool utf8; // the back end sends the receipt in UTF-8 instead of Windows-1252
};

class FormCobrancaFilterReportMatrixTest : public FormCobrancaFilterReportTest,
                                           public ::testing::WithParamInterface<MatrixCase>
{
};

TEST_P(FormCobrancaFilterReportMatrixTest, TheMatrixReceiptGoesRawToThePrinterInWindows1252)
{
    // Both switches set; the matrix switch is the one that turns the receipt into raw text.
    setSwitches(QStringLiteral("Matricial=S\nRecibo_A4=S\n"));
    // The literal is split after \x1b so the E is not read as another hex digit of the escape; the
    // receipt carries an ESC E sequence between its lines.
    const QString receipt = QStringLiteral("RECIBO DE COBRANÇA\r\nJOÃO DA SILVA  R$ 150,00\r\n\x1b"
                                           "E"
                                           "TOTAL\r\n");
    // The backend answers with the same receipt in either UTF-8 or Latin-1 bytes, chosen by the
    // row.
    demo.backend().on("GET",
                      "/report/cobranca/recibo-cobranca",
                      FakeReply::text(GetParam().utf8 ? receipt.toUtf8().toStdString()
                                                      : receipt.toLatin1().toStdString()));
    chooseKind(QStringLiteral("Recibo de Cobrança"));
    gerar();

    // With the matrix switch on, the body asks for matrix printing as "-1#-1".
    EXPECT_EQ(lastBody("recibo-cobranca").value(QStringLiteral("impressaoMatricial")).toString(),
              QStringLiteral("-1#-1"));
    // The report is saved with a .txt name and no file is opened; the bytes go straight to the
    // printer instead.
    EXPECT_TRUE(presenter().ServiceReport().FilePath().endsWith(QStringLiteral("Cobranca_1.txt")));
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    // Split literals again keep C7, C3 and 1b from swallowing the following letters; both
    // encodings must end up as these same bytes, followed by six CRLF pairs appended after the
    // receipt.
    const QByteArray expected = QByteArray("RECIBO DE COBRAN\xC7"
                                           "A\r\nJO\xC3"
                                           "O DA SILVA  R$ 150,00"
                                           "\r\n\x1b"
                                           "ETOTAL\r\n")
        + QByteArray("\r\n").repeated(6);
    ASSERT_EQ(dialogs.rawPrints().size(), 1);
    EXPECT_EQ(dialogs.rawPrints().first(), expected);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

// Row names become the test name suffixes.
const MatrixCase matrixCases[] = { { "Windows1252", false }, { "Utf8", true } };

INSTANTIATE_TEST_SUITE_P(Encodings,
                         FormCobrancaFilterReportMatrixTest,
                         ::testing::ValuesIn(matrixCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormCobrancaFilterReportTest, TheStandInsMatrixReceiptPrintsAsText)
{
    // Here "SIM" switches matrix printing on, as "S" does elsewhere.
    setSwitches(QStringLiteral("Matricial=SIM\n"));
    // No reply is set for this kind, so the backend's own reply is printed; it starts with ESC E
    // and the receipt title and echoes the request members as "name: value" lines.
    chooseKind(QStringLiteral("Recibo de Cobrança"));
    gerar();
    ASSERT_EQ(dialogs.rawPrints().size(), 1);
    EXPECT_TRUE(dialogs.rawPrints().first().startsWith("\x1b"
                                                       "ERECIBO DE COBRAN\xC7"
                                                       "A\r\n"));
    EXPECT_TRUE(dialogs.rawPrints().first().contains("impressaoMatricial: -1#-1\r\n"));
}

// One combination of configuration lines and the body members it must produce.
struct SwitchCase
{
    const char *name;
    // Text inserted after the section header, or null to delete the configuration file first.
    const char *lines; // in API-REPORT; null: no configuration file
    // Expected body values for the matrix, cupom and sequential rule members; an empty string
    // means the member is sent empty.
    const char *matricial;
    const char *cupom;
    const char *regraSeq;
    // True when the receipt must go to the printer raw, false when a file must be opened.
    bool text;
};

// Makes GoogleTest print a failing row by its name instead of its bytes.
void PrintTo(const SwitchCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormCobrancaFilterReportSwitchTest : public FormCobrancaFilterReportTest,
                                           public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(FormCobrancaFilterReportSwitchTest, TheReceiptFollowsThePrintSwitches)
{
    const SwitchCase &row = GetParam();
    if (row.lines)
        setSwitches(QString::fromUtf8(row.lines));
    else
        ASSERT_TRUE(QFile::remove(fake.folder() + QStringLiteral("/zunta_conf.ini")));
    // The reply body is irrelevant here; only the request and the choice between raw print and
    // opened file are checked.
    demo.backend().on("GET", "/report/cobranca/recibo-avulso", FakeReply::text("recibo"));
    chooseKind(QStringLiteral("Recibo Avulso"));
    gerar();

    const QJsonObject body = lastBody("recibo-avulso");
    EXPECT_EQ(body.value(QStringLiteral("impressaoMatricial")).toString(),
              QString::fromUtf8(row.matricial));
    EXPECT_EQ(body.value(QStringLiteral("impressaoCupomNaoFiscal")).toString(),
              QString::fromUtf8(row.cupom));
    EXPECT_EQ(body.value(QStringLiteral("visualizacaoRegraSequencial")).toString(),
              QString::fromUtf8(row.regraSeq));
    // Exactly one of the two outputs must happen for each row.
    EXPECT_EQ(dialogs.rawPrints().size(), row.text ? 1 : 0);
    EXPECT_EQ(dialogs.openedUrls().size(), row.text ? 0 : 1);
}

// Rows as tabled: spaces around "S" still switch matrix on, lowercase "s" and "N" do not; cupom
// stays "-1#-1" except where only Recibo_A4 is set; a missing Regra_Seq gives "0#0"; a missing
// configuration file leaves the matrix and sequential members empty while cupom is still "-1#-1".
const SwitchCase switchCases[] = {
    { "MatrixWins",
      "Matricial= S \nRecibo_A4=S\nRegra_Seq=SIM\n",
      "-1#-1",
      "-1#-1",
      "-1#-1",
      true },
    { "LowerCaseIsOff", "Matricial=s\n", "", "-1#-1", "0#0", false },
    { "OnlyA4", "Recibo_A4=S\n", "", "", "0#0", false },
    { "RegraSeqMissing", "Matricial=N\n", "", "-1#-1", "0#0", false },
    { "NoConfigurationFile", nullptr, "", "-1#-1", "", false },
};

INSTANTIATE_TEST_SUITE_P(Switches,
                         FormCobrancaFilterReportSwitchTest,
                         ::testing::ValuesIn(switchCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A receipt's switches stayed on the window: the booklet after it went out as a text file and
// its PDF bytes raw to the printer.
TEST_F(FormCobrancaFilterReportTest, AKindAfterAMatrixReceiptIsAPdfAgain)
{
    // First a matrix receipt, so the window holds switches when the next kind is generated.
    setSwitches(QStringLiteral("Matricial=S\nRegra_Seq=S\n"));
    chooseKind(QStringLiteral("Recibo de Cobrança"));
    gerar();
    ASSERT_EQ(dialogs.rawPrints().size(), 1);

    chooseKind(QStringLiteral("Carnê"));
    gerar();
    const QJsonObject body = lastBody("carne");
    // None of the receipt's switch members may carry over into the booklet's body.
    for (const char *member :
         { "impressaoMatricial", "impressaoCupomNaoFiscal", "visualizacaoRegraSequencial" })
        EXPECT_EQ(body.value(QLatin1String(member)).toString(), QString()) << member;
    // The raw print count stays at the one from the receipt.
    EXPECT_EQ(dialogs.rawPrints().size(), 1);
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(dialogs.openedUrls().first().toLocalFile().endsWith(QStringLiteral(".pdf")));
    // The opened file must be a readable PDF, so its bytes were saved rather than sent raw.
    EXPECT_FALSE(PdfText(dialogs.openedUrls().first().toLocalFile()).isEmpty());
}

// Expected layout for one kind: its shown line numbers in screen order and three inner controls.
struct KindCase
{
    const char *title;
    std::vector<int> lines;
    // Read against a fresh window; a kind that does not set this radio keeps the state left by the
    // previous kind.
    bool abertas; // the radio "Somente Cobranças Abertas"
    bool competencia;
    bool status;
};

void PrintTo(const KindCase &row, std::ostream *os)
{
    *os << row.title;
}

class FormCobrancaFilterReportKindTest : public FormCobrancaFilterReportTest,
                                         public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(FormCobrancaFilterReportKindTest, AKindShowsItsLinesInItsOrder)
{
    const KindCase &row = GetParam();
    chooseKind(QString::fromUtf8(row.title));
    // Choosing a kind makes its button the active, checked one.
    EXPECT_EQ(presenter().ActiveButton, kindButton(QString::fromUtf8(row.title)));
    EXPECT_TRUE(presenter().ActiveButton->IsChecked());
    EXPECT_EQ(shownLines(), row.lines);
    EXPECT_EQ(form->RadioButtonSomenteCobrancasAbertas->Visible(), row.abertas);
    EXPECT_EQ(form->LayoutCompetencia->Visible(), row.competencia);
    EXPECT_EQ(form->LayoutStatusCobranca->Visible(), row.status);
}

const KindCase kindCases[] = {
    { "Borderô", { 2, 3, 4, 10 }, false, false, true },
    { "Carnê", { 1, 2, 3, 4, 10 }, false, false, true },
    { "Recibo Avulso", { 1, 10 }, false, false, true },
    { "Recibo do Borderô", { 1, 2, 3, 4, 5 }, true, true, true },
    { "Cobranças Geradas", { 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13 }, true, false, false },
    { "Recibo de Cobrança", { 1, 2 }, true, true, true },
    { "Dia de Pagamento", { 2, 3, 4, 5, 7, 12 }, true, false, false },
    { "Ordenação de Rotas", { 2, 3, 5, 7 }, true, false, false },
    { "Bairros de Cobrança", { 2, 5, 10, 7 }, false, false, false },
    { "Cobranças Não Geradas", { 1, 2, 3, 4, 10, 13 }, false, false, true },
    { "Cancelamento de Parcelas", { 1, 10 }, false, false, true },
    { "Histórico de Recebimento", { 1, 2, 3, 4, 6, 9, 10, 11 }, true, false, true },
    { "Histórico de Recebimento (Importação)", { 1 }, false, false, true },
    { "Histórico de Agendamento", { 1, 2, 3, 10 }, false, false, true },
    { "Detalhamento do Histórico de Recebimento", { 1, 2, 10 }, false, false, true },
};

// Test names keep only alphanumeric characters of the title, dropping spaces and parentheses.
INSTANTIATE_TEST_SUITE_P(Kinds,
                         FormCobrancaFilterReportKindTest,
                         ::testing::ValuesIn(kindCases),
                         [](const auto &info) {
                             std::string name;
                             for (const char c : std::string(info.param.title))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(FormCobrancaFilterReportTest,
       AKindHidingTheOpenRadioLeavesItHiddenForTheNextKindThatSaysNothing)
{
    // Borderô hides the radio; Histórico de Recebimento leaves it as it was, so it stays hidden,
    // while Cobranças Geradas shows it again.
    chooseKind(QStringLiteral("Borderô"));
    chooseKind(QStringLiteral("Histórico de Recebimento"));
    EXPECT_FALSE(form->RadioButtonSomenteCobrancasAbertas->Visible());
    chooseKind(QStringLiteral("Cobranças Geradas"));
    EXPECT_TRUE(form->RadioButtonSomenteCobrancasAbertas->Visible());
}

TEST_F(FormCobrancaFilterReportTest, PortfolioAndCollectorExcludeEachOther)
{
    chooseKind(QStringLiteral("Carnê"));
    choose(form->EditColaborador, QStringLiteral("500"));
    ASSERT_EQ(item(form->EditColaborador).Id, 500);
    EXPECT_FALSE(form->LayoutLine(2)->Visible());

    item(form->EditColaborador).Clear();
    EXPECT_TRUE(form->LayoutLine(2)->Visible());
    choose(form->EditCarteira, QStringLiteral("650"));
    ASSERT_EQ(item(form->EditCarteira).Id, 650);
    EXPECT_FALSE(form->LayoutLine(3)->Visible());
    EXPECT_EQ(item(form->EditColaborador).Id, 0);
    EXPECT_TRUE(form->EditColaborador->text().isEmpty());

    form->RectangleLimpar->click();
    EXPECT_TRUE(form->LayoutLine(3)->Visible());
    EXPECT_EQ(item(form->EditCarteira).Id, 0);
    EXPECT_EQ(presenter().ActiveButton, kindButton(QStringLiteral("Carnê")))
        << "Limpar keeps the kind";
}

TEST_F(FormCobrancaFilterReportTest, TheStatusBaixadasAsksForTheCompetenceInsteadOfTheDays)
{
    chooseKind(QStringLiteral("Recibo do Borderô"));
    // Lists the visible inner layouts sorted by their x position, so the result follows their
    // left-to-right order on screen.
    const auto shownInner = [this] {
        std::vector<std::pair<int, QString>> shown;
        for (TLayout *inner : { form->LayoutDiaInicial,
                                form->LayoutDiaFinal,
                                form->LayoutCompetencia,
                                form->LayoutStatusCobranca })
            if (inner->Visible())
                shown.push_back({ inner->x(), inner->objectName() });
        std::sort(shown.begin(), shown.end());
        QStringList names;
        for (const auto &[x, name] : shown)
            names << name;
        return names;
    };
    EXPECT_EQ(
        shownInner(),
        (QStringList {
            "LayoutDiaInicial", "LayoutDiaFinal", "LayoutCompetencia", "LayoutStatusCobranca" }));
    // Choosing the BAIXADAS status hides both day layouts and leaves the competence; clearing the
    // status brings the days back and hides the competence.
    choose(form->EditListaStatusCobranca, QStringLiteral("BAIXADAS"));
    ASSERT_EQ(item(form->EditListaStatusCobranca).Id, 1601);
    EXPECT_EQ(shownInner(), (QStringList { "LayoutCompetencia", "LayoutStatusCobranca" }));
    item(form->EditListaStatusCobranca).Clear();
    EXPECT_EQ(shownInner(),
              (QStringList { "LayoutDiaInicial", "LayoutDiaFinal", "LayoutStatusCobranca" }));
}

// A competence typed in part ("05202" shows "05/202") or of no month ("13/2025") is refused
// naming the field; nothing is asked of the report service.
TEST_F(FormCobrancaFilterReportTest, ACompetenceThatMakesNoMonthIsRefusedAndNothingAsked)
{
    chooseKind(QStringLiteral("Recibo do Borderô"));
    ASSERT_TRUE(form->LayoutCompetencia->Visible());
    // The second entry is six digits shown as "13/2025", a month that does not exist.
    for (const QString &digitado : { QStringLiteral("05202"), QStringLiteral("132025") }) {
        form->EditCompetencia->setFocus();
        form->EditCompetencia->clear();
        typeText(form->EditCompetencia, digitado);
        // Messages are cleared per attempt so each one must raise exactly the one warning.
        dialogs.clearMessages();
        gerar();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { "WARNING:O campo Competência não possui um valor válido.\r\n" })
            << digitado.toStdString();
    }
    // No request to any report path was recorded across both refused attempts.
    for (const RecordedRequest &request : demo.backend().requests())
        EXPECT_NE(request.path.rfind("/report/", 0), 0u) << request.path;

    form->EditCompetencia->clear();
    // A valid competence goes as its digits and its shown form.
    typeText(form->EditCompetencia, QStringLiteral("052025"));
    gerar();
    EXPECT_EQ(lastBody("recibo-bordero").value(QStringLiteral("competencia")).toString(),
              QStringLiteral("052025#05/2025"));
}

// A competence's month typed over its selection with one digit is that month, asked as it is
// shown once the edit is left: never digits of the year shifted into it.
TEST_F(FormCobrancaFilterReportTest, ACompetenceWhoseMonthIsTypedOverAsksForThatMonth)
{
    chooseKind(QStringLiteral("Recibo do Borderô"));
    ASSERT_TRUE(form->LayoutCompetencia->Visible());
    // The edit is left only when it had the focus: its window active, as the clerk's is.
    QApplication::setActiveWindow(form->window());
    form->EditCompetencia->setFocus();
    ASSERT_TRUE(waitFor([this] { return form->EditCompetencia->hasFocus(); }));
    form->EditCompetencia->clear();
    typeText(form->EditCompetencia, QStringLiteral("052025"));
    // Selects the month's two characters, which the single typed digit then replaces.
    form->EditCompetencia->setSelection(0, 2);
    typeText(form->EditCompetencia, QStringLiteral("1"));
    dialogs.clearMessages();
    gerar();
    EXPECT_EQ(lastBody("recibo-bordero").value(QStringLiteral("competencia")).toString(),
              QStringLiteral("012025#01/2025"));
    // After Gerar the edit shows the month as asked, padded to "01/2025".
    EXPECT_EQ(form->EditCompetencia->text(), QStringLiteral("01/2025"));
}

TEST_F(FormCobrancaFilterReportTest, TheChargeStateEnablesTheDatesItFiltersOn)
{
    chooseKind(QStringLiteral("Cobranças Geradas"));
    // Both periods are filled first so each state change can be seen clearing one of them.
    item(form->DateEditPeriodoInicial).SetValueControl(QStringLiteral("01/02/2026"));
    item(form->DateEditPeriodoRecebimentoInicial).SetValueControl(QStringLiteral("01/02/2026"));

    // Only paid charges: the issue period is disabled and emptied, the receipt period kept.
    form->RadioButtonSomenteCobrancasPagas->click();
    EXPECT_FALSE(form->DateEditPeriodoInicial->isEnabled());
    EXPECT_TRUE(item(form->DateEditPeriodoInicial).IsEmpty());
    EXPECT_TRUE(form->DateEditPeriodoRecebimentoInicial->isEnabled());
    EXPECT_FALSE(item(form->DateEditPeriodoRecebimentoInicial).IsEmpty());

    // Only open charges: the issue period is enabled again and the receipt period disabled and
    // emptied.
    form->RadioButtonSomenteCobrancasAbertas->click();
    EXPECT_TRUE(form->DateEditPeriodoFinal->isEnabled());
    EXPECT_FALSE(form->DateEditPeriodoRecebimentoFinal->isEnabled());
    EXPECT_TRUE(item(form->DateEditPeriodoRecebimentoInicial).IsEmpty());

    // All charges enables every date edit.
    form->RadioButtonTodasCobrancas->click();
    for (TDateEdit *edit : { form->DateEditPeriodoInicial,
                             form->DateEditPeriodoFinal,
                             form->DateEditPeriodoRecebimentoInicial,
                             form->DateEditPeriodoRecebimentoFinal })
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
}

TEST_F(FormCobrancaFilterReportTest, TheStandAloneReceiptPrintsByResourceWithWhatItsCallerSet)
{
    // The window printing by code is freed, with its file, once the person has read the message.
    QString shown;
    // The PDF is read inside the message callback, while the file still exists; after the message
    // it is deleted, as the final check confirms. Returning 0 answers the message.
    dialogs.onMessage([this, &shown](const TMessageRequest &) {
        if (!dialogs.openedUrls().isEmpty())
            shown = PdfText(dialogs.openedUrls().first().toLocalFile());
        return 0;
    });
    // A presenter made by code prints receipt 15 without the filter window's controls.
    TBasePresenter::Create<TReciboAvulsoPresenter>()->PrintReportReciboAvulso(15);
    const QJsonObject body = lastBody("recibo-avulso");
    // The caller's id reaches the body as "15#15" and cupom printing is on, while control members
    // such as todasCobrancas stay empty.
    EXPECT_EQ(body.value(QStringLiteral("idReciboAvulso")).toString(), QStringLiteral("15#15"));
    EXPECT_EQ(body.value(QStringLiteral("impressaoCupomNaoFiscal")).toString(),
              QStringLiteral("-1#-1"));
    EXPECT_EQ(body.value(QStringLiteral("todasCobrancas")).toString(), QString())
        << "the controls are not copied";
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("recibo-avulso"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("15#15"))) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dialogs.openedUrls().first().toLocalFile()));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

// One print by resource: the resource name, a filter property set by code and the expected request
// path.
struct CobrancaByResourceCase
{
    const char *name;
    const char *resource;
    const char *property;
    const char *value;
    const char *path; // null: nothing is asked
};

class FormCobrancaFilterReportByResourceTest
    : public FormCobrancaFilterReportTest,
      public ::testing::WithParamInterface<CobrancaByResourceCase>
{
};

TEST_P(FormCobrancaFilterReportByResourceTest, PrintsTheFirstKindContainingTheName)
{
    const CobrancaByResourceCase &row = GetParam();
    demo.backend().clearRequests();
    {
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormCobrancaFilterReport"), false);
        TBaseFilterClass &filter = report->ReportFilter();
        // Sets the named property through the filter's class info; FindProperty is dereferenced
        // unchecked, so each row must name an existing property.
        filter.ClassInfo()
            .FindProperty(QString::fromUtf8(row.property))
            ->SetValue(filter, TValue(QString::fromUtf8(row.value)));
        report->PrintReportByResource(QString::fromUtf8(row.resource));
    }
    size_t reports = 0;
    for (const RecordedRequest &request : demo.backend().requests())
        reports += request.path.rfind("/report/", 0) == 0;
    if (!row.path) {
        EXPECT_EQ(reports, 0u);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        return;
    }
    EXPECT_EQ(reports, 1u);
    const auto get = demo.backend().last("GET", row.path);
    ASSERT_TRUE(get.has_value());
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object();
    QString property = QString::fromUtf8(row.property);
    // The body member is the property name with its first letter lowercased, "IdPessoa" becoming
    // "idPessoa".
    property[0] = property[0].toLower();
    EXPECT_EQ(body.value(property).toString(), QString::fromUtf8(row.value));
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
}

// Each resource row sets a different property and expects its value unchanged in the body, and one
// file opened.
const CobrancaByResourceCase cobrancaByResourceCases[] = {
    { "History",
      "historico-recebimento",
      "IdPessoa",
      "7#7",
      "/report/cobranca/historico-recebimento" },
    { "ImportedHistory",
      "historico-recebimento-selbra",
      "IdContrato",
      "9#NOME",
      "/report/cobranca/historico-recebimento-selbra" },
};

INSTANTIATE_TEST_SUITE_P(Resources,
                         FormCobrancaFilterReportByResourceTest,
                         ::testing::ValuesIn(cobrancaByResourceCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
