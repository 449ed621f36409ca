#include "App.Base.Adapter.Cadastro.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Lib.Menu.Grupo.h"
#include "WaitFor.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Adapter.Frame.LoteEnvioSeguradora.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.PeriodoContrato.h"
#include "App.Adapter.Frame.PlanoPeriodoContrato.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.Cadastro.Pessoa.h"
#include "App.Form.Cadastro.Plano.h"
#include "App.Form.Cadastro.Servico.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Lib.Application.h"
#include "Common.Dto.Empresa.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.FormContainer.h"
#include "App.View.RecebimentoContrato.h"
#include "App.View.Sub.BaixaFinanceira.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Shapes.h"
#include "Common.Lib.Utils.h"
#include "RestRequest.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/MainWindowDrive.h"
#include "support/MenuPrintChoice.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace {

bool IsWrite(const RecordedRequest &ARequest)
{
    return ARequest.method != "GET";
}

// The window's busy sign shows: by its own flags, as a list's read disables the controls around
// it (one never shown stands disabled).
bool shown(TFormBaseView &AForm)
{
    return AForm.IsBusyIndicatorShown();
}

// A step of AForm, or of a window it holds, waits under its busy sign: that wait takes a close.
bool stepWaits(TFormBaseView &AForm)
{
    if (AForm.IsBusy())
        return true;
    for (const QWidget *child : AForm.findChildren<QWidget *>())
        if (const auto *held = dynamic_cast<const TFormBase *>(child); held && held->IsBusy())
            return true;
    return false;
}

// The first edit within AIn the clerk could type into; null for none.
TEdit *FirstOpenEdit(QWidget *AIn)
{
    if (!AIn)
        return nullptr;
    for (TEdit *edit : AIn->findChildren<TEdit *>())
        if (IsClickable(edit) && !edit->isReadOnly())
            return edit;
    return nullptr;
}

// A case of a table named in its test's name by its Nome.
struct TNomeDoCaso
{
    template<class TCaso>
    std::string operator()(const ::testing::TestParamInfo<TCaso> &AInfo) const
    {
        return AInfo.param.Nome;
    }
};

struct TAberturaDoContrato;

// Every registration window with a stored record listed, on a slow link: the record opened for
// editing while the back end holds its reads shows the window's busy sign, and a close pressed
// meanwhile (on the wait laid over the window) closes the window at once; the reads that come in
// afterwards reach nothing, say nothing and send nothing.
class CloseWhileARecordLoadsTest : public MainWindowDrive
{
protected:
    CloseWhileARecordLoadsTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .Activate = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // Each read the back end gets while the test holds them waits until it lets them go, or
        // for a few seconds at most: a read the window waits for on its own thread fails the
        // test instead of hanging it.
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            if (reply && ARequest.method == "GET" && holding->load()
                && ARequest.path.find(*heldPath) != std::string::npos) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply->waitWhile = [held = holding, until] {
                    return held->load() && std::chrono::steady_clock::now() < until;
                };
            }
            return reply;
        });
        TRestRequest::SetCallObserver([calls = m_chamadas](TRestMethod, const QString &AUrl) {
            const std::lock_guard lock(calls->Mutex);
            calls->Urls << AUrl;
        });
    }
    void TearDown() override
    {
        TRestRequest::SetCallObserver({});
        holding->store(false);
        heldPath->clear();
        m_onModal = nullptr;
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    // A real click on the window's close button, where it shows: on the wait laid over the
    // window when one shows, which is to let it through.
    void pressClose(TFormBaseView *AForm)
    {
        const QPoint global
            = AForm->SpeedButtonClose->mapToGlobal(AForm->SpeedButtonClose->rect().center());
        QWidget *under = nullptr;
        if (TFormContainer *overlay = TFormContainer::ShowingWaitOverlay()) {
            under = overlay->childAt(overlay->mapFromGlobal(global));
            if (!under)
                under = overlay;
        } else {
            under = AForm->SpeedButtonClose;
        }
        clickAt(under, under->mapFromGlobal(global));
    }

    // The close pressed while the window's read is held: the window goes at once with nothing
    // asked, and the held replies, let go, reach nothing, say nothing and send nothing.
    void expectClosedAndNothingAfter(const QPointer<TFormBaseView> &AForm, const QString &AName)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        expectGoneAndNothingAfter([&] { return !AForm && !application.FormOpened(AName); });
        EXPECT_TRUE(application.OpenedPesquisa.isNull()) << "a lookup outlived its window";
        if (AForm) {
            AForm->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
    }
    // The same for whatever AGone tells has gone.
    void expectGoneAndNothingAfter(const std::function<bool()> &AGone)
    {
        // A close is taken at once: a few seconds are the bound.
        const bool gone = waitFor(
            [&] {
                FlushDeletes();
                return AGone();
            },
            5000);
        EXPECT_TRUE(gone) << "the close pressed while the window read did not close it";
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        dialogs.clearMessages();

        holding->store(false);
        waitIdle();
        FlushDeletes();
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << "the reads that came in afterwards: "
            << dialogs.messageTexts().join(u'|').toStdString();
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_EQ(request.method, "GET") << request.path;
        dialogs.clearMessages();
    }

    void closeWhileTheSideMenusWindowReads(const TAberturaDoContrato &AAbertura,
                                           const std::function<void()> &AReads);

    // No read the back end got since its requests were cleared went twice.
    void expectEachReadOnce()
    {
        std::set<std::string> reads;
        for (const RecordedRequest &request : demo.backend().requests()) {
            std::string read = request.method + ' ' + request.path;
            for (const auto &[name, value] : request.query)
                read += ' ' + name + '=' + value;
            EXPECT_TRUE(reads.insert(read).second) << "read twice: " << read;
        }
    }

    // Starts holding every read and waits for the one AStep makes; false when it made none
    // within the bound.
    bool holdTheReadOf(const std::function<void()> &AStep, int ABoundMs = kWaitBoundMs)
    {
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        AStep();
        return waitFor([this] { return !demo.backend().requests().empty(); }, ABoundMs);
    }
    // As holdTheReadOf, for a step that may read nothing (a list that asks for a text first):
    // false as soon as the step has ended with no worker left and no read made. A read waits on
    // its worker for the held reply, so a worker runs until the back end has recorded it.
    bool holdTheReadIfAnyOf(const std::function<void()> &AStep)
    {
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        AStep();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(waitFor([this] {
            return !demo.backend().requests().empty() || TUtils::RunningThreadCount() == 0;
        })) << "the step's worker did not end";
        return !demo.backend().requests().empty();
    }

    void modalShown(QWidget *AForm) override
    {
        if (auto *container = dynamic_cast<TFormContainer *>(AForm);
            container && container->FormView())
            m_modais << container->FormView()->ClassName();
        if (m_onModal)
            m_onModal(AForm);
    }
    // Played at each window opened modally, before the drive's runner closes it; the classes of
    // the views hosted so.
    std::function<void(QWidget *)> m_onModal;
    QStringList m_modais;

public:
    // The receipt screen from its menu item on the stand-in's contract 750, its two instalments
    // and its payment line read, handed to ADrive and closed.
    bool abrirTela(const std::function<void(TFormBaseView &)> &ADrive)
    {
        QPointer<TFormBaseView> view = openView("TFormViewRecebimentoContrato");
        auto *screen = dynamic_cast<TFormViewRecebimentoContrato *>(view.data());
        if (!screen)
            return false;
        screen->ExecuteAndDisableControl(750);
        if (!waitFor([screen] {
                return TUtils::RunningThreadCount() == 0 && screen->ParcelaRows().size() == 2
                    && screen->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
            }))
            return false;
        waitIdle();
        m_modais.clear();
        ADrive(*screen);
        if (view) {
            view->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
        return true;
    }
    // The title window from its menu item, instalments 1202 and 1203 marked and settled: the
    // settlement dialog, once it shows their rows, handed to ADrive.
    bool abrirBaixa(const std::function<void(TFormBaseView &)> &ADrive)
    {
        const QPointer<TFormCadastroTitulo> form = dynamic_cast<TFormCadastroTitulo *>(
            openRegistration(QStringLiteral("TFormCadastroTitulo")));
        if (!form)
            return false;
        const auto linha = [&form](std::int64_t AId) -> TTituloFrameAdapter * {
            for (QWidget *widget : form->VertScrollBoxDados->findChildren<QWidget *>())
                if (auto *frame = dynamic_cast<TTituloFrameAdapter *>(widget);
                    frame && frame->IdParcelaTitulo == AId)
                    return frame;
            return nullptr;
        };
        SearchUntilListed(form, [&] { return linha(1202) && linha(1203); });
        if (!linha(1202) || !linha(1203))
            return false;
        linha(1202)->CheckBoxMarcar->click();
        linha(1203)->CheckBoxMarcar->click();
        bool dirigido = false;
        m_onModal = [&](QWidget *AForm) {
            auto *container = dynamic_cast<TFormContainer *>(AForm);
            auto *baixa = container
                ? dynamic_cast<TFormSubViewBaixaFinanceira *>(container->FormView())
                : nullptr;
            if (!baixa || dirigido)
                return;
            dirigido = true;
            if (!waitFor([baixa] {
                    return TUtils::RunningThreadCount() == 0
                        && baixa->VertScrollBoxParcelasBaixa->controls().size() >= 2;
                }))
                return;
            waitIdle();
            m_modais.clear();
            ADrive(*baixa);
        };
        form->RectangleBaixaFinanceira->click();
        waitIdle();
        m_onModal = nullptr;
        if (form)
            closeRegistration(form);
        return dirigido;
    }

    // The registration window handed to ADrive, as its road left it, and closed.
    bool dirigir(TFormBaseMetodoCadastro *AForm, const std::function<void(TFormBaseView &)> &ADrive)
    {
        const QPointer<TFormBaseMetodoCadastro> form = AForm;
        m_modais.clear();
        ADrive(*form);
        if (form)
            closeRegistration(form);
        return true;
    }
    // The send-batch window from its menu item, its batches listed, handed to ADrive and closed.
    bool abrirLotes(const std::function<void(TFormBaseView &)> &ADrive)
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openRegistration(QStringLiteral("TFormCadastroLoteEnvioSeguradora"));
        if (!form)
            return false;
        SearchUntilEditableRow(form);
        if (!FirstEditableRow(form->VertScrollBoxDados))
            return false;
        return dirigir(form.data(), ADrive);
    }
    // The contract window from its menu item showing the stand-in's contract 750 (viewed, so that
    // its close asks nothing of its own), its period 1700 viewed in "Planos Vigentes" so that its
    // stored plan 1701 is listed, handed to ADrive and closed.
    bool abrirContrato(const std::function<void(TFormBaseView &)> &ADrive)
    {
        const QPointer<TFormCadastroContrato> form = dynamic_cast<TFormCadastroContrato *>(
            openRegistration(QStringLiteral("TFormCadastroContrato")));
        if (!form)
            return false;
        const auto linha = [](QWidget *AIn, const QString &AId) -> TFrameBaseAdapterCadastro * {
            for (TFrameBaseAdapterCadastro *row : RowsWith(AIn))
                if (row->TagString == AId)
                    return row;
            return nullptr;
        };
        SearchUntilListed(form, [&] { return linha(form->VertScrollBoxDados, "750"); });
        if (!linha(form->VertScrollBoxDados, "750"))
            return false;
        linha(form->VertScrollBoxDados, "750")->SpeedButtonView->click();
        waitIdle();
        for (const auto &group : form->ListMenuGrupo())
            if (group->Text() == QStringLiteral("Planos Vigentes"))
                group->Click();
        waitIdle();
        TFrameBaseAdapterCadastro *periodo
            = linha(form->FormPeriodoContrato->VertScrollBoxDados, "1700");
        if (!periodo)
            return false;
        periodo->SpeedButtonView->click();
        waitIdle();
        if (!linha(form->FormPlanoPeriodoContrato->VertScrollBoxDados, "1701"))
            return false;
        return dirigir(form.data(), ADrive);
    }

    // The service order window from its menu item, its first stored order opened for editing,
    // handed to ADrive and closed.
    bool abrirOrdemDeServico(const std::function<void(TFormBaseView &)> &ADrive)
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openRegistration(QStringLiteral("TFormCadastroOrdemServico"));
        if (!form || !EditFirstListedRecord(form))
            return false;
        return dirigir(form.data(), ADrive);
    }

