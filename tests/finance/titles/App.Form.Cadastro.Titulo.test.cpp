/*
 * Tests the title registration window through simulated input against a fake back end, checking
 * the recorded messages, the requests sent and the JSON the saves post. The settlement-side
 * windows it opens are replaced by test views registered under their class names for the scope of
 * a TClassRegistration. These views write what the window hands them into one shared TLado and
 * close themselves right after being shown. The fixture resets that shared state around every test
 * and sets the logged company to 1 before the window opens. Each test registers its test views
 * before the click that opens them, and queues its answers to questions before the step that asks
 * them.
 */
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.SubCadastro.EmpresaTitulo.h"

#include "App.Adapter.Frame.ParcelaTitulo.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.SubCadastro.ParcelaTitulo.h"
#include "App.Interf.Form.BaixaFinanceira.h"
#include "App.Lib.ItemControl.h"
#include "App.Interf.Form.BaixaSimplificada.h"
#include "App.Interf.Form.CobrancaSimplificada.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Dto.Empresa.h"

#include "Align.h"
#include "CheckBox.h"
#include "Layouts.h"
#include "MemTable.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/HeldReply.h"
#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What the stand-ins of the settlement side were given and answer.
struct TLado
{
    // Instalment ids the financial settlement view was given, in the order given.
    TListInt64 Ids;
    // Type passed along with the ids; instalments of title 1201 arrive as "R".
    QString Tipo;
    // Counts calls to PrepararBaixa, including calls that end in a throw, so a test can tell
    // "never asked" from "asked and refused".
    int Preparos = 0;
    // Count the simplified charge view returns as the number of instalments; tests set it before
    // showing the "Parcelas" group.
    int Quantidade = 0;
    // Title id given to the simplified settlement view; 0 means it was never opened.
    std::int64_t IdTituloBaixa = 0;
};

// A function-local static, so every test view instance and the test body share one state; it
// outlives each test, which is why the fixture resets it in both SetUp and TearDown.
TLado &lado()
{
    static TLado estado;
    return estado;
}

// A settlement-side view as a test registers it under its class name: it closes itself as soon
// as its container shows it.
class TFormLadoTeste : public TFormBaseView
{
public:
    using TFormBaseView::TFormBaseView;
    bool IgnorePermission() override { return true; }

protected:
    // The close is queued on a zero-delay timer, so it runs on a later event-loop pass after the
    // call that asked for it has returned. The timer's context is this, so Qt drops the call if
    // the view is destroyed first.
    void fecharAoMostrar()
    {
        QTimer::singleShot(0, this, [this] { ExecuteProcCloseForm(); });
    }
};

class TFormBaixaFinanceiraTeste final : public TFormLadoTeste, public IFormSubViewBaixaFinanceira
{
public:
    explicit TFormBaixaFinanceiraTeste(QWidget *AParent)
        : TFormLadoTeste(QStringLiteral("TFormSubViewBaixaFinanceira"), AParent)
    { }
    void SetParcelasBaixa(const TListInt64 &AIds, const QString &ATipo) override
    {
        lado().Ids = AIds;
        lado().Tipo = ATipo;
    }
    // The call is counted before the check. An empty id list throws the warning that the tests
    // expect to see recorded, and the view then stays open instead of closing.
    void PrepararBaixa() override
    {
        ++lado().Preparos;
        if (lado().Ids.empty())
            throw Exception(QStringLiteral("WARNING:Nenhuma parcela selecionada."));
        fecharAoMostrar();
    }
    // Reports every settlement as done.
    bool BaixaRealizada() const override { return true; }
};

class TFormCobrancaSimplificadaTeste final : public TFormLadoTeste,
                                             public IFormSubViewCobrancaSimplificada
{
public:
    explicit TFormCobrancaSimplificadaTeste(QWidget *AParent)
        : TFormLadoTeste(QStringLiteral("TFormSubViewCobrancaSimplificada"), AParent)
    { }
    // The flag is ignored; the view closes as soon as it is configured, and the window then reads
    // QuantidadeParcelas.
    void SetApenasQuantidadeParcelas(bool) override { fecharAoMostrar(); }
    int QuantidadeParcelas() const override { return lado().Quantidade; }
};

class TFormBaixaSimplificadaTeste final : public TFormLadoTeste, public IFormViewBaixaSimplificada
{
public:
    explicit TFormBaixaSimplificadaTeste(QWidget *AParent)
        : TFormLadoTeste(QStringLiteral("TFormViewBaixaSimplificada"), AParent)
    { }
    // Records the title id the window wants settled, then closes.
    void SetTituloSimplificado(std::int64_t AIdTitulo) override
    {
        lado().IdTituloBaixa = AIdTitulo;
        fecharAoMostrar();
    }
};

// Builds the form factory a TClassRegistration needs; F is created under the parent the window
// supplies.
template<class F>
TFormFactory fabrica()
{
    return [](QWidget *AParent) -> TFormBase * { return TFormBase::Create<F>(AParent); };
}

