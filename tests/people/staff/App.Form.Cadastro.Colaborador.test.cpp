/*
 * Tests the staff registration window. It edits a staff member together with nested child windows:
 * employments and, under each employment, function/salary rows and team rows. The fixture seeds
 * the fake back end with staff member 7 and its three child lists, opens the window on
 * "/colaborador/complex", and keeps pointers to the three sub-windows. Helpers open groups, find
 * rows by a label's text, remove rows after a queued yes, fill lookups by id and save expecting
 * success. resumoColaborador flattens a saved body into one line, so the parameterized cases can
 * compare removals and child lists per employment.
 */
#include "App.Form.Cadastro.Colaborador.h"

#include "App.Adapter.Frame.Colaborador.h"
#include "App.Adapter.Frame.ColaboradorEmpresa.h"
#include "App.Adapter.Frame.EquipeColaboradorEmpresa.h"
#include "App.Adapter.Frame.FuncaoColaboradorEmpresa.h"
#include "App.Form.SubCadastro.ColaboradorEmpresa.h"
#include "App.Form.SubCadastro.EquipeColaboradorEmpresa.h"
#include "App.Form.SubCadastro.FuncaoColaboradorEmpresa.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.Colaborador.h"
#include "App.Presenter.ColaboradorEmpresa.h"
#include "App.Presenter.EquipeColaboradorEmpresa.h"
#include "App.Presenter.FuncaoColaboradorEmpresa.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Each of the four presenters behind this window runs the shared PresenterContract suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Colaborador, PresenterContract, TColaboradorPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ColaboradorEmpresa, PresenterContract, TColaboradorEmpresaPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(FuncaoColaboradorEmpresa,
                               PresenterContract,
                               TFuncaoColaboradorEmpresaPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(EquipeColaboradorEmpresa,
                               PresenterContract,
                               TEquipeColaboradorEmpresaPresenter);

// Staff member 7 (person 2 of the seed) with two employments: 71 at "MATRIZ" (function 711,
// team 712) and 72 at "FILIAL" (functions 721 and 722, team 723). The back end sends every row
// of every employment, in an order that is not the employments'.
const char *const kColaboradorSete = R"({"id":7,"idPessoa":2,"ctps":"998877"})";
// The employment list in the paged shape the window reads: "total", "pages" and the rows under
// "listHelper".
const char *const kColaboradorEmpresas
    = R"({"total":2,"pages":1,"listHelper":[)"
      R"({"id":71,"idEmpresa":1,"idMotivo":0,"codigoRegistro":"R-71",)"
      R"("dataAdmissao":"2019-02-01T00:00:00.000Z","empresa":"MATRIZ"},)"
      R"({"id":72,"idEmpresa":2,"idMotivo":0,"codigoRegistro":"R-72",)"
      R"("dataAdmissao":"2021-05-03T00:00:00.000Z","empresa":"FILIAL"}]})";
// Row 721 of employment 72 comes before 711 of employment 71, so the load must regroup rows by
// "idColaboradorEmpresa" rather than keep their arrival order.
const char *const kColaboradorFuncoes
    = R"({"total":3,"pages":1,"listHelper":[)"
      R"({"id":721,"idColaboradorEmpresa":72,"idFuncao":2,"idMotivo":502,"listaSalario":500,)"
      R"("data":"2021-05-03T00:00:00.000Z","salario":1800,"funcao":"VENDEDOR",)"
      R"("motivo":"ADMISSÃO","tipoSalario":"MENSALISTA","codigoTipoSalario":"01"},)"
      R"({"id":711,"idColaboradorEmpresa":71,"idFuncao":1,"idMotivo":502,"listaSalario":500,)"
      R"("data":"2019-02-01T00:00:00.000Z","salario":1500,"funcao":"COBRADOR",)"
      R"("motivo":"ADMISSÃO","tipoSalario":"MENSALISTA","codigoTipoSalario":"01"},)"
      R"({"id":722,"idColaboradorEmpresa":72,"idFuncao":3,"idMotivo":501,"listaSalario":501,)"
      R"("data":"2023-01-02T00:00:00.000Z","salario":2500,"funcao":"ATENDENTE",)"
      R"("motivo":"PROMOÇÃO","tipoSalario":"COMISSIONADO","codigoTipoSalario":"02"}]})";