protected:
    // What a step showed while the back end held its reads, and how the close went.
    struct TFechoNaEspera
    {
        // A read was held, and the busy sign showed past its delay.
        bool Lida = false;
        bool Ocupada = false;
        // A digit the clerk typed meanwhile into an edit of the window reached it.
        bool Digitado = false;
        // The close the clerk pressed meanwhile was taken while the reads were still held.
        bool Fechada = false;
        // The requests the back end had got when the reads were let go.
        std::size_t Pedidos = 0;
        // The calls the client had started by then: a read it sent before may reach the back
        // end only later, on a busy machine.
        qsizetype Chamadas = 0;
        // When the close was pressed, after the read reached the back end, and when it was
        // taken, after it was pressed (-1: not pressed, not taken while the reads were held).
        qint64 PressionadaMs = -1;
        qint64 TomadaMs = -1;
        // What a close not taken tells of its timing.
        std::string Tempos() const
        {
            return " (pressed " + std::to_string(PressionadaMs) + " ms after the read, taken "
                + std::to_string(TomadaMs) + " ms after the press)";
        }
    };
    // Runs AStep with every read held; once AReached holds (by default: a read reached the back
    // end) and the busy sign shows (or its delay has passed well over, a sign that never showed),
    // the clerk types a digit into the first open edit of AWindow and presses its close, and the
    // reads are let go as soon as AClosed holds (or a few seconds later, the close held back).
    TFechoNaEspera closeDuringTheWait(const std::function<void()> &AStep,
                                      const QPointer<TFormBaseView> &AWindow,
                                      const std::function<bool()> &AClosed,
                                      const std::function<bool()> &AReached = {})
    {
        dialogs.clearMessages();
        demo.backend().clearRequests();
        {
            const std::lock_guard lock(m_chamadas->Mutex);
            m_chamadas->Urls.clear();
        }
        holding->store(true);
        TFechoNaEspera visto;
        bool pressed = false;
        QPointer<TEdit> sonda;
        QString antes;
        QElapsedTimer relogio;
        // What the clerk sees once he pressed the close, while the reads are still held.
        const auto olhar = [&] {
            visto.Digitado = visto.Digitado || (sonda && sonda->text() != antes);
            visto.Fechada = AClosed();
            if (visto.Fechada && visto.TomadaMs < 0)
                visto.TomadaMs = relogio.elapsed();
        };
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!holding->load())
                return;
            if (!visto.Lida) {
                if (AReached ? !AReached() : demo.backend().requests().empty())
                    return;
                visto.Lida = true;
                relogio.start();
            }
            if (!pressed) {
                // As soon as the step's own wait stands and its sign shows (a sign may stand for
                // another wait, which would not take the close): waiting out its delay and more
                // left the step idle. A step whose event is given waits for its own wait: pressed
                // before it, the close would come during another.
                if (!(AWindow && stepWaits(*AWindow) && shown(*AWindow))
                    && (AReached || relogio.elapsed() < TFormBase::BusySignDelayMs + 200))
                    return;
                pressed = true;
                visto.PressionadaMs = relogio.restart();
                if (!AWindow)
                    return;
                visto.Ocupada = shown(*AWindow);
                sonda = FirstOpenEdit(AWindow->RectanglePrincipal);
                if (sonda) {
                    sonda->setFocus();
                    antes = sonda->text();
                    typeAsTheClerk(AWindow->SpeedButtonClose, Qt::Key_5, QStringLiteral("5"));
                }
                clickAsTheClerk(AWindow->SpeedButtonClose);
                return;
            }
            olhar();
            if (visto.Fechada || relogio.elapsed() > 3000) {
                visto.Pedidos = demo.backend().requests().size();
                visto.Chamadas = chamadasFeitas();
                holding->store(false);
            }
        });
        watch.start(10);
        AStep();
        watch.stop();
        // A step the close stops may end before the watch looks again: with the reads still held,
        // what shows now came during the wait.
        if (holding->load()) {
            if (pressed)
                olhar();
            visto.Pedidos = demo.backend().requests().size();
            visto.Chamadas = chamadasFeitas();
            holding->store(false);
        }
        return visto;
    }
    // After the reads were let go: nothing said, nothing written, nothing more asked for.
    void expectNothingAfter(const TFechoNaEspera &AVisto)
    {
        waitIdle();
        FlushDeletes();
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        const QStringList depois = chamadas(AVisto.Chamadas);
        for (const QString &url : depois)
            ADD_FAILURE() << "sent after the close: " << url.toStdString();
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
        dialogs.clearMessages();
    }

    // The window closed during the wait is freed; one left is closed, for the next window.
    void expectFreed(QPointer<TFormBaseMetodoCadastro> &AForm)
    {
        EXPECT_TRUE(waitFor([&] {
            FlushDeletes();
            return !AForm;
        }));
        if (AForm) {
            AForm->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
    }

    // The calls the client starts, in the order it starts them, from any thread.
    struct TChamadas
    {
        std::mutex Mutex;
        QStringList Urls;
    };
    std::shared_ptr<TChamadas> m_chamadas = std::make_shared<TChamadas>();
    // The calls started since the AFrom-th.
    QStringList chamadas(qsizetype AFrom = 0) const
    {
        const std::lock_guard lock(m_chamadas->Mutex);
        return m_chamadas->Urls.mid(AFrom);
    }
    qsizetype chamadasFeitas() const
    {
        const std::lock_guard lock(m_chamadas->Mutex);
        return m_chamadas->Urls.size();
    }

    std::shared_ptr<std::atomic<bool>> holding = std::make_shared<std::atomic<bool>>(false);
    // Only the reads whose path holds this are held (every read when empty); set while nothing
    // is held.
    std::shared_ptr<std::string> heldPath = std::make_shared<std::string>();
};

// How the drive reaches a window's read.
enum class TLeitura {
    // Its list searched (for the text given, when the list asks for one).
    Busca,
    // Its first lookup within reach: the edit emptied and its search button pressed, which opens
    // the lookup's list beside the window and reads it.
    Pesquisa,
    // It reads as its menu item opens it, once it shows.
    Abertura,
    // Not driven, for the reason given.
    Fora,
};

struct TJanelaComLeitura
{
    const char *Nome;
    TLeitura Leitura;
    // The text searched for (Busca); why the window is not driven (Fora).
    const char *Nota = "";
};

constexpr const char *kListaDoPai
    = "a child window: its list is its parent record's rows, read with the parent's record";
