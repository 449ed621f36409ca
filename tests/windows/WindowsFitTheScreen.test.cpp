#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.View.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Login.h"
#include "App.Form.Principal.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Menu.Top.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "Common.Entity.Pessoa.h"
#include "Common.Base.ClassInfo.h"

#include "Align.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/ClerkInput.h"
#include "support/FakeConnection.h"
#include "support/MainWindowDrive.h"
#include "support/MenuPrintChoice.h"
#include "support/LoginSteps.h"
#include "support/ModalScript.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WindowPainting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// The commonest office screen.
constexpr int kLargura = 1366;
constexpr int kAltura = 768;

// The windows are laid out for the screen they open on (rows size their labels by its width):
// the offscreen platform is given a screen of that size before the application starts.
const bool telaDoEscritorio = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" ZUNTA_SOURCE_DIR "/tests/windows/screen-1366x768.json");
    return true;
}();

// Whether the person can reach that area of the control (in its coordinates): inside every widget
// it lies in, up to the window. A scroll area brings its content into view along the direction
// it scrolls: there the area counts as lying in its viewport. With AAfastadoDaBorda (a text) the
// area also keeps a pixel clear of the border line of a shape it lies in, where no scroll area
// between them moves it: touching the line, its last letter reads as cut by it.
bool alcancavel(const QWidget *AControl, QRect area, QString &AOnde, bool AAfastadoDaBorda = false)
{
    bool rolaX = false;
    bool rolaY = false;
    const QWidget *filho = AControl;
    for (const QWidget *pai = AControl->parentWidget(); pai; pai = pai->parentWidget()) {
        area.translate(filho->pos());
        QRect limite = pai->rect();
        const auto *forma = qobject_cast<const TShape *>(pai);
        if (AAfastadoDaBorda && forma && forma->strokeColor() != TAlphaColors::Null
            && forma->strokeThickness() > 0) {
            const int borda = int(std::ceil(forma->strokeThickness())) + 1;
            limite.adjust(
                rolaX ? 0 : borda, rolaY ? 0 : borda, rolaX ? 0 : -borda, rolaY ? 0 : -borda);
        }
        const auto *rolagem = qobject_cast<const QAbstractScrollArea *>(pai->parentWidget());
        if (rolagem && rolagem->viewport() == pai) {
            if (rolagem->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                area.moveLeft(
                    std::clamp(area.left(), 0, std::max(0, limite.width() - area.width())));
                rolaX = true;
            }
            if (rolagem->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                area.moveTop(
                    std::clamp(area.top(), 0, std::max(0, limite.height() - area.height())));
                rolaY = true;
            }
        }
        if (!limite.contains(area)) {
            AOnde = QStringLiteral("%1 at (%2,%3) %4x%5 of %6 %7x%8")
                        .arg(AControl->objectName())
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .arg(pai->objectName())
                        .arg(limite.width())
                        .arg(limite.height());
            return false;
        }
        filho = pai;
    }
    return true;
}

bool alcancavel(const QWidget *AControl, QString &AOnde)
{
    return alcancavel(AControl, QRect(QPoint(0, 0), AControl->size()), AOnde);
}

// The rows whose visible buttons share a picture, named with the step.
QStringList glifosRepetidos(QWidget *AJanela, const QString &APasso)
{
    QStringList faltas;
    for (const TFrameBaseAdapter *row : AJanela->findChildren<TFrameBaseAdapter *>()) {
        if (!row->isVisible())
            continue;
        QStringList estilos;
        for (const TSpeedButton *button : row->findChildren<TSpeedButton *>()) {
            if (!button->isVisible() || button->styleLookup().isEmpty())
                continue;
            if (estilos.contains(button->styleLookup()))
                faltas << APasso + QStringLiteral(": ") + row->metaObject()->className()
                        + QStringLiteral(" shows ") + button->styleLookup()
                        + QStringLiteral(" twice");
            estilos << button->styleLookup();
        }
    }
    faltas.removeDuplicates();
    return faltas;
}

// Where a text stands, for a person reading the failure: its row's class or its window's, then
// the label's name and the text.
QString nomeDoTexto(const QLabel *ALabel)
{
    QString dono;
    for (const QWidget *pai = ALabel->parentWidget(); pai && dono.isEmpty();
         pai = pai->parentWidget())
        if (qobject_cast<const TFrameBaseAdapter *>(pai))
            dono = QString::fromLatin1(pai->metaObject()->className());
        else if (const auto *form = dynamic_cast<const TFormBase *>(pai))
            dono = form->ClassName();
    QString texto = ALabel->text().simplified();
    if (texto.size() > 60)
        texto = texto.left(57) + QStringLiteral("...");
    return dono + u' ' + ALabel->objectName() + QStringLiteral(" \"") + texto + u'"';
}