// Teams are also out of order: 723 of "FILIAL" arrives before 712 of "MATRIZ".
const char *const kColaboradorEquipes
    = R"({"total":2,"pages":1,"listHelper":[)"
      R"({"id":723,"idColaboradorEmpresa":72,"idEquipe":501,"idMotivo":0,)"
      R"("dataInicial":"2021-05-03T00:00:00.000Z","equipe":"EQUIPE ZONA NORTE"},)"
      R"({"id":712,"idColaboradorEmpresa":71,"idEquipe":500,"idMotivo":0,)"
      R"("dataInicial":"2019-02-01T00:00:00.000Z","equipe":"EQUIPE CENTRO"}]})";

class FormCadastroColaboradorTest
    : public RegistrationWindowFixture<TFormCadastroColaborador, TColaboradorFrameAdapter>
{
protected:
    FormCadastroColaboradorTest()
        : RegistrationWindowFixture("TFormCadastroColaborador", "/colaborador/complex")
    { }

    void SetUp() override
    {
        // The base SetUp must run first, because `form` is read below to reach the sub-windows.
        RegistrationWindowFixture::SetUp();
        FakeBackend &backend = demo.backend();
        backend.on("GET", "/colaborador/7", FakeReply::json(kColaboradorSete));
        backend.on(
            "GET", "/colaborador-empresa/colaborador/7", FakeReply::json(kColaboradorEmpresas));
        backend.on("GET",
                   "/funcao-colaborador-empresa/colaborador/7",
                   FakeReply::json(kColaboradorFuncoes));
        backend.on("GET",
                   "/equipe-colaborador-empresa/colaborador/7",
                   FakeReply::json(kColaboradorEquipes));
        // A successful complex save answers with the staff member's id; tests that need a refusal
        // replace this route.
        backend.on("POST", "/colaborador/complex", FakeReply::json(R"({"id":7,"idPessoa":2})"));
        // The employment sub-window is a member, while the function and team windows are reached
        // through calls.
        empresa = form->FormColaboradorEmpresa;
        funcao = form->FormFuncaoColaboradorEmpresa();
        equipe = form->FormEquipeColaboradorEmpresa();
    }

    void openColaborador()
    {
        // Opens staff member 7 the way the list's edit does: set the id, run the edit, then wait
        // for the four reads.
        form->SetIdRegistro(7);
        form->executeEditar(nullptr);
        waitIdle();
        // ASSERT_ in a helper only leaves the helper, so callers keep running after this failure.
        ASSERT_EQ(form->EditID->text(), QStringLiteral("7"));
    }
    // Sorts the texts, so a check holds whatever order the rows are shown in.
    template<class TRow>
    static QStringList headlines(const TFormBaseMetodoCadastro *AForm, TLabel *TRow::*ALabel)
    {
        QStringList texts;
        for (TRow *row : rowsOf<TRow>(AForm))
            texts << (row->*ALabel)->text();
        texts.sort();
        return texts;
    }
    template<class TRow>
    static TRow *
    rowOf(const TFormBaseMetodoCadastro *AForm, TLabel *TRow::*ALabel, const QString &AText)
    {
        // Returns the first row whose chosen label matches; when none matches it records a failure
        // and returns null, so callers assert on the result.
        for (TRow *row : rowsOf<TRow>(AForm))
            if ((row->*ALabel)->text() == AText)
                return row;
        ADD_FAILURE() << "no row " << AText.toStdString();
        return nullptr;
    }
    // The employment of that company opened from its row, as the person does.
    void editEmpresa(const QString &AEmpresa)
    {
        // Rows are only reached after the "Empresas" group is shown.
        showGroup(form, QStringLiteral("Empresas"));
        auto *row = rowOf(empresa, &TColaboradorEmpresaFrameAdapter::LabelEmpresa, AEmpresa);
        ASSERT_TRUE(row);
        row->SpeedButtonEdit->click();
        waitIdle();
        // Editing a row must move the employment window off its list tab.
        ASSERT_FALSE(empresa->IsListTabActive());
    }
    void removeEmpresa(const QString &AEmpresa)
    {
        showGroup(form, QStringLiteral("Empresas"));
        // After editEmpresa the employment window is still on its edit tab, so Retornar brings
        // back the list whose rows are searched.
        if (!empresa->IsListTabActive())
            empresa->SpeedButtonRetornar->click();
        auto *row = rowOf(empresa, &TColaboradorEmpresaFrameAdapter::LabelEmpresa, AEmpresa);
        ASSERT_TRUE(row);
        // The queued yes answers the removal's confirmation question before the click asks it.
        dialogs.answerQuestion(kYes);
        row->SpeedButtonRemove->click();
        waitIdle();
    }
    template<class TRow>
    void removeRow(TFormBaseMetodoCadastro *AForm, TLabel *TRow::*ALabel, const QString &AText)
    {
        // Works for any row type: the function and team windows both use it with their frame's
        // label.
        TRow *row = rowOf(AForm, ALabel, AText);
        ASSERT_TRUE(row);
        dialogs.answerQuestion(kYes);
        row->SpeedButtonRemove->click();
        waitIdle();
    }
    QJsonObject save()
    {
        // Clears old messages, so the check below sees only what the save itself raised.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
        // Returns the body of the complex POST, which resumoColaborador and the tests inspect.
        return lastPost();
    }
    // A lookup edit given an id as the person types it.
    static void choose(TEdit *AEdit, const QString &AId)
    {
        // Clears the edit first, so the id is not appended to a name left by an earlier lookup.
        AEdit->clear();
        typeText(AEdit, AId);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    // Every row of a table, whatever its filter shows.
    static int allRows(TMemTable &ATable)
    {
        // Turns the filter off to count, then restores it, so the window's view is unchanged; an
        // inactive table counts as 0.
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.Active() ? ATable.RecordCount() : 0;
        ATable.SetFiltered(filtered);
        return count;
    }

    // Set in SetUp from the form, which owns the three sub-windows.
    TFormSubCadastroColaboradorEmpresa *empresa = nullptr;
    TFormSubCadastroFuncaoColaboradorEmpresa *funcao = nullptr;
    TFormSubCadastroEquipeColaboradorEmpresa *equipe = nullptr;
};

// The body as one line: "remove=[..] <employment id>{f=[..] rf=[..] t=[..] rt=[..]} ...",
// the function and team rows by id.
QString resumoColaborador(const QJsonObject &ABody)
{
    // Entries may be objects, read by their "id", or bare integers as in the removal lists; e.g.
    // [{"id":721},{"id":722}] gives "[721,722]".
    const auto ids = [](const QJsonArray &AList) {
        QStringList texts;
        for (const QJsonValue &value : AList)
            texts << QString::number(value.isObject() ? value.toObject().value("id").toInteger()
                                                      : value.toInteger());
        return u'[' + texts.join(u',') + u']';
    };
    // Removed employment ids come first, then one block per employment in body order; an empty
    // "colaboradorEmpresas" leaves only the "remove=" part.
    QString text = QStringLiteral("remove=") + ids(listOf(ABody, "removeColaboradorEmpresas"));
    for (const QJsonValue &value : listOf(ABody, "colaboradorEmpresas")) {
        const QJsonObject item = value.toObject();
        // E.g. " 72{f=[721,722] rf=[] t=[723] rt=[]}" is employment 72 with two function rows, one
        // team row and no removals.
        text += QStringLiteral(" %1{f=%2 rf=%3 t=%4 rt=%5}")
                    .arg(item.value("id").toInteger())
                    .arg(ids(listOf(item, "funcaoColaboradorEmpresas")),
                         ids(listOf(item, "removeFuncaoColaboradorEmpresas")),
                         ids(listOf(item, "equipeColaboradorEmpresas")),
                         ids(listOf(item, "removeEquipeColaboradorEmpresas")));
    }
    return text;
}

TEST_F(FormCadastroColaboradorTest, OpeningReadsTheStaffMemberWithEachChildListTiedToItsEmployment)
{
    openColaborador();
    QStringList reads;
    // Keeps only the GET reads for staff member 7, whatever else the window requested.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.method == "GET" && QString::fromStdString(request.path).endsWith(u"/7"))
            reads << QString::fromStdString(request.path);
    // Read together, each once.
    reads.sort();
    // After sorting, exactly these four paths must appear, so a duplicate or missing read fails.
    EXPECT_EQ(reads,
              (QStringList { "/colaborador-empresa/colaborador/7",
                             "/colaborador/7",
                             "/equipe-colaborador-empresa/colaborador/7",
                             "/funcao-colaborador-empresa/colaborador/7" }));
    const auto children = demo.backend().last("GET", "/funcao-colaborador-empresa/colaborador/7");
    ASSERT_TRUE(children);
    // The child lists are read as the first page of up to 100 rows, with the "X-Paginate" header.
    EXPECT_EQ(children->param("page"), "1");
    EXPECT_EQ(children->param("limit"), "100");
    EXPECT_EQ(children->header("X-Paginate"), "true");

    // The person lookup filled the two shown-only edits.
    EXPECT_EQ(form->EditPessoa->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    // These texts come from the person lookup of person 2, not from the staff row, which carries
    // only "idPessoa" and "ctps".
    EXPECT_EQ(form->EditCpf->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(form->EditDataNascimento->text(), QStringLiteral("14/09/1961"));
    EXPECT_EQ(form->EditCtps->text(), QStringLiteral("998877"));

    // Each employment shows only its own rows, with the texts the back end sent.
    editEmpresa(QStringLiteral("FILIAL"));
    showGroup(empresa, QStringLiteral("Funções/Salários"));
    // The heading shows a name and the admission date, 2021-05-03 shown as 03/05/2021.
    EXPECT_EQ(empresa->LabelTopText->text(),
              QStringLiteral("PLANO FAMILIAR BOA ESPERANÇA - 03/05/2021"));
    EXPECT_EQ(headlines(funcao, &TFuncaoColaboradorEmpresaFrameAdapter::LabelFuncao),
              (QStringList { "ATENDENTE", "VENDEDOR" }));
    auto *atendente
        = rowOf(funcao, &TFuncaoColaboradorEmpresaFrameAdapter::LabelFuncao, "ATENDENTE");
    ASSERT_TRUE(atendente);
    EXPECT_EQ(atendente->LabelMotivo->text(), QStringLiteral("PROMOÇÃO"));
    // The salary 2500 is shown with a thousands dot and two decimals after a comma.
    EXPECT_EQ(atendente->LabelSalario->text(), QStringLiteral("2.500,00"));
    EXPECT_EQ(atendente->LabelTipoSalario->text(), QStringLiteral("COMISSIONADO"));
    showGroup(empresa, QStringLiteral("Equipes"));
    EXPECT_EQ(headlines(equipe, &TEquipeColaboradorEmpresaFrameAdapter::LabelEquipe),
              QStringList { "EQUIPE ZONA NORTE" });

    // Goes back to the employment list before opening the other employment.
    empresa->SpeedButtonRetornar->click();
    waitIdle();
    editEmpresa(QStringLiteral("MATRIZ"));
    showGroup(empresa, QStringLiteral("Funções/Salários"));
    EXPECT_EQ(headlines(funcao, &TFuncaoColaboradorEmpresaFrameAdapter::LabelFuncao),
              QStringList { "COBRADOR" });
    showGroup(empresa, QStringLiteral("Equipes"));
    EXPECT_EQ(headlines(equipe, &TEquipeColaboradorEmpresaFrameAdapter::LabelEquipe),
              QStringList { "EQUIPE CENTRO" });
    // The whole walk raises no dialog; any message is printed on failure.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// What the person removes before saving staff member 7, and the body's removals.
struct RemocaoColaboradorCase
{
    const char *name;
    std::vector<const char *> empresas; // employments removed from the list, by company
    std::vector<const char *> funcoesFilial; // function rows removed under "FILIAL"
    std::vector<const char *> equipesFilial; // team rows removed under "FILIAL"
    const char *body; // resumoColaborador() of the body sent
};

// gtest prints a parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const RemocaoColaboradorCase &row, std::ostream *out)
{
    *out << row.name;
}

class RemocaoColaboradorTest : public FormCadastroColaboradorTest,
                               public ::testing::WithParamInterface<RemocaoColaboradorCase>
{
};

TEST_P(RemocaoColaboradorTest, BodyCarriesEachRemovedStoredRowOnce)
{
    // Child rows under "FILIAL" are removed before any employment, then the staff member is saved.
    const RemocaoColaboradorCase &c = GetParam();
    openColaborador();
    // Opens "FILIAL" only when a case removes function or team rows there.
    if (!c.funcoesFilial.empty() || !c.equipesFilial.empty()) {
        editEmpresa(QStringLiteral("FILIAL"));
        showGroup(empresa, QStringLiteral("Funções/Salários"));
        for (const char *nome : c.funcoesFilial)
            removeRow(funcao, &TFuncaoColaboradorEmpresaFrameAdapter::LabelFuncao, nome);
        showGroup(empresa, QStringLiteral("Equipes"));
        for (const char *nome : c.equipesFilial)
            removeRow(equipe, &TEquipeColaboradorEmpresaFrameAdapter::LabelEquipe, nome);
    }
    for (const char *nome : c.empresas)
        removeEmpresa(QString::fromUtf8(nome));
    EXPECT_EQ(resumoColaborador(save()), QString::fromUtf8(c.body));
}

// Removing MATRIZ puts 71 into "remove" and moves its stored rows 711 and 712 into the removal
// lists of the remaining employment 72. Rows removed under FILIAL, 721 and 723, travel in the
// first employment 71's lists. When every employment is removed, only their ids are sent.
INSTANTIATE_TEST_SUITE_P(
    Colaborador,
    RemocaoColaboradorTest,
    ::testing::Values(
        RemocaoColaboradorCase { "NothingRemovedSendsEveryRowUnderItsEmployment",
                                 {},
                                 {},
                                 {},
                                 "remove=[] 71{f=[711] rf=[] t=[712] rt=[]} "
                                 "72{f=[721,722] rf=[] t=[723] rt=[]}" },
        RemocaoColaboradorCase { "RemovedEmploymentTakesItsStoredRowsIntoAllThreeLists",
                                 { "MATRIZ" },
                                 {},
                                 {},
                                 "remove=[71] 72{f=[721,722] rf=[711] t=[723] rt=[712]}" },
        RemocaoColaboradorCase { "RowsRemovedUnderTheSecondEmploymentTravelInTheFirst",
                                 {},
                                 { "VENDEDOR" },
                                 { "EQUIPE ZONA NORTE" },
                                 "remove=[] 71{f=[711] rf=[721] t=[712] rt=[723]} "
                                 "72{f=[722] rf=[] t=[] rt=[]}" },
        RemocaoColaboradorCase { "AllEmploymentsRemovedSendOnlyTheirIds",
                                 { "MATRIZ", "FILIAL" },
                                 {},
                                 {},
                                 "remove=[71,72]" }),
    [](const ::testing::TestParamInfo<RemocaoColaboradorCase> &info) { return info.param.name; });

TEST_F(FormCadastroColaboradorTest, NewFunctionRowShowsItsLookupTextsAtOnce)
{
    openColaborador();
    editEmpresa(QStringLiteral("MATRIZ"));
    showGroup(empresa, QStringLiteral("Funções/Salários"));
    funcao->SpeedButtonNovo->click();
    // Novo moves the function window to its edit tab.
    ASSERT_FALSE(funcao->IsListTabActive());

    // Every missing title in one message.
    dialogs.clearMessages();
    // Saves with every field empty: one message must name all five missing titles.
    funcao->SpeedButtonSalvar->click();
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join(u'\n').toStdString();
    for (const char *title : { "Função",
                               "Data Inicial Vigência",
                               "Salário",
                               "Tipo de Salário",
                               "Motivo da Função/Salário" })
        EXPECT_TRUE(dialogs.messageTexts().front().contains(
            QStringLiteral("WARNING:O campo %1 não possui um valor válido.")
                .arg(QString::fromUtf8(title))))
            << title;

    // Function 2, salary list 501 and motive 501 are looked up; the row checked below is labelled
    // "VENDEDOR", "COMISSIONADO" and "PROMOÇÃO".
    choose(funcao->EditFuncao, QStringLiteral("2"));
    funcao->DateEditData->setDate(QDateToDateTime(QDate(2024, 7, 1)));
    typeText(funcao->EditSalario, QStringLiteral("3100,5"));
    choose(funcao->EditListaSalario, QStringLiteral("501"));
    choose(funcao->EditMotivo, QStringLiteral("501"));
    dialogs.clearMessages();
    funcao->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });

    auto *novo = rowOf(funcao, &TFuncaoColaboradorEmpresaFrameAdapter::LabelFuncao, "VENDEDOR");
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->LabelMotivo->text(), QStringLiteral("PROMOÇÃO"));
    EXPECT_EQ(novo->LabelTipoSalario->text(), QStringLiteral("COMISSIONADO"));
    // The typed "3100,5" is shown as "3.100,50".
    EXPECT_EQ(novo->LabelSalario->text(), QStringLiteral("3.100,50"));
    TMemTable &funcoes = funcao->DataSetSubCadastro();
    // The salary lookup also stores its code: the row for function 2 holds CODIGO_TIPO_SALARIO
    // "02".
    ASSERT_TRUE(funcoes.Locate(QStringLiteral("ID_FUNCAO"), TFieldValue(std::int64_t(2))));
    EXPECT_EQ(funcoes.FieldByName(QStringLiteral("CODIGO_TIPO_SALARIO"))->AsString(),
              QStringLiteral("02"));

    // Saved with the staff member: new, under the first employment, without its parent's id.
    const QJsonArray enviadas
        = listOf(listOf(save(), "colaboradorEmpresas")[0].toObject(), "funcaoColaboradorEmpresas");
    // Stored row 711 and the new row travel together under MATRIZ, the first employment in the
    // body.
    ASSERT_EQ(enviadas.size(), 2);
    const QJsonObject nova = enviadas[1].toObject();
    // The new row is sent with id 0 and parent id 0, since the body's nesting gives its
    // employment.
    EXPECT_EQ(nova.value("id").toInteger(), 0);
    EXPECT_EQ(nova.value("idColaboradorEmpresa").toInteger(), 0);
    EXPECT_EQ(nova.value("idFuncao").toInteger(), 2);
    EXPECT_EQ(nova.value("listaSalario").toInteger(), 501);
    EXPECT_EQ(nova.value("idMotivo").toInteger(), 501);
    EXPECT_DOUBLE_EQ(nova.value("salario").toDouble(), 3100.5);
}

// The lookups of the staff window pass their fixed filter on with the id typed.
struct FiltroColaboradorCase
{
    const char *name;
    int janela; // 0 staff, 1 employment, 2 function, 3 team of the employment
    const char *resource;
    const char *id;
    const char *fixFilter;
};

void PrintTo(const FiltroColaboradorCase &row, std::ostream *out)
{
    *out << row.name;
}

class FiltroColaboradorTest : public FormCadastroColaboradorTest,
                              public ::testing::WithParamInterface<FiltroColaboradorCase>
{
};

TEST_P(FiltroColaboradorTest, LookupSendsItsFixedFilter)
{
    const FiltroColaboradorCase &c = GetParam();
    // Starts a new staff member; case 0 uses the person edit of the main form.
    form->SpeedButtonNovo->click();
    TEdit *edit = form->EditPessoa;
    // Cases 1 to 3 open a new employment and use its motive edit; cases 2 and 3 go one level
    // deeper into the function or team window.
    if (c.janela > 0) {
        showGroup(form, QStringLiteral("Empresas"));
        empresa->SpeedButtonNovo->click();
        edit = empresa->EditMotivo;
    }
    if (c.janela == 2) {
        showGroup(empresa, QStringLiteral("Funções/Salários"));
        funcao->SpeedButtonNovo->click();
        edit = funcao->EditMotivo;
    } else if (c.janela == 3) {
        showGroup(empresa, QStringLiteral("Equipes"));
        equipe->SpeedButtonNovo->click();
        edit = equipe->EditMotivo;
    }
    choose(edit, QString::fromUtf8(c.id));
    // Looks up the GET sent to the resource's "/pesquisa/" path for the typed id.
    const auto request = demo.backend().last("GET", std::string(c.resource) + "/pesquisa/" + c.id);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("fix-filter"), c.fixFilter);
    // A non-empty edit shows the lookup reply was applied.
    EXPECT_FALSE(edit->text().isEmpty());
}

