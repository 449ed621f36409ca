#include "App.Adapter.Frame.Contato.h"
#include "App.Adapter.Frame.Empresa.h"
#include "App.Adapter.Frame.Endereco.h"
#include "App.Adapter.Frame.Pessoa.h"
#include "App.Form.Cadastro.Empresa.h"
#include "App.Form.Cadastro.Pessoa.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.TableWalk.h"
#include "App.Presenter.Pessoa.h"

#include "Edit.h"
#include "Image.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const QString kTypedName = QStringLiteral("MARINA EM DIGITACAO");

// A small picture file in the folder, as the person chooses one.
QString pictureFile(const QTemporaryDir &AFolder, const char *AName)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString path = AFolder.filePath(QLatin1String(AName));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The person window of the seed: MARIA APARECIDA DOS SANTOS (2) has one address, JOSÉ CARLOS DOS
// SANTOS (3) no child row.
class UnsavedPersonTest : public RegistrationWindowFixture<TFormCadastroPessoa, TPessoaFrameAdapter>
{
protected:
    UnsavedPersonTest()
        : RegistrationWindowFixture("TFormCadastroPessoa", "/pessoa/complex")
    { }

public:
    using RegistrationWindowFixture::dialogs;
    using RegistrationWindowFixture::form;
    using RegistrationWindowFixture::rowsOf;

    void open(const QString &ANome)
    {
        search(QStringLiteral("SANTOS"));
        TPessoaFrameAdapter *row = frameOf(&TPessoaFrameAdapter::LabelNome, ANome);
        ASSERT_NE(row, nullptr) << ANome.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
        ASSERT_EQ(form->EditNome->text(), ANome);
    }
    void group(int AIndex)
    {
        form->ListMenuGrupo()[std::size_t(AIndex)]->Click();
        waitIdle();
    }
    // A contact typed and stored by the contact window's own button.
    void storeContact()
    {
        group(2);
        TFormSubCadastroContato *contatos = form->FormSubCadastroContato();
        contatos->SpeedButtonNovo->click();
        contatos->Presenter()
            ->FindItemControl(QStringLiteral("EditListaTipoContato"))
            ->SetValueControl(QStringLiteral("69"));
        waitIdle();
        typeText(contatos->EditTelefone, QStringLiteral("(11) 98765-4321"));
        contatos->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_EQ(rowsOf<TContatoFrameAdapter>(contatos).size(), 1);
    }
    void save()
    {
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    }
    // The close button pressed with every question answered Não: whether it asked to save.
    bool closeAsksToSave()
    {
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        int closes = 0;
        form->ProcCloseForm = [&closes] { ++closes; };
        form->SpeedButtonClose->click();
        waitIdle();
        EXPECT_EQ(closes, 1);
        return dialogs.messageTexts().contains(kSaveQuestion);
    }

    QTemporaryDir folder;
};

// "Novo" over a stored person asks whenever the save would send something: a field typed, a child
// row stored or removed, a photo chosen. Não keeps the person as it stands.
struct NewOverStoredCase
{
    const char *name;
    const char *person;
    void (*change)(UnsavedPersonTest &);
    bool asks;
};

void PrintTo(const NewOverStoredCase &row, std::ostream *out)
{
    *out << row.name;
}

class NewOverStoredTest : public UnsavedPersonTest,
                          public ::testing::WithParamInterface<NewOverStoredCase>
{
};

TEST_P(NewOverStoredTest, NovoAsksBeforeDroppingWhatTheSaveWouldSend)
{
    const NewOverStoredCase &row = GetParam();
    open(QString::fromUtf8(row.person));
    const QString id = form->EditID->text();
    row.change(*this);
    const QString name = form->EditNome->text();

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().contains(kDiscardQuestion), row.asks)
        << dialogs.messageTexts().join(u'|').toStdString();
    if (row.asks) {
        EXPECT_EQ(form->EditID->text(), id);
        EXPECT_EQ(form->EditNome->text(), name);
        // Answered Sim, the blank person follows.
        dialogs.clearMessages();
        dialogs.answerQuestion(kYes);
        form->SpeedButtonNovoEdicao->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kDiscardQuestion });
    }
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_TRUE(form->EditNome->text().isEmpty());
    EXPECT_EQ(demo.backend().count("POST", "/pessoa/complex"), 0u);
}

