#include "App.View.RecebimentoContrato.h"

#include "App.Adapter.Frame.CobrancaEletronica.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"
#include "App.View.Sub.OcorrenciaManual.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Message.Form.Alert.h"
#include "Common.Lib.Utils.h"

#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.Service.Connection.h"
#include "App.Service.Conta.h"
#include "RestRequest.h"

#include "DemoBackend.h"
#include "support/CallsAfterTheClose.h"
#include "support/HeldListRead.h"
#include "support/HeldUntilRead.h"
#include "support/MenuPrintChoice.h"
#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/QrCodeText.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/TestMainWindow.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace receipts_app_view_recebimentocontrato_demo {
namespace {

// A seeded contract as the screen shows it under the stand-in back end.
struct TContratoSemeado
{
    const char *Name;
    std::int64_t Id;
    const char *Endereco;
    const char *TotalParcelaPlano;
    const char *QuantidadeDependentes;
    int Parcelas;
    const char *TotalBaixa;
};

const TContratoSemeado kContratos[] = {
    { "FamilyPlan", 750, "CENTRO - BELO HORIZONTE, MG", "150,00", "0003", 2, "204,50" },
    { "SinglePlanWithAWarning",
      751,
      "FUNCIONÁRIOS - BELO HORIZONTE, MG",
      "90,00",
      "0001",
      1,
      "89,90" },
};

void PrintTo(const TContratoSemeado &AContrato, std::ostream *os)
{
    *os << AContrato.Id;
}

// What the demo user's proposed payment line reads, one after the other: the method "01", the
// account the user keeps for it, that account's name.
const char *const kLeiturasDaProposta[] = { "GET /lista-sistema/pesquisa/0",
                                            "GET /usuario-forma-baixa-conta/conta/50",
                                            "GET /conta/pesquisa/1050" };

// A 1366 x 768 main window against the stand-in back end with its seed, the demo user logged in.
class DemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->resize(1366, 768);
        principal->show();
        // A contract's warning is closed as it shows.
        QObject::connect(&vigia, &QTimer::timeout, [] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *alerta = dynamic_cast<TFormAlert *>(widget);
                    alerta && alerta->LayoutBackground && alerta->LayoutBackground->isVisible()) {
                    alerta->SpeedButtonClose->click();
                    return;
                }
        });
        vigia.start(10);
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        vigia.stop();
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }
    // Opens the receipt screen from the menu, as the demo user does, on the contract.
    TFormViewRecebimentoContrato *abrirTela(std::int64_t AIdContrato)
    {
        TApplicationZunta &app = TApplicationZunta::GetInstance();
        app.OpenForm(nullptr, QStringLiteral("TFormViewRecebimentoContrato"));
        waitIdle();
        auto *view = dynamic_cast<TFormViewRecebimentoContrato *>(
            app.FormOpened(QStringLiteral("TFormViewRecebimentoContrato")));
        if (view)
            view->ExecuteAndDisableControl(AIdContrato);
        return view;
    }

    ApplicationGuard application;
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    QTimer vigia;
};

// The receipt screen docked as the demo user opens it from the menu.
class RecebimentoContratoDemoTest : public DemoTest,
                                    public ::testing::WithParamInterface<TContratoSemeado>
{
};