// Each case pairs a window's lookup with the resource, id and fixed filter its request must carry.
INSTANTIATE_TEST_SUITE_P(
    Colaborador,
    FiltroColaboradorTest,
    ::testing::Values(FiltroColaboradorCase { "PersonOfStaff", 0, "/pessoa", "500", "NEP" },
                      FiltroColaboradorCase { "DismissalReason", 1, "/motivo", "500", "01" },
                      FiltroColaboradorCase { "FunctionChangeReason", 2, "/motivo", "501", "03" },
                      FiltroColaboradorCase {
                          "EmploymentTeamEndReason", 3, "/motivo", "504", "06" }),
    [](const ::testing::TestParamInfo<FiltroColaboradorCase> &info) { return info.param.name; });

TEST_F(FormCadastroColaboradorTest, PersonFillsCpfAndBirthDateAndClearingItEmptiesThem)
{
    form->SpeedButtonNovo->click();
    choose(form->EditPessoa, QStringLiteral("500"));
    EXPECT_EQ(form->EditPessoa->text(), QStringLiteral("CARLOS EDUARDO LIMA"));
    EXPECT_EQ(form->EditCpf->text(), QStringLiteral("390.533.447-05"));
    EXPECT_EQ(form->EditDataNascimento->text(), QStringLiteral("20/06/1985"));
    // CPF and birth date come only from the person, so their edits are disabled.
    EXPECT_FALSE(form->EditCpf->isEnabled());
    EXPECT_FALSE(form->EditDataNascimento->isEnabled());

    // Clearing the person empties both dependent edits without a further request.
    form->EditPessoa->clear();
    EXPECT_EQ(form->EditCpf->text(), QString());
    EXPECT_EQ(form->EditDataNascimento->text(), QString());
}