// The rectangle the label's text takes, in the label's coordinates: larger than the label where
// the text does not fit it.
QRect areaDoTexto(const QLabel *ALabel)
{
    int flags = int(ALabel->alignment());
    if (ALabel->wordWrap())
        flags |= Qt::TextWordWrap;
    const int margem = ALabel->margin();
    const QRect dentro = ALabel->contentsRect().adjusted(margem, margem, -margem, -margem);
    // A trimmed label draws its text cut to its width, ending in "…".
    const auto *label = qobject_cast<const TLabel *>(ALabel);
    return ALabel->fontMetrics().boundingRect(
        dentro, flags, label ? label->shownText() : ALabel->text());
}

// The part of the area (in the control's coordinates) the person sees, in the coordinates of
// the window: what the control and every widget it lies in let through.
QRect areaVisivel(const QWidget *AControl, QRect area, const QWidget *AJanela)
{
    area &= AControl->rect();
    for (const QWidget *filho = AControl; filho != AJanela && filho->parentWidget();
         filho = filho->parentWidget()) {
        area.translate(filho->pos());
        area &= filho->parentWidget()->rect();
    }
    return area;
}

// The texts of the window drawn cut (past their label or the widgets they lie in) or over another
// text, named with the step.
QStringList textosForaDoLugar(QWidget *AJanela, const QString &APasso)
{
    struct Texto
    {
        const QLabel *Label;
        QRect NaJanela;
    };
    std::vector<Texto> textos;
    QStringList faltas;
    for (const QLabel *label : AJanela->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->width() <= 0 || label->height() <= 0
            || label->text().trimmed().isEmpty())
            continue;
        const QRect texto = areaDoTexto(label);
        const QRect dentro = label->contentsRect();
        QString onde;
        if (!dentro.contains(texto))
            faltas << APasso + QStringLiteral(": ") + nomeDoTexto(label)
                    + QStringLiteral(" needs %1x%2, has %3x%4")
                          .arg(texto.width())
                          .arg(texto.height())
                          .arg(dentro.width())
                          .arg(dentro.height());
        else if (!alcancavel(label, texto, onde, true))
            faltas << APasso + QStringLiteral(": ") + nomeDoTexto(label)
                    + QStringLiteral(" drawn past ") + onde;
        const QRect visivel = areaVisivel(label, texto & dentro, AJanela);
        if (!visivel.isEmpty())
            textos.push_back({ label, visivel });
    }
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j) {
            const QRect comum = textos[i].NaJanela & textos[j].NaJanela;
            if (comum.width() > 1 && comum.height() > 1)
                faltas << APasso + QStringLiteral(": ") + nomeDoTexto(textos[i].Label)
                        + QStringLiteral(" over ") + nomeDoTexto(textos[j].Label)
                        + QStringLiteral(" at (%1,%2) %3x%4")
                              .arg(comum.x())
                              .arg(comum.y())
                              .arg(comum.width())
                              .arg(comum.height());
        }
    return faltas;
}

// The visible buttons and edits of the window the person cannot reach, named with the step.
QStringList foraDaJanela(QWidget *AJanela, const QString &APasso)
{
    // Every layout settled: a realignment may queue the next one (a scroll box's content grows),
    // so the window is realigned until a pass moves nothing.
    const auto geometrias = [AJanela] {
        QList<QRect> todas;
        for (const QWidget *control : AJanela->findChildren<QWidget *>())
            todas << QRect(control->mapTo(AJanela, QPoint()), control->size());
        return todas;
    };
    QList<QRect> antes;
    for (int passo = 0;; ++passo) {
        QCoreApplication::processEvents();
        RealignAll(AJanela);
        QCoreApplication::processEvents();
        const QList<QRect> depois = geometrias();
        if (depois == antes)
            break;
        if (passo == 20) {
            ADD_FAILURE() << APasso.toStdString() << ": the layout never settles";
            break;
        }
        antes = depois;
    }
    QStringList faltas;
    for (const QWidget *control : AJanela->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->width() <= 0 || control->height() <= 0)
            continue;
        if (!qobject_cast<const QAbstractButton *>(control)
            && !qobject_cast<const QLineEdit *>(control))
            continue;
        // A line edit's own buttons lie inside it.
        if (qobject_cast<const QLineEdit *>(control->parentWidget()))
            continue;
        QString onde;
        if (!alcancavel(control, onde))
            faltas << APasso + QStringLiteral(": ") + onde;
    }
    return faltas + glifosRepetidos(AJanela, APasso) + textosForaDoLugar(AJanela, APasso);
}