const NewOverStoredCase kNewOverStoredCases[] = {
    { "NothingChanged", "JOSÉ CARLOS DOS SANTOS", [](UnsavedPersonTest &) {}, false },
    { "NameTyped",
      "JOSÉ CARLOS DOS SANTOS",
      [](UnsavedPersonTest &ATest) {
          ATest.form->EditNome->setText(QStringLiteral("JOSÉ CARLOS DOS SANTOS JUNIOR"));
      },
      true },
    { "ContactStored",
      "JOSÉ CARLOS DOS SANTOS",
      [](UnsavedPersonTest &ATest) { ATest.storeContact(); },
      true },
    { "ContactTypedAndLeftOpen",
      "JOSÉ CARLOS DOS SANTOS",
      [](UnsavedPersonTest &ATest) {
          ATest.group(2);
          TFormSubCadastroContato *contatos = ATest.form->FormSubCadastroContato();
          contatos->SpeedButtonNovo->click();
          typeText(contatos->EditTelefone, QStringLiteral("(11) 98765-4321"));
      },
      true },
    { "AddressRemoved",
      "MARIA APARECIDA DOS SANTOS",
      [](UnsavedPersonTest &ATest) {
          ATest.group(1);
          const auto rows = UnsavedPersonTest::rowsOf<TEnderecoFrameAdapter>(
              ATest.form->FormSubCadastroEndereco());
          ASSERT_EQ(rows.size(), 1);
          ATest.dialogs.answerQuestion(kYes);
          rows[0]->SpeedButtonRemove->click();
          waitIdle();
      },
      true },
    { "PhotoChosen",
      "JOSÉ CARLOS DOS SANTOS",
      [](UnsavedPersonTest &ATest) {
          ATest.dialogs.chooseOpenFile(pictureFile(ATest.folder, "retrato.png"));
          ATest.form->ImageFotoClick(ATest.form->ImageFoto);
          ASSERT_FALSE(ATest.form->ImageFoto->bitmap().isNull());
      },
      true },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         NewOverStoredTest,
                         ::testing::ValuesIn(kNewOverStoredCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A child row stored by its own button and then the person saved: nothing is left to save, and
// the close button asks nothing; a photo chosen after that save is left only after the question.
TEST_F(UnsavedPersonTest, AfterAChildRowAndASaveOnlyWhatFollowsTheSaveIsAskedFor)
{
    for (const bool stored : { true, false }) {
        SCOPED_TRACE(stored ? "stored person" : "new person");
        if (stored) {
            open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
        } else {
            form->SpeedButtonNovo->click();
            waitIdle();
            typeText(form->EditNome, kTypedName);
        }
        storeContact();
        save();
        ASSERT_TRUE(form->IsSaved());
        EXPECT_FALSE(closeAsksToSave());
        form->ProcCloseForm = nullptr;
        // A photo chosen or removed after the save is the save's to send.
        dialogs.chooseOpenFile(pictureFile(folder, "depois.png"));
        form->ImageFotoClick(form->ImageFoto);
        EXPECT_TRUE(closeAsksToSave());
        form->ProcCloseForm = nullptr;
        form->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.clearMessages();
    }
}

// The person being typed in the open person window is not cleared by another window's
// registration button beside its person lookup without the question; Não keeps it, and the
// other window stays in front.
struct LookupCase
{
    const char *name;
    const char *window;
    int answer;
};

void PrintTo(const LookupCase &row, std::ostream *out)
{
    *out << row.name;
}

class LookupRegistrationTest : public UnsavedPersonTest,
                               public ::testing::WithParamInterface<LookupCase>
{
protected:
    // The other window opened with a new record, and its registration button beside the person.
    TSpeedButton *openOther(const char *AWindow)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, QString::fromLatin1(AWindow));
        other = dynamic_cast<TFormBaseMetodoCadastro *>(
            application.FormOpened(QString::fromLatin1(AWindow)));
        if (!other)
            return nullptr;
        other->SpeedButtonNovo->click();
        waitIdle();
        // Docked: its controls live in the main window now.
        return other->RectanglePrincipal->findChild<TSpeedButton *>(
            QStringLiteral("SpeedButtonCadastroEditPessoa"));
    }
    bool inLookupMode() const { return form->SpeedButtonRetornar->isHidden(); }

    TFormBaseMetodoCadastro *other = nullptr;
};

