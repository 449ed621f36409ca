#include "App.Form.Cadastro.Usuario.h"

#include "App.Adapter.Frame.Usuario.h"
#include "App.Adapter.Frame.UsuarioConta.h"
#include "App.Adapter.Frame.UsuarioEmpresa.h"
#include "App.Adapter.Frame.UsuarioEmpresaPerfilPermissao.h"
#include "App.Adapter.Frame.UsuarioFormaBaixaConta.h"
#include "App.Base.Presenter.Of.h"
#include "App.Form.SubCadastro.UsuarioFormaBaixaConta.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.UsuarioConta.h"
#include "App.Presenter.UsuarioEmpresa.h"
#include "App.Presenter.UsuarioEmpresaPerfilPermissao.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Dto.Empresa.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/HeldListRead.h"
#include "support/HeldReply.h"
#include "support/TestTexts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

// The company registration is another subsystem's: for these tests a stand-in presenter of the
// same name lists the companies from GET /empresa.
class TEmpresaUsuarioTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TEmpresaUsuarioTesteEntity)
    QString Empresa;
};
BOOST_DESCRIBE_STRUCT(TEmpresaUsuarioTesteEntity, (TBaseEntity), (Empresa))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TEmpresaUsuarioTesteEntity)

namespace {

class TEmpresaUsuarioTesteService final : public TBaseService
{
public:
    TEmpresaUsuarioTesteService()
        : TBaseService(QStringLiteral("TEmpresaService"))
    { }
};

class TEmpresaUsuarioTestePresenter final : public TCadastroPresenterOf<TEmpresaUsuarioTesteEntity,
                                                                        TEmpresaDto,
                                                                        TEmpresaUsuarioTesteService>
{
public:
    TEmpresaUsuarioTestePresenter()
        : TCadastroPresenterOf(QStringLiteral("TEmpresaPresenter"), { { "EMPRESA", 150 } })
    { }
};

const QString kPermission
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
const QString kDuplicate = QStringLiteral("WARNING:A informação não pode ser duplicada.");
const QString kInactive
    = QStringLiteral("WARNING:É necessário que a empresa selecionada esteja ativa.");
const QString kRemove = QStringLiteral("QUESTION:Remover registro?");
const QString kEmpresasNaoLidas
    = QStringLiteral("WARNING:Não foi possível ler as empresas do usuário.\r\nAbra o registro "
                     "novamente antes de alterá-lo.");

class FormCadastroUsuarioTest
    : public RegistrationWindowFixture<TFormCadastroUsuario, TUsuarioFrameAdapter>
{
protected:
    FormCadastroUsuarioTest()
        : RegistrationWindowFixture("TFormCadastroUsuario", "/usuario/complex")
    {
        // With the default access password, as the stand-in back end writes the file.
        demo.writeConfig(fake.folder());
        demo.backend().on(
            "GET",
            "/empresa",
            FakeReply::json(R"({"total":2,"pages":1,"listHelper":[)"
                            R"({"id":1,"empresa":"FUNERÁRIA SÃO JOSÉ"},)"
                            R"({"id":2,"empresa":"PLANO FAMILIAR BOA ESPERANÇA"}]})"));
    }

    // The rows of a group's list, top to bottom.
    template<class TRow>
    QList<TRow *> rowsOf(TVertScrollBox *ABox) const
    {
        waitIdle();
        FlushDeletes();
        QList<TRow *> rows;
        for (TRow *row : ABox->template findChildren<TRow *>())
            if (!row->isHidden())
                rows << row;
        return rows;
    }
    QList<TUsuarioEmpresaFrameAdapter *> empresas() const
    {
        return rowsOf<TUsuarioEmpresaFrameAdapter>(form->VertScrollBoxUsuarioEmpresa);
    }
    TUsuarioEmpresaFrameAdapter *empresa(qint64 AIdEmpresa) const
    {
        for (TUsuarioEmpresaFrameAdapter *row : empresas())
            if (row->IdEmpresa == AIdEmpresa)
                return row;
        return nullptr;
    }
    QStringList perfis() const
    {
        QStringList texts;
        for (auto *row : rowsOf<TUsuarioEmpresaPerfilPermissaoFrameAdapter>(
                 form->VertScrollBoxDadosPerfilPermissao))
            texts << row->LabelPerfilPermissao->text() + u'|' + row->LabelEmpresa->text();
        return texts;
    }
    QList<TUsuarioContaFrameAdapter *> contas() const
    {
        return rowsOf<TUsuarioContaFrameAdapter>(form->VertScrollBoxDadosUsuarioConta);
    }
    // What the lookup leaves in a lookup edit once the person has chosen a record.
    void choose(TEdit *AEdit,
                std::int64_t AId,
                const QString &AText,
                TBasePresenter *APresenter = nullptr)
    {
        TItemControl *item
            = (APresenter ? APresenter : form->Presenter())->FindItemControl(AEdit->objectName());
        ASSERT_NE(item, nullptr);
        AEdit->setText(AText);
        item->Id = AId;
    }
    void addPerfil(int AEmpresaIndex, std::int64_t AIdPerfil, const QString &APerfil)
    {
        form->ComboBoxEmpresa->setItemIndex(AEmpresaIndex);
        choose(form->EditPerfilPermissao, AIdPerfil, APerfil);
        form->SpeedButtonAddPerfilPermissao->click();
    }
    void addConta(std::int64_t AIdConta, const QString &AConta)
    {
        choose(form->EditConta, AIdConta, AConta);
        form->SpeedButtonAddUsuarioConta->click();
    }
    void novo()
    {
        form->SpeedButtonNovo->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    // "Novo" taken on a record holding the clerk's work: asked for, and "Não" keeps the record.
    void novoAskedAndRefused()
    {
        const QString id = form->EditID->text();
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        form->SpeedButtonNovoEdicao->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kDiscardQuestion });
        EXPECT_EQ(form->EditID->text(), id);
    }
    // Clicks the edit button of a user of the list; its reads may still be on their way.
    void comecarEdicao(const QString &ANome)
    {
        search();
        TUsuarioFrameAdapter *row = frameOf(&TUsuarioFrameAdapter::LabelNome, ANome);
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
    }
    // Opens a user of the list for editing.
    void editar(const QString &ANome)
    {
        comecarEdicao(ANome);
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }

    // The demo user's profiles and accounts: one stored of each, their replies held until let go.
    struct TListasRetidas
    {
        HeldReply Perfis;
        HeldReply Contas;
        void release()
        {
            Perfis.release();
            Contas.release();
        }
    };
    static constexpr const char *kPerfisDoUsuario = "/usuario-empresa-perfil-permissao/usuario/1";
    static constexpr const char *kContasDoUsuario = "/usuario-conta/usuario/1";
    std::unique_ptr<TListasRetidas> reterPerfisEContas()
    {
        return std::unique_ptr<TListasRetidas>(new TListasRetidas {
            { demo.backend(),
              "GET",
              kPerfisDoUsuario,
              FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":5,)"
                              R"("idEmpresa":1,"empresa":"FUNERÁRIA SÃO JOSÉ",)"
                              R"("idPerfilPermissao":8,"perfilPermissao":"ADMINISTRADOR"}]})"),
              HeldReply::TOthers::Answered },
            { demo.backend(),
              "GET",
              kContasDoUsuario,
              FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":3,"idConta":7,)"
                              R"("idUsuario":1,"conta":"CAIXA GERAL","padraoConta":true}]})"),
              HeldReply::TOthers::Answered } });
    }

    const TClassRegistration empresaPresenter {
        QStringLiteral("TEmpresaPresenter"),
        TPresenterFactory([]() -> std::unique_ptr<TBasePresenter> {
            return TBasePresenter::Create<TEmpresaUsuarioTestePresenter>();
        })
    };
};