class FormCadastroTituloTest
    : public RegistrationWindowFixture<TFormCadastroTitulo, TTituloFrameAdapter>
{
protected:
    // Saves of this window post to "/titulo/complex", which the tests count and read.
    FormCadastroTituloTest()
        : RegistrationWindowFixture("TFormCadastroTitulo", "/titulo/complex")
    { }

    // The shared state is cleared and company 1 set before the base SetUp opens the window, so the
    // window's first company read already uses 1.
    void SetUp() override
    {
        lado() = {};
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        RegistrationWindowFixture::SetUp();
    }
    // The base teardown comes first, so anything the closing window hands the test views is also
    // wiped by the reset after it.
    void TearDown() override
    {
        RegistrationWindowFixture::TearDown();
        lado() = {};
    }

    // Return triggers the edit's lookup of the typed code, and waitIdle lets its result arrive.
    static void choose(TEdit *AEdit, const QString &AText)
    {
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    // The fields every title needs: type, document type, payee and description.
    void preencher(const QString &ATipo, const QString &AValor)
    {
        // ATipo is a title-type code: the tests use 1054 for revenue, which asks about boletos,
        // and 1200 for expense. The value edit is cleared before typing, so a proposed value is
        // replaced; an empty AValor leaves the edit empty.
        choose(form->EditListaTipoTitulo, ATipo);
        choose(form->EditTipoDocumento, QStringLiteral("1050"));
        choose(form->EditPessoa, QStringLiteral("1"));
        form->EditValor->clear();
        typeText(form->EditValor, AValor);
        typeText(form->MemoDescricao, QStringLiteral("mensalidade"));
    }
    void salvar()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Only rows currently built are searched, so an instalment scrolled out of sight gives nullptr
    // even though the window still lists it.
    TTituloFrameAdapter *linha(std::int64_t AIdParcela) const
    {
        for (TTituloFrameAdapter *frame : frames())
            if (frame->IdParcelaTitulo == AIdParcela)
                return frame;
        return nullptr;
    }
    // The instalments whose rows show a tick.
    TListInt64 marcadasNaTela() const
    {
        // Only built rows count here; the window's own list of ticks is ListaIdsMarcados, which
        // the tests compare separately.
        TListInt64 ids;
        for (TTituloFrameAdapter *frame : frames())
            if (frame->CheckBoxMarcar->isChecked())
                ids.push_back(frame->IdParcelaTitulo);
        return ids;
    }
    // Values of the posted instalments in the order the body lists them.
    static QList<double> valoresParcelas(const QJsonObject &ABody)
    {
        QList<double> valores;
        for (const QJsonValue &parcela : listOf(ABody, "parcelaTitulos"))
            valores << parcela.toObject().value(QStringLiteral("valor")).toDouble();
        return valores;
    }
};

// Simplified titles: the instalment value is multiplied by the quantity into one total that the
// company and account-plan shares take whole. A refused save keeps the typed instalment value, so
// a second save posts the same total again.
TEST_F(FormCadastroTituloTest, SimplifiedTitleSavesTheTotalAndOffersTheSettlement)
{
    const TClassRegistration baixa(QStringLiteral("TFormViewBaixaSimplificada"),
                                   fabrica<TFormBaixaSimplificadaTeste>());
    form->SpeedButtonTituloSimplificado->click();
    waitIdle();
    // The simplified mode hides the group layout, so only the main fields stay reachable.
    ASSERT_TRUE(form->IsTituloSimplificado());
    EXPECT_FALSE(form->LayoutGrupos->isVisibleTo(form));
    preencher(QStringLiteral("1200"), QStringLiteral("50,00"));
    form->DateEditDataVencimento->setText(QStringLiteral("31/01/2025"));
    typeText(form->EditDocumentoPagamento, QStringLiteral("bol-9"));
    choose(form->EditPlanoContas, QStringLiteral("1051"));

    // Quantity 0 is refused before anything is sent.
    form->EditQuantidadeParcelas->clear();
    // Quantity 0 is refused on the client: the only message is the warning and nothing is posted.
    typeText(form->EditQuantidadeParcelas, QStringLiteral("0"));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Não é permitido valor negativo ou zerado no campo "
                            "quantidade de parcelas." });
    EXPECT_EQ(demo.backend().count("POST", "/titulo/complex"), 0u);

    // A refusal, then the same save again: the same total both times.
    form->EditQuantidadeParcelas->clear();
    typeText(form->EditQuantidadeParcelas, QStringLiteral("3"));
    // A 400 reply with a warning text; the text is shown as the window's only message.
    demo.backend().on("POST", "/titulo/complex", FakeReply::text("WARNING:Recusado.", 400));
    dialogs.clearMessages();
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Recusado." });
    // The value edit still reads 50,00 after the refusal, so the next save multiplies 50 again
    // rather than the 150 already sent.
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("50,00"));
    // The successful save returns id 1230, which the settlement view must later receive.
    demo.backend().on("POST", "/titulo/complex", FakeReply::json(R"({"id":1230})"));
    dialogs.clearMessages();
    // Yes answers the settlement question that follows a simplified save; type 1200 is an expense,
    // so no boleto question is asked.
    dialogs.answerQuestion(kYes);
    salvar();

    const auto posts = demo.backend().requests("POST", "/titulo/complex");
    ASSERT_EQ(posts.size(), 2u);
    for (const auto &post : posts) {
        const QJsonObject body
            = QJsonDocument::fromJson(QByteArray::fromStdString(post.body)).object();
        // Both posts carry 150 = 50 × 3, split as three instalments of 50 with the whole 150 on
        // the single company share.
        EXPECT_EQ(body.value("valor").toDouble(), 150.0);
        EXPECT_EQ(valoresParcelas(body), (QList<double> { 50, 50, 50 }));
        ASSERT_EQ(listOf(body, "empresaTitulos").size(), 1);
        EXPECT_EQ(listOf(body, "empresaTitulos")[0].toObject().value("valor").toDouble(), 150.0);
        EXPECT_EQ(listOf(body, "empresaTitulos")[0].toObject().value("idEmpresa").toInt(), 1);
        ASSERT_EQ(listOf(body, "planoContasTitulos").size(), 1);
        EXPECT_EQ(listOf(body, "planoContasTitulos")[0].toObject().value("idPlanoContas").toInt(),
                  1051);
        EXPECT_FALSE(body.value("gerarBoletos").toBool(true));
        // A payment document was typed at the start, yet the simplified body carries no such key.
        EXPECT_FALSE(body.contains("documentoPagamento"));
    }
    QStringList vencimentos;
    for (const QJsonValue &parcela :
         listOf(QJsonDocument::fromJson(QByteArray::fromStdString(posts.back().body)).object(),
                "parcelaTitulos"))
        vencimentos << parcela.toObject().value("vencimento").toString().left(10);
    // Due dates step a month at a time from 31/01: February has no 31st and gives 28, and March is
    // back at 31. Each date is therefore counted from the first, not from the one before it, which
    // would give 28/03.
    EXPECT_EQ(vencimentos, (QStringList { "2025-01-31", "2025-02-28", "2025-03-31" }));
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSuccess, "QUESTION:Deseja realizar a baixa da parcela?" }));
    // The Yes answer opened the simplified settlement for the id the save returned.
    EXPECT_EQ(lado().IdTituloBaixa, 1230);
    // The blank title after the save is simplified again.
    EXPECT_TRUE(form->IsTituloSimplificado());
}