// A text of a list row as long as the longest that offices keep: a name or a description of
// several words goes on with more words up to 40 letters.
QString textoLongo(const QString &ATexto)
{
    static const QStringList palavras
        = QStringLiteral("DE OLIVEIRA SANTOS FERREIRA DA SILVA ALBUQUERQUE CAVALCANTI").split(u' ');
    QString texto = ATexto;
    for (qsizetype i = 0; texto.size() < 40; ++i)
        texto += u' ' + palavras.at(i % palavras.size());
    return texto;
}

// The rows of a list reply with their names and descriptions long (textoLongo): the members whose
// name says so and every text of several words. Codes, dates and one-word values stay.
FakeReply comTextosLongos(FakeReply AReply)
{
    QJsonObject pagina = QJsonDocument::fromJson(QByteArray::fromStdString(AReply.body)).object();
    if (!pagina.value(QStringLiteral("listHelper")).isArray())
        return AReply;
    static const QRegularExpression nomeOuDescricao(QStringLiteral("nome|descricao"),
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression letra(QStringLiteral("\\p{L}"));
    QJsonArray linhas;
    for (const QJsonValue &valor : pagina.value(QStringLiteral("listHelper")).toArray()) {
        QJsonObject linha = valor.toObject();
        for (auto it = linha.begin(); it != linha.end(); ++it) {
            const QString texto = it.value().toString();
            if (!it.value().isString() || !texto.contains(letra))
                continue;
            if (texto.trimmed().contains(u' ') || it.key().contains(nomeOuDescricao))
                *it = textoLongo(texto);
        }
        linhas.append(linha);
    }
    pagina.insert(QStringLiteral("listHelper"), linhas);
    AReply.body = QJsonDocument(pagina).toJson(QJsonDocument::Compact).toStdString();
    return AReply;
}

class WindowsFitTheScreenTest : public MainWindowDrive
{
protected:
    // What shows is what these tests are about: every window they open paints as in the client.
    PaintedWindows painted;

    // Windows that ask something are answered no; what they say is only recorded.
    WindowsFitTheScreenTest()
        : MainWindowDrive({ .Size = QSize(kLargura, kAltura) })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // Lists show the long names and descriptions of a real office.
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            if (reply && ARequest.method == "GET")
                reply = comTextosLongos(std::move(*reply));
            return reply;
        });
    }

    // A registration window's list, its first record (or a new one) and each of its groups;
    // in a group, the first row of a child list opened as well.
    QStringList percorrerCadastro(TFormBaseMetodoCadastro *AForm, const QString &ANome)
    {
        QStringList faltas;
        SearchUntilEditableRow(AForm);
        faltas << foraDaJanela(principal.get(), ANome);
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados))
            row->SpeedButtonEdit->click();
        else if (AForm->SpeedButtonNovo->isVisible())
            AForm->SpeedButtonNovo->click();
        waitIdle();
        faltas << foraDaJanela(principal.get(), ANome + QStringLiteral(" record"));
        for (const auto &grupo : AForm->ListMenuGrupo()) {
            grupo->Click();
            waitIdle();
            const QString passo = ANome + QStringLiteral(" / ") + grupo->Text();
            faltas << foraDaJanela(principal.get(), passo);
            TFrameBaseAdapterCadastro *row
                = FirstEditableRow(principal.get(), AForm->VertScrollBoxDados);
            auto *filho
                = row ? dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(row)) : nullptr;
            if (!filho || filho == AForm)
                continue;
            row->SpeedButtonEdit->click();
            waitIdle();
            faltas << foraDaJanela(principal.get(), passo + QStringLiteral(" / row"));
            if (filho->SpeedButtonRetornar->isVisible())
                filho->SpeedButtonRetornar->click();
            waitIdle();
        }
        return faltas;
    }
};

