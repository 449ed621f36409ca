#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"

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

namespace {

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
            if (reply && ARequest.method == "GET" && holding->load()) {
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

    std::shared_ptr<std::atomic<bool>> holding = std::make_shared<std::atomic<bool>>(false);
};

// The window's busy sign shows: by its own flags, as a list's read disables the controls around
// it (one never shown stands disabled).
bool shown(TFormBaseView &AForm)
{
    return AForm.IsBusyIndicatorShown();
}

bool IsWrite(const RecordedRequest &ARequest)
{
    return ARequest.method != "GET";
}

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
// reads of the new record's defaults, the window shows its busy sign; the close the clerk pressed
// meanwhile, which the window system hands over once the wait ends, closes the window (a new
// record asks whether to save it, answered "Não"); nothing is sent and nothing but questions is
// shown, the replies that come in afterwards included.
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
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        // Within the wait: once a read has come and the busy sign's delay has passed, the sign
        // is looked at and the replies let go.
        bool held = false;
        bool busy = false;
        QElapsedTimer sinceRead;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!held && !demo.backend().requests().empty()) {
                held = true;
                sinceRead.start();
            }
            if (held && holding->load()
                && sinceRead.elapsed() > TFormBaseView::BusySignDelayMs + 200) {
                busy = form && shown(*form);
                holding->store(false);
            }
        });
        watch.start(10);
        form->SpeedButtonNovo->click();
        watch.stop();
        holding->store(false);
        if (held) {
            ++read;
            EXPECT_TRUE(busy) << "no busy sign while the defaults were read";
        }
        ASSERT_TRUE(form);
        EXPECT_FALSE(shown(*form));

        clickAt(form->SpeedButtonClose, form->SpeedButtonClose->rect().center());
        const bool closed = waitFor([&] {
            FlushDeletes();
            return !form && !application.FormOpened(nome);
        });
        ASSERT_TRUE(closed) << "the close pressed while the defaults were read left it open";
        waitIdle();
        FlushDeletes();
        // Questions answered "Não" only (the window's own "Novo" may ask before it acts).
        for (const QString &mensagem : dialogs.messageTexts())
            EXPECT_TRUE(mensagem.startsWith(QStringLiteral("QUESTION:"))) << mensagem.toStdString();
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
        dialogs.clearMessages();
    }
    EXPECT_GT(driven, 0);
    EXPECT_GT(read, 0);
}

} // namespace