// "Valor" typed, or pasted as a document writes it, and saved without leaving it: a point is the
// decimal comma (never a hundred times the value), a pasted "R$" is no zero, the total is the
// instalment's value times the quantity and the groups split it; a value of 0 or less is refused
// before anything is sent.
TEST_F(FormCadastroTituloTest, SimplifiedTitleValueIsReadAsTypedAndMustBePositive)
{
    // The value is read as it is shown: a lone point becomes the decimal comma (50.00 shows as
    // 50,00), a pasted "R$ 50,00" reads as 50, and in "1.234,5" the point groups thousands, giving
    // 1234.5 × 3 = 3703.5. Negative and zero values are refused before posting.
    const TClassRegistration baixa(QStringLiteral("TFormViewBaixaSimplificada"),
                                   fabrica<TFormBaixaSimplificadaTeste>());
    struct
    {
        QString Valor;
        QString Mostrado;
        // 0 marks a case that must be refused; Parcela is then unused.
        double Total; // 0: refused
        double Parcela;
        bool Colado = false; // pasted, else typed
    } const casos[] = {
        { QStringLiteral("50.00"), QStringLiteral("50,00"), 150, 50 },
        { QStringLiteral("R$ 50,00"), QStringLiteral("R$ 50,00"), 150, 50, true },
        { QStringLiteral("100.50"), QStringLiteral("100,50"), 301.5, 100.5 },
        { QStringLiteral("1.234,5"), QStringLiteral("1.234,5"), 3703.5, 1234.5 },
        { QStringLiteral("-50,00"), QStringLiteral("-50,00"), 0, 0 },
        { QStringLiteral("0"), QStringLiteral("0"), 0, 0 },
    };
    form->SpeedButtonTituloSimplificado->click();
    waitIdle();
    // Tracks whether the fields are still filled. A refused title keeps them, while a stored one
    // leaves a blank simplified title that the next case must fill again.
    bool preenchido = false; // a refused title keeps its fields; a stored one leaves a blank one
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Valor.toStdString());
        ASSERT_TRUE(form->IsTituloSimplificado());
        const std::size_t antes = demo.backend().count("POST", "/titulo/complex");
        if (!preenchido) {
            // Every field but the value is filled; the value is typed last, in the loop below.
            preencher(QStringLiteral("1200"), QString());
            form->DateEditDataVencimento->setText(QStringLiteral("31/01/2025"));
            choose(form->EditPlanoContas, QStringLiteral("1051"));
            form->EditQuantidadeParcelas->clear();
            typeText(form->EditQuantidadeParcelas, QStringLiteral("3"));
        }
        // The value last, and saved from within it.
        form->EditValor->clear();
        // The focus stays in the value edit while saving, so the value is read without the edit
        // ever being left.
        form->EditValor->setFocus();
        if (caso.Colado)
            pasteText(form->EditValor, caso.Valor);
        else
            typeText(form->EditValor, caso.Valor);
        EXPECT_EQ(form->EditValor->text(), caso.Mostrado);
        dialogs.clearMessages();
        // Only a stored title reaches the settlement question, so a No is queued just in that
        // case.
        preenchido = caso.Total == 0;
        if (!preenchido)
            dialogs.answerQuestion(kNo);
        salvar();
        if (caso.Total == 0) {
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList { "WARNING:Não é permitido valor negativo ou zerado no campo "
                                    "valor." });
            EXPECT_EQ(demo.backend().count("POST", "/titulo/complex"), antes);
            continue;
        }
        ASSERT_EQ(demo.backend().count("POST", "/titulo/complex"), antes + 1);
        const QJsonObject body
            = QJsonDocument::fromJson(
                  QByteArray::fromStdString(demo.backend().last("POST", "/titulo/complex")->body))
                  .object();
        EXPECT_EQ(body.value("valor").toDouble(), caso.Total);
        // Three equal instalments of the typed value.
        EXPECT_EQ(valoresParcelas(body), QList<double>(3, caso.Parcela));
        ASSERT_EQ(listOf(body, "empresaTitulos").size(), 1);
        EXPECT_EQ(listOf(body, "empresaTitulos")[0].toObject().value("valor").toDouble(),
                  caso.Total);
        ASSERT_EQ(listOf(body, "planoContasTitulos").size(), 1);
        // The account-plan share also takes the whole total.
        EXPECT_EQ(listOf(body, "planoContasTitulos")[0].toObject().value("valor").toDouble(),
                  caso.Total);
    }
}

// The simplified fill empties the list's table behind the listed rows, whether the save then
// goes through or is refused: back on the list, the clerk finds it searched again.
TEST_F(FormCadastroTituloTest, ReturningToTheListAfterASimplifiedTitleSearchesAgain)
{
    // Runs once with a stored save and once with a refused one. In both, returning to the list
    // reads "/titulo" again, and a later new-then-return does not read it again.
    for (const bool recusado : { false, true }) {
        SCOPED_TRACE(recusado ? "refused" : "saved");
        search();
        form->SpeedButtonTituloSimplificado->click();
        waitIdle();
        preencher(QStringLiteral("1200"), QStringLiteral("50,00"));
        typeText(form->EditDocumentoPagamento, QStringLiteral("bol-9"));
        choose(form->EditPlanoContas, QStringLiteral("1051"));
        if (recusado)
            demo.backend().on("POST", "/titulo/complex", FakeReply::text("WARNING:Recusado.", 400));
        // Declines the settlement question and any other question the save asks.
        dialogs.answerAllQuestions(kNo);
        salvar();
        // Requests are cleared here, so the counts below cover only what the return triggers.
        demo.backend().clearRequests();
        form->SpeedButtonRetornar->click();
        waitIdle();

        EXPECT_EQ(demo.backend().count("GET", "/titulo"), 1u);
        // The number of built rows must equal the number of records the presenter's table holds
        // after the new search.
        const int linhas = form->Presenter()->DataSetInfo().RecordCount();
        EXPECT_GT(linhas, 0);
        EXPECT_EQ(frames().size(), linhas);
        // Once searched again, later returns are the clerk's to decide.
        form->SpeedButtonNovo->click();
        waitIdle();
        form->SpeedButtonRetornar->click();
        waitIdle();
        EXPECT_EQ(demo.backend().count("GET", "/titulo"), 1u);
        dialogs.clearMessages();
    }
}

// Each type is saved twice, so a question that appears only on the first save would fail. Revenue
// (1054) asks about boletos and sends gerarBoletos true; expense (1200) asks nothing and sends
// false.
TEST_F(FormCadastroTituloTest, RevenueAsksForBoletosAtEverySaveExpenseNever)
{
    struct Caso
    {
        const char *Tipo;
        QStringList Perguntas;
        bool Gera;
    };
    const Caso casos[] = { { "1054", { "QUESTION:Deseja gerar os boletos de cobrança?" }, true },
                           { "1200", {}, false } };
    for (const Caso &caso : casos) {
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(std::string(caso.Tipo) + " save " + std::to_string(vez));
            form->SpeedButtonNovo->click();
            waitIdle();
            preencher(QString::fromLatin1(caso.Tipo), QStringLiteral("10,00"));
            dialogs.clearMessages();
            if (caso.Gera)
                dialogs.answerQuestion(kYes);
            salvar();
            QStringList esperadas = caso.Perguntas;
            esperadas << kSuccess;
            EXPECT_EQ(dialogs.messageTexts(), esperadas);
            // The default passed to toBool is the opposite of the expected value, so a missing key
            // fails in both cases.
            EXPECT_EQ(lastPost().value("gerarBoletos").toBool(!caso.Gera), caso.Gera);
        }
    }
}