TEST_P(LookupRegistrationTest, AskBeforeThePersonBeingTypedIsCleared)
{
    const LookupCase &row = GetParam();
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditNome, kTypedName);
    TSpeedButton *button = openOther(row.window);
    ASSERT_NE(button, nullptr) << row.window;

    dialogs.clearMessages();
    dialogs.answerQuestion(row.answer);
    button->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kDiscardQuestion });
    if (row.answer == kNo) {
        EXPECT_EQ(form->EditNome->text(), kTypedName);
        EXPECT_FALSE(inLookupMode());
        EXPECT_TRUE(other->RectanglePrincipal->isVisible());
    } else {
        EXPECT_TRUE(form->EditNome->text().isEmpty());
        EXPECT_TRUE(inLookupMode());
        EXPECT_TRUE(form->RectanglePrincipal->isVisible());
    }
}

const LookupCase kLookupCases[] = {
    { "AccountNo", "TFormCadastroConta", kNo },
    { "AccountYes", "TFormCadastroConta", kYes },
    { "InsurerNo", "TFormCadastroSeguradora", kNo },
    { "InsurerYes", "TFormCadastroSeguradora", kYes },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         LookupRegistrationTest,
                         ::testing::ValuesIn(kLookupCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A blank person nobody typed into is taken at once.
TEST_F(LookupRegistrationTest, ABlankPersonIsTakenWithoutAQuestion)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    TSpeedButton *button = openOther("TFormCadastroConta");
    ASSERT_NE(button, nullptr);
    dialogs.clearMessages();
    button->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(inLookupMode());
    EXPECT_TRUE(form->RectanglePrincipal->isVisible());
}

// The company's pictures are no bound controls: one chosen or removed after a save is still asked
// for when the window is closed.
struct CompanyPictureCase
{
    const char *name;
    void (*change)(TFormCadastroEmpresa &, ScriptedDialogs &, const QTemporaryDir &);
    bool asks;
};

void PrintTo(const CompanyPictureCase &row, std::ostream *out)
{
    *out << row.name;
}

class CompanyPictureTest
    : public RegistrationWindowFixture<TFormCadastroEmpresa, TEmpresaFrameAdapter>,
      public ::testing::WithParamInterface<CompanyPictureCase>
{
protected:
    CompanyPictureTest()
        : RegistrationWindowFixture("TFormCadastroEmpresa", "/empresa")
    { }

    QTemporaryDir folder;
};

TEST_P(CompanyPictureTest, APictureChangedAfterTheSaveIsAskedForOnClosing)
{
    search();
    TEmpresaFrameAdapter *row = nullptr;
    for (TEmpresaFrameAdapter *frame : frames())
        if (frame->TagString == QStringLiteral("1"))
            row = frame;
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(form->IsSaved());

    GetParam().change(*form, dialogs, folder);
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    int closes = 0;
    form->ProcCloseForm = [&closes] { ++closes; };
    form->SpeedButtonClose->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().contains(kSaveQuestion), GetParam().asks)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(demo.backend().count("POST", "/empresa"), 1u);
}