constexpr const char *kDoHospedeiro
    = "a dialog: opened by name it reads nothing, it reads what its host hands it";
constexpr const char *kDoMenuDoContrato
    = "opened by the contract's side menu with its contract: an opening read driven from there";

// Every window the program registers, with the read a clerk's first step in it makes. A window
// registered and not listed here fails the drive, so that a new window cannot go undriven.
const TJanelaComLeitura kJanelas[] = {
    { "TFormCadastroAgencia", TLeitura::Busca },
    { "TFormCadastroAgendaCobranca", TLeitura::Busca },
    { "TFormCadastroBairro", TLeitura::Busca },
    { "TFormCadastroBanco", TLeitura::Busca },
    { "TFormCadastroCarencia", TLeitura::Busca },
    { "TFormCadastroCarteira", TLeitura::Busca },
    { "TFormCadastroCemiterioBloco", TLeitura::Busca },
    { "TFormCadastroCemiterioLocal", TLeitura::Busca },
    { "TFormCadastroCemiterioLocalTamanho", TLeitura::Busca },
    { "TFormCadastroCemiterioRua", TLeitura::Busca },
    { "TFormCadastroColaborador", TLeitura::Busca },
    { "TFormCadastroComissao", TLeitura::Busca },
    { "TFormCadastroConta", TLeitura::Busca },
    { "TFormCadastroContrato", TLeitura::Busca, "MARIA" },
    { "TFormCadastroConvenio", TLeitura::Busca },
    { "TFormCadastroEmpresa", TLeitura::Busca },
    { "TFormCadastroEntradasEstoque", TLeitura::Busca },
    { "TFormCadastroEquipe", TLeitura::Busca },
    { "TFormCadastroEspecialidade", TLeitura::Busca },
    { "TFormCadastroFuncao", TLeitura::Busca },
    { "TFormCadastroIntegracaoApiFinanceira", TLeitura::Busca },
    { "TFormCadastroListaSistema", TLeitura::Busca },
    { "TFormCadastroLogProcessamento", TLeitura::Abertura },
    { "TFormCadastroLogradouro", TLeitura::Busca },
    { "TFormCadastroLoteEnvioSeguradora", TLeitura::Busca },
    { "TFormCadastroMensagem", TLeitura::Busca },
    { "TFormCadastroModeloComissao", TLeitura::Busca },
    { "TFormCadastroMotivo", TLeitura::Busca },
    { "TFormCadastroMunicipio", TLeitura::Busca },
    { "TFormCadastroOcorrencia", TLeitura::Busca },
    { "TFormCadastroOrdemServico", TLeitura::Busca },
    { "TFormCadastroPerfilPermissao", TLeitura::Abertura },
    { "TFormCadastroPessoa", TLeitura::Busca, "MARIA" },
    { "TFormCadastroPlano", TLeitura::Busca },
    { "TFormCadastroPlanoContas", TLeitura::Busca },
    { "TFormCadastroReciboAvulso", TLeitura::Busca },
    { "TFormCadastroSeguradora", TLeitura::Busca },
    { "TFormCadastroServico", TLeitura::Busca },
    { "TFormCadastroTipoDocumento", TLeitura::Busca },
    { "TFormCadastroTitulo", TLeitura::Busca },
    { "TFormCadastroTokenAcesso", TLeitura::Busca },
    { "TFormCadastroUnidadeFederativa", TLeitura::Busca },
    { "TFormCadastroUsuario", TLeitura::Abertura },
    { "TFormCadastroVeiculo", TLeitura::Busca },
    { "TFormCobrancaFilterReport", TLeitura::Pesquisa },
    { "TFormContratoFilterReport", TLeitura::Pesquisa },
    { "TFormLayoutMapfre", TLeitura::Fora, kDoHospedeiro },
    { "TFormOrdemServicoFilterReport", TLeitura::Pesquisa },
    { "TFormPessoaFilterReport", TLeitura::Pesquisa },
    { "TFormReportFilterDependenteContrato", TLeitura::Pesquisa },
    { "TFormSubCadastroAssinaturaContratoIntegracao", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroBairroCarteira", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroBeneficiarioDependenteContrato", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroCemiterioLocalUso", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroColaboradorCarteira", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroColaboradorEmpresa", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroColaboradorEquipe", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroContato", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroDeslocamentoOrdemServico", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroEndereco", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroEquipeColaboradorEmpresa", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroFinanceiroOrdemServico", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroFuncaoColaboradorEmpresa", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroItemCarencia", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroItemOrdemServico", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroItensEntradaEstoque", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroObitoOrdemServico", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroPessoaIntegracaoApi", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroPlanoSeguradora", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroServicoContrato", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroServicoDependente", TLeitura::Fora, kListaDoPai },
    { "TFormSubCadastroServicoOrdemServico", TLeitura::Fora, kListaDoPai },
    { "TFormSubViewAlteracaoTituloCarteira", TLeitura::Pesquisa },
    { "TFormSubViewAtualizarParentescoTitular", TLeitura::Pesquisa },
    { "TFormSubViewBaixaFinanceira", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewCobrancaEletronica", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewCobrancaSimplificada", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewContratoAlterarMotivoEncerramento", TLeitura::Pesquisa },
    { "TFormSubViewDependenteContratoContato", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewEmissaoCartao", TLeitura::Abertura },
    { "TFormSubViewEstornoMovimentacaoFinanceira", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewFinanceiroOrdemServicoGeradorParcela", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewFormaBaixaFinanceira", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewHistoricoRecebimento", TLeitura::Fora, kDoMenuDoContrato },
    { "TFormSubViewHistoricoRecebimentoSelbra", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewJustificativaCancelamentoOrdemServico", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewOcorrenciaManual", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewPlanoPeriodoContratoAssinatura", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewQrCode", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewRenegociacaoParcela", TLeitura::Fora, kDoHospedeiro },
    { "TFormSubViewTransferenciaSaldo", TLeitura::Pesquisa },
    { "TFormTituloFilterReport", TLeitura::Pesquisa },
    { "TFormViewAcompanhamentoCobranca", TLeitura::Busca },
    { "TFormViewAlterarDataUltimaCobranca", TLeitura::Pesquisa },
    { "TFormViewAtualizacaoTitular", TLeitura::Pesquisa },
    { "TFormViewAtualizacaoValoresPlanos", TLeitura::Pesquisa },
    { "TFormViewAtualizacaoValoresServicos", TLeitura::Pesquisa },
    { "TFormViewBaixaSimplificada", TLeitura::Abertura },
    { "TFormViewCancelamentoFinanceiro", TLeitura::Pesquisa },
    { "TFormViewEstornoSemFinanceiro", TLeitura::Busca },
    { "TFormViewGeradorCobranca", TLeitura::Pesquisa },
    { "TFormViewMovimentacaoFinanceira", TLeitura::Busca },
    { "TFormViewOrdemContratoCarteira", TLeitura::Pesquisa },
    { "TFormViewProcessamentoImportacao", TLeitura::Abertura },
    { "TFormViewRecebimentoContrato", TLeitura::Pesquisa },
    { "TFormViewRenegociacaoParcela", TLeitura::Busca },
    { "TFormViewReprocessaParcelasWebhook", TLeitura::Busca },
    { "TFormViewVinculacaoApiFinanceira", TLeitura::Pesquisa },
};

// The first lookup edit of the docked window within reach, outside the side area.
TEdit *FirstLookup(QWidget *APrincipal, QWidget *AApoio)
{
    for (TEdit *edit : APrincipal->findChildren<TEdit *>())
        if (SearchButtonOf(edit) && edit->objectName() != QStringLiteral("EditPesquisar")
            && !AApoio->isAncestorOf(edit) && IsClickable(edit) && !edit->isReadOnly())
            return edit;
    return nullptr;
}

TEST_F(CloseWhileARecordLoadsTest, TheBusySignShowsAndACloseClosesTheWindow)
{
    int driven = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *opened = openRegistration(nome);
        if (!opened)
            continue;
        QPointer<TFormBaseMetodoCadastro> form = opened;
        SearchUntilEditableRow(form);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
        if (!row) {
            closeRegistration(form);
            continue;
        }
        SCOPED_TRACE(nome.toStdString());
        ++driven;
        // The close is pressed as soon as the held read has reached the back end, inside the
        // click's own wait where the window reads from the main thread (the contract): that
        // wait would otherwise hold the click until the hold's net lets the read go.
        bool pressed = false;
        bool sign = false;
        const auto press = [&] {
            pressed = true;
            sign = form && shown(*form);
            if (form)
                pressClose(form);
        };
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!pressed && holding->load() && !demo.backend().requests().empty())
                press();
        });
        watch.start(10);
        const bool read = holdTheReadOf([row] { row->SpeedButtonEdit->click(); });
        watch.stop();
        ASSERT_TRUE(read) << "the record was not read";
        if (!pressed)
            press();
        EXPECT_TRUE(sign) << "no busy sign while it is read";
        expectClosedAndNothingAfter(form.data(), nome);
    }
    EXPECT_GT(driven, 0);
}

// A read the filling of a record makes once the record is in, held on a slow link: a child
// list's, read along with the record, and a value of the window's own sent ahead with it.
struct TLeituraAposORegistro
{
    const char *Nome;
    const char *Caminho;
    // The text the record opened is searched for; the first one listed when empty.
    const char *Busca = "";
};
const TLeituraAposORegistro kLeiturasAposORegistro[] = {
    { "TFormCadastroPessoa", "/contato/pessoa/" },
    // A contract with a notice, which its filling shows once the read is in.
    { "TFormCadastroContrato", "/informacoes-obito/", "JOÃO BATISTA" },
};