// The labels of the contract section that show something, in the section's coordinates.
QList<std::pair<TLabel *, QRect>> rotulosVisiveis(TRectangle *ASecao)
{
    QList<std::pair<TLabel *, QRect>> rotulos;
    for (TLabel *label : ASecao->findChildren<TLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            rotulos.append({ label, QRect(label->mapTo(ASecao, QPoint(0, 0)), label->size()) });
    return rotulos;
}

// The labels of a row whose text is painted outside the row or under its buttons.
QStringList textoForaDaLinha(TFrameBaseAdapter *ALinha)
{
    const auto *botoes = ALinha->findChild<QWidget *>(QStringLiteral("LayoutButtons"));
    const QRect areaBotoes(botoes->mapTo(ALinha, QPoint(0, 0)), botoes->size());
    QStringList fora;
    for (TLabel *label : ALinha->findChildren<TLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect texto(
            label->mapTo(ALinha, QPoint(0, 0)),
            QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        if (!ALinha->rect().contains(texto) || texto.intersects(areaBotoes))
            fora << label->objectName();
    }
    return fora;
}

TEST_P(RecebimentoContratoDemoTest, ASeededContractShowsItsSummaryInstalmentsAndOneFullPaymentLine)
{
    const TContratoSemeado &contrato = GetParam();
    TFormViewRecebimentoContrato *view = abrirTela(contrato.Id);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0 && view->ParcelaRows().size() == contrato.Parcelas
            && view->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
    }));
    waitIdle();

    EXPECT_EQ(view->LabelEndereco->text(), QString::fromUtf8(contrato.Endereco));
    EXPECT_EQ(view->LabelTotalParcelaPlano->text(), QLatin1String(contrato.TotalParcelaPlano));
    EXPECT_EQ(view->LabelTotalPrevisaoMensal->text(), QLatin1String(contrato.TotalParcelaPlano));
    EXPECT_EQ(view->LabelQuantidadeDepedentens->text(),
              QLatin1String(contrato.QuantidadeDependentes));
    EXPECT_TRUE(view->LabelInformacaoCarencia->text().startsWith(QStringLiteral("CARÊNCIA")));
    EXPECT_EQ(view->LabelTotalBaixa->text(), QLatin1String(contrato.TotalBaixa));
    // The demo user's payment method of "01" moves money in the cash account.
    TMemTable &formas = view->FormaBaixaPresenter().DataSetInfo();
    EXPECT_EQ(formas.RecordCount(), 1);
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), view->LabelTotalBaixa->text());
    // The line shows its method, account and amount in the narrow column.
    const auto linhasForma = view->VertScrollBoxFormaBaixa->controls();
    ASSERT_EQ(linhasForma.size(), 1);
    auto *linhaForma = qobject_cast<TFrameBaseAdapter *>(linhasForma.at(0));
    ASSERT_NE(linhaForma, nullptr);
    EXPECT_TRUE(textoForaDaLinha(linhaForma).isEmpty())
        << textoForaDaLinha(linhaForma).join(u' ').toStdString();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();

    // The contract section lays its texts out apart, each inside the section.
    const auto rotulos = rotulosVisiveis(view->RectangleContrato);
    for (qsizetype i = 0; i < rotulos.size(); ++i) {
        const auto &[label, area] = rotulos.at(i);
        EXPECT_TRUE(view->RectangleContrato->rect().contains(area))
            << label->objectName().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), area.width())
            << label->objectName().toStdString();
        for (qsizetype j = i + 1; j < rotulos.size(); ++j)
            EXPECT_FALSE(area.intersects(rotulos.at(j).second))
                << label->objectName().toStdString() << " overlaps "
                << rotulos.at(j).first->objectName().toStdString();
    }
}