// Splitting 100,00 in three gives 33,33, 33,33 and 33,34: the cent left after two equal parts (100
// − 66,66) goes to the last row. A second visit to the group with rows present asks nothing. A new
// row proposes what the rows leave of the title.
TEST_F(FormCadastroTituloTest, InstalmentGroupSplitsTheValueAndProposesTheRemainder)
{
    const TClassRegistration cobranca(QStringLiteral("TFormSubViewCobrancaSimplificada"),
                                      fabrica<TFormCobrancaSimplificadaTeste>());
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("100,00"));
    // The charge view returns 3 when the window asks how many instalments to make.
    lado().Quantidade = 3;
    // Yes answers the split question asked when the group is first shown.
    dialogs.answerQuestion(kYes);
    showGroup(form, QStringLiteral("Parcelas"));

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "QUESTION:Deseja realizar o parcelamento do título?" });
    QStringList valores;
    for (auto *row : rowsOf<TParcelaTituloFrameAdapter>(form->FormParcelaTitulo))
        valores << row->LabelValor->text();
    EXPECT_EQ(valores, (QStringList { "33,33", "33,33", "33,34" }));

    // Shown again with rows: nothing is asked.
    dialogs.clearMessages();
    showGroup(form, QStringLiteral("Informações Iniciais"));
    showGroup(form, QStringLiteral("Parcelas"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // A row of 60,00 in a title of 100,00: a new row proposes 40,00, and once the rows fill the
    // title the sub-form goes back to its list.
    TMemTable &parcelas = form->FormParcelaTitulo->DataSetSubCadastro();
    // Rows are written straight into the sub-form's table, not through its edits: one row of 60
    // remains.
    parcelas.EmptyDataSet();
    parcelas.Append();
    parcelas.FieldByName("VENCIMENTO")->SetAsDateTime(Date());
    parcelas.FieldByName("VALOR")->SetAsFloat(60);
    parcelas.Post();
    form->FormParcelaTitulo->SpeedButtonNovo->click();
    waitIdle();
    // 40,00 = 100,00 − 60,00, the part of the title no row holds yet.
    EXPECT_EQ(form->FormParcelaTitulo->EditValor->text(), QStringLiteral("40,00"));
    form->FormParcelaTitulo->SpeedButtonSalvar->click();
    waitIdle();
    // Saving the 40,00 row makes the rows add up to the title, so the sub-form returns to its list
    // instead of opening another row.
    EXPECT_TRUE(form->FormParcelaTitulo->IsListTabActive());
}

// The split the "Parcelas" group offers is what the title's save sends: one instalment per part,
// and no question more once they are there.
TEST_F(FormCadastroTituloTest, TheOfferedSplitIsSentAsTheTitlesInstalments)
{
    const TClassRegistration cobranca(QStringLiteral("TFormSubViewCobrancaSimplificada"),
                                      fabrica<TFormCobrancaSimplificadaTeste>());
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("100,00"));
    lado().Quantidade = 3;
    dialogs.answerQuestion(kYes);
    showGroup(form, QStringLiteral("Parcelas"));
    ASSERT_EQ(rowsOf<TParcelaTituloFrameAdapter>(form->FormParcelaTitulo).size(), 3);

    dialogs.clearMessages();
    // Any question the save asks is declined, so only the split itself can decide what is sent.
    dialogs.answerAllQuestions(kNo);
    salvar();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    // On failure the streamed text lists every recorded message, separated by '|'.
    EXPECT_EQ(dialogs.messageTexts().first(), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(valoresParcelas(lastPost()), (QList<double> { 33.33, 33.33, 33.34 }));
}

// A row stored while part of the title is left opens the next row by itself, proposing the
// rest. Left untouched, the title's save passes it by: it neither refuses the title for the empty
// due date nor stores the proposed rest as an instalment nobody typed.
TEST_F(FormCadastroTituloTest, TheNextInstalmentOpenedByItselfIsLeftOutOfTheTitlesSave)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("100,00"));
    // The first question, the split, is declined and the second is accepted; the group then opens
    // a new instalment proposing the whole 100,00.
    dialogs.answerQuestions({ kNo, kYes });
    showGroup(form, QStringLiteral("Parcelas"));
    TFormSubCadastroParcelaTitulo *parcelas = form->FormParcelaTitulo;
    ASSERT_FALSE(parcelas->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(parcelas->EditValor->text(), QStringLiteral("100,00"));
    parcelas->EditValor->clear();
    typeText(parcelas->EditValor, QStringLiteral("60,00"));
    parcelas->DateEditVencimento->setDate(Date() + 30.0);
    parcelas->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_FALSE(parcelas->IsListTabActive());
    // After storing 60,00 the sub-form opens the next row by itself, proposing the 40,00 left.
    ASSERT_EQ(parcelas->EditValor->text(), QStringLiteral("40,00"));

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    salvar();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().first(), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    // Only the typed 60,00 is posted: the proposed 40,00 row with no due date is neither refused
    // nor sent.
    EXPECT_EQ(valoresParcelas(lastPost()), QList<double> { 60.0 });
}

// An instalment's value pasted as a document writes it ("R$ 100,00") and the title saved at once,
// the instalment neither saved nor left: the instalment is stored at the value its edit reads,
// never as 0,00.
TEST_F(FormCadastroTituloTest, AnInstalmentValuePastedAndSavedWithTheTitleIsStoredAsItReads)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("100,00"));
    dialogs.answerQuestions({ kNo, kYes });
    showGroup(form, QStringLiteral("Parcelas"));
    TFormSubCadastroParcelaTitulo *parcelas = form->FormParcelaTitulo;
    ASSERT_FALSE(parcelas->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    parcelas->DateEditVencimento->setDate(Date() + 30.0);
    parcelas->EditValor->setFocus();
    // Selecting all first makes the paste replace the proposed 100,00 rather than add to it.
    parcelas->EditValor->selectAll();
    pasteText(parcelas->EditValor, QStringLiteral("R$ 100,00"));
    ASSERT_EQ(parcelas->EditValor->text(), QStringLiteral("R$ 100,00"));

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    salvar();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().first(), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    // The pasted "R$ 100,00" is posted as 100, although the row was never saved in its sub-form.
    EXPECT_EQ(valoresParcelas(lastPost()), QList<double> { 100.0 });
}

// A title of 1,00 split in 40 instalments: none below zero, and they add up to the title.
TEST_F(FormCadastroTituloTest, InstalmentGroupSplitOfACentPerRowNeverGoesBelowZero)
{
    // Splitting 1,00 in 40 gives twenty rows of 0,02 followed by twenty of 0,03: 20 × 0,02 + 20 ×
    // 0,03 = 1,00, and no row is negative.
    const TClassRegistration cobranca(QStringLiteral("TFormSubViewCobrancaSimplificada"),
                                      fabrica<TFormCobrancaSimplificadaTeste>());
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("1,00"));
    lado().Quantidade = 40;
    dialogs.answerQuestion(kYes);
    showGroup(form, QStringLiteral("Parcelas"));

    TMemTable &parcelas = form->FormParcelaTitulo->DataSetSubCadastro();
    ASSERT_EQ(parcelas.RecordCount(), 40);
    QStringList valores;
    // The table holds every row whatever the sub-form has built, so all 40 are read from it.
    for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
        valores << parcelas.FieldByName("VALOR")->DisplayText();
    QStringList esperados;
    for (int i = 0; i < 40; ++i)
        esperados << (i < 20 ? QStringLiteral("0,02") : QStringLiteral("0,03"));
    EXPECT_EQ(valores, esperados);
}

