#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.View.RecebimentoContrato.h"
#include "App.View.Sub.BaixaFinanceira.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Shapes.h"
#include "Common.Lib.Utils.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The window system's own entry for the clerk's input, as the platform hands a click or a key
// in: queued, and delivered by the event loop that serves input (a loop that excludes input
// holds it back until it ends).
class QWindowSystemInterface
{
public:
    struct AsynchronousDelivery;
    template<typename Delivery>
    static bool handleMouseEvent(QWindow *AWindow,
                                 const QPointF &ALocal,
                                 const QPointF &AGlobal,
                                 Qt::MouseButtons AState,
                                 Qt::MouseButton AButton,
                                 QEvent::Type AType,
                                 Qt::KeyboardModifiers AModifiers,
                                 Qt::MouseEventSource ASource);
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *AWindow,
                               QEvent::Type AType,
                               int AKey,
                               Qt::KeyboardModifiers AModifiers,
                               const QString &AText,
                               bool AAutorepeat,
                               ushort ACount);
};

namespace {

using TQueued = QWindowSystemInterface::AsynchronousDelivery;

// The clerk's click on the middle of AControl, where it shows on its screen: whatever lies over
// it there takes it.
void clickAsTheClerk(QWidget *AControl)
{
    QWidget *screen = AControl->window();
    QWindow *window = screen->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint middle = AControl->rect().center();
    const QPointF local = AControl->mapTo(screen, middle);
    const QPointF global = AControl->mapToGlobal(middle);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QWindowSystemInterface::handleMouseEvent<TQueued>(
            window,
            local,
            global,
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
            Qt::LeftButton,
            type,
            Qt::NoModifier,
            Qt::MouseEventNotSynthesized);
}

// The clerk's key on AScreen, to whatever holds its focus.
void typeAsTheClerk(QWidget *AScreen, Qt::Key AKey, const QString &AText)
{
    QWindow *window = AScreen->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
        QWindowSystemInterface::handleKeyEvent<TQueued>(
            window, type, AKey, Qt::NoModifier, AText, false, 1);
}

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
    }
    void TearDown() override
    {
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
    };
    // Runs AStep with every read held; once a read came and the busy sign's delay passed, the
    // clerk types a digit into the first open edit of AWindow and presses its close, and the
    // reads are let go as soon as AClosed holds (or a few seconds later, the close held back).
    TFechoNaEspera closeDuringTheWait(const std::function<void()> &AStep,
                                      const QPointer<TFormBaseView> &AWindow,
                                      const std::function<bool()> &AClosed)
    {
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        TFechoNaEspera visto;
        bool pressed = false;
        QPointer<TEdit> sonda;
        QString antes;
        QElapsedTimer relogio;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!holding->load())
                return;
            if (!visto.Lida) {
                if (demo.backend().requests().empty())
                    return;
                visto.Lida = true;
                relogio.start();
            }
            if (!pressed) {
                if (relogio.elapsed() < TFormBase::BusySignDelayMs + 200)
                    return;
                pressed = true;
                relogio.restart();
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
            visto.Digitado = visto.Digitado || (sonda && sonda->text() != antes);
            visto.Fechada = AClosed();
            if (visto.Fechada || relogio.elapsed() > 3000) {
                visto.Pedidos = demo.backend().requests().size();
                holding->store(false);
            }
        });
        watch.start(10);
        AStep();
        watch.stop();
        if (holding->exchange(false))
            visto.Pedidos = demo.backend().requests().size();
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
        EXPECT_EQ(demo.backend().requests().size(), AVisto.Pedidos)
            << "requests sent after the close";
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
    { "TFormLayoutMapfre", TLeitura::Fora, "reads only as it generates the file (its own test)" },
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
    { "TFormSubViewHistoricoRecebimento", TLeitura::Fora, kDoHospedeiro },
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
        ASSERT_TRUE(holdTheReadOf([row] { row->SpeedButtonEdit->click(); }))
            << "the record was not read";
        EXPECT_TRUE(shown(*form)) << "no busy sign while it is read";
        pressClose(form);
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
// let go afterwards reaches nothing, says nothing and sends nothing more.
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
        m_modais.clear();
        *heldPath = leitura.Caminho;
        bool heldRead = false;
        const TFechoNaEspera visto = closeDuringTheWait(
            [&] {
                row->SpeedButtonEdit->click();
                waitFor([&] { return !form || !cadastro->IsLoadingRegistro(); });
            },
            form.data(),
            [&] {
                for (const RecordedRequest &request : demo.backend().requests())
                    heldRead = heldRead || request.path.find(leitura.Caminho) != std::string::npos;
                return !application.FormOpened(nome);
            });
        heldPath->clear();
        EXPECT_TRUE(heldRead) << "the read after the record was not made";
        EXPECT_TRUE(visto.Ocupada) << "no busy sign while it was read";
        EXPECT_TRUE(visto.Fechada) << "the close pressed while it was read waited";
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
    EXPECT_GT(driven, 0);
}