TEST_F(WindowsFitTheScreenTest, EveryWindowShowsItsButtonsEditsAndTextsWholeAndApart)
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    ASSERT_EQ(tela->availableGeometry().size(), QSize(kLargura, kAltura))
        << "the windows are measured on a screen of 1366 x 768";
    const QStringList janelas = RegisteredWindowNames();
    ASSERT_FALSE(janelas.isEmpty());

    QStringList faltas;
    QStringList fechadas;
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const QString &nome : janelas) {
        application.OpenForm(nullptr, nome);
        waitIdle();
        TFormBaseView *form = application.FormOpened(nome);
        if (!form) {
            // A window that is not docked shows on its own, at most the screen's size.
            std::unique_ptr<TFormBase> janela(TFormBase::CreateForm(nome));
            if (!janela) {
                fechadas << nome;
                continue;
            }
            janela->resize(std::min(janela->width(), kLargura),
                           std::min(janela->height(), kAltura));
            janela->show();
            waitIdle();
            faltas << foraDaJanela(janela.get(), nome);
            janela.reset();
            FlushDeletes();
            continue;
        }
        faltas << foraDaJanela(principal.get(), nome);
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form))
            faltas << percorrerCadastro(cadastro, nome);
        form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    EXPECT_TRUE(fechadas.isEmpty()) << fechadas.join(u' ').toStdString();
}

// The lookups' rows: each lookup of the catalogue opened from a bound edit left empty, its search
// window listing a first page in the main window's side area.
TEST_F(WindowsFitTheScreenTest, EveryLookupShowsItsRowsWhole)
{
    // The fixed filter of the lookups that list nothing without one.
    const QMap<QString, QString> filtros {
        { QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_MOTIVO") },
        { QStringLiteral("TPesquisaMotivo"), QStringLiteral("01") },
        { QStringLiteral("TPesquisaDependenteContratoSemTitular"), QStringLiteral("750") },
    };
    auto *host = new TLayout(principal->LayoutPrincipal, QStringLiteral("LayoutHost"));
    host->setAlign(TAlignLayout::Client);
    auto *caption = new TLabel(host, QStringLiteral("LabelCampo"));
    caption->setText(QStringLiteral("Campo"));
    auto *edit = new TEdit(host, QStringLiteral("EditCampo"));
    const auto janela = OpenSearchWindow;

    QStringList faltas;
    QStringList semLinhas;
    for (const TPesquisaCatalogoInfo *entrada : catalogoEntries()) {
        if (!TClassRegistry::FindFactory<TPresenterFactory>(entrada->Presenter))
            continue;
        TItemControl item;
        item.TitleControl = QStringLiteral("Campo");
        item.SetControl(edit);
        item.CaptionControl = caption;
        item.SetClassPesquisa(entrada->Pesquisa);
        item.ValueFixFilter = filtros.value(entrada->Pesquisa);
        edit->clear();
        item.ClickSearch();
        const bool aberta = waitFor([&] {
            return janela() && janela()->LayoutControlsForm->isEnabled()
                && principal->LayoutApoio->isVisible();
        });
        waitIdle();
        if (!aberta) {
            faltas << entrada->Pesquisa + QStringLiteral(": the search window did not open");
        } else {
            // The first page for no text, or for the seed's holder where a list asks for a text.
            for (const QString &texto : { QString(), QStringLiteral("MARIA") }) {
                janela()->EditPesquisar->setText(texto);
                janela()->SearchEditButtonPesquisar->click();
                waitIdle();
                if (!janela()->VertScrollBoxDados->controls().isEmpty())
                    break;
            }
            if (janela()->VertScrollBoxDados->controls().isEmpty())
                semLinhas << entrada->Pesquisa;
            faltas << foraDaJanela(principal.get(), entrada->Pesquisa);
            janela()->SpeedButtonClose->click();
        }
        EXPECT_TRUE(waitFor([] {
            FlushDeletes();
            return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
        })) << entrada->Pesquisa.toStdString();
    }
    // Every lookup was measured with rows.
    EXPECT_TRUE(semLinhas.isEmpty()) << semLinhas.join(u' ').toStdString();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The quick settlement's lookup rows are three lines, four where a long document number wraps,
// the last ending in the value: on the office screen each row holds its whole text, the value as
// money (a cut foot turns the decimal comma into a point).
TEST_F(WindowsFitTheScreenTest, TheQuickSettlementsLookupRowsShowTheValueWholeAsMoney)
{
    auto *host = new TLayout(principal->LayoutPrincipal, QStringLiteral("LayoutHost"));
    host->setAlign(TAlignLayout::Client);
    auto *caption = new TLabel(host, QStringLiteral("LabelParcela"));
    caption->setText(QStringLiteral("Parcela do Título"));
    auto *edit = new TEdit(host, QStringLiteral("EditParcela"));
    TItemControl item;
    item.TitleControl = caption->text();
    item.SetControl(edit);
    item.CaptionControl = caption;
    item.SetClassPesquisa(QStringLiteral("TPesquisaParcelaBaixaSimplificada"));
    // A title of the long document numbers offices keep, with a value in the thousands.
    demo.store().seed(QStringLiteral("/titulo"),
                      QJsonArray { QJsonObject { { "id", 1290 },
                                                 { "idPessoa", 2 },
                                                 { "listaTipoTitulo", 1054 },
                                                 { "numeroDocumento", "NF-2026.12.000458" } } });
    demo.store().seed(QStringLiteral("/parcela-titulo"),
                      QJsonArray { QJsonObject { { "id", 1291 },
                                                 { "idTitulo", 1290 },
                                                 { "parcela", 1 },
                                                 { "numeroDocumento", "NF-2026.12.000458/01" },
                                                 { "vencimento", "2026-12-20T00:00:00.000Z" },
                                                 { "valor", 12345.67 },
                                                 { "possuiBaixa", 0 } } });
    edit->clear();
    item.ClickSearch();
    const auto janela = OpenSearchWindow;
    ASSERT_TRUE(waitFor([&] { return janela() && janela()->LayoutControlsForm->isEnabled(); }));
    janela()->SearchEditButtonPesquisar->click();
    waitIdle();
    QList<TLabel *> linhas;
    for (QWidget *control : janela()->VertScrollBoxDados->controls())
        if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control))
            linhas << row->LabelDescricao;
    ASSERT_EQ(linhas.size(), 5);
    for (TLabel *linha : linhas) {
        static const QRegularExpression dinheiro(QStringLiteral(" - Valor: [\\d.]+,\\d\\d$"));
        EXPECT_TRUE(dinheiro.match(linha->text()).hasMatch()) << linha->text().toStdString();
        const QRect texto = QFontMetrics(linha->font())
                                .boundingRect(QRect(0, 0, linha->width(), 1000),
                                              Qt::AlignLeft | Qt::AlignTop,
                                              linha->text().remove(u'\r'));
        EXPECT_LE(texto.height(), linha->height()) << linha->text().toStdString();
    }
    const QStringList faltas = foraDaJanela(principal.get(), QStringLiteral("BAIXA SIMPLIFICADA"));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    janela()->SpeedButtonClose->click();
    EXPECT_TRUE(waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }));
}