// What is ticked on screen is what the settlement gets: a list filled again, or emptied, keeps no
// tick and no mark of the rows before.
TEST_F(FormCadastroTituloTest, TicksOnScreenAreWhatTheSettlementGets)
{
    // Each case ticks 1202 and 1203, redoes the list a different way, then expects no tick on
    // screen or in the window's list. A later tick of 1204 alone must reach the settlement, after
    // which the screen shows no tick.
    const TClassRegistration baixa(QStringLiteral("TFormSubViewBaixaFinanceira"),
                                   fabrica<TFormBaixaFinanceiraTeste>());
    struct Caso
    {
        const char *Nome;
        std::function<void()> Refazer;
    };
    const Caso casos[] = {
        { "searched again", [this] { search(); } },
        { "a filter changed, then searched",
          [this] {
              // Toggling the filter twice leaves it as it was, yet the list is emptied until
              // searched again.
              form->CheckBoxFilterApenasBaixado->click();
              form->CheckBoxFilterApenasBaixado->click();
              waitIdle();
              // Nothing shown, nothing ticked: nothing to settle.
              EXPECT_TRUE(frames().isEmpty());
              // Reset so the check below sees only this click. The settlement view is still asked,
              // receives no ids and throws its warning.
              lado() = {};
              form->RectangleBaixaFinanceira->click();
              waitIdle();
              EXPECT_TRUE(lado().Ids.empty());
              EXPECT_EQ(dialogs.messageTexts(),
                        QStringList { "WARNING:Nenhuma parcela selecionada." });
              dialogs.clearMessages();
              search();
          } },
        { "settled, back on page 1",
          [this] {
              form->RectangleBaixaFinanceira->click();
              waitIdle();
              // The settlement gets the two ticked ids and then returns the list to page 1, which
              // the loop expects to forget the ticks.
              EXPECT_EQ(lado().Ids, (TListInt64 { 1202, 1203 }));
          } },
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        search();
        ASSERT_TRUE(linha(1202) && linha(1203) && linha(1204));
        linha(1202)->CheckBoxMarcar->click();
        linha(1203)->CheckBoxMarcar->click();
        caso.Refazer();
        EXPECT_TRUE(marcadasNaTela().empty());
        EXPECT_TRUE(form->ListaIdsMarcados().empty());

        ASSERT_NE(linha(1204), nullptr);
        linha(1204)->CheckBoxMarcar->click();
        // Cleared so the ids checked next come from this click only.
        lado() = {};
        form->RectangleBaixaFinanceira->click();
        waitIdle();
        EXPECT_EQ(lado().Ids, (TListInt64 { 1204 }));
        // After the settlement the list shows no tick, not even on 1204.
        EXPECT_EQ(marcadasNaTela(), TListInt64 {});
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        dialogs.clearMessages();
    }
}

// The list searched again while its read still waits for the back end, as the window's own steps
// do it (a search after a search, or after a settlement's return to page 1): one read at a time
// through the window's presenter, none sent for a search a later one replaced before it started;
// the rows of the last search alone are shown, the window is usable again, and nothing is said.
enum class TPrimeiraBusca { Busca, Baixa };

// Names each case for gtest and says how the first, held search starts.
struct SegundaBuscaCase
{
    const char *Name;
    TPrimeiraBusca Primeira;
};