// The record opened while the back end holds only such a read: the window shows its busy sign,
// takes no key the clerk types, and the close he presses meanwhile closes it at once; the read
// let go afterwards reaches nothing, says nothing and sends nothing more. The read goes out beside
// the record's own, whose wait stands the sign first: the close is pressed once the held read has
// reached the back end and the record is in the window, so that it comes while the filling waits.
// What is sent after the close is told by the calls the client starts, not by what reaches the
// back end: on a busy machine another read the load sent ahead (a person's addresses) can reach
// it only after the close, although it went out before.
TEST_F(CloseWhileARecordLoadsTest, AReadAfterTheRecordShowsTheBusySignAndACloseClosesTheWindow)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const TLeituraAposORegistro &leitura : kLeiturasAposORegistro) {
        const QString nome = QLatin1String(leitura.Nome);
        SCOPED_TRACE(leitura.Nome);
        QPointer<TFormBaseMetodoCadastro> form = openRegistration(nome);
        ASSERT_TRUE(form);
        auto *cadastro = dynamic_cast<TFormBaseCadastro *>(form.data());
        ASSERT_NE(cadastro, nullptr);
        if (*leitura.Busca) {
            form->EditPesquisar->setText(QString::fromUtf8(leitura.Busca));
            form->SearchEditButtonPesquisar->click();
            waitIdle();
        } else {
            SearchUntilEditableRow(form);
        }
        TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
        ASSERT_NE(row, nullptr);
        const QString id = row->TagString;
        m_modais.clear();
        *heldPath = leitura.Caminho;
        const auto heldRead = [&] {
            for (const RecordedRequest &request : demo.backend().requests())
                if (request.path.find(leitura.Caminho) != std::string::npos)
                    return true;
            return false;
        };
        const TFechoNaEspera visto = closeDuringTheWait(
            [&] {
                row->SpeedButtonEdit->click();
                waitFor([&] { return !form || !cadastro->IsLoadingRegistro(); });
            },
            form.data(),
            [&] { return !application.FormOpened(nome); },
            [&] { return heldRead() && form && form->EditID->text() == id; });
        heldPath->clear();
        EXPECT_TRUE(visto.Lida) << "the read after the record was not made while it was held";
        EXPECT_TRUE(visto.Ocupada) << "no busy sign while it was read";
        EXPECT_TRUE(visto.Fechada)
            << "the close pressed while it was read waited" << visto.Tempos();
        EXPECT_FALSE(visto.Digitado) << "a key typed during the wait reached the window";
        expectNothingAfter(visto);
        EXPECT_TRUE(m_modais.isEmpty())
            << "shown after the close: " << m_modais.join(u' ').toStdString();
        expectFreed(form);
    }
}

// Every registered window, opened from its menu item, on a slow link: its list searched, or its
// first lookup's list searched, while the back end holds the read shows a busy sign, and a close
// pressed meanwhile (the window's, or the lookup list's) closes it with nothing asked; the read
// let go afterwards reaches nothing, says nothing and sends nothing.
TEST_F(CloseWhileARecordLoadsTest, AListOrLookupReadShowsTheBusySignAndACloseClosesTheWindow)
{
    QStringList semLinha = RegisteredWindowNames();
    int driven = 0;
    for (const TJanelaComLeitura &janela : kJanelas) {
        const QString nome = QLatin1String(janela.Nome);
        SCOPED_TRACE(janela.Nome);
        EXPECT_TRUE(semLinha.removeOne(nome)) << "listed but not registered";
        if (janela.Leitura != TLeitura::Busca && janela.Leitura != TLeitura::Pesquisa)
            continue;
        const QPointer<TFormBaseView> form = openView(janela.Nome);
        ASSERT_TRUE(form) << "not opened from its menu item";
        bool read = false;
        if (janela.Leitura == TLeitura::Busca) {
            auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form.data());
            ASSERT_NE(cadastro, nullptr) << "no list to search";
            cadastro->EditPesquisar->setText(QString::fromUtf8(janela.Nota));
            read = holdTheReadOf([cadastro] { cadastro->SearchEditButtonPesquisar->click(); });
        } else {
            // A window whose lookups lie in its filter bar shows it first.
            if (auto *cadastro = dynamic_cast<TFormBaseCadastro *>(form.data());
                cadastro && cadastro->EnabledPanelFilter()) {
                cadastro->SpeedButtonFiltro->click();
                waitIdle();
            }
            TEdit *edit = FirstLookup(principal.get(), principal->LayoutApoio);
            ASSERT_NE(edit, nullptr) << "no lookup within reach";
            edit->clear();
            SearchButtonOf(edit)->click();
            waitIdle();
            TFormBasePesquisa *lista = OpenSearchWindow();
            ASSERT_NE(lista, nullptr) << "the lookup's list did not open";
            // For no text, or for the seed's holder where the list asks for a text.
            for (const QString &texto : { QString(), QStringLiteral("MARIA") }) {
                lista->EditPesquisar->setText(texto);
                read = holdTheReadIfAnyOf([lista] { lista->SearchEditButtonPesquisar->click(); });
                if (read)
                    break;
                holding->store(false);
            }
            // The lookup's list shows its own sign beside the window; while it shows, the
            // window waits for it, and the list's own close is the one to press.
            EXPECT_TRUE(waitFor([lista] { return shown(*lista); }))
                << "no busy sign while it reads";
            EXPECT_TRUE(read) << "the step read nothing";
            ++driven;
            pressClose(lista);
            expectGoneAndNothingAfter(
                [] { return TApplicationZunta::GetInstance().OpenedPesquisa.isNull(); });
            ASSERT_TRUE(form) << "the window went with its lookup's list";
            EXPECT_TRUE(edit->text().isEmpty()) << "the lookup took a row after its list closed";
            form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            continue;
        }
        EXPECT_TRUE(read) << "the step read nothing";
        EXPECT_TRUE(waitFor([&form] { return form && shown(*form); }))
            << "no busy sign while it reads";
        ++driven;
        pressClose(form);
        expectClosedAndNothingAfter(form, nome);
    }
    EXPECT_TRUE(semLinha.isEmpty())
        << "registered windows the drive does not list: " << semLinha.join(u' ').toStdString();
    EXPECT_GT(driven, 0);
}

// A window the contract's side menu opens with a contract: the menu's entry and the window's class.
struct TAberturaDoContrato
{
    const char *Entrada;
    const char *Nome;
};
const TAberturaDoContrato kAberturasDoContrato[] = {
    { "Histórico de Recebimento", "TFormSubViewHistoricoRecebimento" },
    { "Proposta de Adesão", "TFormReportFilterDependenteContrato" },
    { "Gerador de Cobrança", "TFormViewGeradorCobranca" },
    { "Recebimento de Contrato", "TFormViewRecebimentoContrato" },
    { "Cancelamento do Financeiro", "TFormViewCancelamentoFinanceiro" },
    { "Processamento Pós-Importação", "TFormViewProcessamentoImportacao" },
    { "Visualizar Ocorrências", "TFormSubViewOcorrenciaManual" },
};

// A clerk's click on the window's close button, as the window system hands it over: posted to the
// main window and routed there to whatever lies under the pointer (the wait laid over the window,
// when one shows, which is to let it through). It is delivered once the main thread runs its
// event loop: a wait that holds the main thread holds the click too.
void PostCloseClick(TFormBaseView *AForm)
{
    QWidget *button = AForm->SpeedButtonClose;
    QWidget *top = button->window();
    QWindow *window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint global = button->mapToGlobal(button->rect().center());
    const QPointF at = top->mapFromGlobal(global);
    QCoreApplication::postEvent(window,
                                new QMouseEvent(QEvent::MouseButtonPress,
                                                at,
                                                at,
                                                global,
                                                Qt::LeftButton,
                                                Qt::LeftButton,
                                                Qt::NoModifier));
    QCoreApplication::postEvent(window,
                                new QMouseEvent(QEvent::MouseButtonRelease,
                                                at,
                                                at,
                                                global,
                                                Qt::LeftButton,
                                                Qt::NoButton,
                                                Qt::NoModifier));
}

// The windows that read as they open, opened from their menu on a slow link: the window is docked
// at once while the back end holds its reads, its busy sign shows, and the clerk's close closes
// it at once; the reads let go afterwards reach nothing, say nothing and send nothing more.
TEST_F(CloseWhileARecordLoadsTest, AnOpeningReadShowsTheBusySignAndACloseClosesTheWindow)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    int driven = 0;
    for (const TJanelaComLeitura &janela : kJanelas) {
        if (janela.Leitura != TLeitura::Abertura)
            continue;
        const QString nome = QLatin1String(janela.Nome);
        SCOPED_TRACE(janela.Nome);
        ++driven;
        ASSERT_TRUE(holdTheReadOf([&] { application.OpenForm(nullptr, nome); }))
            << "it read nothing as it opened";
        const QPointer<TFormBaseView> form = application.FormOpened(nome);
        ASSERT_TRUE(form) << "not docked while its reads are held";
        EXPECT_TRUE(form->RectanglePrincipal && form->RectanglePrincipal->isVisible());
        EXPECT_NE(TFormContainer::ShowingWaitOverlay(), nullptr)
            << "usable before its reads are in";
        EXPECT_TRUE(waitFor([&form] { return form && shown(*form); }))
            << "no busy sign while it reads";
        const std::size_t sent = demo.backend().requests().size();
        PostCloseClick(form);
        expectClosedAndNothingAfter(form, nome);
        EXPECT_EQ(demo.backend().requests().size(), sent) << "a read went after the close";
    }
    // The same for the windows the contract's side menu opens with the stand-in's contract 750
    // (two plans: the members' print reads only their list).
    for (const TAberturaDoContrato &abertura : kAberturasDoContrato) {
        ++driven;
        closeWhileTheSideMenusWindowReads(abertura, [] {});
    }
    EXPECT_GT(driven, 0);
}