// The billing report's kinds, the longest titles of any report list, on the commonest screen and
// on a larger one: the list keeps its width, so a long title wraps.
TEST_F(WindowsFitTheScreenTest, BillingReportKindsShowWholeOnSmallAndLargeScreens)
{
    for (const QSize tamanho : { QSize(kLargura, kAltura), QSize(1600, 1000) }) {
        principal->resize(tamanho);
        const QString nome = QStringLiteral("TFormCobrancaFilterReport");
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, nome);
        waitIdle();
        TFormBaseView *form = application.FormOpened(nome);
        ASSERT_NE(form, nullptr);
        const QString passo
            = nome + QStringLiteral(" at %1x%2").arg(tamanho.width()).arg(tamanho.height());
        const QStringList faltas = foraDaJanela(principal.get(), passo);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

// A service order whose deceased held a contract closed from its list row, "Sim" to changing the
// holder: the holder change shows its banner whole, wrapped, inside its window on the office
// screen. So does the kinship window a cancellation shows, its two banners with a long name.
TEST_F(WindowsFitTheScreenTest, TheHolderChangesBannersShowWhole)
{
    const QString falecido = QStringLiteral(
        "PARA PROFESSEGUIR É NECESSÁRIO INFORMAR UM NOVO TITULAR NO LUGAR DO FALECIDO");
    QApplication::setActiveWindow(principal.get());
    // The order's deceased (person 1570) as the holder of contract 750, whose members stay.
    demo.backend().on("GET",
                      "/dependente-contrato/is-titular/1570",
                      FakeReply::json(R"({"idContratoTitular":750,"isFalecidoTitular":true,)"
                                      R"("isFalecidoDependente":false,)"
                                      R"("quantidadeDependentesAtivos":2})"));
    auto *ordens = dynamic_cast<TFormCadastroOrdemServico *>(
        openRegistration(QStringLiteral("TFormCadastroOrdemServico")));
    ASSERT_NE(ordens, nullptr);
    const auto linha = [ordens]() -> TOrdemServicoFrameAdapter * {
        for (auto *row : ordens->VertScrollBoxDados->findChildren<TOrdemServicoFrameAdapter *>())
            if (row->isVisible() && row->TagString == QLatin1String("8700"))
                return row;
        return nullptr;
    };
    SearchUntilListed(ordens, [&] { return linha() != nullptr; });
    ASSERT_NE(linha(), nullptr);

    QStringList faltas;
    bool medida = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *troca = dynamic_cast<TFormViewAtualizacaoTitular *>(widget);
            if (!troca || !troca->LayoutBackground || !troca->LayoutBackground->isVisible()
                || troca->IsOpening())
                continue;
            vigia.stop();
            EXPECT_EQ(troca->LabelTrocaTitular->text(), falecido);
            // What the holder change shows, over the list it covers.
            faltas << foraDaJanela(troca->LayoutBackground,
                                   QStringLiteral("closing's holder change"));
            medida = true;
            troca->SpeedButtonClose->click();
            return;
        }
    });
    vigia.start(10);
    dialogs.onMessage([](const TMessageRequest &AMessage) {
        return AMessage.Message.contains(QStringLiteral("fechar a ordem"))
                || AMessage.Message.contains(QStringLiteral("alterar o titular falecido"))
            ? kYes
            : kNo;
    });
    clickAsTheClerk(linha()->SpeedButtonMenuLateral);
    ASSERT_TRUE(waitFor([] { return openMenuPrint() != nullptr; }));
    chooseInMenuPrint(QStringLiteral("Fechar O.S"));
    ASSERT_TRUE(waitFor([&] { return medida && TUtils::RunningThreadCount() == 0; }))
        << dialogs.messageTexts().join(u'|').toStdString();
    waitIdle();
    closeRegistration(ordens);

    std::unique_ptr<TFormSubViewAtualizarParentescoTitular> parentesco(
        TFormBase::Create<TFormSubViewAtualizarParentescoTitular>());
    TPessoaEntity titular;
    titular.Nome = textoLongo(QStringLiteral("MARIA APARECIDA")) + QStringLiteral(" ALBUQUERQUE");
    titular.CpfCnpj = QStringLiteral("12345678909");
    parentesco->SetPessoa(titular);
    parentesco->resize(std::min(parentesco->width(), kLargura),
                       std::min(parentesco->height(), kAltura));
    parentesco->show();
    waitIdle();
    faltas << foraDaJanela(parentesco.get(), QStringLiteral("cancellation's kinship"));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The real main window, logged in against the seed, with the seed's top menus on its bar: every