// An instalment removed from its row with a saved reason: the instalments are read again once,
// and only then the screen proposes its payment line again, reading nothing of what it proposes
// (the session keeps it). The line is the next one made: none is made and dropped on the way.
TEST_F(DemoTest, ARemovedInstalmentProposesThePaymentLineOnceAfterTheInstalmentsAreReadAgain)
{
    TFormViewRecebimentoContrato *view = abrirTela(750);
    ASSERT_NE(view, nullptr);
    TMemTable &formas = view->FormaBaixaPresenter().DataSetInfo();
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0 && view->ParcelaRows().size() == 2
            && formas.RecordCount() == 1;
    }));
    waitIdle();
    // The line's id as its row shows it.
    const auto idDaLinha = [view] {
        const auto linhas = view->VertScrollBoxFormaBaixa->controls();
        const auto *linha
            = linhas.size() == 1 ? qobject_cast<TFrameBaseAdapter *>(linhas.at(0)) : nullptr;
        return linha ? linha->LabelID->text() : QString();
    };
    ASSERT_EQ(idDaLinha(), QStringLiteral("0000000001"));
    // The reason is typed and saved as its window shows.
    QTimer motivo;
    QObject::connect(&motivo, &QTimer::timeout, [&motivo] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *ocorrencia = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget); ocorrencia
                && ocorrencia->LayoutBackground && ocorrencia->LayoutBackground->isVisible()) {
                motivo.stop();
                ocorrencia->MemoOcorrencia->setText(QStringLiteral("PAGO EM DUPLICIDADE"));
                ocorrencia->RectangleGravarClick();
                return;
            }
    });
    motivo.start(10);
    demo.backend().clearRequests();
    dialogs.answerQuestion(kYes);
    view->ParcelaRows().front()->SpeedButtonRemover->click();
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0 && formas.Active() && formas.RecordCount() == 1
            && demo.backend().count("POST", "/cancelamento-financeiro/complex") == 1;
    }));
    waitIdle();

    std::vector<std::string> caminhos;
    for (const RecordedRequest &request : demo.backend().requests())
        caminhos.push_back(request.method + ' ' + request.path);
    const auto vezes = [&caminhos](const std::string &ACaminho) {
        return std::count(caminhos.begin(), caminhos.end(), ACaminho);
    };
    EXPECT_EQ(vezes("GET /parcela-titulo/parcela-baixa/750"), 1);
    for (const char *proposta : kLeiturasDaProposta)
        EXPECT_EQ(vezes(proposta), 0) << proposta;
    EXPECT_EQ(idDaLinha(), QStringLiteral("0000000002"));
}

INSTANTIATE_TEST_SUITE_P(Contratos,
                         RecebimentoContratoDemoTest,
                         ::testing::ValuesIn(kContratos),
                         [](const auto &info) { return std::string(info.param.Name); });

// A side list of the receipt screen, filled from the section's menu.
struct TListaLateral
{
    const char *Name;
    const char *Escolha;
    TTabItem *TFormViewRecebimentoContrato::*Aba;
    TVertScrollBox *TFormViewRecebimentoContrato::*Lista;
};

const TListaLateral kListasLaterais[] = {
    { "Renegotiation",
      "Renegociação",
      &TFormViewRecebimentoContrato::TabItemRenegociacao,
      &TFormViewRecebimentoContrato::VertScrollBoxRenegociacao },
    { "Bonus",
      "Bonificação",
      &TFormViewRecebimentoContrato::TabItemBonificacao,
      &TFormViewRecebimentoContrato::VertScrollBoxBonificacao },
    { "Cancellation",
      "Cancelamento",
      &TFormViewRecebimentoContrato::TabItemCancelamento,
      &TFormViewRecebimentoContrato::VertScrollBoxCancelamento },
};

void PrintTo(const TListaLateral &ALista, std::ostream *os)
{
    *os << ALista.Name;
}

class ListaLateralDemoTest : public DemoTest, public ::testing::WithParamInterface<TListaLateral>
{
};