// The side menu's entry chosen for the stand-in's contract 750 while the back end holds the reads:
// the window, hosted over the contract list or docked (the receipt screen), shows at once and reads
// nothing before, then reads under its busy sign; a close pressed meanwhile closes it, and the
// reads let go afterwards reach nothing, send nothing more, and none went twice. AReads checks
// the reads sent while they are held.
void CloseWhileARecordLoadsTest::closeWhileTheSideMenusWindowReads(
    const TAberturaDoContrato &AAbertura, const std::function<void()> &AReads)
{
    SCOPED_TRACE(AAbertura.Nome);
    const QString nome = QLatin1String(AAbertura.Nome);
    QPointer<TFormBaseView> form;
    std::size_t sent = 0;
    const auto drive = [&](TFormBaseView *AForm, const std::function<bool()> &AGone) {
        form = AForm;
        ASSERT_TRUE(waitFor([this] { return !demo.backend().requests().empty(); }))
            << "it read nothing as it opened";
        EXPECT_NE(TFormContainer::ShowingWaitOverlay(), nullptr)
            << "usable before its reads are in";
        EXPECT_TRUE(waitFor([&form] { return form && shown(*form); }))
            << "no busy sign while it reads";
        AReads();
        sent = demo.backend().requests().size();
        PostCloseClick(form);
        expectGoneAndNothingAfter(AGone);
    };
    m_onModal = [&](QWidget *AForm) {
        auto *container = dynamic_cast<TFormContainer *>(AForm);
        if (form || !container || !container->FormView()
            || container->FormView()->ClassName() != nome)
            return;
        EXPECT_TRUE(demo.backend().requests().empty()) << "it read before it showed";
        drive(container->FormView(), [container] { return !container->IsShowing(); });
    };
    dialogs.clearMessages();
    demo.backend().clearRequests();
    holding->store(true);
    TContratoAcoesContexto contrato;
    contrato.IdContrato = 750;
    TContratoAcoes(contrato).MenuLateral();
    clickInMenuPrint(QString::fromUtf8(AAbertura.Entrada));
    m_onModal = nullptr;
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    // Docked, it is shown as the click ends.
    if (!form && application.FormOpened(nome)) {
        const QPointer<TFormBaseView> docked = application.FormOpened(nome);
        EXPECT_TRUE(docked->IsOpening()) << "it read before it showed";
        drive(docked, [&] { return !docked && !application.FormOpened(nome); });
    }
    waitIdle();
    FlushDeletes();
    EXPECT_TRUE(form.isNull() && sent > 0) << "not shown, or outlived its close";
    EXPECT_EQ(demo.backend().requests().size(), sent) << "a read went after the close";
    expectEachReadOnce();
}

// A clerk who is no administrator: the side menu's windows, hosted or docked, read his permissions
// in them once they show, before anything else.
TEST_F(CloseWhileARecordLoadsTest, TheSideMenusWindowsReadAClerksPermissionsOnceTheyShow)
{
    fake.connection().Logar(QStringLiteral("atendente"),
                            DigestSenha(QStringLiteral("atendente1234")));
    *heldPath = "/form-permission";
    const TAberturaDoContrato aberturas[] = {
        { "Gerador de Cobrança", "TFormViewGeradorCobranca" },
        { "Recebimento de Contrato", "TFormViewRecebimentoContrato" },
    };
    for (const TAberturaDoContrato &abertura : aberturas) {
        closeWhileTheSideMenusWindowReads(abertura, [this] {
            for (const RecordedRequest &request : demo.backend().requests())
                EXPECT_EQ(request.path, "/form-permission")
                    << "read before the permissions were in";
        });
    }
}

// Every registered window, opened from its menu by a clerk who is not an administrator, on a slow
// link: it shows at once under the wait, with its busy sign, and nothing of it is usable nor read
// for him before his permissions in it are in (they are the only reads); a close pressed
// meanwhile closes it, and the permissions let go afterwards reach nothing.
TEST_F(CloseWhileARecordLoadsTest, AClerksPermissionsAreReadOnceTheWindowShows)
{
    fake.connection().Logar(QStringLiteral("atendente"),
                            DigestSenha(QStringLiteral("atendente1234")));
    // Only the permissions are held: any other read the window makes meanwhile goes through, and
    // shows among the requests.
    *heldPath = "/form-permission";
    const auto soPermissoes = [this] {
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_EQ(request.path, "/form-permission") << "read before the permissions were in";
    };
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    int driven = 0;
    for (const TJanelaComLeitura &janela : kJanelas) {
        // A child window's permissions are read with its parent's, as the parent opens.
        if (janela.Nota == kListaDoPai
            || QLatin1String(janela.Nome) == QLatin1String("TFormSubViewTransferenciaSaldo"))
            continue;
        const QString nome = QLatin1String(janela.Nome);
        SCOPED_TRACE(janela.Nome);
        demo.backend().clearRequests();
        holding->store(true);
        application.OpenForm(nullptr, nome);
        // What the window says as it is created (a warning of what it does) is its own.
        dialogs.clearMessages();
        const QPointer<TFormBaseView> form = application.FormOpened(nome);
        ASSERT_TRUE(form) << "not docked while its permissions are held";
        if (form->IsFormPermission()) {
            // A window anyone may use (a file layout) reads none.
            holding->store(false);
            form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            continue;
        }
        ++driven;
        EXPECT_TRUE(form->RectanglePrincipal && form->RectanglePrincipal->isVisible());
        EXPECT_NE(TFormContainer::ShowingWaitOverlay(), nullptr) << "usable before they are in";
        ASSERT_TRUE(waitFor([this] { return !demo.backend().requests().empty(); }))
            << "its permissions were not read";
        // The window's and its children's permissions go out side by side, not one after another:
        // a second is read while the first is still held (well within the hold's bound).
        if (nome == QLatin1String("TFormCadastroContrato"))
            EXPECT_TRUE(waitFor([this] { return demo.backend().requests().size() > 1; }, 2000))
                << "its children's permissions waited for the window's";
        // The sign's delay is waited for once: the wait is the same for every window.
        if (driven == 1)
            EXPECT_TRUE(waitFor([&form] { return form && shown(*form); }))
                << "no busy sign while they are read";
        soPermissoes();
        PostCloseClick(form);
        expectClosedAndNothingAfter(form, nome);
        soPermissoes();
    }
    EXPECT_GT(driven, 0);
}

// A clerk refused a window opened from its menu, or whose permissions could not be read, is told
// so once and the window goes; nothing else of it was read.
TEST_F(CloseWhileARecordLoadsTest, AWindowRefusedOrWhosePermissionsFailedIsToldOnceAndGoes)
{
    fake.connection().Logar(QStringLiteral("atendente"),
                            DigestSenha(QStringLiteral("atendente1234")));
    const QString nome = QStringLiteral("TFormCadastroPessoa");
    struct TCaso
    {
        const char *Nome;
        FakeReply Resposta;
        // How what is told begins; null: the window's refusal.
        const char *Dito;
    };
    FakeReply caiu;
    caiu.dropConnection = true;
    const TCaso casos[] = {
        { "Recusada", FakeReply::text("WARNING:Informações não localizadas.", 404), nullptr },
        { "FalhaDoServidor",
          FakeReply::text("ERROR:Falha ao consultar o banco.", 500),
          "ERROR:Falha ao consultar o banco." },
        { "ConexaoCaiu", caiu, "ERROR:Servidor indisponível no momento." },
    };
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        demo.backend().on("GET", "/form-permission", caso.Resposta);
        dialogs.clearMessages();
        demo.backend().clearRequests();
        application.OpenForm(nullptr, nome);
        QPointer<TFormBaseView> form = application.FormOpened(nome);
        ASSERT_TRUE(form);
        const QString titulo = form->windowTitle();
        EXPECT_TRUE(waitFor([&] {
            FlushDeletes();
            return !form && !application.FormOpened(nome);
        })) << "the window stayed";
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts().size(), 1)
            << dialogs.messageTexts().join(u'|').toStdString();
        if (!caso.Dito)
            EXPECT_EQ(dialogs.messageTexts().first(),
                      QStringLiteral("WARNING:Seu usuário não possui permissão de acesso\r\nneste "
                                     "formulário (%1).")
                          .arg(titulo));
        else
            EXPECT_TRUE(dialogs.messageTexts().first().startsWith(QString::fromUtf8(caso.Dito)))
                << dialogs.messageTexts().first().toStdString();
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_EQ(request.path, "/form-permission") << "read for a window refused";
    }
}

