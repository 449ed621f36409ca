/*
 * Drives the agreement registration window as a person would, on a fixture that pairs the window
 * with a fake back end and a recorder of dialog messages and questions. The fixture's helpers open
 * agreement 600, switch groups by clicking their menu buttons, find professional, specialty and
 * service rows by their labels, add or remove rows, save, and read the last POST to
 * /convenio/complex as JSON. The parameterized body cases act on the opened agreement and then
 * check the aggregate the save sends. The other tests cover what opening loads, a refused save, a
 * new agreement, the service value, removal from the list, the filter bar and a discount with
 * decimals. The helpers call waitIdle after each click or value change and before the widgets are
 * read.
 */
#include "App.Form.Cadastro.Convenio.h"

#include "App.Adapter.Frame.Convenio.h"
#include "App.Adapter.Frame.EspecialidadeProfissionalConvenio.h"
#include "App.Adapter.Frame.ProfissionalConvenio.h"
#include "App.Adapter.Frame.ServicoConvenio.h"
#include "App.Form.SubCadastro.EspecialidadeProfissionalConvenio.h"
#include "App.Form.SubCadastro.ProfissionalConvenio.h"
#include "App.Form.SubCadastro.ServicoConvenio.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.ManagerControls.h"
#include "App.Presenter.Convenio.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/AppliedLists.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The seed's agreement 600 (CLÍNICA VIDA PLENA LTDA, 2 units): professional 600 (ANA PAULA
// FERREIRA) with the specialty rows 600 (CARDIOLOGIA) and 601 (CLÍNICA GERAL), professional 601
// (RICARDO MENDES ALVES) with the row 602 (ORTOPEDIA), and the service row 600 (TRANSLADO ATÉ
// 100 KM, 300,00).
class FormCadastroConvenioTest
    : public RegistrationWindowFixture<TFormCadastroConvenio, TConvenioFrameAdapter>
{
public:
    // The window class name and the base path "/convenio" are passed to the fixture.
    FormCadastroConvenioTest()
        : RegistrationWindowFixture("TFormCadastroConvenio", "/convenio")
    { }

    // A fatal assertion in this helper returns only from the helper, so a caller that goes on does
    // so with the window as it was left.
    void openConvenio()
    {
        form->SetIdRegistro(600);
        form->executeEditar(nullptr);
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QStringLiteral("600"));
    }
    // The group of the window (or of a sub-form) shown, as the person clicks it.
    void showGroup(TFormBaseMetodoCadastro *AForm, const QString &ATitle)
    {
        // The title must match exactly, and the first matching button is clicked; FAIL() on no
        // match also ends only this helper.
        for (const auto &button : AForm->ListMenuGrupo())
            if (button->Text() == ATitle) {
                button->Click();
                return;
            }
        FAIL() << "no group " << ATitle.toStdString();
    }
    // Reads the window's specialty sub-form, which lists the specialties of the professional last
    // opened, and sorts the labels so the test does not depend on row order.
    QStringList especialidadesListed() const
    {
        QStringList names;
        for (auto *row :
             rowsOf<TEspecialidadeProfissionalConvenioFrameAdapter>(form->FormEspecialidade))
            names << row->LabelEspecialidade->text();
        names.sort();
        return names;
    }
    // The failure is non-fatal and null is returned, so callers must check the row:
    // openProfissional skips the edit click and removeRow asserts on it.
    TProfissionalConvenioFrameAdapter *profissionalRow(const QString &ANome) const
    {
        for (auto *row : rowsOf<TProfissionalConvenioFrameAdapter>(form->FormProfissional))
            if (row->LabelProfissional->text() == ANome)
                return row;
        ADD_FAILURE() << "no professional " << ANome.toStdString();
        return nullptr;
    }
    // The professional's record tab, with its specialties shown.
    void openProfissional(const QString &ANome)
    {
        // The professionals group must be shown first so the rows are reachable; the edit click
        // opens the professional's tab, whose specialties group is then shown.
        showGroup(form, QStringLiteral("Profissionais"));
        if (auto *row = profissionalRow(ANome))
            row->SpeedButtonEdit->click();
        waitIdle();
        showGroup(form->FormProfissional, QStringLiteral("Especialidades"));
    }
    // The answer is queued before the click because the remove button asks a question that the
    // recorder must already hold a reply for.
    void removeRow(TFrameBaseAdapterCadastro *ARow)
    {
        ASSERT_TRUE(ARow);
        dialogs.answerQuestion(kYes);
        ARow->SpeedButtonRemove->click();
        waitIdle();
    }
    void removeProfissional(const QString &ANome)
    {
        showGroup(form, QStringLiteral("Profissionais"));
        removeRow(profissionalRow(ANome));
    }
    // Only the first row with that label is removed; "return removeRow(row)" returns the void
    // call's result and stops the loop.
    void removeEspecialidade(const QString &ANome)
    {
        for (auto *row :
             rowsOf<TEspecialidadeProfissionalConvenioFrameAdapter>(form->FormEspecialidade))
            if (row->LabelEspecialidade->text() == ANome)
                return removeRow(row);
        ADD_FAILURE() << "no specialty " << ANome.toStdString();
    }
    // A lookup chosen by its id, as the person's choice in the lookup leaves it.
    static void choose(TBasePresenter *APresenter, const char *AControl, const char *AId)
    {
        // The value is set through the presenter's control rather than typed, and waitIdle lets
        // the chosen item's text, such as the service name and value checked later, reach the
        // widgets.
        APresenter->FindItemControl(QLatin1String(AControl))->SetValueControl(QLatin1String(AId));
        waitIdle();
    }
    // A new professional of that person with those specialties, saved into the window's rows.
    void addProfissional(const char *AIdPessoa, std::initializer_list<const char *> AEspecialidades)
    {
        TFormSubCadastroProfissionalConvenio *profissional = form->FormProfissional;
        showGroup(form, QStringLiteral("Profissionais"));
        profissional->SpeedButtonNovo->click();
        choose(profissional->Presenter(), "EditPessoa", AIdPessoa);
        TFormSubCadastroEspecialidadeProfissionalConvenio *especialidade = form->FormEspecialidade;
        if (AEspecialidades.size() > 0)
            showGroup(profissional, QStringLiteral("Especialidades"));
        for (const char *id : AEspecialidades) {
            especialidade->SpeedButtonNovo->click();
            choose(especialidade->Presenter(), "EditEspecialidade", id);
            especialidade->SpeedButtonSalvar->click();
            waitIdle();
        }
        showGroup(profissional, QStringLiteral("Informações Iniciais"));
        profissional->SpeedButtonSalvar->click();
        waitIdle();
    }
    void save()
    {
        // Messages are cleared first so messageTexts afterwards holds only what this save
        // produced.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    QJsonObject complexBody()
    {
        // With no such POST an empty object is returned, so later checks fail on missing values
        // instead of dereferencing nothing.
        const auto post = demo.backend().last("POST", "/convenio/complex");
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    // Keeps only each row's "id", in order: rows {id:600} and {id:601} give [600, 601].
    static QJsonArray ids(const QJsonArray &ARows)
    {
        QJsonArray result;
        for (const QJsonValue &row : ARows)
            result.append(row.toObject().value("id"));
        return result;
    }
    // The filter is turned off only to count and is then restored to what it was, so rows it
    // hides, such as the specialties of professionals not opened, are counted too. In the
    // refused-save test the three seed specialties minus ORTOPEDIA give 2.
    static int allRows(TMemTable &ATable)
    {
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.RecordCount();
        ATable.SetFiltered(filtered);
        return count;
    }
};

TEST_F(FormCadastroConvenioTest,
       OpeningAppliesProfessionalsServicesThenSpecialtiesOfEachProfessional)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE CONVÊNIOS"));
    // Built before opening so it records the lists applied while the agreement loads.
    const AppliedLists applied(*form);
    openConvenio();
    QStringList children;
    // Keeps the GET paths under /convenio/600 other than the record itself, which are the three
    // child lists; they are sorted because only applied.paths() checks order.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.method == "GET" && request.path.find("/convenio/600") != std::string::npos
            && request.path != "/convenio/600")
            children << QString::fromStdString(request.path);
    children.sort();
    EXPECT_EQ(children,
              (QStringList { "/especialidade-profissional-convenio/convenio/600",
                             "/profissional-convenio/convenio/600",
                             "/servico-convenio/convenio/600" }));
    // The professionals and services lists are applied before the specialties, whose rows belong
    // to professionals.
    EXPECT_EQ(applied.paths(),
              (QStringList { "/profissional-convenio",
                             "/servico-convenio",
                             "/especialidade-profissional-convenio" }));
    EXPECT_EQ(form->EditListaSegmento->text(), QStringLiteral("SAÚDE"));

    openProfissional(QStringLiteral("ANA PAULA FERREIRA"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("CLÍNICA VIDA PLENA LTDA"));
    EXPECT_EQ(form->FormProfissional->LabelTopText->text(), QStringLiteral("ANA PAULA FERREIRA"));
    EXPECT_EQ(especialidadesListed(),
              (QStringList { QStringLiteral("CARDIOLOGIA"), QStringLiteral("CLÍNICA GERAL") }));
    // Returning to the agreement is needed before the next professional row can be edited.
    form->FormProfissional->SpeedButtonRetornar->click();
    waitIdle();
    openProfissional(QStringLiteral("RICARDO MENDES ALVES"));
    EXPECT_EQ(especialidadesListed(), QStringList { QStringLiteral("ORTOPEDIA") });
    // The whole opening and browsing must show no message at all.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// What the person does to the opened agreement 600 before saving, and what the body must say.
struct BodyCase
{
    // Used as the generated test name, so it must be a unique identifier.
    const char *name;
    // Runs after openConvenio and before the save.
    void (*act)(FormCadastroConvenioTest &);
    // Receives the parsed body of the last /convenio/complex POST.
    void (*check)(const QJsonObject &);
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BodyCase &row, std::ostream *out)
{
    *out << row.name;
}

// Reads a list member of an element of a JSON array, such as a professional in the body.
QJsonArray listIn(const QJsonValue &AObject, const char *AMember)
{
    return listOf(AObject.toObject(), AMember);
}

const BodyCase kBodyCases[] = {
    { "UnchangedAgreementSendsEveryChildAndItsUnitsAsRead",
      [](FormCadastroConvenioTest &) {},
      [](const QJsonObject &body) {
          // Two units as read from the seed.
          EXPECT_EQ(body.value("quantidadeUnidades").toInt(), 2);
          const QJsonArray profissionais = listOf(body, "profissionalConvenios");
          // Fatal, because the checks below index the two professionals by position.
          ASSERT_EQ(FormCadastroConvenioTest::ids(profissionais), (QJsonArray { 600, 601 }));
          EXPECT_EQ(FormCadastroConvenioTest::ids(
                        listIn(profissionais[0], "especialidadeProfissionalConvenios")),
                    (QJsonArray { 600, 601 }));
          const QJsonArray deRicardo
              = listIn(profissionais[1], "especialidadeProfissionalConvenios");
          ASSERT_EQ(deRicardo.size(), 1);
          // Specialty 602 keeps its link to professional 601.
          EXPECT_EQ(deRicardo[0].toObject().value("idEspecialidade").toInteger(), 602);
          EXPECT_EQ(deRicardo[0].toObject().value("idProfissionalConvenio").toInteger(), 601);
          EXPECT_EQ(FormCadastroConvenioTest::ids(listOf(body, "servicoConvenios")),
                    QJsonArray { 600 });
          EXPECT_TRUE(listOf(body, "removeProfissionalConvenios").isEmpty());
          EXPECT_TRUE(listOf(body, "removeServicoConvenios").isEmpty());
      } },
    { "RemovedSpecialtyOfTheSecondProfessionalTravelsInTheFirst",
      [](FormCadastroConvenioTest &t) {
          // ORTOPEDIA is row 602 of the second professional, yet the check expects its removal
          // under the first professional's list.
          t.openProfissional(QStringLiteral("RICARDO MENDES ALVES"));
          t.removeEspecialidade(QStringLiteral("ORTOPEDIA"));
      },
      [](const QJsonObject &body) {
          const QJsonArray profissionais = listOf(body, "profissionalConvenios");
          ASSERT_EQ(profissionais.size(), 2);
          EXPECT_EQ(listIn(profissionais[0], "removeEspecialidadeProfissionalConvenios"),
                    QJsonArray { 602 });
          EXPECT_TRUE(
              listIn(profissionais[1], "removeEspecialidadeProfissionalConvenios").isEmpty());
          // The second professional carries neither the removal nor the removed row.
          EXPECT_TRUE(listIn(profissionais[1], "especialidadeProfissionalConvenios").isEmpty());
      } },
    { "RemovedProfessionalTakesItsStoredSpecialtiesWithIt",
      [](FormCadastroConvenioTest &t) {
          // Removing professional 600 moves her stored specialties 600 and 601 into the remaining
          // professional's removal list, while 602 stays listed there.
          t.removeProfissional(QStringLiteral("ANA PAULA FERREIRA"));
      },
      [](const QJsonObject &body) {
          EXPECT_EQ(listOf(body, "removeProfissionalConvenios"), QJsonArray { 600 });
          const QJsonArray profissionais = listOf(body, "profissionalConvenios");
          ASSERT_EQ(FormCadastroConvenioTest::ids(profissionais), QJsonArray { 601 });
          QJsonArray removidas
              = listIn(profissionais[0], "removeEspecialidadeProfissionalConvenios");
          EXPECT_EQ(removidas, (QJsonArray { 600, 601 }));
          EXPECT_EQ(FormCadastroConvenioTest::ids(
                        listIn(profissionais[0], "especialidadeProfissionalConvenios")),
                    QJsonArray { 602 });
      } },
    { "NewProfessionalCarriesItsNewSpecialtiesAndOneWithoutAnyAnEmptyList",
      [](FormCadastroConvenioTest &t) {
          // Professional of person 2 with specialties 601 and 602, then one of person 3 with none.
          t.addProfissional("2", { "601", "602" });
          t.addProfissional("3", {});
      },
      [](const QJsonObject &body) {
          const QJsonArray profissionais = listOf(body, "profissionalConvenios");
          // New professionals come after the stored ones with id 0.
          ASSERT_EQ(FormCadastroConvenioTest::ids(profissionais), (QJsonArray { 600, 601, 0, 0 }));
          EXPECT_EQ(profissionais[2].toObject().value("idPessoa").toInteger(), 2);
          const QJsonArray novas = listIn(profissionais[2], "especialidadeProfissionalConvenios");
          ASSERT_EQ(novas.size(), 2);
          for (int i = 0; i < 2; ++i) {
              EXPECT_EQ(novas[i].toObject().value("id").toInteger(), 0);
              // Specialties keep the order they were added: i = 0 gives 601, i = 1 gives 602.
              EXPECT_EQ(novas[i].toObject().value("idEspecialidade").toInteger(), 601 + i);
          }
          EXPECT_EQ(profissionais[3].toObject().value("idPessoa").toInteger(), 3);
          // The professional without specialties still sends the member as an object with a
          // "listHelper" key, and its list is empty.
          EXPECT_TRUE(profissionais[3]
                          .toObject()
                          .value("especialidadeProfissionalConvenios")
                          .toObject()
                          .contains("listHelper"));
          EXPECT_TRUE(listIn(profissionais[3], "especialidadeProfissionalConvenios").isEmpty());
      } },
};

class ConvenioBodyTest : public FormCadastroConvenioTest,
                         public ::testing::WithParamInterface<BodyCase>
{
};

// Each case opens 600, acts, saves once, and must see only the success message before its body is
// checked.
TEST_P(ConvenioBodyTest, SaveSendsTheAggregate)
{
    openConvenio();
    GetParam().act(*this);
    save();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = complexBody();
    // The body always names the opened agreement.
    EXPECT_EQ(body.value("id").toInteger(), 600);
    GetParam().check(body);
}

INSTANTIATE_TEST_SUITE_P(OpenedAgreement,
                         ConvenioBodyTest,
                         ::testing::ValuesIn(kBodyCases),
                         [](const ::testing::TestParamInfo<BodyCase> &info) {
                             // The case name becomes the test name.
                             return info.param.name;
                         });

TEST_F(FormCadastroConvenioTest, RefusedSaveKeepsEveryRowAndTheRemovedIds)
{
    openConvenio();
    openProfissional(QStringLiteral("RICARDO MENDES ALVES"));
    removeEspecialidade(QStringLiteral("ORTOPEDIA"));
    form->FormProfissional->SpeedButtonRetornar->click();
    waitIdle();
    showGroup(form, QStringLiteral("Serviços"));
    // value(0) gives null when no service row is listed, which removeRow's assertion then reports.
    removeRow(rowsOf<TServicoConvenioFrameAdapter>(form->FormServico).value(0));

    // The fake now refuses the save with status 400 and an error message.
    demo.backend().on("POST",
                      "/convenio/complex",
                      FakeReply::json(R"({"message":"ERROR:Falha ao gravar o convênio."})", 400));
    save();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_NE(dialogs.messageTexts().front(), kSuccess);
    // After the refusal the rows stay as edited: 2 professionals, 2 of the 3 specialties, 0
    // services.
    EXPECT_EQ(allRows(form->FormProfissional->DataSetSubCadastro()), 2);
    EXPECT_EQ(allRows(form->FormEspecialidade->DataSetSubCadastro()), 2);
    EXPECT_EQ(allRows(form->FormServico->DataSetSubCadastro()), 0);

    // A second save that succeeds must still carry the removals made before the refusal.
    demo.backend().on("POST", "/convenio/complex", FakeReply::json(R"({"id":600})"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = complexBody();
    EXPECT_EQ(listOf(body, "removeServicoConvenios"), QJsonArray { 600 });
    const QJsonArray profissionais = listOf(body, "profissionalConvenios");
    ASSERT_EQ(profissionais.size(), 2);
    // As in the body cases, the removed specialty 602 travels under the first professional.
    EXPECT_EQ(listIn(profissionais[0], "removeEspecialidadeProfissionalConvenios"),
              QJsonArray { 602 });
    EXPECT_EQ(ids(listIn(profissionais[0], "especialidadeProfissionalConvenios")),
              (QJsonArray { 600, 601 }));
}

TEST_F(FormCadastroConvenioTest, NewAgreementIsSavedWithNoUnitsAndTheWindowTurnsBlank)
{
    // An empty new record is saved first to see the validation warnings.
    form->SpeedButtonNovo->click();
    save();
    // The three warnings arrive as one message, each ending in CRLF.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Nome não possui um valor válido.\r\n"
                                           "WARNING:O campo Desconto (%) não possui um valor "
                                           "válido.\r\n"
                                           "WARNING:O campo Segmento não possui um valor "
                                           "válido.\r\n") });

    choose(form->Presenter(), "EditPessoa", "603");
    // Typing 1000 leaves 100 in the field, as checked below.
    typeText(form->EditDesconto, QStringLiteral("1000"));
    choose(form->Presenter(), "EditListaSegmento", "601");
    typeText(form->MemoAnotacoes, QStringLiteral("só odontologia"));
    EXPECT_EQ(form->EditDesconto->text(), QStringLiteral("100"));
    EXPECT_EQ(form->EditListaSegmento->text(), QStringLiteral("ODONTOLOGIA"));
    // Showing another group fills the top label with the chosen person's name.
    showGroup(form, QStringLiteral("Serviços"));
    ASSERT_EQ(form->LabelTopText->text(), QStringLiteral("ODONTO SORRISO LTDA"));
    save();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = complexBody();
    EXPECT_EQ(body.value("id").toInteger(), 0);
    EXPECT_EQ(body.value("idPessoa").toInteger(), 603);
    EXPECT_EQ(body.value("desconto").toDouble(), 100);
    EXPECT_EQ(body.value("listaSegmento").toInteger(), 601);
    // The annotation is sent upper-cased.
    EXPECT_EQ(body.value("anotacoes").toString(), QStringLiteral("SÓ ODONTOLOGIA"));
    // A new agreement is sent with no units.
    EXPECT_EQ(body.value("quantidadeUnidades").toInt(), 0);
    EXPECT_TRUE(listOf(body, "profissionalConvenios").isEmpty());

    // After a successful save of a new record the window is back on its record tab with the fields
    // blank.
    EXPECT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditPessoa->text(), QString());
    EXPECT_EQ(form->EditID->text(), QString());
    EXPECT_EQ(form->LabelTopText->text(), QString());
}