void PrintTo(const SegundaBuscaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class SegundaBuscaTituloTest : public FormCadastroTituloTest,
                               public ::testing::WithParamInterface<SegundaBuscaCase>
{
};

// The first "/titulo" read is held until release(); its reply is then built from the demo's own
// answer to that request. Two more searches are asked for while it is held: only the last must be
// sent, so exactly two reads happen in all, and only its rows, 1211, are shown.
TEST_P(SegundaBuscaTituloTest, OnlyTheLastSearchIsShownAndTheWindowIsUsable)
{
    const TClassRegistration baixa(QStringLiteral("TFormSubViewBaixaFinanceira"),
                                   fabrica<TFormBaixaFinanceiraTeste>());
    search(QStringLiteral("MARIA"));
    ASSERT_NE(linha(1202), nullptr);
    linha(1202)->CheckBoxMarcar->click();
    const std::size_t antes = demo.backend().count("GET", "/titulo");
    HeldReply lenta(
        demo.backend(),
        "GET",
        "/titulo",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        HeldReply::TOthers::Answered);
    // The settlement path starts its read through the window's return to page 1 after the
    // settlement view closes, rather than through the search button.
    if (GetParam().Primeira == TPrimeiraBusca::Baixa)
        form->RectangleBaixaFinanceira->click();
    else
        form->SearchEditButtonPesquisar->click();
    // Waits until the held read has actually been sent, so the next two searches find one in
    // flight.
    ASSERT_TRUE(waitFor([&] { return demo.backend().count("GET", "/titulo") == antes + 1; }));

    // Two more while it waits: the later takes the place of the earlier, which is never sent.
    for (const char *texto : { "JOSÉ", "NF-4471" }) {
        // The click handler is called directly with no sender. "JOSÉ" must be replaced by
        // "NF-4471" before it is sent.
        form->EditPesquisar->setText(QString::fromUtf8(texto));
        form->SearchEditButtonPesquisarClick(nullptr);
    }
    // The controls stay disabled while the list read is held, but the close button remains usable.
    EXPECT_FALSE(form->LayoutControlsForm->isEnabled()) << "the window waits for its list";
    EXPECT_TRUE(form->SpeedButtonClose->isEnabled()) << "a close is still taken meanwhile";
    lenta.release();
    // Release, then wait for the one further read and for every background thread to end before
    // checking the rows.
    ASSERT_TRUE(waitFor([&] {
        return demo.backend().count("GET", "/titulo") == antes + 2
            && TUtils::RunningThreadCount() == 0;
    }));
    waitIdle();

    EXPECT_EQ(demo.backend().count("GET", "/titulo"), antes + 2);
    // The second read carried the last search text, so "JOSÉ" was never sent.
    EXPECT_EQ(demo.backend().last("GET", "/titulo")->param("search"), "NF-4471");
    QList<std::int64_t> listadas;
    for (TTituloFrameAdapter *frame : frames())
        listadas << frame->IdParcelaTitulo;
    EXPECT_EQ(listadas, QList<std::int64_t> { 1211 });
    EXPECT_EQ(form->Presenter()->Paginate.CountList, 1);
    // The tick on 1202 from the first search is gone with its list.
    EXPECT_TRUE(form->ListaIdsMarcados().empty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_TRUE(form->SpeedButtonClose->isEnabled());
    EXPECT_TRUE(form->LayoutControlsForm->isEnabled());
    EXPECT_TRUE(form->RectangleFooter->isVisibleTo(form->RectanglePrincipal));
}

INSTANTIATE_TEST_SUITE_P(
    Titulos,
    SegundaBuscaTituloTest,
    ::testing::Values(SegundaBuscaCase { "AfterASearch", TPrimeiraBusca::Busca },
                      SegundaBuscaCase { "AfterASettlement", TPrimeiraBusca::Baixa }),
    [](const auto &info) { return std::string(info.param.Name); });

// Instalments the list's search hides are still the title's: the split is not offered again.
TEST_F(FormCadastroTituloTest, NoSplitOfferWhileTheListsSearchHidesTheInstalments)
{
    // After a sub-form search that matches nothing, the three instalments are still the title's,
    // so showing the group again must not offer the split.
    const TClassRegistration cobranca(QStringLiteral("TFormSubViewCobrancaSimplificada"),
                                      fabrica<TFormCobrancaSimplificadaTeste>());
    form->SpeedButtonNovo->click();
    waitIdle();
    preencher(QStringLiteral("1200"), QStringLiteral("100,00"));
    lado().Quantidade = 3;
    dialogs.answerQuestion(kYes);
    showGroup(form, QStringLiteral("Parcelas"));
    TFormSubCadastroParcelaTitulo *parcelas = form->FormParcelaTitulo;
    ASSERT_EQ(rowsOf<TParcelaTituloFrameAdapter>(parcelas).size(), 3);

    parcelas->EditPesquisar->setText(QStringLiteral("NENHUMA PARCELA ASSIM"));
    parcelas->SearchEditButtonPesquisar->click();
    waitIdle();
    ASSERT_TRUE(rowsOf<TParcelaTituloFrameAdapter>(parcelas).isEmpty());
    dialogs.clearMessages();
    // Any question is answered No, so an offered split would show up among the recorded messages.
    dialogs.answerAllQuestions(kNo);
    showGroup(form, QStringLiteral("Informações Iniciais"));
    showGroup(form, QStringLiteral("Parcelas"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

// A list longer than the window fills the rows leaving the sight with the instalments coming
// into it: a tick goes with its instalment, never with the row that showed it.
TEST_F(FormCadastroTituloTest, ATickStaysWithItsInstalmentWhenTheListScrollsAwayAndBack)
{
    // Eighty more instalments of title 1201 (ids 5000 to 5079) make the list longer than the
    // window, so rows are reused while scrolling.
    QJsonArray parcelas;
    for (int n = 0; n < 80; ++n)
        parcelas.append(QJsonObject { { "id", 5000 + n },
                                      { "idTitulo", 1201 },
                                      { "parcela", 10 + n },
                                      { "numeroDocumento", "BOL-1201" },
                                      { "vencimento", "2027-01-10T00:00:00.000Z" },
                                      { "valor", 10 },
                                      { "codigoBarras", "" },
                                      { "possuiBaixa", 0 } });
    demo.store().seed(QStringLiteral("/parcela-titulo"), parcelas);
    search();
    TMemTable &table = form->Presenter()->DataSetInfo();
    // The last record is out of sight at first; the ASSERT below checks that it has no built row.
    table.Last();
    const std::int64_t ultima = table.FieldByName("ID_PARCELA_TITULO")->AsLargeInt();
    TTituloFrameAdapter *marcada = linha(1202);
    ASSERT_NE(marcada, nullptr);
    ASSERT_EQ(linha(ultima), nullptr);
    marcada->CheckBoxMarcar->click();
    ASSERT_EQ(form->ListaIdsMarcados().count(1202), 1u);

    QScrollBar *bar = form->VertScrollBoxDados->verticalScrollBar();
    for (const bool fim : { true, false }) {
        SCOPED_TRACE(fim);
        // Scrolls to the end, then back to the top, waiting each time until the wanted row is
        // built.
        bar->setValue(fim ? bar->maximum() : 0);
        ASSERT_TRUE(waitFor([&] { return linha(fim ? ultima : 1202) != nullptr; }));
        // In every built row the tick must match the instalment: ticked only for 1202, whichever
        // row is reused to show it.
        for (TTituloFrameAdapter *frame : frames())
            EXPECT_EQ(frame->CheckBoxMarcar->isChecked(), frame->IdParcelaTitulo == 1202)
                << frame->IdParcelaTitulo;
    }
    EXPECT_EQ(form->ListaIdsMarcados().size(), 1u);
}

// Two instalments whose ids differ only past 32 bits: each tick is its own, and the settlement
// gets both ids whole.
TEST_F(FormCadastroTituloTest, TicksOfInstalmentsWithIdsPast32BitsReachTheSettlementWhole)
{
    // The two ids are 2^32 + 1202 = 4294968498 and 2^33 + 1202 = 8589935794. Their low 32 bits are
    // both 1202, so cutting either to 32 bits would make them equal.
    const TClassRegistration baixa(QStringLiteral("TFormSubViewBaixaFinanceira"),
                                   fabrica<TFormBaixaFinanceiraTeste>());
    const std::int64_t primeira = (std::int64_t(1) << 32) + 1202;
    const std::int64_t segunda = (std::int64_t(1) << 33) + 1202;
    QJsonArray parcelas;
    for (const std::int64_t id : { primeira, segunda })
        parcelas.append(QJsonObject { { "id", qint64(id) },
                                      { "idTitulo", 1201 },
                                      { "parcela", id == primeira ? 4 : 5 },
                                      { "numeroDocumento", "BOL-1201" },
                                      { "vencimento", "2027-01-10T00:00:00.000Z" },
                                      { "valor", 10 },
                                      { "codigoBarras", "" },
                                      { "possuiBaixa", 0 } });
    demo.store().seed(QStringLiteral("/parcela-titulo"), parcelas);
    search();
    ASSERT_TRUE(linha(primeira) && linha(segunda));
    linha(primeira)->CheckBoxMarcar->click();
    linha(segunda)->CheckBoxMarcar->click();
    EXPECT_EQ(form->ListaIdsMarcados().size(), 2u);

    form->RectangleBaixaFinanceira->click();
    waitIdle();
    EXPECT_EQ(lado().Ids, (TListInt64 { primeira, segunda }));
    // Both instalments belong to title 1201, a revenue title, so the type handed over is "R".
    EXPECT_EQ(lado().Tipo, QStringLiteral("R"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The settlement is refused on the window side for mixed revenue and expense ticks, for the
// "Apenas Baixados" filter and for a missing move permission. A settlement that goes ahead forgets
// the ticks.
TEST_F(FormCadastroTituloTest, SettlementNeedsOneTypeAndForgetsMarksOnPaging)
{
    const TClassRegistration baixa(QStringLiteral("TFormSubViewBaixaFinanceira"),
                                   fabrica<TFormBaixaFinanceiraTeste>());
    search();
    TTituloFrameAdapter *receita = linha(1202);
    TTituloFrameAdapter *despesa = linha(1211);
    ASSERT_TRUE(receita && despesa);

    const QString tipoDoTitulo = "WARNING:Preencha o filtro Tipo do Título para prosseguir.";
    receita->CheckBoxMarcar->click();
    despesa->CheckBoxMarcar->click();
    form->RectangleBaixaFinanceira->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { tipoDoTitulo });
    // Mixed types are refused before the settlement view is asked anything.
    EXPECT_EQ(lado().Preparos, 0);

    despesa->CheckBoxMarcar->click();
    linha(1203)->CheckBoxMarcar->click();
    dialogs.clearMessages();
    form->RectangleBaixaFinanceira->click();
    waitIdle();
    EXPECT_EQ(lado().Ids, (TListInt64 { 1202, 1203 }));
    EXPECT_EQ(lado().Tipo, QStringLiteral("R"));

    // The settlement sent the list back to page 1, which forgot the marks.
    EXPECT_TRUE(form->ListaIdsMarcados().empty());
    lado() = {};
    form->RectangleBaixaFinanceira->click();
    // With no ticks left the view is still asked, and the refusal comes from its throw on the
    // empty list.
    EXPECT_EQ(lado().Preparos, 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Nenhuma parcela selecionada." });

    dialogs.clearMessages();
    form->CheckBoxFilterApenasBaixado->click();
    form->RectangleBaixaFinanceira->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Remova o filtro Apenas Baixados para prosseguir." });
    dialogs.clearMessages();
    // The permission field is set directly, so the check runs without reading permissions again.
    form->FPermissionMovimentar = false;
    form->RectangleBaixaFinanceira->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Seu usuário não possui permissão neste recurso." });
}

// Only 1203, an open revenue instalment, gets the question and a POST. The settled 1211 and the
// non-revenue 1221 are refused before any question.
TEST_F(FormCadastroTituloTest, BoletoIsAskedOnlyForAnOpenRevenueInstalment)
{
    search();
    // Only the boleto that may be made is asked about: any other question fails the test.
    const auto gerar = [this](std::int64_t AIdParcela, bool APergunta) {
        TTituloFrameAdapter *frame = linha(AIdParcela);
        ASSERT_NE(frame, nullptr);
        frame->SpeedButtonMenuLateral->click();
        waitIdle();
        TFormMenuPrint *menu = openMenuPrint();
        ASSERT_NE(menu, nullptr);
        bool clicked = false;
        for (TSimpleButton *button : menu->Buttons())
            if (!clicked && button->Text() == QStringLiteral("Gerar Boleto")) {
                if (APergunta)
                    dialogs.answerQuestion(kYes);
                // The menu window is laid out before the click, so the rectangle's centre falls on
                // the button.
                RealignAll(button->Layout()->window());
                clickAt(button->Rectangle(), button->Rectangle()->rect().center());
                clicked = true;
            }
        ASSERT_TRUE(clicked);
        waitIdle();
        FlushDeletes();
    };
    const QString pergunta = QStringLiteral("QUESTION:Confirma gerar o boleto de cobrança?");

    // A refused boleto is refused before the question: nothing is asked.
    gerar(1211, false);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Título já baixado." });
    EXPECT_EQ(demo.backend().count("POST", "/titulo/gerar-boleto/1211"), 0u);
    // The second count is taken before 1221 is tried, so it only shows that the refused 1211 led
    // to no POST for it either.
    EXPECT_EQ(demo.backend().count("POST", "/titulo/gerar-boleto/1221"), 0u);

    dialogs.clearMessages();
    gerar(1221, false);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:O título selecionado não é do tipo receita." });

    dialogs.clearMessages();
    gerar(1203, true);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { pergunta, kSuccess }));
    EXPECT_EQ(demo.backend().count("POST", "/titulo/gerar-boleto/1203"), 1u);
}

// A fully settled title (instalment 1211) cannot be changed, whichever way it was opened.
TEST_F(FormCadastroTituloTest, ASettledTitleIsRefusedWhateverOpensIt)
{
    // Instalment 1211's title is fully settled. Whether it is opened straight for editing or
    // opened for viewing and then switched to editing, its save must be refused and post nothing.
    const QString recusa
        = QStringLiteral("WARNING:O título possui baixa total e não pode ser alterado.");
    const std::vector<std::function<void(TTituloFrameAdapter *)>> aberturas = {
        [](TTituloFrameAdapter *AFrame) { AFrame->SpeedButtonEdit->click(); },
        [this](TTituloFrameAdapter *AFrame) {
            AFrame->SpeedButtonView->click();
            waitIdle();
            form->SpeedButtonEditar->click();
        },
    };
    for (std::size_t vez = 0; vez < aberturas.size(); ++vez) {
        // A new title first, so that nothing of a former opening decides.
        form->changeTab(0);
        form->SpeedButtonNovo->click();
        waitIdle();
        form->changeTab(0);
        search();
        TTituloFrameAdapter *frame = linha(1211);
        ASSERT_NE(frame, nullptr);
        aberturas[vez](frame);
        waitIdle();
        ASSERT_TRUE(recordTabActive()) << vez;
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        salvar();
        // The refusal is looked for within all messages joined, since other messages may come with
        // it.
        EXPECT_TRUE(dialogs.messageTexts().join(QString()).contains(recusa))
            << vez << ": " << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(demo.backend().count("POST", "/titulo/complex"), 0u) << vez;
    }
}

// Removing the title of instalment 1202 asks first, then opens the reason view. Only a saved
// reason posts the cancellation of title 1201 and reads the list again at page 1; a reason typed
// and closed unsaved sends nothing at all.
TEST_F(FormCadastroTituloTest, RemovalSendsNothingUnlessTheReasonIsSaved)
{
    search();
    // An empty motive closes the reason unsaved after typing into it.
    const auto excluir = [this](const QString &AMotivo) {
        // Queued before the click and run once, while the removal waits on the reason view. It
        // finds the view among all widgets; if none is open at that moment, it does nothing.
        QTimer::singleShot(0, [AMotivo] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget)) {
                    if (AMotivo.isEmpty()) {
                        view->MemoOcorrencia->setText(QStringLiteral("digitado mas não gravado"));
                        view->SpeedButtonClose->click();
                    } else {
                        view->MemoOcorrencia->setText(AMotivo);
                        view->RectangleGravarClick();
                    }
                    return;
                }
        });
        // Yes answers the removal question, which comes before the reason view opens.
        dialogs.answerQuestion(kYes);
        TTituloFrameAdapter *frame = linha(1202);
        ASSERT_NE(frame, nullptr);
        frame->SpeedButtonRemove->click();
        waitIdle();
    };
    const QString pergunta = QStringLiteral("QUESTION:Deseja realizar a exclusão do título?");

    demo.backend().clearRequests();
    excluir(QString());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { pergunta });
    EXPECT_EQ(demo.backend().count("POST", "/cancelamento-financeiro/complex"), 0u);
    // No list read either: an unsaved reason leaves the list as it was.
    EXPECT_EQ(demo.backend().count("GET", "/titulo"), 0u);

    dialogs.clearMessages();
    demo.backend().clearRequests();
    excluir(QStringLiteral("DUPLICADO"));
    ASSERT_EQ(demo.backend().count("POST", "/cancelamento-financeiro/complex"), 1u);
    const auto cancel = demo.backend().last("POST", "/cancelamento-financeiro/complex");
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(cancel->body)).object();
    // The cancellation names the title (1201), not the instalment clicked.
    EXPECT_EQ(listOf(body, "titulos"), QJsonArray { 1201 });
    EXPECT_TRUE(body.value("observacao").toString().startsWith("DUPLICADO"));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { pergunta, kSuccess }));
    const auto lista = demo.backend().last("GET", "/titulo");
    ASSERT_TRUE(lista);
    // After the cancellation the list is read again from page 1.
    EXPECT_EQ(lista->param("page").value_or(""), "1");
}