// A window closed while its record is read, opened again from the menu while that read is still
// held, and another record opened there: the new window shows its own record, and the first read,
// let go afterwards, reaches nothing of it.
TEST_F(CloseWhileARecordLoadsTest, AWindowOpenedAgainAfterAClosedLoadShowsItsOwnRecord)
{
    const QString nome = QStringLiteral("TFormCadastroPessoa");
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    // Only the reads of the first record are held, until the test lets them go (the bound is a
    // net for a test that fails before it does).
    auto registro = std::make_shared<std::string>();
    demo.backend().setFallback([this, registro](const RecordedRequest &ARequest) {
        std::optional<FakeReply> reply = demo.answer(ARequest);
        // The record's own path segment: "/12" holds neither "/120" nor "/12x".
        const auto segmento = [&ARequest, registro] {
            const std::string &path = ARequest.path;
            for (std::size_t at = path.find(*registro); at != std::string::npos;
                 at = path.find(*registro, at + 1)) {
                const std::size_t end = at + registro->size();
                if (end == path.size() || path[end] == '/' || path[end] == '?')
                    return true;
            }
            return false;
        };
        if (reply && ARequest.method == "GET" && holding->load() && !registro->empty()
            && segmento()) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            reply->waitWhile = [held = holding, until] {
                return held->load() && std::chrono::steady_clock::now() < until;
            };
        }
        return reply;
    });
    const auto editaveis
        = [](TFormBaseMetodoCadastro *AForm) { return RowsWith(AForm->VertScrollBoxDados); };

    const QPointer<TFormBaseMetodoCadastro> primeira = openRegistration(nome);
    ASSERT_TRUE(primeira);
    // Two people of the seed.
    const QString texto = QStringLiteral("SANTOS");
    primeira->EditPesquisar->setText(texto);
    primeira->SearchEditButtonPesquisar->click();
    waitIdle();
    ASSERT_GE(editaveis(primeira).size(), 2);
    const QString idPrimeiro = editaveis(primeira).first()->TagString;
    *registro = "/" + idPrimeiro.toStdString();
    holding->store(true);
    demo.backend().clearRequests();
    editaveis(primeira).first()->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([this] { return !demo.backend().requests().empty(); }));
    primeira->SpeedButtonClose->click();
    ASSERT_TRUE(waitFor([&] {
        FlushDeletes();
        return !primeira;
    }));

    // Opened again and listed while the first read still waits on its worker: no wait for every
    // worker's end here.
    application.OpenForm(nullptr, nome);
    const QPointer<TFormBaseMetodoCadastro> segunda
        = dynamic_cast<TFormBaseMetodoCadastro *>(application.FormOpened(nome));
    ASSERT_TRUE(segunda);
    segunda->EditPesquisar->setText(texto);
    segunda->SearchEditButtonPesquisar->click();
    ASSERT_TRUE(waitFor([&] { return segunda && editaveis(segunda).size() >= 2; }));
    TFrameBaseAdapterCadastro *linha = nullptr;
    for (TFrameBaseAdapterCadastro *row : editaveis(segunda))
        if (!linha && row->TagString != idPrimeiro)
            linha = row;
    ASSERT_NE(linha, nullptr);
    const QString idSegundo = linha->TagString;
    linha->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([&] {
        return segunda && !segunda->IsListTabActive() && segunda->EditID->text() == idSegundo
            && !shown(*segunda);
    }));
    ASSERT_GT(TUtils::RunningThreadCount(), 0) << "the first read came back before the second";
    const QString nomeSegundo = dynamic_cast<TFormCadastroPessoa &>(*segunda).EditNome->text();
    EXPECT_FALSE(nomeSegundo.isEmpty());

    dialogs.clearMessages();
    demo.backend().clearRequests();
    holding->store(false);
    waitIdle();
    FlushDeletes();

    ASSERT_TRUE(segunda);
    EXPECT_FALSE(segunda->IsListTabActive());
    EXPECT_EQ(segunda->EditID->text(), idSegundo);
    EXPECT_EQ(dynamic_cast<TFormCadastroPessoa &>(*segunda).EditNome->text(), nomeSegundo);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    for (const RecordedRequest &request : demo.backend().requests())
        EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
}

// The "Novo" road of every registration window on the same slow link: while the back end holds the
// reads of the new record's defaults, the window shows its busy sign, takes no key the clerk
// types, and the close he presses meanwhile closes it at once, with nothing asked of a record
// nobody typed into; the replies that come in afterwards reach nothing, say nothing, and the step
// asks for nothing more.
TEST_F(CloseWhileARecordLoadsTest, NovoShowsTheBusySignWhileItsDefaultsAreReadAndACloseClosesIt)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    int driven = 0;
    int read = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *opened = openRegistration(nome);
        if (!opened)
            continue;
        QPointer<TFormBaseMetodoCadastro> form = opened;
        // A child window opened on its own is no clerk's road.
        if (dynamic_cast<TFormBaseSubCadastro *>(form.data()) || !form->SpeedButtonNovo->isVisible()
            || !form->SpeedButtonNovo->isEnabled()) {
            closeRegistration(form);
            continue;
        }
        SCOPED_TRACE(nome.toStdString());
        ++driven;
        const TFechoNaEspera visto
            = closeDuringTheWait([&] { form->SpeedButtonNovo->click(); },
                                 form.data(),
                                 [&] { return !application.FormOpened(nome); });
        if (!visto.Lida) {
            // Defaults of its own only: the close after the step, as ever.
            ASSERT_TRUE(form);
            clickAt(form->SpeedButtonClose, form->SpeedButtonClose->rect().center());
            ASSERT_TRUE(waitFor([&] {
                FlushDeletes();
                return !form && !application.FormOpened(nome);
            }));
            waitIdle();
            FlushDeletes();
            dialogs.clearMessages();
            continue;
        }
        ++read;
        EXPECT_TRUE(visto.Ocupada) << "no busy sign while the defaults were read";
        EXPECT_TRUE(visto.Fechada)
            << "the close pressed while the defaults were read waited" << visto.Tempos();
        EXPECT_FALSE(visto.Digitado) << "a key typed during the wait reached the window";
        expectNothingAfter(visto);
        expectFreed(form);
    }
    EXPECT_GT(driven, 0);
    EXPECT_GT(read, 0);
}

// A dialog a host's button opens, which reads before it shows: how the host is reached, its step,
// and the host's close and busy sign.
struct TDialogoDoHospedeiro
{
    const char *Nome;
    // Opens the host and plays the road to its button; ADrive runs the step within (it may run
    // inside a modal window the road opens). False when the road could not be followed.
    std::function<bool(CloseWhileARecordLoadsTest &, const std::function<void(TFormBaseView &)> &)>
        Hospedeiro;
    // The button pressed.
    std::function<void(TFormBaseView &)> Passo;
    // The dialog's class.
    const char *Dialogo = "TFormSubViewFormaBaixaFinanceira";
};

// The receipt screen on the stand-in's contract 750, its two instalments and payment line read.
bool recebimentoHospedeiro(CloseWhileARecordLoadsTest &ATest,
                           const std::function<void(TFormBaseView &)> &ADrive);
// The title window's settlement of instalments 1202 and 1203, as it shows their rows.
bool baixaHospedeira(CloseWhileARecordLoadsTest &ATest,
                     const std::function<void(TFormBaseView &)> &ADrive);
// The send-batch window, its batches listed.
bool lotesHospedeiro(CloseWhileARecordLoadsTest &ATest,
                     const std::function<void(TFormBaseView &)> &ADrive)
{
    return ATest.abrirLotes(ADrive);
}
// The contract window on contract 750, its stored plan 1701 listed under its period.
bool contratoHospedeiro(CloseWhileARecordLoadsTest &ATest,
                        const std::function<void(TFormBaseView &)> &ADrive)
{
    return ATest.abrirContrato(ADrive);
}

TFormViewRecebimentoContrato &telaHospedeira(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewRecebimentoContrato &>(AView);
}

// The receipt screen's payment-line dialog reads what it proposes only when the session does not
// keep it: here the company is another one than the proposal was read for.
void outraEmpresa()
{
    TApplicationZunta::GetInstance().EmpresaLogado().Id += 1;
}

const TDialogoDoHospedeiro kDialogos[] = {
    { "ReceiptScreenPaymentLine",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) {
          outraEmpresa();
          telaHospedeira(AView).SpeedButtonAddFormaBaixa->click();
      } },
    { "ReceiptScreenInstalmentConfirmed",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) {
          outraEmpresa();
          TParcelaBaixaFrameAdapter *row = telaHospedeira(AView).ParcelaRows().value(0);
          ASSERT_NE(row, nullptr);
          row->EditValorDesconto->selectAll();
          typeText(row->EditValorDesconto, QStringLiteral("10"));
          row->SpeedButtonGravar->click();
      } },
    // The receipt screen's history reads nothing before it shows: it reads as it opens, the same
    // window and step the contract's side menu opens in the opening drive.
    { "TitleSettlementPaymentLine",
      baixaHospedeira,
      [](TFormBaseView &AView) {
          dynamic_cast<TFormSubViewBaixaFinanceira &>(AView).SpeedButtonAddFormaBaixa->click();
      } },
    { "InsurerBatchFile",
      lotesHospedeiro,
      [](TFormBaseView &AView) {
          auto &lotes = dynamic_cast<TFormBaseMetodoCadastro &>(AView);
          auto *row = dynamic_cast<TLoteEnvioSeguradoraFrameAdapter *>(
              FirstEditableRow(lotes.VertScrollBoxDados));
          ASSERT_NE(row, nullptr);
          row->SpeedButtonGerarLayout->click();
      },
      "TFormLayoutMapfre" },
    { "ContractPlanSignature",
      contratoHospedeiro,
      [](TFormBaseView &AView) {
          TFormSubCadastroPlanoPeriodoContrato *planos
              = dynamic_cast<TFormCadastroContrato &>(AView).FormPlanoPeriodoContrato;
          for (TFrameBaseAdapterCadastro *row : RowsWith(planos->VertScrollBoxDados))
              if (row->TagString == QStringLiteral("1701"))
                  dynamic_cast<TPlanoPeriodoContratoFrameAdapter *>(row)
                      ->SpeedButtonMenuLateral->click();
          waitIdle();
          chooseInMenuPrint(QStringLiteral("Visualizar/Alterar Assinatura"));
      },
      "TFormSubViewPlanoPeriodoContratoAssinatura" },
};