// caption whole in its own cell, every cell on the bar.
TEST(MainWindowFitsTheScreenTest, TheTopMenuShowsEveryCaptionWholeInItsCell)
{
    PaintedWindows painted;
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    TFormPrincipal::SetTerminateProc([](int) {});
    ModalScript script;
    script.then<TFormLogin>(QStringLiteral("TFormLogin"), [](TFormLogin &ALogin) {
        LoginSteps::logar(ALogin, QStringLiteral("demo"), QStringLiteral("demo1234"));
        LoginSteps::acessar(ALogin, 1);
    });
    std::unique_ptr<TFormPrincipal> principal(TFormBase::Create<TFormPrincipal>());
    principal->resize(kLargura, kAltura);
    principal->show();
    waitIdle();
    ASSERT_TRUE(script.done());

    TApplicationZunta &application = TApplicationZunta::GetInstance();
    ASSERT_EQ(application.ListMenu.size(), 9u);
    QStringList faltas = foraDaJanela(principal.get(), QStringLiteral("TFormPrincipal"));
    // A cell is the button's own: its caption keeps clear of the cell beside it.
    for (const auto &top : application.ListMenu) {
        const TLabel *label = top->Label();
        const QRect texto = areaDoTexto(label).translated(label->mapTo(principal.get(), QPoint()));
        const QRect celula
            = QRect(top->Layout()->mapTo(principal.get(), QPoint()), top->Layout()->size());
        if (!celula.adjusted(1, 0, -1, 0).contains(texto))
            faltas << top->Text() + QStringLiteral(" reaches the edge of its cell");
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();

    principal.reset();
    TApplicationZunta::ResetInstance();
    FlushDeletes();
    TFormPrincipal::SetTerminateProc(nullptr);
}

} // namespace
