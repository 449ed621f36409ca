#include "App.Adapter.Frame.Usuario.h"
#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Adapter.Frame.Contrato.h"
#include "App.Form.Cadastro.Bairro.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.Cadastro.Logradouro.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Lib.Application.h"
#include "Common.Dto.Empresa.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Menu.Grupo.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/BusyWhileHeld.h"
#include "support/ClerkInput.h"
#include "support/HeldReply.h"
#include "support/MainWindowDrive.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first listed contract whose warning button shows; null when none does.
TContratoFrameAdapter *FirstWarningRow(TFormBaseMetodoCadastro *AForm)
{
    for (auto *row : AForm->VertScrollBoxDados->findChildren<TContratoFrameAdapter *>())
        if (row->isVisible() && row->SpeedButtonAviso->isVisible())
            return row;
    return nullptr;
}

// What the clerk saw while a request of the window waited for its held reply.
struct TSeenDuringTheWait
{
    // The request reached the back end.
    bool Reached = false;
    // The window's busy sign showed.
    bool BusySign = false;
    // The close the clerk pressed then closed the window while the reply was still held.
    bool Closed = false;
    // The requests the back end had got when the reply was let go.
    std::size_t Requests = 0;
    // The messages shown before the request reached the back end (the step's own question).
    qsizetype Messages = 0;
};

// What the clerk does once the busy sign shows: presses the window's close, or waits for the reply.
enum class TOnTheSign { Close, Wait };