void PrintTo(const TDialogoDoHospedeiro &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class CloseWhileAHostsDialogReadsTest : public CloseWhileARecordLoadsTest,
                                        public ::testing::WithParamInterface<TDialogoDoHospedeiro>
{
};

// The host's button pressed while the back end holds the reads its dialog makes before it shows:
// the host shows its busy sign, the close the clerk presses meanwhile closes the host at once, the
// dialog never opens, and the replies let go afterwards say nothing and the step asks for nothing
// more.
TEST_P(CloseWhileAHostsDialogReadsTest, ACloseClosesTheHostAndTheDialogNeverOpens)
{
    const TDialogoDoHospedeiro &caso = GetParam();
    TFechoNaEspera visto;
    bool dirigido = false;
    bool aberto = false;
    const bool seguido = caso.Hospedeiro(*this, [&](TFormBaseView &AHospedeiro) {
        dirigido = true;
        const QPointer<TFormBaseView> hospedeiro = &AHospedeiro;
        QWidget *close = AHospedeiro.SpeedButtonClose;
        visto = closeDuringTheWait([&] { caso.Passo(AHospedeiro); },
                                   hospedeiro,
                                   [&] { return !hospedeiro || !close->isVisible(); });
        aberto = m_modais.contains(QLatin1String(caso.Dialogo));
    });
    ASSERT_TRUE(seguido && dirigido) << "the host's road could not be followed";
    EXPECT_TRUE(visto.Lida) << "the dialog read nothing";
    EXPECT_TRUE(visto.Ocupada) << "no busy sign while the dialog read";
    EXPECT_TRUE(visto.Fechada) << "the close pressed while the dialog read waited"
                               << visto.Tempos();
    EXPECT_FALSE(visto.Digitado) << "a key typed during the wait reached the host";
    EXPECT_FALSE(aberto) << "the dialog opened after its host closed";
    // Each read of the step goes once.
    std::set<std::string> lidos;
    for (const RecordedRequest &request : demo.backend().requests())
        EXPECT_TRUE(lidos.insert(request.method + " " + request.path).second)
            << "read twice: " << request.path;
    expectNothingAfter(visto);
}

INSTANTIATE_TEST_SUITE_P(Dialogos,
                         CloseWhileAHostsDialogReadsTest,
                         ::testing::ValuesIn(kDialogos),
                         TNomeDoCaso());

// A step of the insurer batch window that waits on a read, started from a batch's row.
struct TPassoDoLote
{
    const char *Nome;
    // Starts the step and keeps the event loop until its read has ended.
    std::function<void(TFormBaseMetodoCadastro &, TLoteEnvioSeguradoraFrameAdapter &)> Passo;
};

const TPassoDoLote kPassosDoLote[] = {
    // Its file window's row read before the file window shows, under the batch window's busy
    // sign.
    { "FileWindowsRead",
      [](TFormBaseMetodoCadastro &, TLoteEnvioSeguradoraFrameAdapter &ARow) {
          ARow.SpeedButtonGerarLayout->click();
      } },
    // The batch opened for editing: its record read under the wait laid over the window.
    { "RecordRead",
      [](TFormBaseMetodoCadastro &AForm, TLoteEnvioSeguradoraFrameAdapter &ARow) {
          const QPointer<TFormBaseMetodoCadastro> form = &AForm;
          ARow.SpeedButtonEdit->click();
          waitFor([&] { return !form || !form->IsReadingRecord(); });
      } },
};

void PrintTo(const TPassoDoLote &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class ASecondClickOnTheCloseTest : public CloseWhileARecordLoadsTest,
                                   public ::testing::WithParamInterface<TPassoDoLote>
{
};

// The window in front closed with a click, and at once the insurer batch window behind it, whose
// step waits on a read, with a second click at the same place: the window system hands that click
// in as the second of a double click, and the wait takes it as the close it is.
TEST_P(ASecondClickOnTheCloseTest, IsTakenDuringTheWait)
{
    // Two clicks at one place make a double click however long apart they come.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(600000);
    const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
    TFechoNaEspera visto;
    bool dirigido = false;
    const bool seguido = abrirLotes([&](TFormBaseView &AView) {
        auto &lotes = dynamic_cast<TFormBaseMetodoCadastro &>(AView);
        const QPointer<TFormBaseView> janela = &AView;
        QWidget *close = lotes.SpeedButtonClose;
        const QPointer<TFormBaseMetodoCadastro> frente
            = openRegistration(QStringLiteral("TFormCadastroListaSistema"));
        ASSERT_TRUE(frente);
        const auto lugar
            = [](QWidget *AControl) { return AControl->mapToGlobal(AControl->rect().center()); };
        ASSERT_EQ(lugar(frente->SpeedButtonClose), lugar(close));
        clickAsTheClerk(frente->SpeedButtonClose);
        ASSERT_TRUE(waitFor([&] {
            FlushDeletes();
            return !frente && close->isVisible();
        })) << "the window in front did not close";
        auto *row = dynamic_cast<TLoteEnvioSeguradoraFrameAdapter *>(
            FirstEditableRow(lotes.VertScrollBoxDados));
        ASSERT_NE(row, nullptr);
        dirigido = true;
        visto = closeDuringTheWait([&] { GetParam().Passo(lotes, *row); },
                                   janela,
                                   [&] { return !janela || !close->isVisible(); });
    });
    ASSERT_TRUE(seguido && dirigido) << "the batches' road could not be followed";
    EXPECT_TRUE(visto.Lida) << "the step read nothing";
    EXPECT_TRUE(visto.Fechada) << "the second click on the close was not taken" << visto.Tempos();
    EXPECT_FALSE(m_modais.contains(QStringLiteral("TFormLayoutMapfre")))
        << "the file window opened after its host closed";
    expectNothingAfter(visto);
}

INSTANTIATE_TEST_SUITE_P(Passos,
                         ASecondClickOnTheCloseTest,
                         ::testing::ValuesIn(kPassosDoLote),
                         TNomeDoCaso());

bool recebimentoHospedeiro(CloseWhileARecordLoadsTest &ATest,
                           const std::function<void(TFormBaseView &)> &ADrive)
{
    return ATest.abrirTela(ADrive);
}

bool baixaHospedeira(CloseWhileARecordLoadsTest &ATest,
                     const std::function<void(TFormBaseView &)> &ADrive)
{
    return ATest.abrirBaixa(ADrive);
}

// A stored record the clerk changed, a child's "Novo" waiting on the back end for its defaults,
// and the window's close pressed meanwhile: the close asks its save question, and the answer
// is taken once the step has ended.
struct TSalvarNaEspera
{
    const char *Nome;
    const char *Janela;
    // The back end's resource of the window's records.
    const char *Recurso;
    const char *Filho;
    // The record's description.
    TEdit *(*Descricao)(TFormBaseMetodoCadastro &);
    int Resposta;
    // The record's required description emptied: the save is refused.
    bool Recusado = false;
};

template<typename TJanela>
TEdit *DescricaoDe(TFormBaseMetodoCadastro &AForm)
{
    return dynamic_cast<TJanela &>(AForm).EditDescricao;
}

const TSalvarNaEspera kSalvarNaEspera[] = {
    { "PlanSaved",
      "TFormCadastroPlano",
      "/plano",
      "TFormSubCadastroDependentePlano",
      DescricaoDe<TFormCadastroPlano>,
      kYes },
    { "PlanNotSaved",
      "TFormCadastroPlano",
      "/plano",
      "TFormSubCadastroDependentePlano",
      DescricaoDe<TFormCadastroPlano>,
      kNo },
    { "ServiceSaved",
      "TFormCadastroServico",
      "/servico",
      "TFormSubCadastroItemKitServico",
      DescricaoDe<TFormCadastroServico>,
      kYes },
    { "ServiceRefused",
      "TFormCadastroServico",
      "/servico",
      "TFormSubCadastroItemKitServico",
      DescricaoDe<TFormCadastroServico>,
      kYes,
      true },
};

void PrintTo(const TSalvarNaEspera &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class SaveAnsweredDuringAWaitTest : public CloseWhileARecordLoadsTest,
                                    public ::testing::WithParamInterface<TSalvarNaEspera>
{
};

// "Sim": the record goes once, with what the clerk typed and what the stored record held that no
// control carries, and the window closes; "Não": nothing goes and the window closes; a refused
// save: nothing goes, the window stays with the clerk's values.
TEST_P(SaveAnsweredDuringAWaitTest, TheAnswerIsTakenOnceTheStepHasEnded)
{
    const TSalvarNaEspera &caso = GetParam();
    const QString nome = QLatin1String(caso.Janela);
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const QPointer<TFormBaseMetodoCadastro> form = openRegistration(nome);
    ASSERT_TRUE(form);
    SearchUntilEditableRow(form);
    TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
    ASSERT_NE(row, nullptr);
    const qint64 id = row->TagString.toLongLong();
    const std::optional<QJsonObject> guardado = demo.store().find(QLatin1String(caso.Recurso), id);
    ASSERT_TRUE(guardado);
    row->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->IsListTabActive());

    TEdit *descricao = caso.Descricao(*form);
    ASSERT_TRUE(IsClickable(descricao));
    const QString digitado = caso.Recusado ? QString() : QStringLiteral("DESCRICAO REVISTA");
    descricao->setFocus();
    descricao->selectAll();
    if (caso.Recusado)
        pressKey(descricao, Qt::Key_Backspace);
    else
        typeText(descricao, digitado);
    ASSERT_EQ(descricao->text(), digitado);

    // The child's list shown, as its group shows it, and its "Novo" pressed.
    QPointer<TFormBaseMetodoCadastro> filho;
    for (const auto &group : form->ListMenuGrupo()) {
        group->Click();
        waitIdle();
        for (const QPointer<TFormBaseMetodoCadastro> &child : form->ListSubCadastros())
            if (child && child->ClassName() == QLatin1String(caso.Filho)
                && IsClickable(child->SpeedButtonNovo))
                filho = child;
        if (filho)
            break;
    }
    ASSERT_TRUE(filho) << "the child's list was not shown";
    dialogs.answerAllQuestions(caso.Resposta);
    const auto perguntado = [this] {
        return dialogs.messageTexts().contains(
            QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?"));
    };
    const TFechoNaEspera visto = closeDuringTheWait([&] { filho->SpeedButtonNovo->click(); },
                                                    form.data(),
                                                    [&] { return perguntado() || !form; });
    ASSERT_TRUE(visto.Lida) << "the child's new row read nothing";
    EXPECT_TRUE(visto.Ocupada) << "no busy sign while the defaults were read";
    EXPECT_TRUE(visto.Fechada) << "the close pressed while the defaults were read waited"
                               << visto.Tempos();
    EXPECT_TRUE(perguntado()) << dialogs.messageTexts().join(u'|').toStdString();
    waitIdle();
    FlushDeletes();

    // Nothing was written while the step waited: the requests up to the reads let go.
    const std::vector<RecordedRequest> pedidos = demo.backend().requests();
    QList<RecordedRequest> escritas;
    for (std::size_t at = 0; at < pedidos.size(); ++at) {
        if (!IsWrite(pedidos[at]))
            continue;
        EXPECT_GE(at, visto.Pedidos) << "written during the wait: " << pedidos[at].path;
        escritas << pedidos[at];
    }
    if (caso.Resposta == kNo) {
        EXPECT_TRUE(escritas.isEmpty());
        EXPECT_TRUE(waitFor([&] {
            FlushDeletes();
            return !form && !application.FormOpened(nome);
        })) << "the window stayed open";
        return;
    }
    // The save, or its refusal, leaves the window open on the record.
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->IsListTabActive());
    EXPECT_EQ(form->EditID->text(), QString::number(id));
    EXPECT_EQ(descricao->text(), digitado);
    if (caso.Recusado) {
        EXPECT_TRUE(escritas.isEmpty());
        EXPECT_EQ(dialogs.messageTexts().value(1).startsWith(QLatin1String("WARNING:")), true)
            << dialogs.messageTexts().join(u'|').toStdString();
        dialogs.clearMessages();
        closeRegistration(form);
        return;
    }
    // Once, with what the clerk typed and every other member of the record as it is stored.
    ASSERT_EQ(escritas.size(), 1) << "the record was not sent once";
    const QJsonObject enviado
        = QJsonDocument::fromJson(QByteArray::fromStdString(escritas.first().body)).object();
    EXPECT_EQ(enviado.value(QStringLiteral("descricao")).toString(), digitado);
    int comparados = 0;
    for (auto member = guardado->begin(); member != guardado->end(); ++member)
        if (member.key() != QLatin1String("descricao") && enviado.contains(member.key())) {
            ++comparados;
            EXPECT_EQ(enviado.value(member.key()).toVariant(), member.value().toVariant())
                << member.key().toStdString();
        }
    EXPECT_GE(comparados, 5) << escritas.first().body;
    // Saved, it closes with the next press and asks nothing.
    dialogs.clearMessages();
    clickAt(form->SpeedButtonClose, form->SpeedButtonClose->rect().center());
    EXPECT_TRUE(waitFor([&] {
        FlushDeletes();
        return !form && !application.FormOpened(nome);
    }));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Respostas,
                         SaveAnsweredDuringAWaitTest,
                         ::testing::ValuesIn(kSalvarNaEspera),
                         TNomeDoCaso());

// A report a window prints without showing its report window: how the clerk reaches the window
// he acts in, and the step there that prints.
struct TImpressaoPorRecurso
{
    const char *Nome;
    std::function<bool(CloseWhileARecordLoadsTest &, const std::function<void(TFormBaseView &)> &)>
        Chamador;
    std::function<void(TFormBaseView &)> Passo;
    // The last thing said, the question whose "Sim" printed the report.
    const char *UltimaMensagem;
    // The report's resource, as its read's path ends.
    const char *Relatorio;
};

bool ordemDeServico(CloseWhileARecordLoadsTest &ATest,
                    const std::function<void(TFormBaseView &)> &ADrive)
{
    return ATest.abrirOrdemDeServico(ADrive);
}

const TImpressaoPorRecurso kImpressoes[] = {
    // Saved, its contract printed: the order's closing is never asked.
    { "ServiceOrderContractAfterItsSave",
      ordemDeServico,
      [](TFormBaseView &AView) {
          dynamic_cast<TFormBaseMetodoCadastro &>(AView).SpeedButtonSalvar->click();
      },
      "QUESTION:Deseja realizar a impressão do contrato da O.S?",
      "/contrato-prestacao-servico" },
    // The instalments settled, their receipt printed: the screen asks for no waiting period's
    // term and reads nothing again.
    { "ReceiptScreenReceiptAfterItsSettlement",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) {
          telaHospedeira(AView).RectangleGerarBaixa->click();
          // The settlement goes from a worker; the print is asked for once it is in.
          waitFor([] { return TUtils::RunningThreadCount() == 0; });
          waitIdle();
      },
      "QUESTION:Deseja imprimir o comprovante de recebimento?",
      "/recibo-cobranca" },
};

void PrintTo(const TImpressaoPorRecurso &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class CloseWhileAReportPrintsTest : public CloseWhileARecordLoadsTest,
                                    public ::testing::WithParamInterface<TImpressaoPorRecurso>
{
};

// The report asked for while the back end holds it: the window the clerk acts in shows its busy
// sign and takes no key, the close he presses meanwhile closes it at once, and the report let go
// afterwards opens for nobody; nothing is said or asked for after it.
TEST_P(CloseWhileAReportPrintsTest, TheCallerShowsTheSignAndItsCloseOpensNothing)
{
    const TImpressaoPorRecurso &caso = GetParam();
    dialogs.answerAllQuestions(kYes);
    *heldPath = caso.Relatorio;
    const auto pedido = [this] {
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.path.find(*heldPath) != std::string::npos)
                return true;
        return false;
    };
    TFechoNaEspera visto;
    bool dirigido = false;
    bool fechado = false;
    const bool seguido = caso.Chamador(*this, [&](TFormBaseView &AChamador) {
        dirigido = true;
        const QPointer<TFormBaseView> chamador = &AChamador;
        QWidget *close = AChamador.SpeedButtonClose;
        visto = closeDuringTheWait([&] { caso.Passo(AChamador); },
                                   chamador,
                                   [&] { return !chamador || !close->isVisible(); },
                                   pedido);
        waitIdle();
        FlushDeletes();
        fechado = !chamador || !close->isVisible();
    });
    ASSERT_TRUE(seguido && dirigido) << "the caller's road could not be followed";
    EXPECT_TRUE(visto.Lida) << "no report was asked for";
    EXPECT_TRUE(visto.Ocupada) << "no busy sign on the caller while the report was asked for";
    EXPECT_TRUE(visto.Fechada) << "the close pressed while the report was asked for waited";
    EXPECT_FALSE(visto.Digitado) << "a key typed during the wait reached the caller";
    EXPECT_TRUE(fechado) << "the caller stayed open";
    EXPECT_TRUE(dialogs.openedUrls().isEmpty()) << "the report opened after its caller closed";
    const QStringList ditos = dialogs.messageTexts();
    EXPECT_EQ(ditos.value(ditos.size() - 1), QString::fromUtf8(caso.UltimaMensagem))
        << ditos.join(u'|').toStdString();
    const std::vector<RecordedRequest> pedidos = demo.backend().requests();
    for (std::size_t at = visto.Pedidos; at < pedidos.size(); ++at)
        ADD_FAILURE() << "sent after the close: " << pedidos[at].method << " " << pedidos[at].path;
}

INSTANTIATE_TEST_SUITE_P(Chamadores,
                         CloseWhileAReportPrintsTest,
                         ::testing::ValuesIn(kImpressoes),
                         TNomeDoCaso());

} // namespace