TEST_F(FormCadastroUsuarioTest, NewUserIsSavedWithCompanyProfileAccountAndSettlementMethod)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE USUÁRIOS"));
    EXPECT_EQ(form->ComboBoxEmpresa->count(), 3);
    EXPECT_EQ(form->ComboBoxEmpresa->itemText(0), QStringLiteral("SELECIONE"));
    novo();
    EXPECT_TRUE(form->EditSenhaDefault->isVisible());
    EXPECT_FALSE(form->EditSenhaDefault->isEnabled());
    EXPECT_EQ(form->EditSenhaDefault->text(), DemoBackend::DefaultPassword());
    EXPECT_EQ(form->LabelSenhaDefault->text(), QStringLiteral("Senha Padrão de Acesso"));

    // Every company, none linked yet: unticked, with the red strip.
    ASSERT_EQ(empresas().size(), 2);
    for (TUsuarioEmpresaFrameAdapter *row : empresas()) {
        EXPECT_FALSE(row->CheckBoxAtivo->isChecked());
        EXPECT_EQ(row->RectangleColorStatus->fillColor(), 0xFFFF0000u);
    }

    choose(form->EditPessoa, 2, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    form->EditLogin->setText(QStringLiteral("maria"));
    empresa(1)->CheckBoxAtivo->click();
    addPerfil(1, 8, QStringLiteral("ADMINISTRADOR"));
    addConta(7, QStringLiteral("CAIXA GERAL"));
    EXPECT_EQ(perfis(), QStringList { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ") });
    EXPECT_TRUE(form->EditPerfilPermissao->text().isEmpty());

    // A settlement method typed in the sub-form shows its names at once.
    TFormSubCadastroUsuarioFormaBaixaConta *formas = form->FormFormaBaixaConta();
    formas->SpeedButtonNovo->click();
    choose(formas->EditListaFormaPagamento, 41, QStringLiteral("PIX"), formas->Presenter());
    choose(formas->EditConta, 7, QStringLiteral("CAIXA GERAL"), formas->Presenter());
    formas->SpeedButtonSalvar->click();
    const auto formaRows = rowsOf<TUsuarioFormaBaixaContaFrameAdapter>(formas->VertScrollBoxDados);
    ASSERT_EQ(formaRows.size(), 1);
    EXPECT_EQ(formaRows.first()->LabelFormaPagamento->text(), QStringLiteral("PIX"));
    EXPECT_EQ(formaRows.first()->LabelConta->text(), QStringLiteral("CAIXA GERAL"));

    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("senha")).toString(), QString());
    EXPECT_EQ(body.value(QStringLiteral("login")).toString(), QStringLiteral("maria"));
    EXPECT_EQ(body.value(QStringLiteral("idPessoa")).toInt(), 2);
    const QJsonArray sent = listOf(body, "usuarioEmpresas");
    ASSERT_EQ(sent.size(), 1) << "the company never ticked is not sent";
    EXPECT_EQ(sent.at(0)[QStringLiteral("idEmpresa")].toInt(), 1);
    EXPECT_TRUE(sent.at(0)[QStringLiteral("ativo")].toBool());
    const QJsonArray sentPerfis = listOf(sent.at(0).toObject(), "usuarioEmpresaPerfilPermissaos");
    ASSERT_EQ(sentPerfis.size(), 1);
    EXPECT_EQ(sentPerfis.at(0)[QStringLiteral("idPerfilPermissao")].toInt(), 8);
    ASSERT_EQ(listOf(body, "usuarioContas").size(), 1);
    EXPECT_EQ(listOf(body, "usuarioContas").at(0)[QStringLiteral("idConta")].toInt(), 7);
    const QJsonArray sentFormas = listOf(body, "usuarioFormaBaixaContas");
    ASSERT_EQ(sentFormas.size(), 1);
    EXPECT_EQ(sentFormas.at(0)[QStringLiteral("listaFormaPagamento")].toInt(), 41);

    // Opened again, the user shows its stored links and no default password.
    dialogs.answerAllQuestions(kYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    editar(QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_FALSE(form->EditSenhaDefault->isVisible());
    EXPECT_EQ(form->EditLogin->text(), QStringLiteral("maria"));
    ASSERT_NE(empresa(1), nullptr);
    EXPECT_TRUE(empresa(1)->CheckBoxAtivo->isChecked());
    EXPECT_NE(empresa(1)->RectangleColorStatus->fillColor(), 0xFFFF0000u);
    EXPECT_FALSE(empresa(2)->CheckBoxAtivo->isChecked());
    EXPECT_EQ(perfis().size(), 1);
    EXPECT_EQ(contas().size(), 1);
}

TEST_F(FormCadastroUsuarioTest, ProfileNeedsAnActiveCompanyAndIsNotDuplicated)
{
    novo();
    dialogs.clearMessages();
    addPerfil(0, 8, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Preencha corretamente as informações.") });

    // Company 1 is listed unticked.
    dialogs.clearMessages();
    addPerfil(1, 8, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kInactive });
    EXPECT_TRUE(perfis().isEmpty());

    empresa(1)->CheckBoxAtivo->click();
    empresa(2)->CheckBoxAtivo->click();
    dialogs.clearMessages();
    addPerfil(1, 8, QStringLiteral("ADMINISTRADOR"));
    addPerfil(1, 8, QStringLiteral("ADMINISTRADOR"));
    addPerfil(2, 8, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kDuplicate, kSuccess }));
    EXPECT_EQ(perfis(),
              (QStringList { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ"),
                             QStringLiteral("ADMINISTRADOR|PLANO FAMILIAR BOA ESPERANÇA") }));

    // Removing the second company's row leaves the first company's, the same profile.
    dialogs.answerQuestion(kYes);
    rowsOf<TUsuarioEmpresaPerfilPermissaoFrameAdapter>(form->VertScrollBoxDadosPerfilPermissao)
        .at(1)
        ->SpeedButtonRemove->click();
    EXPECT_EQ(perfis(), QStringList { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ") });
    EXPECT_TRUE(form->ListEmpresaPermissaoRemove().isEmpty()) << "the row was never saved";
}

// A profile typed without Enter (or still being looked up on a slow link) and "+" clicked: looked
// up then, the row added with the profile found, never refused as not filled.
TEST_F(FormCadastroUsuarioTest, AProfileTypedWithoutEnterIsLookedUpByItsAdd)
{
    novo();
    empresa(1)->CheckBoxAtivo->click();
    form->ComboBoxEmpresa->setItemIndex(1);
    dialogs.clearMessages();
    form->EditPerfilPermissao->setFocus();
    typeText(form->EditPerfilPermissao, QStringLiteral("ADMINISTRADOR"));
    form->SpeedButtonAddPerfilPermissao->click();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(perfis(), QStringList { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ") });
    TMemTable &perfisTable = form->EmpresaPermissaoPresenter().DataSetInfo();
    ASSERT_EQ(perfisTable.RecordCount(), 1);
    perfisTable.First();
    EXPECT_EQ(perfisTable.FieldByName(QStringLiteral("ID_PERFIL_PERMISSAO"))->AsLargeInt(), 1);
}

TEST_F(FormCadastroUsuarioTest, AccountIsNotDuplicatedAndSeveralMayBeDefault)
{
    novo();
    dialogs.clearMessages();
    addConta(7, QStringLiteral("CAIXA GERAL"));
    addConta(7, QStringLiteral("CAIXA GERAL"));
    addConta(9, QStringLiteral("BANCO"));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kDuplicate, kSuccess }));
    ASSERT_EQ(contas().size(), 2);
    for (TUsuarioContaFrameAdapter *row : contas())
        row->CheckBoxPadraoConta->click();
    TMemTable &table = form->UsuarioContaPresenter().DataSetInfo();
    for (table.First(); !table.Eof(); table.Next())
        EXPECT_TRUE(table.FieldByName(QStringLiteral("PADRAO_CONTA"))->AsBoolean());
}

// A removed stored link leaves the company listed unlinked, and the save sends the link's id only
// among the removed ones.
TEST_F(FormCadastroUsuarioTest, RemovedCompanyLinkTravelsOnlyAsRemoved)
{
    editar(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    TUsuarioEmpresaFrameAdapter *row = empresa(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->CheckBoxAtivo->isChecked());
    const QString idLink = row->TagString;
    // The demo user has no person of its own yet.
    choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kRemove });
    EXPECT_EQ(form->ListEmpresaRemove(), QStringList { idLink });
    ASSERT_NE(empresa(1), nullptr);
    EXPECT_FALSE(empresa(1)->CheckBoxAtivo->isChecked());
    EXPECT_EQ(empresa(1)->RectangleColorStatus->fillColor(), 0xFFFF0000u);

    form->SpeedButtonSalvar->click();
    waitIdle();
    const QJsonObject body = lastPost();
    EXPECT_EQ(listOf(body, "removeUsuarioEmpresas"), QJsonArray { idLink.toLongLong() });
    const QJsonArray sent = listOf(body, "usuarioEmpresas");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0)[QStringLiteral("idEmpresa")].toInt(), 2);
    EXPECT_TRUE(demo.store().find(QStringLiteral("/usuario-empresa"), idLink.toLongLong())
                == std::nullopt);
}