const CompanyPictureCase kCompanyPictureCases[] = {
    { "NothingChanged",
      [](TFormCadastroEmpresa &, ScriptedDialogs &, const QTemporaryDir &) {},
      false },
    { "LogoChosen",
      [](TFormCadastroEmpresa &AForm, ScriptedDialogs &ADialogs, const QTemporaryDir &AFolder) {
          ADialogs.chooseOpenFile(pictureFile(AFolder, "logo.png"));
          AForm.ImageLogoClick(AForm.ImageLogo);
          ASSERT_FALSE(AForm.ImageLogo->bitmap().isNull());
      },
      true },
    { "LogoRemoved",
      [](TFormCadastroEmpresa &AForm, ScriptedDialogs &, const QTemporaryDir &) {
          AForm.SpeedButtonRemoverLogo->click();
      },
      true },
    { "CardLayoutChosen",
      [](TFormCadastroEmpresa &AForm, ScriptedDialogs &ADialogs, const QTemporaryDir &AFolder) {
          ADialogs.chooseOpenFile(pictureFile(AFolder, "cartao.png"));
          AForm.ImageLayoutCartaoDescontoClick(AForm.ImageLayoutCartaoDesconto);
      },
      true },
    { "CardLayoutRemoved",
      [](TFormCadastroEmpresa &AForm, ScriptedDialogs &, const QTemporaryDir &) {
          AForm.SpeedButtonLayoutCartaoDesconto->click();
      },
      true },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         CompanyPictureTest,
                         ::testing::ValuesIn(kCompanyPictureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A child row typed, new or stored, is not dropped by the child list's own "+" without the
// question; Não keeps what was typed.
TEST_F(UnsavedPersonTest, AChildRowTypedIsAskedForBeforeTheChildsNovo)
{
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    storeContact();
    TFormSubCadastroContato *contatos = form->FormSubCadastroContato();
    const QString typed = QStringLiteral("11912345678");
    for (const bool stored : { false, true }) {
        SCOPED_TRACE(stored ? "stored row" : "new row");
        if (stored) {
            const auto rows = rowsOf<TContatoFrameAdapter>(contatos);
            ASSERT_EQ(rows.size(), 1);
            rows[0]->SpeedButtonEdit->click();
        } else {
            contatos->SpeedButtonNovo->click();
        }
        waitIdle();
        ASSERT_FALSE(contatos->IsListTabActive());
        contatos->EditTelefone->clear();
        typeText(contatos->EditTelefone, typed);
        const QString shown = contatos->EditTelefone->text();
        ASSERT_FALSE(shown.isEmpty());
        ASSERT_TRUE(contatos->SpeedButtonNovo->isVisible());

        dialogs.clearMessages();
        dialogs.answerQuestion(kNo);
        contatos->SpeedButtonNovo->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kDiscardQuestion });
        EXPECT_EQ(contatos->EditTelefone->text(), shown);
        contatos->SpeedButtonRetornar->click();
        dialogs.answerAllQuestions(kNo);
        waitIdle();
        dialogs.clearMessages();
    }
}

// Every registration window, a stored record opened (and saved, where the seed's record can be):
// a row of each table its save reads, and each list of ids it sends, changed in turn, as the
// window's own buttons and child windows change them. "Novo" asks, and "Não" keeps the change;
// after a save the close button asks to save; changed back, nothing is asked.
class EverySaveSourceTest : public MainWindowDrive
{
protected:
    EverySaveSourceTest()
        : MainWindowDrive({ .CloseModals = true })
    { }

    // The listed row AIndex opened to edit; false when there is none or it did not open.
    bool openRow(TFormBaseMetodoCadastro *AForm, int AIndex)
    {
        SearchUntilAnyRow(AForm);
        int index = 0;
        for (TFrameBaseAdapterCadastro *row :
             AForm->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>())
            if (row->isVisible() && row->SpeedButtonEdit->isVisible() && index++ == AIndex) {
                row->SpeedButtonEdit->click();
                waitIdle();
                dialogs.clearMessages();
                return !AForm->IsListTabActive();
            }
        return false;
    }
    // Flips a value of the table's first row (a yes/no column, else a text one); false when the
    // table has no row or no such column. Done twice, the row is as it was.
    static bool flipRow(TMemTable &ATable)
    {
        if (!ATable.Active() || WholeRecordCount(ATable) == 0)
            return false;
        const TDataSetFilterKeeper keeper(ATable);
        ATable.SetFiltered(false);
        ATable.First();
        for (const TFieldType kind : { TFieldType::Boolean, TFieldType::String })
            for (int i = 0; i < ATable.FieldCount(); ++i) {
                TField *field = ATable.Fields(i);
                if (field->DataType() != kind)
                    continue;
                ATable.Edit();
                if (kind == TFieldType::Boolean)
                    field->SetAsBoolean(!field->AsBoolean());
                else if (field->AsString().endsWith(u'~'))
                    field->SetAsString(field->AsString().chopped(1));
                else
                    field->SetAsString(field->AsString() + u'~');
                ATable.Post();
                return true;
            }
        return false;
    }
    // "Novo" asks for the change and "Não" keeps the record; after a save, so does the close
    // button. The faults found, named by AWhat.
    QStringList asksFor(TFormBaseMetodoCadastro *AForm, bool ASaved, const QString &AWhat)
    {
        QStringList faults;
        const QString id = AForm->EditID->text();
        dialogs.clearMessages();
        AForm->SpeedButtonNovoEdicao->click();
        waitIdle();
        if (dialogs.messageTexts() != QStringList { kDiscardQuestion })
            faults << AWhat + QStringLiteral(", Novo: ") + dialogs.messageTexts().join(u'|');
        if (AForm->EditID->text() != id)
            faults << AWhat + QStringLiteral(": Não did not keep the record");
        if (ASaved) {
            dialogs.clearMessages();
            int closes = 0;
            AForm->ProcCloseForm = [&closes] { ++closes; };
            AForm->SpeedButtonClose->click();
            waitIdle();
            AForm->ProcCloseForm = nullptr;
            if (dialogs.messageTexts() != QStringList { kSaveQuestion })
                faults << AWhat + QStringLiteral(", close: ") + dialogs.messageTexts().join(u'|');
        }
        dialogs.clearMessages();
        return faults;
    }
};