// Every caption and value of an instalment moved into a side list lies inside its row, clear of
// the row's buttons and of the row's other texts and date, and the row inside the side column.
TEST_P(ListaLateralDemoTest, EachRowShowsItsCaptionsAndValuesInsideTheSideColumn)
{
    const TListaLateral &lista = GetParam();
    TFormViewRecebimentoContrato *view = abrirTela(750);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor(
        [&] { return TUtils::RunningThreadCount() == 0 && view->ParcelaRows().size() == 2; }));
    waitIdle();

    view->SpeedButtonMenuLateral->click();
    chooseInMenuPrint(QString::fromUtf8(lista.Escolha));
    view->TabControlListas->setActiveTab(view->*lista.Aba);
    RealignAll(principal.get());
    waitIdle();

    TVertScrollBox *coluna = view->*lista.Lista;
    const auto linhas = coluna->controls();
    ASSERT_EQ(linhas.size(), 2) << dialogs.messageTexts().join(u'|').toStdString();
    principal->grab().save(QStringLiteral("/tmp/fixes-a-%1.png").arg(lista.Name));
    for (QWidget *control : linhas) {
        auto *linha = qobject_cast<TFrameBaseAdapter *>(control);
        ASSERT_NE(linha, nullptr);
        ASSERT_TRUE(linha->isVisible());
        const QRect naColuna(linha->mapTo(coluna->viewport(), QPoint(0, 0)), linha->size());
        EXPECT_LE(naColuna.right(), coluna->viewport()->rect().right());
        EXPECT_TRUE(textoForaDaLinha(linha).isEmpty())
            << textoForaDaLinha(linha).join(u' ').toStdString();
        // The texts and the date edit apart from one another.
        QList<std::pair<QString, QRect>> partes;
        for (TLabel *label : linha->findChildren<TLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                partes.append({ label->objectName(),
                                QRect(label->mapTo(linha, QPoint(0, 0)),
                                      QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                            label->height())) });
        if (auto *data = linha->findChild<QWidget *>(QStringLiteral("DateEditData")))
            partes.append(
                { data->objectName(), QRect(data->mapTo(linha, QPoint(0, 0)), data->size()) });
        for (qsizetype i = 0; i < partes.size(); ++i)
            for (qsizetype j = i + 1; j < partes.size(); ++j)
                EXPECT_FALSE(partes.at(i).second.intersects(partes.at(j).second))
                    << partes.at(i).first.toStdString() << " overlaps "
                    << partes.at(j).first.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Listas,
                         ListaLateralDemoTest,
                         ::testing::ValuesIn(kListasLaterais),
                         [](const auto &info) { return std::string(info.param.Name); });

// The seeded charges: contract 750's with its PIX picture, contract 751's without one.
struct TCobrancaSemeada
{
    const char *Name;
    std::int64_t IdContrato;
    const char *LinhaDigitavel;
    bool ComPix;
};

const TCobrancaSemeada kCobrancas[] = {
    { "WithPix", 750, "34191.79001 01043.510047 91020.150008 8 92150000010000", true },
    { "WithoutPix", 751, "34191.79001 01043.510047 91020.150008 1 92200000008990", false },
};

void PrintTo(const TCobrancaSemeada &ACobranca, std::ostream *os)
{
    *os << ACobranca.IdContrato;
}

class CobrancaEletronicaDemoTest : public DemoTest,
                                   public ::testing::WithParamInterface<TCobrancaSemeada>
{
};

TEST_P(CobrancaEletronicaDemoTest, ASeededChargeShowsItsDigitableLineAndItsPixPictureWhenItHasOne)
{
    const TCobrancaSemeada &cobranca = GetParam();
    std::unique_ptr<TFormSubViewCobrancaEletronica> form(
        TFormBase::Create<TFormSubViewCobrancaEletronica>());
    form->SetIdContrato(cobranca.IdContrato).Execute();
    QList<TCobrancaEletronicaFrameAdapter *> linhas;
    ASSERT_TRUE(waitFor([&] {
        linhas.clear();
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TCobrancaEletronicaFrameAdapter *>(control))
                linhas << row;
        return TUtils::RunningThreadCount() == 0 && !linhas.isEmpty();
    }));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.at(0)->LabelLinhaDigitavel->text(), QLatin1String(cobranca.LinhaDigitavel));
    const QImage pix = linhas.at(0)->ImageItem->bitmap();
    EXPECT_EQ(!pix.isNull(), cobranca.ComPix);
    if (cobranca.ComPix) {
        EXPECT_TRUE(QrCodeText(pix).startsWith(QStringLiteral("000201")));
    }
    // At the window's own width no text of the row lies under the picture.
    form->resize(1000, 620);
    form->show();
    RealignAll(form.get());
    const TCobrancaEletronicaFrameAdapter *row = linhas.at(0);
    const QRect picture(row->ImageItem->mapTo(row, QPoint(0, 0)), row->ImageItem->size());
    for (const TLabel *label : row->findChildren<TLabel *>()) {
        if (label->isVisibleTo(row) && !label->text().isEmpty()) {
            EXPECT_FALSE(QRect(label->mapTo(row, QPoint(0, 0)), label->size()).intersects(picture))
                << label->objectName().toStdString();
        }
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cobrancas,
                         CobrancaEletronicaDemoTest,
                         ::testing::ValuesIn(kCobrancas),
                         [](const auto &info) { return std::string(info.param.Name); });