TEST_F(FormCadastroColaboradorTest, RefusedSaveKeepsTheRowsAndTheRemovedIds)
{
    openColaborador();
    // Removes MATRIZ before the save that the back end refuses.
    removeEmpresa(QStringLiteral("MATRIZ"));
    demo.backend().on(
        "POST", "/colaborador/complex", FakeReply::text("WARNING:Colaborador já cadastrado.", 400));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // The back end's text is shown as it was sent.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Colaborador já cadastrado." });
    // After the refusal only FILIAL's rows are counted: 1 employment, functions 721 and 722, team
    // 723.
    EXPECT_EQ(allRows(empresa->DataSetSubCadastro()), 1);
    EXPECT_EQ(allRows(funcao->DataSetSubCadastro()), 2);
    EXPECT_EQ(allRows(equipe->DataSetSubCadastro()), 1);

    demo.backend().on("POST", "/colaborador/complex", FakeReply::json(R"({"id":7})"));
    // The removed ids survive the refusal: the next save still sends 71, 711 and 712.
    EXPECT_EQ(resumoColaborador(save()),
              QStringLiteral("remove=[71] 72{f=[721,722] rf=[711] t=[723] rt=[712]}"));
}

TEST_F(FormCadastroColaboradorTest, ChildListWithoutListHelperStopsTheLoad)
{
    // The function list arrives without "listHelper".
    demo.backend().on(
        "GET", "/funcao-colaborador-empresa/colaborador/7", FakeReply::json(R"({"total":3})"));
    form->SetIdRegistro(7);
    form->executeEditar(nullptr);
    waitIdle();
    // The malformed list raises exactly one error.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "ERROR:Estrutura do JSON não obedece os requisitos." });
    // The team list, read beside it, is not applied.
    EXPECT_EQ(allRows(equipe->DataSetSubCadastro()), 0);
}