TEST_F(FormCadastroUsuarioTest, ResetAsksWithTheNameThenPostsTheReset)
{
    search();
    TUsuarioFrameAdapter *row
        = frameOf(&TUsuarioFrameAdapter::LabelNome, QStringLiteral("USUÁRIO SENHA EXPIRADA"));
    ASSERT_NE(row, nullptr);
    dialogs.answerQuestion(kYes);
    row->SpeedButtonResetSenha->click();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { QStringLiteral("QUESTION:Deseja efetuar o reset da senha\r\ndo "
                                            "usuário USUÁRIO SENHA EXPIRADA?"),
                             kSuccess }));
    EXPECT_TRUE(demo.backend().last("POST", "/usuario/reset/2"));

    // Refused: the back end's text, no success. Answered no: nothing is sent.
    demo.backend().on(
        "POST", "/usuario/reset/2", FakeReply::text("WARNING:Usuário bloqueado.", 403));
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    row->SpeedButtonResetSenha->click();
    EXPECT_EQ(dialogs.messageTexts().last(), QStringLiteral("WARNING:Usuário bloqueado."));
    EXPECT_FALSE(dialogs.messageTexts().contains(kSuccess));
    const auto posts = demo.backend().count("POST", "/usuario/reset/2");
    dialogs.answerQuestion(7);
    row->SpeedButtonResetSenha->click();
    EXPECT_EQ(demo.backend().count("POST", "/usuario/reset/2"), posts);
}

// A user who may only view the users: every row action warns and the tables stay as they were.
// (The demo user is the administrator, whose windows ask for no permission: the test takes the
// two permissions away itself.)
class FormCadastroUsuarioSemPermissaoTest : public FormCadastroUsuarioTest
{
protected:
    void SetUp() override
    {
        FormCadastroUsuarioTest::SetUp();
        form->FPermissionInserir = false;
        form->FPermissionEditar = false;
    }
};

TEST_F(FormCadastroUsuarioSemPermissaoTest, RowActionsWarnAndLeaveTheTables)
{
    search();
    TUsuarioFrameAdapter *user
        = frameOf(&TUsuarioFrameAdapter::LabelNome, QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    ASSERT_NE(user, nullptr);
    dialogs.answerAllQuestions(kYes);
    user->SpeedButtonResetSenhaClick();
    EXPECT_EQ(dialogs.messageTexts().last(), kPermission);
    EXPECT_FALSE(demo.backend().last("POST", "/usuario/reset/1"));

    user->SpeedButtonViewClick();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    TUsuarioEmpresaFrameAdapter *row = empresa(1);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isEnabled()) << "rows of a viewed user take no input";

    // Should a row still be reached, its actions refuse.
    dialogs.clearMessages();
    row->CheckBoxAtivo->setChecked(false);
    row->CheckBoxAtivoChange();
    EXPECT_TRUE(row->CheckBoxAtivo->isChecked()) << "the box shows the table again";
    row->SpeedButtonRemoveClick();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kPermission, kRemove, kPermission }));
    TMemTable &table = form->EmpresaPresenter().DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID_EMPRESA"), TFieldValue(std::int64_t(1))));
    EXPECT_TRUE(table.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());
    EXPECT_GT(table.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 0);
    EXPECT_TRUE(form->ListEmpresaRemove().isEmpty());
}

// The company rows are the user's own work, though no bound control holds them: a company
// unticked is asked for before "Novo" drops it and, after a save, before the window closes; "Não"
// keeps the row as it was left.
TEST_F(FormCadastroUsuarioTest, CompanyRowsChangedAreAskedForBeforeTheyAreDropped)
{
    editar(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    ASSERT_NE(empresa(2), nullptr);
    ASSERT_TRUE(empresa(2)->CheckBoxAtivo->isChecked());
    empresa(2)->CheckBoxAtivo->click();
    novoAskedAndRefused();
    ASSERT_NE(empresa(2), nullptr);
    EXPECT_FALSE(empresa(2)->CheckBoxAtivo->isChecked()) << "Não keeps the row";

    // The demo user has no person of its own yet.
    choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    dialogs.clearMessages();
    int fechados = 0;
    form->ProcCloseForm = [&fechados] { ++fechados; };
    form->SpeedButtonClose->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "nothing changed since the save";
    ASSERT_NE(empresa(1), nullptr);
    empresa(1)->CheckBoxAtivo->click();
    form->SpeedButtonClose->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSaveQuestion });
    EXPECT_EQ(fechados, 2);
    form->ProcCloseForm = nullptr;
}