// A step of a window that asks the back end on a slow link: the request waits under the window's
// busy sign, and a close pressed meanwhile closes the window at once; the reply that comes in
// afterwards reaches nothing, says nothing and sends nothing.
class WaitsOnASlowLinkTest : public MainWindowDrive
{
protected:
    WaitsOnASlowLinkTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    {
        // The stand-in plays the public postal-code service too.
        QFile file(fake.folder() + QStringLiteral("/zunta_conf.ini"));
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("\n[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n")
                           .arg(demo.backend().port())
                           .toUtf8());
    }
    void TearDown() override
    {
        m_holding->store(false);
        MainWindowDrive::TearDown();
    }

    // Runs AStep with the replies to AMethod APath held; once the request has reached the back
    // end and the busy sign of AWindow shows (or its delay has passed well over, a sign that
    // never showed), the clerk presses the window's close, and the reply is let go as soon as the
    // window has gone (or a few seconds later, the close held back); told to wait, the clerk
    // presses nothing and the reply is let go at once. A request made while the
    // main thread waits for it holds the reply a few seconds at most, and nothing else runs
    // meanwhile: the test fails instead of hanging. The reply is the demo back end's unless
    // AAnswer makes it.
    TSeenDuringTheWait closeDuringTheWait(const std::string &AMethod,
                                          const std::string &APath,
                                          const QPointer<TFormBaseView> &AWindow,
                                          const std::function<void()> &AStep,
                                          TOnTheSign AOnTheSign = TOnTheSign::Close,
                                          FakeBackend::Handler AAnswer = {})
    {
        const QString name = AWindow ? AWindow->ClassName() : QString();
        demo.backend().on(
            AMethod, APath, [this, held = m_holding, AAnswer](const RecordedRequest &ARequest) {
                FakeReply reply = AAnswer ? AAnswer(ARequest) : *demo.answer(ARequest);
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply.waitWhile = [held, until] {
                    return held->load() && std::chrono::steady_clock::now() < until;
                };
                return reply;
            });
        dialogs.clearMessages();
        demo.backend().clearRequests();
        m_holding->store(true);
        const auto closed
            = [&] { return !AWindow || !TApplicationZunta::GetInstance().FormOpened(name); };
        TSeenDuringTheWait seen;
        bool pressed = false;
        QElapsedTimer clock;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!m_holding->load())
                return;
            if (!seen.Reached) {
                if (demo.backend().count(AMethod, APath) == 0)
                    return;
                seen.Reached = true;
                seen.Messages = dialogs.messageTexts().size();
                clock.start();
            }
            if (!pressed) {
                if (!(AWindow && AWindow->IsBusyIndicatorShown())
                    && clock.elapsed() < TFormBase::BusySignDelayMs + 700)
                    return;
                seen.BusySign = AWindow && AWindow->IsBusyIndicatorShown();
                pressed = true;
                clock.restart();
                if (AOnTheSign == TOnTheSign::Wait) {
                    seen.Requests = demo.backend().requests().size();
                    m_holding->store(false);
                    return;
                }
                if (AWindow)
                    clickAt(AWindow->SpeedButtonClose, AWindow->SpeedButtonClose->rect().center());
                return;
            }
            if (closed() || clock.elapsed() > 3000) {
                seen.Closed = closed();
                seen.Requests = demo.backend().requests().size();
                m_holding->store(false);
            }
        });
        watch.start(10);
        AStep();
        // A step that no longer waited once the request went out: the watch goes on after it.
        EXPECT_TRUE(waitFor([this] { return !m_holding->load(); }, 10000));
        watch.stop();
        m_holding->store(false);
        waitIdle();
        FlushDeletes();
        return seen;
    }

    // The window closed during the wait and freed; nothing said but the close's own question on
    // unsaved work (answered no), nothing sent after the reply was let go.
    void expectClosedAndNothingAfter(const TSeenDuringTheWait &ASeen,
                                     const QPointer<TFormBaseView> &AWindow)
    {
        EXPECT_TRUE(ASeen.Reached) << "the request never reached the back end";
        EXPECT_TRUE(ASeen.BusySign) << "no busy sign showed while the request waited";
        EXPECT_TRUE(ASeen.Closed) << "the close pressed during the wait did not close the window";
        EXPECT_TRUE(waitFor([&] {
            FlushDeletes();
            return !AWindow;
        })) << "the window closed during the wait was not freed";
        QStringList said = dialogs.messageTexts().mid(ASeen.Messages);
        said.removeAll(kSaveQuestion);
        EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        const std::vector<RecordedRequest> requests = demo.backend().requests();
        for (std::size_t at = ASeen.Requests; at < requests.size(); ++at)
            ADD_FAILURE() << "sent after the close: " << requests[at].method << " "
                          << requests[at].path;
        if (AWindow) {
            AWindow->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
    }

    // A row of the registration window's list with the button shown.
    TFrameBaseAdapterCadastro *listedRow(TFormBaseMetodoCadastro *AForm,
                                         TSpeedButton *TFrameBaseAdapterCadastro::*AButton)
    {
        SearchUntilListed(AForm, [&] { return FirstRowWith(AForm->VertScrollBoxDados, AButton); });
        return FirstRowWith(AForm->VertScrollBoxDados, AButton);
    }

    // The street window on a new record, its postal code ACode typed with the focus in it.
    TFormCadastroLogradouro *newStreetWithCode(const QString &ACode)
    {
        auto *rua = dynamic_cast<TFormCadastroLogradouro *>(
            openRegistration(QStringLiteral("TFormCadastroLogradouro")));
        if (!rua)
            return nullptr;
        rua->SpeedButtonNovo->click();
        waitIdle();
        principal->activateWindow();
        rua->EditCep->setFocus();
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == rua->EditCep; }));
        typeText(rua->EditCep, ACode);
        return rua;
    }

    void modalShown(QWidget *AForm) override
    {
        const auto *container = dynamic_cast<TFormContainer *>(AForm);
        const QWidget *view = container ? container->FormView() : nullptr;
        modals << (view ? view : AForm)->objectName();
    }

    std::shared_ptr<std::atomic<bool>> m_holding = std::make_shared<std::atomic<bool>>(false);
    // The windows opened modally, by name.
    QStringList modals;
};

// A listed row removed: the removal waits under the window's busy sign, its rows not offered, and
// a close closes the window; the list is not read again.
TEST_F(WaitsOnASlowLinkTest, ARowsRemovalWaitsUnderTheBusySignAndTakesAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroListaSistema"));
    ASSERT_NE(form, nullptr);
    TFrameBaseAdapterCadastro *row = listedRow(form, &TFrameBaseAdapterCadastro::SpeedButtonRemove);
    ASSERT_NE(row, nullptr);
    bool offered = true;
    const TSeenDuringTheWait seen
        = closeDuringTheWait("DELETE", "/lista-sistema", form.data(), [&] {
              QTimer::singleShot(TFormBase::BusySignDelayMs, form, [&] {
                  offered = form->VertScrollBoxDados->isEnabled();
              });
              dialogs.answerQuestion(kYes);
              row->SpeedButtonRemove->click();
          });
    EXPECT_FALSE(offered) << "the rows were offered while the removal waited";
    expectClosedAndNothingAfter(seen, form.data());
}