TEST_F(FormCadastroConvenioTest, ServiceValueShowsTheChosenServicesValueUntilTheRowIsSaved)
{
    openConvenio();
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoConvenio *servico = form->FormServico;
    servico->SpeedButtonNovo->click();
    // The value field is disabled; it only shows the chosen service's value.
    EXPECT_FALSE(servico->EditValorServico->isEnabled());
    choose(servico->Presenter(), "EditServico", "403");
    EXPECT_EQ(servico->EditServico->text(), QStringLiteral("ORNAMENTAÇÃO DE URNA"));
    EXPECT_EQ(servico->EditValorServico->text(), QStringLiteral("100,00"));
    // Typing into the service text drops the choice, and the value goes back to 0,00.
    typeText(servico->EditServico, QStringLiteral("X"));
    EXPECT_EQ(servico->EditValorServico->text(), QStringLiteral("0,00"));

    choose(servico->Presenter(), "EditServico", "401");
    EXPECT_EQ(servico->EditValorServico->text(), QStringLiteral("450,00"));
    dialogs.clearMessages();
    servico->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // Saving the row clears the value field while the row keeps 450,00.
    EXPECT_EQ(servico->EditValorServico->text(), QStringLiteral("0,00"));
    QStringList listed;
    for (auto *row : rowsOf<TServicoConvenioFrameAdapter>(servico))
        listed << row->LabelServico->text() + u'|' + row->LabelValorServico->text();
    listed.sort();
    // The new row is listed beside the seed's service row 600.
    EXPECT_EQ(listed,
              (QStringList { QStringLiteral("KIT VELÓRIO COMPLETO|450,00"),
                             QStringLiteral("TRANSLADO ATÉ 100 KM|300,00") }));
}