// A profile travels inside its company's item: a user whose companies could not be read takes
// no profile and is not saved, since nothing would carry the link. Opened again once they read,
// the same profile is added, sent inside its company and stored.
TEST_F(FormCadastroUsuarioTest, AUserWhoseCompaniesCouldNotBeReadTakesNoProfileAndIsNotSaved)
{
    const std::string path = "/usuario-empresa/usuario/1";
    demo.backend().on("GET", path, FakeReply::text("Falha ao ler as empresas.", 500));
    editar(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    EXPECT_TRUE(empresas().isEmpty());
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().contains("Falha ao ler as empresas."));

    // The demo user has no person of its own yet.
    choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    dialogs.clearMessages();
    addPerfil(1, 2, QStringLiteral("ATENDIMENTO"));
    EXPECT_TRUE(perfis().isEmpty());
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kEmpresasNaoLidas, kEmpresasNaoLidas }));
    EXPECT_FALSE(demo.backend().last("POST", "/usuario/complex"));
    EXPECT_TRUE(recordTabActive());

    demo.backend().on(
        "GET", path, [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); });
    dialogs.answerAllQuestions(kYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    editar(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    ASSERT_NE(empresa(1), nullptr);
    choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    dialogs.clearMessages();
    addPerfil(1, 2, QStringLiteral("ATENDIMENTO"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kSuccess }));
    bool carried = false;
    for (const QJsonValue &item : listOf(lastPost(), "usuarioEmpresas"))
        for (const QJsonValue &perfil : listOf(item.toObject(), "usuarioEmpresaPerfilPermissaos"))
            carried = carried
                || (item[QStringLiteral("idEmpresa")].toInt() == 1
                    && perfil[QStringLiteral("idPerfilPermissao")].toInt() == 2);
    EXPECT_TRUE(carried) << "the profile goes inside company 1's item";

    bool stored = false;
    for (const QJsonValue &link : demo.store().rows(QStringLiteral("/usuario-empresa")))
        if (link[QStringLiteral("idUsuario")].toInt() == 1
            && link[QStringLiteral("idEmpresa")].toInt() == 1)
            for (const QJsonValue &perfil :
                 demo.store().rows(QStringLiteral("/usuario-empresa-perfil-permissao")))
                stored = stored
                    || (perfil[QStringLiteral("idUsuarioEmpresa")] == link[QStringLiteral("id")]
                        && perfil[QStringLiteral("idPerfilPermissao")].toInt() == 2);
    EXPECT_TRUE(stored);
}