// A user's password reset from his row: the same.
TEST_F(WaitsOnASlowLinkTest, APasswordResetWaitsUnderTheBusySignAndTakesAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroUsuario"));
    ASSERT_NE(form, nullptr);
    SearchUntilAnyRow(form);
    TUsuarioFrameAdapter *row = nullptr;
    for (TUsuarioFrameAdapter *listed :
         form->VertScrollBoxDados->findChildren<TUsuarioFrameAdapter *>())
        if (listed->isVisible() && listed->TagString.toLongLong() > 1)
            row = listed;
    ASSERT_NE(row, nullptr);
    const std::string path = "/usuario/reset/" + row->TagString.toStdString();
    const TSeenDuringTheWait seen = closeDuringTheWait("POST", path, form.data(), [&] {
        dialogs.answerQuestion(kYes);
        row->SpeedButtonResetSenha->click();
    });
    expectClosedAndNothingAfter(seen, form.data());
}

// A contract's "Ocorrências" shown: their read waits under the window's busy sign.
TEST_F(WaitsOnASlowLinkTest, AContractsOccurrencesWaitUnderTheBusySignAndTakeAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroContrato"));
    ASSERT_NE(form, nullptr);
    TFrameBaseAdapterCadastro *row = listedRow(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit);
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    ASSERT_TRUE(
        waitFor([&] { return form->TabControlCadastro->activeTab() == form->TabItemEdicao; }));
    waitIdle();
    TButtonGrupoMenu *ocorrencias = nullptr;
    for (const auto &button : form->ListMenuGrupo())
        if (button->Text() == QStringLiteral("Ocorrências"))
            ocorrencias = button.get();
    ASSERT_NE(ocorrencias, nullptr);
    // Clicked as the clerk clicks it: from the event loop, whose net takes the end of the step.
    const TSeenDuringTheWait seen = closeDuringTheWait("GET", "/ocorrencia", form.data(), [&] {
        QTimer::singleShot(0, form, [ocorrencias] { ocorrencias->Click(); });
    });
    expectClosedAndNothingAfter(seen, form.data());
}

// A window that reads as it is made ("Recibo Avulso", its company's town), opened from the menu
// while another one shows: its creation waits under the busy sign of the window in front, whose
// close ends it; the new window is not made.
TEST_F(WaitsOnASlowLinkTest, AWindowsReadAsItIsMadeWaitsUnderTheBusySignOfTheOneInFront)
{
    QPointer<TFormBaseMetodoCadastro> frente
        = openRegistration(QStringLiteral("TFormCadastroListaSistema"));
    ASSERT_NE(frente, nullptr);
    // The company the clerk logged in to, whose town the receipt proposes.
    TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
    const QString recibo = QStringLiteral("TFormCadastroReciboAvulso");
    const TSeenDuringTheWait seen
        = closeDuringTheWait("GET", "/municipio/empresa/1", frente.data(), [&] {
              QTimer::singleShot(0, frente, [recibo] {
                  TApplicationZunta::GetInstance().OpenForm(nullptr, recibo);
              });
          });
    expectClosedAndNothingAfter(seen, frente.data());
    EXPECT_EQ(TApplicationZunta::GetInstance().FormOpened(recibo), nullptr);
}

// A person's new address, its postal code left: the street's read waits under the person window's
// busy sign.
TEST_F(WaitsOnASlowLinkTest, AnAddressesStreetLookupWaitsUnderTheBusySignAndTakesAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroPessoa"));
    ASSERT_NE(form, nullptr);
    form->SpeedButtonNovo->click();
    waitIdle();
    auto *enderecos = form->findChild<TFormSubCadastroEndereco *>();
    ASSERT_NE(enderecos, nullptr);
    for (const auto &button : form->ListMenuGrupo())
        if (button->FormSubCadastro == enderecos)
            button->Click();
    waitIdle();
    enderecos->SpeedButtonNovo->click();
    waitIdle();
    typeText(enderecos->EditCep, QStringLiteral("01424000"));
    const TSeenDuringTheWait seen
        = closeDuringTheWait("GET", "/logradouro/pesquisa-logradouro/", form.data(), [&] {
              enderecos->EditCepExit(enderecos->EditCep);
          });
    expectClosedAndNothingAfter(seen, form.data());
}