// The back end removes the agreement with its children: the removal names the aggregate.
TEST_F(FormCadastroConvenioTest, ListedAgreementIsRemovedByItsAggregateClass)
{
    // A search with no text lists the seed agreements.
    search();
    TConvenioFrameAdapter *row
        = frameOf(&TConvenioFrameAdapter::LabelConvenio, QStringLiteral("CLÍNICA VIDA PLENA LTDA"));
    ASSERT_NE(row, nullptr);
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/convenio");
    ASSERT_TRUE(removal);
    // The DELETE names the aggregate class in its name_class header, and its body lists the
    // removed ids under "listHelper".
    EXPECT_EQ(removal->header("name_class"), "TConvenioComplexPost");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(removal->body))
                  .object()
                  .value(QStringLiteral("listHelper"))
                  .toArray(),
              QJsonArray { 600 });
}

// A specialty typed in the filter bar without Enter is looked up as the search starts: found, it
// is searched for; not found, the search is refused and nothing is sent.
struct EspecialidadeDigitadaCase
{
    // Used as the generated test name.
    const char *Name;
    // Text typed into the specialty filter without Enter.
    const char *Digitado;
    // Messages the search must show, each in order.
    QStringList Mensagens;
    const char *Filtro; // what the search sends for the specialty; null: no search is sent
};