// A clerk who may not remove titles: the row's remove button, which cancels the whole title,
// refuses before asking anything.
class FormCadastroTituloSemRemoverTest : public FormCadastroTituloTest
{
protected:
    // Another login and a permission reply without "remover" are set before the base SetUp, so the
    // window opens with them.
    void SetUp() override
    {
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
        demo.backend().on("GET",
                          "/form-permission",
                          FakeReply::json(R"({"inserir":true,"editar":true,"remover":false,)"
                                          R"("visualizar":true,"movimentar":true})"));
        FormCadastroTituloTest::SetUp();
    }
};

TEST_F(FormCadastroTituloSemRemoverTest, RemovalIsRefusedWithoutThePermission)
{
    search();
    TTituloFrameAdapter *frame = linha(1202);
    ASSERT_NE(frame, nullptr);
    demo.backend().clearRequests();
    frame->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Seu usuário não possui permissão neste recurso." });
    EXPECT_EQ(demo.backend().count("POST", "/cancelamento-financeiro/complex"), 0u);
}

// No settlement view is registered here, so the window names the form it could not open.
TEST_F(FormCadastroTituloTest, SettlementWindowMissingIsNamed)
{
    search();
    linha(1202)->CheckBoxMarcar->click();
    form->RectangleBaixaFinanceira->click();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { "WARNING:O formulário TFormSubViewBaixaFinanceira não está disponível." });
}

} // namespace