TEST_F(FormCadastroColaboradorTest, NewStaffMemberIsSavedWithANewEmploymentAndItsRows)
{
    form->SpeedButtonNovo->click();
    choose(form->EditPessoa, QStringLiteral("501"));
    // The CTPS is sent upper-cased, as "AB-1".
    typeText(form->EditCtps, QStringLiteral("ab-1"));
    showGroup(form, QStringLiteral("Empresas"));
    empresa->SpeedButtonNovo->click();
    choose(empresa->EditEmpresa, QStringLiteral("1"));
    showGroup(empresa, QStringLiteral("Equipes"));
    // No admission date yet: the heading shows no date rather than the empty date's day.
    EXPECT_EQ(empresa->LabelTopText->text(), QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    empresa->DateEditDataAdmissao->setDate(QDateToDateTime(QDate(2025, 2, 3)));
    equipe->SpeedButtonNovo->click();
    // Team 501 is shown as "EQUIPE ZONA NORTE" in the check below.
    choose(equipe->EditEquipe, QStringLiteral("501"));
    equipe->DateEditDataInicial->setDate(QDateToDateTime(QDate(2025, 2, 3)));
    dialogs.clearMessages();
    equipe->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(headlines(equipe, &TEquipeColaboradorEmpresaFrameAdapter::LabelEquipe),
              QStringList { "EQUIPE ZONA NORTE" });

    const QJsonObject body = save();
    EXPECT_EQ(body.value("idPessoa").toInteger(), 501);
    EXPECT_EQ(body.value("ctps").toString(), QStringLiteral("AB-1"));
    const QJsonArray empresas = listOf(body, "colaboradorEmpresas");
    ASSERT_EQ(empresas.size(), 1);
    const QJsonObject vinculo = empresas[0].toObject();
    // Every new row is sent with id 0 and with no parent id; the nesting links them.
    EXPECT_EQ(vinculo.value("id").toInteger(), 0);
    EXPECT_EQ(vinculo.value("idColaborador").toInteger(), 0);
    EXPECT_EQ(vinculo.value("idEmpresa").toInteger(), 1);
    const QJsonArray equipes = listOf(vinculo, "equipeColaboradorEmpresas");
    ASSERT_EQ(equipes.size(), 1);
    EXPECT_EQ(equipes[0].toObject().value("idEquipe").toInteger(), 501);
    EXPECT_EQ(equipes[0].toObject().value("idColaboradorEmpresa").toInteger(), 0);
    // No function row was added, so that list is sent empty.
    EXPECT_TRUE(listOf(vinculo, "funcaoColaboradorEmpresas").isEmpty());
}

} // namespace