// The receipt screen opened from the menu with no contract yet, the contracts chosen in its field
// as the clerk chooses them.
class PropostaDaSessaoTest : public DemoTest
{
protected:
    TFormViewRecebimentoContrato *abrir()
    {
        TApplicationZunta &app = TApplicationZunta::GetInstance();
        app.OpenForm(nullptr, QStringLiteral("TFormViewRecebimentoContrato"));
        waitIdle();
        return dynamic_cast<TFormViewRecebimentoContrato *>(
            app.FormOpened(QStringLiteral("TFormViewRecebimentoContrato")));
    }
    // The contract chosen, until its instalments are drawn and their proposed line is made.
    void escolher(TFormViewRecebimentoContrato &AView, std::int64_t AId)
    {
        TItemControl::Of(AView.EditContrato)->SetValueControl(QString::number(AId));
        ASSERT_TRUE(waitFor([&AView] {
            return TUtils::RunningThreadCount() == 0 && !AView.ParcelaRows().isEmpty();
        }));
        waitIdle();
    }
    int vezes(const char *AMetodoECaminho)
    {
        int count = 0;
        for (const RecordedRequest &pedido : demo.backend().requests())
            count += pedido.method + ' ' + pedido.path == AMetodoECaminho;
        return count;
    }
    static QString contaProposta(TFormViewRecebimentoContrato &AView)
    {
        TMemTable &formas = AView.FormaBaixaPresenter().DataSetInfo();
        if (!formas.Active() || formas.RecordCount() != 1)
            return QString();
        formas.First();
        return formas.FieldByName(QStringLiteral("CONTA"))->AsString();
    }
};

// The proposed line reads the method "01", the user's account for it and that account's name
// once for the session, beside the first contract's reads: the contract's lookup is held until
// the first of them is on its way, and the method's reply until the contract's instalments are
// on theirs (the contract's reads wait for nothing of the proposal). No later contract reads them
// again, and nothing of one contract's choice is read twice.
TEST_F(PropostaDaSessaoTest, GoesOnceBesideTheFirstContractsReads)
{
    const HeldUntilRead contrato(
        demo.backend(),
        "GET",
        "/contrato/pesquisa/750",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [this] { return vezes(kLeiturasDaProposta[0]) > 0; });
    const HeldUntilRead forma(
        demo.backend(),
        "GET",
        "/lista-sistema/pesquisa/0",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [this] { return vezes("GET /parcela-titulo/parcela-baixa/750") > 0; });
    TFormViewRecebimentoContrato *view = abrir();
    ASSERT_NE(view, nullptr);
    demo.backend().clearRequests();
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 750));

    EXPECT_FALSE(contrato.RanOut()) << "the proposal waited for the contract's lookup";
    EXPECT_FALSE(forma.RanOut()) << "the contract's instalments waited for the proposal";
    std::set<std::string> vistos;
    for (const RecordedRequest &pedido : demo.backend().requests()) {
        std::string leitura = pedido.method + ' ' + pedido.path + ' ' + pedido.body;
        for (const auto &[nome, valor] : pedido.query)
            leitura += ' ' + nome + '=' + valor;
        EXPECT_TRUE(vistos.insert(leitura).second) << "read twice: " << leitura;
    }
    const QString conta = contaProposta(*view);
    EXPECT_FALSE(conta.isEmpty());
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 751));
    EXPECT_EQ(contaProposta(*view), conta);
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 750));
    EXPECT_EQ(contaProposta(*view), conta);
    for (const char *proposta : kLeiturasDaProposta)
        EXPECT_EQ(vezes(proposta), 1) << proposta;
    EXPECT_EQ(vezes("GET /parcela-titulo/parcela-baixa/750"), 2);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// What changes what the line proposes, or a read of it that failed, has it read afresh at the