// Lets gtest print a case by its name.
void PrintTo(const EspecialidadeDigitadaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class EspecialidadeDigitadaConvenioTest
    : public FormCadastroConvenioTest,
      public ::testing::WithParamInterface<EspecialidadeDigitadaCase>
{
};

TEST_P(EspecialidadeDigitadaConvenioTest, IsLookedUpAsTheSearchStarts)
{
    const EspecialidadeDigitadaCase &c = GetParam();
    // Counted before the search so a refused search can be shown to add no GET /convenio.
    const std::size_t buscas = demo.backend().count("GET", "/convenio");
    form->SpeedButtonFiltro->click();
    // Focus is given before typing, as a person typing into the field would give it.
    form->EditFilterEspecialidade->setFocus();
    typeText(form->EditFilterEspecialidade, QString::fromLatin1(c.Digitado));
    search();
    EXPECT_EQ(dialogs.messageTexts(), c.Mensagens);
    // The typed text is looked up exactly once, found or not.
    EXPECT_EQ(demo.backend().count("GET", "/especialidade/pesquisa/" + std::string(c.Digitado)),
              1U);
    if (!c.Filtro) {
        EXPECT_EQ(demo.backend().count("GET", "/convenio"), buscas);
        return;
    }
    const auto busca = demo.backend().last("GET", "/convenio");
    ASSERT_TRUE(busca);
    // The search sends the specialty as its id and description joined by '#'.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(busca->body))
                  .object()
                  .value("idEspecialidade")
                  .toString(),
              QString::fromUtf8(c.Filtro));
}