// The add-ons of the seed's plan 700 ("TELEMEDICINA FAMILIAR", service 405), read as the plan
// enters a contract.
constexpr const char *kAdicionaisDoPlano700 = "/adicional-contrato-plano/plano/700";

// A new contract in the contract window, a new period of today in "Planos Vigentes", and in it a
// new row of plan 700 with its seller, ready to be saved; null when the road could not be
// followed.
TFormSubCadastroPlanoPeriodoContrato *novoPlanoComAdicionais(TFormCadastroContrato &AForm)
{
    AForm.SpeedButtonNovo->click();
    waitIdle();
    ShowGroup(&AForm, QStringLiteral("Planos Vigentes"));
    TFormSubCadastroPeriodoContrato *periodos = AForm.FormPeriodoContrato;
    TFormSubCadastroPlanoPeriodoContrato *planos = AForm.FormPlanoPeriodoContrato;
    if (!periodos || !planos)
        return nullptr;
    periodos->SpeedButtonNovo->click();
    waitIdle();
    periodos->DateEditDataContrato->setDate(Date());
    planos->SpeedButtonNovo->click();
    waitIdle();
    TBasePresenter *presenter = planos->PresenterSubCadastro();
    presenter->FindItemControl(QStringLiteral("EditPlano"))->SetValueControl(QStringLiteral("700"));
    presenter->FindItemControl(QStringLiteral("EditColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    return planos->EditPlano->text() == QStringLiteral("PLANO FAMILIAR OURO") ? planos : nullptr;
}

// The contract's additional services of that service.
int servicosDoContrato(TFormCadastroContrato &AForm, std::int64_t AIdServico)
{
    TMemTable &servicos = AForm.FormServicoContrato->DataSetSubCadastro();
    int vezes = 0;
    if (servicos.Active())
        for (servicos.First(); !servicos.Eof(); servicos.Next())
            vezes += servicos.FieldByName(QStringLiteral("ID_SERVICO"))->AsLargeInt() == AIdServico;
    return vezes;
}

class AContractPlansAddOnsTest : public WaitsOnASlowLinkTest,
                                 public ::testing::WithParamInterface<TOnTheSign>
{
};

// The plan's row saved: the read of its add-ons waits under the contract window's busy sign. A
// close pressed meanwhile closes the window, and nothing is added, said or sent after it; waited
// for, the add-ons come in once.
TEST_P(AContractPlansAddOnsTest, WaitUnderTheBusySign)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroContrato"));
    auto *contrato = dynamic_cast<TFormCadastroContrato *>(form.data());
    ASSERT_NE(contrato, nullptr);
    TFormSubCadastroPlanoPeriodoContrato *planos = novoPlanoComAdicionais(*contrato);
    ASSERT_NE(planos, nullptr);
    const TSeenDuringTheWait seen = closeDuringTheWait(
        "GET",
        kAdicionaisDoPlano700,
        form.data(),
        [&] { planos->SpeedButtonSalvar->click(); },
        GetParam());
    if (GetParam() == TOnTheSign::Close) {
        expectClosedAndNothingAfter(seen, form.data());
        return;
    }
    EXPECT_TRUE(seen.Reached) << "the add-ons were not read";
    EXPECT_TRUE(seen.BusySign) << "no busy sign showed while the add-ons were read";
    ASSERT_TRUE(form);
    EXPECT_EQ(demo.backend().count("GET", kAdicionaisDoPlano700), 1u);
    EXPECT_EQ(servicosDoContrato(*contrato, 405), 1)
        << dialogs.messageTexts().join(u'|').toStdString();
    closeRegistration(form);
}

INSTANTIATE_TEST_SUITE_P(WaitsOnASlowLink,
                         AContractPlansAddOnsTest,
                         ::testing::Values(TOnTheSign::Close, TOnTheSign::Wait),
                         [](const ::testing::TestParamInfo<TOnTheSign> &AInfo) {
                             return AInfo.param == TOnTheSign::Close ? "Closed" : "WaitedFor";
                         });

// A town's id typed into a neighbourhood's lookup and Enter: the read of the record waits under
// the window's busy sign, and a close closes the window; nothing is written or told after.
TEST_F(WaitsOnASlowLinkTest, ALookupsRecordReadWaitsUnderTheBusySignAndTakesAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroBairro"));
    auto *bairro = dynamic_cast<TFormCadastroBairro *>(form.data());
    ASSERT_NE(bairro, nullptr);
    bairro->SpeedButtonNovo->click();
    waitIdle();
    typeText(bairro->EditMunicipio, QStringLiteral("2"));
    // Pressed as the clerk presses it: from the event loop, whose net takes the end of the step.
    const TSeenDuringTheWait seen
        = closeDuringTheWait("GET", "/municipio/pesquisa/2", form.data(), [&] {
              QTimer::singleShot(
                  0, form, [bairro] { pressKey(bairro->EditMunicipio, Qt::Key_Return); });
          });
    expectClosedAndNothingAfter(seen, form.data());
}

// A contract's warning opened from its row in the list: the read of the deaths bound to it waits
// under the window's busy sign, and a close closes the window; no warning opens after.
TEST_F(WaitsOnASlowLinkTest, AContractsWarningReadWaitsUnderTheBusySignAndTakesAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroContrato"));
    ASSERT_NE(form, nullptr);
    // The seed's contract with a warning.
    form->EditPesquisar->setText(QStringLiteral("BATISTA"));
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    TContratoFrameAdapter *row = FirstWarningRow(form);
    ASSERT_NE(row, nullptr);
    const std::string path = "/contrato/informacoes-obito/" + row->TagString.toStdString();
    const TSeenDuringTheWait seen = closeDuringTheWait(
        "GET",
        path,
        form.data(),
        [&] { QTimer::singleShot(0, row, [row] { row->SpeedButtonAviso->click(); }); },
        TOnTheSign::Close,
        [](const RecordedRequest &) { return FakeReply::json(R"({"listHelper":[]})"); });
    expectClosedAndNothingAfter(seen, form.data());
    EXPECT_TRUE(modals.isEmpty()) << modals.join(u' ').toStdString();
}

// A contract whose record comes back as another one than the row asked (a back end answering
// another id): the reads its filling makes for that record then wait under the window's busy sign.
struct TLeituraDoContrato
{
    const char *Caminho; // followed by the id of the record that came back
};

class ContractsReadsAfterItsRecordTest : public WaitsOnASlowLinkTest,
                                         public ::testing::WithParamInterface<TLeituraDoContrato>
{
};

TEST_P(ContractsReadsAfterItsRecordTest, WaitUnderTheBusySignAndTakeAClose)
{
    QPointer<TFormBaseMetodoCadastro> form
        = openRegistration(QStringLiteral("TFormCadastroContrato"));
    ASSERT_NE(form, nullptr);
    TFrameBaseAdapterCadastro *row = listedRow(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit);
    ASSERT_NE(row, nullptr);
    // Two contracts of the seed: the one listed, and another that comes back in its place.
    const std::string pedido = row->TagString.toStdString();
    const std::string veio = pedido == "751" ? "750" : "751";
    demo.backend().on("GET", "/contrato/" + pedido, [this, veio](const RecordedRequest &ARequest) {
        RecordedRequest outro = ARequest;
        outro.path = "/contrato/" + veio;
        return *demo.answer(outro);
    });
    const TSeenDuringTheWait seen = closeDuringTheWait(
        "GET", GetParam().Caminho + veio, form.data(), [&] { row->SpeedButtonEdit->click(); });
    expectClosedAndNothingAfter(seen, form.data());
}

const TLeituraDoContrato leiturasDoContrato[] = {
    { "/carencia/texto-carencia/" },
    { "/plano-dependente-contrato/contrato/" },
};

INSTANTIATE_TEST_SUITE_P(WaitsOnASlowLink,
                         ContractsReadsAfterItsRecordTest,
                         ::testing::ValuesIn(leiturasDoContrato));

// The street window's postal code left, and the neighbourhood its reply names looked up: each
// read waits under the window's busy sign, and a close ends the cascade.
struct TLeituraDoCep
{
    const char *Metodo;
    const char *Caminho;
};

class CepLookupOnASlowLinkTest : public WaitsOnASlowLinkTest,
                                 public ::testing::WithParamInterface<TLeituraDoCep>
{
};

TEST_P(CepLookupOnASlowLinkTest, WaitsUnderTheBusySignAndTakesAClose)
{
    TFormCadastroLogradouro *rua = newStreetWithCode(QStringLiteral("30130010"));
    ASSERT_NE(rua, nullptr);
    QPointer<TFormBaseMetodoCadastro> form = rua;
    const TSeenDuringTheWait seen
        = closeDuringTheWait(GetParam().Metodo, GetParam().Caminho, form.data(), [&] {
              rua->EditDescricao->setFocus();
          });
    expectClosedAndNothingAfter(seen, form.data());
    EXPECT_EQ(TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroBairro")),
              nullptr);
}

const TLeituraDoCep leiturasDoCep[] = {
    { "GET", "/ws/30130010/json/" },
    { "GET", "/bairro/pesquisa-bairro/" },
};

INSTANTIATE_TEST_SUITE_P(WaitsOnASlowLink,
                         CepLookupOnASlowLinkTest,
                         ::testing::ValuesIn(leiturasDoCep));

// The street window's postal code left with Tab, and the clerk typing on at once into the street's
// name while the code's read waits (before its busy sign shows): the keys are taken by the name
// once the wait ends, in their order, an Enter among them as well; a close pressed in the wait
// leaves what was typed nowhere.
struct TTypedWhileTheCodeIsRead
{
    const char *Name;
    std::vector<std::pair<Qt::Key, QString>> Keys;
    bool Close;
    // The street's name after the wait; null: nothing typed shows anywhere.
    const char *Street;
};

class TypedWhileTheCodeIsReadTest : public WaitsOnASlowLinkTest,
                                    public ::testing::WithParamInterface<TTypedWhileTheCodeIsRead>
{
};

TEST_P(TypedWhileTheCodeIsReadTest, StaysTheClerks)
{
    const TTypedWhileTheCodeIsRead &caso = GetParam();
    QPointer<TFormCadastroLogradouro> rua = newStreetWithCode(QStringLiteral("01426001"));
    ASSERT_NE(rua, nullptr);
    QPointer<QWidget> street = rua->EditDescricao;

    const std::string path = "/ws/01426001/json/";
    demo.backend().clearRequests();
    bool intoTheStreet = false;
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        "GET",
        path,
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [&] {
            intoTheStreet = street && QApplication::focusWidget() == street;
            for (const auto &[key, text] : caso.Keys)
                typeAsTheClerk(principal.get(), key, text);
            if (caso.Close)
                clickAsTheClerk(rua->SpeedButtonClose);
        },
        [&] { typeAsTheClerk(principal.get(), Qt::Key_Tab, QStringLiteral("\t")); }));
    FlushDeletes();
    EXPECT_TRUE(intoTheStreet) << "the Tab did not take the focus to the street's name";
    EXPECT_EQ(demo.backend().count("GET", path), 1u);
    if (caso.Street) {
        ASSERT_NE(rua, nullptr);
        EXPECT_EQ(rua->EditDescricao->text(), QString::fromUtf8(caso.Street));
        EXPECT_EQ(QApplication::focusWidget(), street.data());
    } else {
        EXPECT_TRUE(waitFor([&] {
            FlushDeletes();
            return !rua;
        })) << "the window closed during the wait was not freed";
        for (const QWidget *widget : QApplication::allWidgets())
            if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
                EXPECT_FALSE(edit->text().contains(u'Q')) << edit->objectName().toStdString();
    }
    if (rua) {
        rua->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

const TTypedWhileTheCodeIsRead typedWhileTheCodeIsRead[] = {
    { "Typed",
      { { Qt::Key_A, "A" },
        { Qt::Key_V, "V" },
        { Qt::Key_X, "X" },
        { Qt::Key_Backspace, "\b" },
        { Qt::Key_Space, " " },
        { Qt::Key_Q, "Q" } },
      false,
      "AV Q" },
    // Shift pressed for a capital types nothing and drops nothing after it.
    { "CapitalAfterShift",
      { { Qt::Key_A, "A" }, { Qt::Key_Shift, "" }, { Qt::Key_Q, "Q" } },
      false,
      "AQ" },
    // An Enter does in the name what it does there, and what follows it is typed on.
    { "EnterAndAfter",
      { { Qt::Key_A, "A" }, { Qt::Key_Return, "\r" }, { Qt::Key_Q, "Q" } },
      false,
      "AQ" },
    { "ClosedInTheWait", { { Qt::Key_Q, "Q" }, { Qt::Key_Q, "Q" } }, true, nullptr },
};

INSTANTIATE_TEST_SUITE_P(WaitsOnASlowLink,
                         TypedWhileTheCodeIsReadTest,
                         ::testing::ValuesIn(typedWhileTheCodeIsRead),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

} // namespace