// next contract; nothing else does.
struct TNovaLeitura
{
    const char *Name;
    // Between the first contract and the second.
    void (*Mudar)(PropostaDaSessaoTest &ATeste, DemoBackend &ADemo);
    // The times each read of kLeiturasDaProposta goes, over both contracts.
    int Vezes[3];
    // The account's name cannot be read the first time.
    bool NomeFalhaUmaVez = false;
};

void PrintTo(const TNovaLeitura &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Name;
}

class PropostaLidaDeNovoTest : public PropostaDaSessaoTest,
                               public ::testing::WithParamInterface<TNovaLeitura>
{
};

TEST_P(PropostaLidaDeNovoTest, OnlyWhenWhatItIsReadFromMayHaveChangedOrItFailed)
{
    const TNovaLeitura &caso = GetParam();
    auto falhou = std::make_shared<std::atomic<bool>>(false);
    if (caso.NomeFalhaUmaVez)
        demo.backend().on("GET", "/conta/pesquisa/1050", [this, falhou](const RecordedRequest &R) {
            if (!falhou->exchange(true))
                return FakeReply::text("ERROR:Falha ao consultar o banco.", 500);
            return *demo.answer(R);
        });
    TFormViewRecebimentoContrato *view = abrir();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 750));
    EXPECT_EQ(contaProposta(*view).isEmpty(), caso.NomeFalhaUmaVez);
    if (caso.Mudar)
        caso.Mudar(*this, demo);
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 751));

    EXPECT_FALSE(contaProposta(*view).isEmpty());
    for (std::size_t i = 0; i < std::size(kLeiturasDaProposta); ++i)
        EXPECT_EQ(vezes(kLeiturasDaProposta[i]), caso.Vezes[i]) << kLeiturasDaProposta[i];
    EXPECT_EQ(dialogs.messageTexts(),
              caso.NomeFalhaUmaVez
                  ? QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") }
                  : QStringList {});
}

const TNovaLeitura kNovasLeituras[] = {
    { "NothingChanged", nullptr, { 1, 1, 1 } },
    { "TheAccountsNameFailedOnce", nullptr, { 1, 1, 2 }, true },
    { "ANewLogIn",
      [](PropostaDaSessaoTest &, DemoBackend &) {
          TServiceConnection::GetInstance().Logar(QStringLiteral("demo"),
                                                  DigestSenha(QStringLiteral("demo1234")));
      },
      { 2, 2, 2 } },
    { "AnotherCompany",
      [](PropostaDaSessaoTest &, DemoBackend &) {
          TApplicationZunta::GetInstance().EmpresaLogado().Id = 2;
          TServiceConnection::GetInstance().SetIdEmpresa(2);
      },
      { 2, 2, 2 } },
    { "AnAccountStoredOrRemoved",
      [](PropostaDaSessaoTest &, DemoBackend &) {
          try {
              TContaService().deleteItems({ 999 }, QStringLiteral("TContaEntity"));
          } catch (...) {
              // What the back end answered is no matter: the accounts may have changed.
          }
      },
      { 2, 2, 2 } },
};