// An account travels in the same save: after a failed read of the companies it is refused as the
// profile is, never shown as added when no save can carry it.
TEST_F(FormCadastroUsuarioTest, AUserWhoseCompaniesCouldNotBeReadTakesNoAccount)
{
    demo.backend().on(
        "GET", "/usuario-empresa/usuario/1", FakeReply::text("Falha ao ler as empresas.", 500));
    editar(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    ASSERT_TRUE(empresas().isEmpty());
    const int antes = contas().size();
    dialogs.clearMessages();
    addConta(7, QStringLiteral("CAIXA GERAL"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kEmpresasNaoLidas });
    EXPECT_EQ(contas().size(), antes);
}

// "+" of a profile or of an account, or "Salvar", given as the clerk gives them while the user's
// companies are still being read: the step waits for them under the busy sign and goes on once
// they are in, as it goes on with them in. The row is added, the user saved with its companies;
// nothing is refused.
TEST_F(FormCadastroUsuarioTest, AStepGivenWhileItsCompaniesAreReadWaitsForThem)
{
    const std::string path = "/usuario-empresa/usuario/1";
    QApplication::setActiveWindow(principal.get());
    const struct
    {
        const char *Name;
        const char *Grupo;
        std::function<void()> Dar;
        std::function<void()> Conferir;
    } cases[] = {
        { "profile",
          "Perfis de Acesso",
          [this] {
              form->ComboBoxEmpresa->setItemIndex(1);
              choose(form->EditPerfilPermissao, 2, QStringLiteral("ATENDIMENTO"));
              clickAsTheClerk(form->SpeedButtonAddPerfilPermissao);
          },
          [this] {
              EXPECT_TRUE(perfis().contains(QStringLiteral("ATENDIMENTO|FUNERÁRIA SÃO JOSÉ")))
                  << perfis().join(u' ').toStdString();
          } },
        { "account",
          "Conta",
          [this] {
              choose(form->EditConta, 9, QStringLiteral("BANCO"));
              clickAsTheClerk(form->SpeedButtonAddUsuarioConta);
          },
          [this] {
              QStringList shown;
              for (TUsuarioContaFrameAdapter *row : contas())
                  shown << row->LabelConta->text();
              EXPECT_TRUE(shown.contains(QStringLiteral("BANCO")))
                  << shown.join(u' ').toStdString();
          } },
        { "save",
          "Informações Iniciais",
          [this] {
              choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
              clickAsTheClerk(form->SpeedButtonSalvar);
          },
          [this] { EXPECT_FALSE(listOf(lastPost(), "usuarioEmpresas").isEmpty()); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        bool busy = false;
        {
            HeldReply held(
                demo.backend(),
                "GET",
                path,
                [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
                HeldReply::TOthers::Answered);
            const std::size_t antes = demo.backend().count("GET", path);
            comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
            ASSERT_TRUE(waitFor([&] {
                return demo.backend().count("GET", path) == antes + 1 && recordTabActive();
            }));
            // The group shown while its companies are read (a wait for the reads here would
            // wait for the held one).
            for (const auto &grupo : form->ListMenuGrupo())
                if (grupo->Text() == QString::fromUtf8(c.Grupo))
                    grupo->Click();
            QCoreApplication::processEvents();
            // The companies are let go once the step waits for the lists.
            TFormBase::SetWaitObserver([&](const char *AWait, TFormBase *, bool ASignStanding) {
                if (QLatin1String(AWait) != QLatin1String("TFormBaseView::AwaitListReads"))
                    return;
                busy = ASignStanding;
                held.release();
            });
            const auto semObservador = qScopeGuard([] { TFormBase::SetWaitObserver({}); });
            dialogs.clearMessages();
            c.Dar();
            ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
        }
        waitIdle();
        EXPECT_TRUE(busy) << "the step did not wait under the busy sign for the companies";
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
        c.Conferir();

        // Back to the list, what was not saved dropped.
        dialogs.answerAllQuestions(kNo);
        form->SpeedButtonRetornar->click();
        waitIdle();
        ASSERT_FALSE(recordTabActive());
    }
}

// "Salvar" waiting for the user's companies, the clerk presses the window's close: it is taken
// at once and asks once, as every close asks. "Não": nothing of the save follows once the
// companies are in, nothing is posted. "Sim": the close's own save posts the user, once.
TEST_F(FormCadastroUsuarioTest, AClosePressedWhileSalvarWaitsForItsCompaniesEndsTheSave)
{
    const std::string path = "/usuario-empresa/usuario/1";
    QApplication::setActiveWindow(principal.get());
    for (const int resposta : { kNo, kYes }) {
        SCOPED_TRACE(resposta == kNo ? "Não" : "Sim");
        if (!form) {
            // Opened again from its menu, as the clerk opens it after the close.
            TApplicationZunta &application = TApplicationZunta::GetInstance();
            application.OpenForm(nullptr, QStringLiteral("TFormCadastroUsuario"));
            form = dynamic_cast<TFormCadastroUsuario *>(
                application.FormOpened(QStringLiteral("TFormCadastroUsuario")));
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(waitFor([this] { return !form->IsOpening(); }));
        }
        const QPointer<TFormCadastroUsuario> janela(form);
        std::size_t posts = 0;
        {
            HeldReply held(
                demo.backend(),
                "GET",
                path,
                [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
                HeldReply::TOthers::Answered);
            const std::size_t antes = demo.backend().count("GET", path);
            comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
            ASSERT_TRUE(waitFor([&] {
                return demo.backend().count("GET", path) == antes + 1 && recordTabActive();
            }));
            for (const auto &grupo : form->ListMenuGrupo())
                if (grupo->Text() == QStringLiteral("Informações Iniciais"))
                    grupo->Click();
            QCoreApplication::processEvents();
            choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
            // The close pressed once the save waits for the companies; they come after it.
            bool fechou = false;
            TFormBase::SetWaitObserver([&](const char *AWait, TFormBase *, bool) {
                if (QLatin1String(AWait) != QLatin1String("TFormBaseView::AwaitListReads")
                    || std::exchange(fechou, true))
                    return;
                QTimer::singleShot(0, [&] {
                    if (janela)
                        clickAsTheClerk(janela->SpeedButtonClose);
                    QTimer::singleShot(200, [&] { held.release(); });
                });
            });
            const auto semObservador = qScopeGuard([] { TFormBase::SetWaitObserver({}); });
            dialogs.clearMessages();
            dialogs.answerAllQuestions(resposta);
            posts = demo.backend().count("POST", "/usuario/complex");
            clickAsTheClerk(form->SpeedButtonSalvar);
            ASSERT_TRUE(waitFor([&] { return !janela; }));
        }
        ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList {
                      QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?") });
        EXPECT_EQ(demo.backend().count("POST", "/usuario/complex"),
                  posts + (resposta == kYes ? 1 : 0));
        form = nullptr;
    }
}

// The same steps given while the user's companies are read, the read failing: the step waits
// until the failure has been told, and then refuses, as it refuses with the failure in at once.
// The clerk is told the failure and then the refusal, in that order, whenever the reply comes;
// nothing is added or sent.
TEST_F(FormCadastroUsuarioTest, AStepGivenAsItsCompaniesFailToBeReadIsRefusedOnceTheFailureIsTold)
{
    const std::string path = "/usuario-empresa/usuario/1";
    const FakeReply falha = FakeReply::text("Falha ao ler as empresas.", 500);
    QApplication::setActiveWindow(principal.get());
    const struct
    {
        const char *Name;
        const char *Grupo;
        std::function<void()> Dar;
    } cases[] = {
        { "profile",
          "Perfis de Acesso",
          [this] {
              form->ComboBoxEmpresa->setItemIndex(1);
              choose(form->EditPerfilPermissao, 2, QStringLiteral("ATENDIMENTO"));
              clickAsTheClerk(form->SpeedButtonAddPerfilPermissao);
          } },
        { "account",
          "Conta",
          [this] {
              choose(form->EditConta, 9, QStringLiteral("BANCO"));
              clickAsTheClerk(form->SpeedButtonAddUsuarioConta);
          } },
        { "save",
          "Informações Iniciais",
          [this] {
              choose(form->EditPessoa, 3, QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
              clickAsTheClerk(form->SpeedButtonSalvar);
          } },
    };
    for (const auto &c : cases) {
        QStringList ditos[2];
        for (const bool retida : { false, true }) {
            SCOPED_TRACE(std::string(c.Name) + (retida ? " held" : " at once"));
            std::optional<HeldReply> held;
            if (retida)
                held.emplace(demo.backend(), "GET", path, falha, HeldReply::TOthers::Answered);
            else
                demo.backend().on("GET", path, falha);
            const std::size_t antes = demo.backend().count("GET", path);
            dialogs.clearMessages();
            comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
            ASSERT_TRUE(waitFor([&] {
                return demo.backend().count("GET", path) == antes + 1 && recordTabActive();
            }));
            // At once, the failure is told as the record opens.
            if (!retida) {
                ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
                waitIdle();
            }
            for (const auto &grupo : form->ListMenuGrupo())
                if (grupo->Text() == QString::fromUtf8(c.Grupo))
                    grupo->Click();
            QCoreApplication::processEvents();
            // The failure comes once the step waits for the lists.
            TFormBase::SetWaitObserver([&](const char *AWait, TFormBase *, bool) {
                if (held && QLatin1String(AWait) == QLatin1String("TFormBaseView::AwaitListReads"))
                    held->release();
            });
            const auto semObservador = qScopeGuard([] { TFormBase::SetWaitObserver({}); });
            c.Dar();
            ASSERT_TRUE(waitFor([&] {
                return dialogs.messageTexts().contains(kEmpresasNaoLidas)
                    && TUtils::RunningThreadCount() == 0;
            })) << dialogs.messageTexts().join(u'|').toStdString();
            waitIdle();
            ditos[retida] = dialogs.messageTexts();
            EXPECT_FALSE(perfis().join(u' ').contains(QStringLiteral("ATENDIMENTO")));
            for (TUsuarioContaFrameAdapter *row : contas())
                EXPECT_NE(row->LabelConta->text(), QStringLiteral("BANCO"));
            EXPECT_FALSE(demo.backend().last("POST", "/usuario/complex"));

            dialogs.answerAllQuestions(kNo);
            form->SpeedButtonRetornar->click();
            waitIdle();
            ASSERT_FALSE(recordTabActive());
        }
        EXPECT_EQ(ditos[1], ditos[0]) << c.Name;
        ASSERT_EQ(ditos[0].size(), 2) << ditos[0].join(u'|').toStdString();
        EXPECT_EQ(ditos[0].last(), kEmpresasNaoLidas);
    }
}

// A new user has no profiles or accounts to read: "Novo" asks for neither, only for the
// companies, every one offered unlinked. Taken while a stored user's company read was on its
// worker, before it had read which user it is for, and while the user's profiles were on their
// way, it shows none of them when they come, and its save carries none; the stored user read all
// three lists, each with the user's own id.
TEST_F(FormCadastroUsuarioTest, NewUserReadsItsCompaniesAloneAndNothingOfTheUserBefore)
{
    const std::string empresasDoUsuario = "/usuario-empresa/usuario/1";
    const std::string perfisDoUsuario = "/usuario-empresa-perfil-permissao/usuario/1";
    {
        HeldListRead empresas([](const TBasePresenter &APresenter) {
            return dynamic_cast<const TUsuarioEmpresaPresenter *>(&APresenter) != nullptr;
        });
        HeldReply held(demo.backend(),
                       "GET",
                       perfisDoUsuario,
                       FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":5,)"
                                       R"("idEmpresa":1,"empresa":"FUNERÁRIA SÃO JOSÉ",)"
                                       R"("idPerfilPermissao":8,)"
                                       R"("perfilPermissao":"ADMINISTRADOR"}]})"),
                       HeldReply::TOthers::Answered);
        comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
        ASSERT_TRUE(waitFor([&] {
            return empresas.Reached() && demo.backend().count("GET", perfisDoUsuario) == 1
                && demo.backend().count("GET", "/usuario-conta/usuario/1") == 1;
        }));
        // Whether the lists still landing count as changes is not this test's matter.
        dialogs.answerAllQuestions(kYes);
        form->SpeedButtonNovoEdicao->click();
        QCoreApplication::processEvents();
        empresas.release();
        held.release();
        waitIdle();
    }
    ASSERT_TRUE(recordTabActive());
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_EQ(demo.backend().count("GET", empresasDoUsuario), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/usuario-empresa/usuario/0"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/usuario-empresa-perfil-permissao/usuario/0"), 0u);
    EXPECT_EQ(demo.backend().count("GET", "/usuario-conta/usuario/0"), 0u);
    ASSERT_EQ(empresas().size(), 2);
    for (TUsuarioEmpresaFrameAdapter *empresa : empresas())
        EXPECT_FALSE(empresa->CheckBoxAtivo->isChecked());
    EXPECT_TRUE(perfis().isEmpty());
    EXPECT_TRUE(contas().isEmpty());

    choose(form->EditPessoa, 2, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    form->EditLogin->setText(QStringLiteral("maria"));
    empresa(1)->CheckBoxAtivo->click();
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonArray sent = listOf(lastPost(), "usuarioEmpresas");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(listOf(sent.at(0).toObject(), "usuarioEmpresaPerfilPermissaos").isEmpty());
    EXPECT_TRUE(listOf(lastPost(), "usuarioContas").isEmpty());
}

// A stored user's companies, profiles and accounts landing after the user shows are the user as
// stored: "Novo" asks nothing for them and gives a blank user. A company the clerk unticks among
// them is still asked for.
TEST_F(FormCadastroUsuarioTest, ChildListsLandingAfterTheUserShowsAreNoChangeOfTheClerk)
{
    const auto stand = [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); };
    const std::string empresasDoUsuario = "/usuario-empresa/usuario/1";
    {
        HeldReply empresasHeld(
            demo.backend(), "GET", empresasDoUsuario, stand, HeldReply::TOthers::Answered);
        const auto held = reterPerfisEContas();
        comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
        // The lists are asked for once the user shows.
        ASSERT_TRUE(waitFor([&] {
            return demo.backend().count("GET", empresasDoUsuario) == 1
                && demo.backend().count("GET", kPerfisDoUsuario) == 1
                && demo.backend().count("GET", kContasDoUsuario) == 1;
        }));
        ASSERT_TRUE(recordTabActive());
        QCoreApplication::processEvents();
    }
    waitIdle();
    ASSERT_FALSE(form->EditID->text().isEmpty());
    ASSERT_NE(empresa(2), nullptr);
    ASSERT_TRUE(empresa(2)->CheckBoxAtivo->isChecked());
    ASSERT_EQ(perfis().size(), 1);
    ASSERT_EQ(contas().size(), 1);

    empresa(2)->CheckBoxAtivo->click();
    novoAskedAndRefused();

    // Ticked again, the user is as stored.
    empresa(2)->CheckBoxAtivo->click();
    dialogs.clearMessages();
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(recordTabActive());
    EXPECT_TRUE(form->EditID->text().isEmpty());
    ASSERT_EQ(empresas().size(), 2);
    for (TUsuarioEmpresaFrameAdapter *row : empresas())
        EXPECT_FALSE(row->CheckBoxAtivo->isChecked());
    EXPECT_TRUE(perfis().isEmpty());
    EXPECT_TRUE(contas().isEmpty());
}

// A profile or an account added while the user's own are still on their way waits for them
// under the busy sign: it is added beside them, never dropped when they land, and "Novo" asks for
// it.
TEST_F(FormCadastroUsuarioTest, ARowAddedWhileItsListIsReadWaitsForItAndIsKept)
{
    const auto perfisShown = [this] {
        QStringList texts = perfis();
        texts.sort();
        return texts;
    };
    const auto contasShown = [this] {
        QStringList texts;
        for (TUsuarioContaFrameAdapter *row : contas())
            texts << row->LabelConta->text();
        texts.sort();
        return texts;
    };
    const QStringList perfisStored { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ") };
    const QStringList contasStored { QStringLiteral("CAIXA GERAL") };
    const struct
    {
        const char *Name;
        std::function<void()> Add;
        QStringList Perfis;
        QStringList Contas;
    } cases[] = {
        { "profile",
          [this] { addPerfil(2, 2, QStringLiteral("ATENDIMENTO")); },
          { QStringLiteral("ADMINISTRADOR|FUNERÁRIA SÃO JOSÉ"),
            QStringLiteral("ATENDIMENTO|PLANO FAMILIAR BOA ESPERANÇA") },
          contasStored },
        { "account",
          [this] { addConta(9, QStringLiteral("BANCO")); },
          perfisStored,
          { QStringLiteral("BANCO"), QStringLiteral("CAIXA GERAL") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        bool busy = false;
        {
            const auto held = reterPerfisEContas();
            const std::size_t perfisAntes = demo.backend().count("GET", kPerfisDoUsuario);
            const std::size_t contasAntes = demo.backend().count("GET", kContasDoUsuario);
            comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
            // The companies are in (their rows show), the profiles and accounts on their way.
            ASSERT_TRUE(waitFor([&] {
                int shown = 0;
                for (auto *row : form->VertScrollBoxUsuarioEmpresa
                                     ->findChildren<TUsuarioEmpresaFrameAdapter *>())
                    shown += row->isHidden() ? 0 : 1;
                return shown == 2
                    && demo.backend().count("GET", kPerfisDoUsuario) == perfisAntes + 1
                    && demo.backend().count("GET", kContasDoUsuario) == contasAntes + 1;
            }));
            // The lists are let go once the add waits under the busy sign.
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (!form->IsBusyIndicatorShown())
                    return;
                busy = true;
                held->release();
            });
            vigia.start(10);
            dialogs.clearMessages();
            c.Add();
        }
        waitIdle();
        EXPECT_TRUE(busy) << "the add did not wait for the lists on their way";
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
        EXPECT_EQ(perfisShown(), c.Perfis);
        EXPECT_EQ(contasShown(), c.Contas);
        // What the save sends: the rows shown.
        EXPECT_EQ(form->EmpresaPermissaoPresenter().DataSetInfo().RecordCount(), c.Perfis.size());
        EXPECT_EQ(form->UsuarioContaPresenter().DataSetInfo().RecordCount(), c.Contas.size());

        novoAskedAndRefused();
        form->SpeedButtonRetornar->click();
        waitIdle();
        ASSERT_FALSE(recordTabActive());
    }
}

// Closed while the user's companies are still being read: the reads end alone after the window
// has gone, and nothing of them reaches the person.
TEST_F(FormCadastroUsuarioTest, ClosedWhileItsCompaniesAreReadTheReadsEndAlone)
{
    const std::string path = "/usuario-empresa/usuario/1";
    HeldReply held(
        demo.backend(), "GET", path, FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    comecarEdicao(QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    ASSERT_TRUE(waitFor([&] { return demo.backend().count("GET", path) == 1; }));
    ASSERT_GT(TUtils::RunningThreadCount(), 0);

    dialogs.answerAllQuestions(7);
    const QPointer<QWidget> window = form;
    form->SpeedButtonCloseClick(nullptr);
    FlushDeletes();
    ASSERT_FALSE(window) << "the window is freed while its list loads";
    ASSERT_EQ(TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroUsuario")),
              nullptr);
    form = nullptr;
    ASSERT_GT(TUtils::RunningThreadCount(), 0) << "the read still waits on the back end";
    dialogs.clearMessages();
    held.release();
    waitIdle();
    FlushDeletes();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

} // namespace