INSTANTIATE_TEST_SUITE_P(
    Especialidades,
    EspecialidadeDigitadaConvenioTest,
    ::testing::Values(
        EspecialidadeDigitadaCase { "Found", "600", {}, "600#CARDIOLOGIA" },
        EspecialidadeDigitadaCase {
            "NotFound",
            "609",
            { QStringLiteral("WARNING:Informações não localizadas."),
              QStringLiteral("WARNING:O campo Especialidade não possui um valor válido.\r\n") },
            nullptr }),
    [](const auto &info) { return std::string(info.param.Name); });

// A specialty typed into the filter bar without Enter, the bar then closed by the clerk: out of
// his sight, a text that names no specialty is no filter. The search refuses nothing, looks
// nothing up and sends none; the bar opened again shows the text, and the search looks it up.
TEST_F(FormCadastroConvenioTest, ASpecialtyLeftTypedInAClosedFilterBarIsNoFilter)
{
    form->SpeedButtonFiltro->click();
    form->EditFilterEspecialidade->setFocus();
    typeText(form->EditFilterEspecialidade, QStringLiteral("609"));
    // The second click closes the bar with the text still typed.
    form->SpeedButtonFiltro->click();
    ASSERT_FALSE(form->EditFilterEspecialidade->isVisible());
    // Counted after the bar is closed, so only the coming search adds to it.
    const std::size_t buscas = demo.backend().count("GET", "/convenio");
    search();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(demo.backend().count("GET", "/especialidade/pesquisa/609"), 0U);
    // Exactly one search is sent, and it carries no specialty.
    ASSERT_EQ(demo.backend().count("GET", "/convenio"), buscas + 1);
    const auto busca = demo.backend().last("GET", "/convenio");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(busca->body))
                  .object()
                  .value("idEspecialidade")
                  .toString(),
              QString());
    // The text stays in the hidden field.
    EXPECT_EQ(form->EditFilterEspecialidade->text(), QStringLiteral("609"));

    // The reopened bar makes the same text count again: it is looked up, refused, and no search is
    // added.
    form->SpeedButtonFiltro->click();
    search();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { QStringLiteral("WARNING:Informações não localizadas."),
                             QStringLiteral("WARNING:O campo Especialidade não possui um valor "
                                            "válido.\r\n") }));
    EXPECT_EQ(demo.backend().count("GET", "/convenio"), buscas + 1);
}