INSTANTIATE_TEST_SUITE_P(Mudancas,
                         PropostaLidaDeNovoTest,
                         ::testing::ValuesIn(kNovasLeituras),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// The session changes (a new log-in) while the proposed line's dialog waits for the reads sent
// ahead: the line is proposed from what the new session reads, and what the dialog's lookups take
// stays alive for them.
TEST_F(PropostaDaSessaoTest, ASessionChangedWhileTheLineWaitsForItsReadsProposesTheNewSessions)
{
    const auto solta = std::make_shared<std::atomic<bool>>(false);
    TFormViewRecebimentoContrato *view = abrir();
    ASSERT_NE(view, nullptr);
    const HeldUntilRead conta(
        demo.backend(),
        "GET",
        "/usuario-forma-baixa-conta/conta/50",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [solta] { return solta->load(); });
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (solta->load() || vezes(kLeiturasDaProposta[1]) == 0)
            return;
        const QWidgetList janelas = QApplication::allWidgets();
        if (std::none_of(janelas.cbegin(), janelas.cend(), [](QWidget *AJanela) {
                return dynamic_cast<TFormSubViewFormaBaixaFinanceira *>(AJanela) != nullptr;
            }))
            return;
        TServiceConnection::GetInstance().Logar(QStringLiteral("demo"),
                                                DigestSenha(QStringLiteral("demo1234")));
        *solta = true;
    });
    vigia.start();
    ASSERT_NO_FATAL_FAILURE(escolher(*view, 750));

    EXPECT_TRUE(solta->load());
    EXPECT_FALSE(conta.RanOut());
    EXPECT_FALSE(contaProposta(*view).isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// The screen closed while one read of the first contract is held on a slow link: nothing is sent
// once the close has been taken, whenever the held reply comes (what started before goes on).
struct TLeituraRetida
{
    const char *Name;
    const char *Caminho;
};

void PrintTo(const TLeituraRetida &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Name;
}

class FechadaComLeituraRetidaTest : public PropostaDaSessaoTest,
                                    public ::testing::WithParamInterface<TLeituraRetida>
{
};

TEST_P(FechadaComLeituraRetidaTest, SendsNothingMore)
{
    const auto solta = std::make_shared<std::atomic<bool>>(false);
    demo.backend().on("GET", GetParam().Caminho, [this, solta](const RecordedRequest &ARequest) {
        FakeReply resposta = *demo.answer(ARequest);
        resposta.waitWhile = [solta] { return !solta->load(); };
        return resposta;
    });
    CallsAfterTheClose depois([solta] { *solta = true; });
    const QPointer<TFormViewRecebimentoContrato> janela = abrir();
    ASSERT_TRUE(janela);
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Closed once the contract's lookup is on its way too: the proposal's reads go beside it.
        if (!janela || solta->load() || demo.backend().count("GET", GetParam().Caminho) == 0
            || demo.backend().count("GET", "/contrato/pesquisa/750") == 0)
            return;
        janela->SpeedButtonClose->click();
        depois.Closed();
        *solta = true;
    });
    vigia.start();
    // Chosen as the clerk's input is handled: a close while its lookup is read ends the step at
    // the handler's guard.
    TDravikHandleException::Guard([&janela] {
        TItemControl::Of(janela->EditContrato)->SetValueControl(QStringLiteral("750"));
    });
    ASSERT_TRUE(waitFor([&solta] { return solta->load(); }));
    waitIdle();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    EXPECT_TRUE(depois.Made().isEmpty()) << depois.Told();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Closed before the contract's instalments were asked for (their read held on its worker): they
// are never asked for, nor anything else of the contract once the close was taken.
TEST_F(PropostaDaSessaoTest, AScreenClosedBeforeTheInstalmentsWentOutNeverAsksForThem)
{
    const QPointer<TFormViewRecebimentoContrato> janela = abrir();
    ASSERT_TRUE(janela);
    TBasePresenter *parcelas = &janela->ParcelaBaixaPresenter();
    HeldListRead retida(
        [parcelas](const TBasePresenter &APresenter) { return &APresenter == parcelas; });
    CallsAfterTheClose depois;
    TItemControl::Of(janela->EditContrato)->SetValueControl(QStringLiteral("750"));
    ASSERT_TRUE(waitFor([&retida] { return retida.Reached(); }));
    janela->SpeedButtonClose->click();
    depois.Closed();
    retida.release();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    EXPECT_TRUE(depois.Made().isEmpty()) << depois.Told();
    EXPECT_EQ(demo.backend().count("GET", "/parcela-titulo/parcela-baixa/750"), 0u);
}

const TLeituraRetida kLeiturasRetidas[] = {
    { "TheContract", "/contrato/pesquisa/750" },
    { "TheInstalments", "/parcela-titulo/parcela-baixa/750" },
    { "TheMethod", "/lista-sistema/pesquisa/0" },
    { "TheAccountOfTheMethod", "/usuario-forma-baixa-conta/conta/50" },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         FechadaComLeituraRetidaTest,
                         ::testing::ValuesIn(kLeiturasRetidas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

} // namespace
} // namespace receipts_app_view_recebimentocontrato_demo