namespace {

// A title saved untouched sends each stored instalment back as it was read, with the payment-API
// charge no control shows (sent as 0, it would unlink the instalment from its charge); an
// instalment edited in its sub-form keeps it too.
TEST_F(FormCadastroTituloTest, StoredInstalmentsGoBackAsReadUntouchedOrEdited)
{
    // 2^32 + 7 = 4294967303, beyond 32 bits, so a value cut short would not compare equal.
    const std::int64_t cobranca = (std::int64_t(1) << 32) + 7;
    QJsonArray parcelas;
    // The seeded instalments are copied with a charge id added to 1202 only, then replace the
    // stored rows.
    for (const QJsonValue &value : demo.store().rows(QStringLiteral("/parcela-titulo"))) {
        QJsonObject parcela = value.toObject();
        if (parcela.value("id").toInteger() == 1202)
            parcela.insert("idParcelaCobrancaApi", qint64(cobranca));
        parcelas.append(parcela);
    }
    demo.store().replace(QStringLiteral("/parcela-titulo"), parcelas);
    // Opens title 1201 straight into its record tab, without going through the list.
    form->SetIdRegistro(1201);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();

    dialogs.answerAllQuestions(kNo);
    salvar();

    const QJsonObject body = lastPost();
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    QMap<qint64, QJsonObject> enviadas;
    for (const QJsonValue &parcela : listOf(body, "parcelaTitulos"))
        enviadas.insert(parcela.toObject().value("id").toInteger(), parcela.toObject());
    // All three stored instalments are sent back, untouched.
    ASSERT_EQ(enviadas.keys(), (QList<qint64> { 1202, 1203, 1204 }));
    EXPECT_EQ(enviadas[1202].value("idParcelaCobrancaApi").toInteger(), cobranca);
    // An instalment that had no charge is sent with 0.
    EXPECT_EQ(enviadas[1203].value("idParcelaCobrancaApi").toInteger(), 0);
    for (const QJsonObject &parcela : enviadas) {
        EXPECT_EQ(parcela.value("idTitulo").toInteger(), 1201);
        EXPECT_EQ(parcela.value("numeroDocumento").toString(), QStringLiteral("BOL-1201"));
        EXPECT_DOUBLE_EQ(parcela.value("valor").toDouble(), 100);
    }
    // The instalment number read (3 for 1204) is sent back as it was read.
    EXPECT_EQ(enviadas[1204].value("parcela").toInt(), 3);

    // Opened again, the instalment edited in its sub-form keeps the charge too.
    form->SetIdRegistro(1201);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    showGroup(form, QStringLiteral("Parcelas"));
    const auto linhas = rowsOf<TParcelaTituloFrameAdapter>(form->FormParcelaTitulo);
    ASSERT_EQ(linhas.size(), 3);
    // The first row is 1202, the one with the charge; only its document number is changed before
    // it is saved in the sub-form.
    linhas.front()->SpeedButtonEdit->click();
    waitIdle();
    form->FormParcelaTitulo->EditNumeroDocumento->setText(QStringLiteral("BOL-1201A"));
    form->FormParcelaTitulo->SpeedButtonSalvar->click();
    waitIdle();
    dialogs.answerAllQuestions(kNo);
    salvar();
    enviadas.clear();
    for (const QJsonValue &parcela : listOf(lastPost(), "parcelaTitulos"))
        enviadas.insert(parcela.toObject().value("id").toInteger(), parcela.toObject());
    ASSERT_TRUE(enviadas.contains(1202)) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(enviadas[1202].value("numeroDocumento").toString(), QStringLiteral("BOL-1201A"));
    // The edited instalment carries the new document number and still the same charge id.
    EXPECT_EQ(enviadas[1202].value("idParcelaCobrancaApi").toInteger(), cobranca);
}

// The logged company is looked up once for the window, as it opens: opening a title and adding
// a share take that read, and the share tab, cleared on the way, still proposes the company.
TEST_F(FormCadastroTituloTest, OpeningATitleLooksTheLoggedCompanyUpOnceAndANewShareStillGetsIt)
{
    // One company read at opening, none more when a title is opened or a share added; the new
    // share still proposes company 1.
    EXPECT_EQ(demo.backend().count("GET", "/empresa/pesquisa/1"), 1u);
    form->SetIdRegistro(1201);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/empresa/pesquisa/1"), 1u);

    form->FormEmpresaTitulo->SpeedButtonNovo->click();
    waitIdle();

    EXPECT_EQ(demo.backend().count("GET", "/empresa/pesquisa/1"), 1u);
    EXPECT_EQ(
        form->FormEmpresaTitulo->Presenter()->FindItemControl(QStringLiteral("EditEmpresa"))->Id,
        1);
}

} // namespace