TEST_F(FormCadastroConvenioTest, FilterBarSendsTheChosenSpecialtyAndAsksForProfessionalsOnly)
{
    form->SpeedButtonFiltro->click();
    // Filter controls are reached through the presenter's filter manager, not the record's
    // controls.
    TManagerControl &filters = form->Presenter()->ManagerFilterControls();
    filters.FindItemControl(QStringLiteral("EditFilterEspecialidade"))
        ->SetValueControl(QStringLiteral("600"));
    waitIdle();
    // Choosing id 600 shows its description in the field.
    EXPECT_EQ(form->EditFilterEspecialidade->text(), QStringLiteral("CARDIOLOGIA"));
    search();
    const auto list = demo.backend().last("GET", "/convenio");
    ASSERT_TRUE(list);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(list->body))
                  .object()
                  .value("idEspecialidade")
                  .toString(),
              QStringLiteral("600#CARDIOLOGIA"));
    // Only agreement 600 has a professional with CARDIOLOGIA.
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().front()->LabelConvenio->text(), QStringLiteral("CLÍNICA VIDA PLENA LTDA"));
    EXPECT_EQ(frames().front()->LabelSegmento->text(), QStringLiteral("SAÚDE"));
    // The listed row joins all of the agreement's specialties with ", ".
    EXPECT_EQ(frames().front()->LabelEspecialidades->text(),
              QStringLiteral("CARDIOLOGIA, CLÍNICA GERAL, ORTOPEDIA"));

    typeText(form->EditFilterProfissional, QStringLiteral("ANA"));
    pressKey(form->EditFilterProfissional, Qt::Key_Return);
    waitIdle();
    bool askedForProfessionals = false;
    // rfind(..., 0) == 0 tests that the path starts with "/pessoa"; any such request with
    // fix-filter NEP counts.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.path.rfind("/pessoa", 0) == 0)
            askedForProfessionals = askedForProfessionals || request.param("fix-filter") == "NEP";
    EXPECT_TRUE(askedForProfessionals);
}

// A discount the back end holds with decimals shows as the number it is in the digits-only field
// ("7,5", never "75") and goes back as it was read when the agreement is saved untouched.
TEST_F(FormCadastroConvenioTest, DiscountStoredWithDecimalsShowsAndIsSavedAsRead)
{
    // The fake back end's record 600 is given a discount of 7.5 before opening.
    storeMember(QStringLiteral("/convenio"), 600, QStringLiteral("desconto"), 7.5);
    openConvenio();
    // The field shows the decimal comma, not the digits "75".
    EXPECT_EQ(form->EditDesconto->text(), QStringLiteral("7,5"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // Saved untouched, the discount goes back as 7.5.
    EXPECT_EQ(complexBody().value(QStringLiteral("desconto")).toDouble(), 7.5);
}

} // namespace