TEST_F(EverySaveSourceTest, AChangeOfAnyTableOrListTheSaveReadsIsAskedFor)
{
    QStringList faults;
    QStringList reached;
    int tablesChanged = 0;
    for (const QString &name : RegisteredWindowNames()) {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, name);
        waitIdle();
        auto *form = dynamic_cast<TFormBaseMetodoCadastro *>(application.FormOpened(name));
        if (!form || form->IsSubForm()) {
            if (application.FormOpened(name))
                application.FormOpened(name)->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            continue;
        }
        // A stored record the save takes as it was read, or else the first one listed.
        bool saved = false;
        bool opened = false;
        for (int row = 0; row < 3 && !saved; ++row) {
            if (!openRow(form, row))
                break;
            opened = true;
            form->SpeedButtonSalvar->click();
            waitIdle();
            saved = dialogs.messageTexts() == QStringList { kSuccess };
            dialogs.clearMessages();
            if (!saved) {
                form->SpeedButtonRetornar->click();
                waitIdle();
                dialogs.clearMessages();
            }
        }
        if (opened && !saved)
            opened = openRow(form, 0);
        TSaveSources sources;
        if (opened)
            form->Presenter()->SaveSources(sources);
        for (TMemTable *table : sources.Tables) {
            if (!flipRow(*table))
                continue;
            ++tablesChanged;
            reached << name;
            const QString what = name + QStringLiteral(" / ") + table->Name();
            faults << asksFor(form, saved, what);
            if (!table->ChangedSinceMark())
                faults << what + QStringLiteral(": the change was not kept");
            flipRow(*table);
            if (saved) {
                int closes = 0;
                form->ProcCloseForm = [&closes] { ++closes; };
                form->SpeedButtonClose->click();
                waitIdle();
                form->ProcCloseForm = nullptr;
                if (!dialogs.messageTexts().isEmpty())
                    faults << what + QStringLiteral(" changed back, close: ")
                            + dialogs.messageTexts().join(u'|');
                dialogs.clearMessages();
            }
        }
        for (const QStringList *list : sources.Lists) {
            auto *ids = const_cast<QStringList *>(list);
            ids->append(QStringLiteral("999999"));
            faults << asksFor(form, saved, name + QStringLiteral(" / removed ids"));
            if (!ids->contains(QStringLiteral("999999")))
                faults << name + QStringLiteral(" / removed ids: the change was not kept");
            ids->removeAll(QStringLiteral("999999"));
        }
        for (const TListInt64 *list : sources.Ids) {
            auto *ids = const_cast<TListInt64 *>(list);
            ids->push_back(999999);
            faults << asksFor(form, saved, name + QStringLiteral(" / ids"));
            ids->erase(std::remove(ids->begin(), ids->end(), 999999), ids->end());
        }
        form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
        dialogs.clearMessages();
    }
    // The windows whose saves read tables of their own, beside their child windows', are
    // reached, and many tables in all.
    for (const char *window : { "TFormCadastroUsuario",
                                "TFormCadastroPerfilPermissao",
                                "TFormCadastroContrato",
                                "TFormCadastroPessoa" })
        EXPECT_TRUE(reached.contains(QLatin1String(window))) << window;
    EXPECT_GT(tablesChanged, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