// A window closed while its record is read, opened again at once from the menu and the same
// record opened while the first read is still held: the new window shows that record once the
// reads go, and the first read reaches nothing.
TEST_F(CloseWhileARecordLoadsTest, AWindowOpenedAgainAfterAClosedLoadShowsItsOwnRecord)
{
    const QString nome = QStringLiteral("TFormCadastroPessoa");
    // Only the reads of the record are held: the list is read as usual.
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
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            reply->waitWhile = [held = holding, until] {
                return held->load() && std::chrono::steady_clock::now() < until;
            };
        }
        return reply;
    });
    const auto abrir = [this, &nome, registro](QPointer<TFormBaseMetodoCadastro> &AForm) {
        AForm = openRegistration(nome);
        if (!AForm)
            return QString();
        SearchUntilEditableRow(AForm);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados);
        if (!row)
            return QString();
        const QString id = row->TagString;
        *registro = "/" + id.toStdString();
        holding->store(true);
        const std::size_t antes = demo.backend().requests().size();
        row->SpeedButtonEdit->click();
        return waitFor([this, antes] { return demo.backend().requests().size() > antes; })
            ? id
            : QString();
    };
    QPointer<TFormBaseMetodoCadastro> primeira;
    const QString id = abrir(primeira);
    ASSERT_FALSE(id.isEmpty());
    primeira->SpeedButtonClose->click();
    ASSERT_TRUE(waitFor([&] {
        FlushDeletes();
        return !primeira;
    }));

    QPointer<TFormBaseMetodoCadastro> segunda;
    ASSERT_EQ(abrir(segunda), id);
    dialogs.clearMessages();
    demo.backend().clearRequests();
    holding->store(false);
    waitIdle();
    FlushDeletes();

    ASSERT_TRUE(segunda);
    EXPECT_FALSE(segunda->IsListTabActive());
    EXPECT_EQ(segunda->EditID->text(), id);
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
        EXPECT_TRUE(visto.Fechada) << "the close pressed while the defaults were read waited";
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

TFormViewRecebimentoContrato &telaHospedeira(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewRecebimentoContrato &>(AView);
}

const TDialogoDoHospedeiro kDialogos[] = {
    { "ReceiptScreenPaymentLine",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) { telaHospedeira(AView).SpeedButtonAddFormaBaixa->click(); } },
    { "ReceiptScreenInstalmentConfirmed",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) {
          TParcelaBaixaFrameAdapter *row = telaHospedeira(AView).ParcelaRows().value(0);
          ASSERT_NE(row, nullptr);
          row->EditValorDesconto->selectAll();
          typeText(row->EditValorDesconto, QStringLiteral("10"));
          row->SpeedButtonGravar->click();
      } },
    { "ReceiptScreenHistory",
      recebimentoHospedeiro,
      [](TFormBaseView &AView) { telaHospedeira(AView).RectangleHistoricoRecebimento->click(); },
      "TFormSubViewHistoricoRecebimento" },
    { "TitleSettlementPaymentLine",
      baixaHospedeira,
      [](TFormBaseView &AView) {
          dynamic_cast<TFormSubViewBaixaFinanceira &>(AView).SpeedButtonAddFormaBaixa->click();
      } },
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
    EXPECT_TRUE(visto.Fechada) << "the close pressed while the dialog read waited";
    EXPECT_FALSE(visto.Digitado) << "a key typed during the wait reached the host";
    EXPECT_FALSE(aberto) << "the dialog opened after its host closed";
    expectNothingAfter(visto);
}

INSTANTIATE_TEST_SUITE_P(Dialogos,
                         CloseWhileAHostsDialogReadsTest,
                         ::testing::ValuesIn(kDialogos),
                         [](const ::testing::TestParamInfo<TDialogoDoHospedeiro> &AInfo) {
                             return AInfo.param.Nome;
                         });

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

} // namespace
