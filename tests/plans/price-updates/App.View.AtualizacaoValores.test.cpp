#include "App.View.AtualizacaoValores.Planos.h"
#include "App.View.AtualizacaoValores.Servicos.h"

#include "App.Adapter.Frame.AtualizacaoValores.Planos.h"
#include "App.Adapter.Frame.AtualizacaoValores.Servicos.h"
#include "App.Lib.AtualizacaoValores.Calculo.h"
#include "App.Presenter.AtualizacaoValores.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Utils.h"

#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/BusyWhileHeld.h"
#include "support/HeldReply.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTimer>
#include <QMap>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kConfirmaAtualizacao
    = QStringLiteral("QUESTION:Confirma gerar a atualização dos valores?");
const QString kNaoListados
    = QStringLiteral("QUESTION:Deseja atualizar os valores dos registros não listados?");
const QString kNaoSalvos
    = QStringLiteral("WARNING:Para prosseguir é necessário que todos registros estejam salvos.");
const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");
const QString kAvisoCartao = QStringLiteral(
    "WARNING:Caso haja assinatura de cartão de crédito vinculada, somente serão afetadas "
    "mensalidades futuras.\r\nAtualização de parcelas vencidas só serão alteradas no sistema, "
    "não sendo possível atualizar na API financeira.\r\n\r\nATENÇÃO: ESSE PROCESSO PODE DEMORAR "
    "UM POUCO.");
const char *const kPostPlanos = "/atualizacao-valores/planos";

// A bulk price update window opened from the menu by its class name and docked, for the demo
// user on the stand-in back end served from the repository's seed (plans 700, 701 and 702 with
// their latest prices; services with their values).
template<class TForm, class TRow>
class AtualizacaoValoresWindowTest : public ::testing::Test
{
protected:
    explicit AtualizacaoValoresWindowTest(const char *AFormClass)
        : m_formClass(QString::fromLatin1(AFormClass))
    { }

    void SetUp() override
    {
        // A failure of a click is shown as the program shows it.
        m_previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, m_formClass);
        form = dynamic_cast<TForm *>(application.FormOpened(m_formClass));
        ASSERT_NE(form, nullptr) << m_formClass.toStdString() << " did not open";
    }
    void TearDown() override
    {
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        SetApplicationExceptionHandler(m_previousHandler);
    }

    TItemControl &item(QWidget *AControl) const
    {
        TItemControl *found = form->Presenter().FindItemControl(AControl->objectName());
        EXPECT_NE(found, nullptr) << AControl->objectName().toStdString();
        return *found;
    }
    // Chooses the record in the lookup edit, as picking it in the lookup's list does.
    void escolher(std::int64_t AId)
    {
        item(form->EditDescricao).SetValueControl(QString::number(AId));
        waitIdle();
    }
    void globais(const QString &APercentual, TDateTime AVigencia)
    {
        item(form->EditPercentual).SetValueControl(APercentual);
        if (AVigencia == 0)
            form->DateEditNovaVigencia->setIsEmpty(true);
        else
            form->DateEditNovaVigencia->setDate(AVigencia);
    }
    QList<TRow *> frames() const
    {
        FlushDeletes();
        QList<TRow *> rows;
        for (TRow *row : form->VertScrollBoxDados->template findChildren<TRow *>())
            if (!row->isHidden())
                rows << row;
        return rows;
    }
    TRow *frameOf(const QString &ADescricao) const
    {
        for (TRow *row : frames())
            if (row->LabelDescricao->text() == ADescricao)
                return row;
        return nullptr;
    }
    void salvarTodas()
    {
        for (TRow *row : frames())
            if (row->EmEdicao)
                row->SpeedButtonGravar->click();
    }
    int linhas() const { return form->Presenter().DataSetInfo().RecordCount(); }
    // The row's save refuses its new validity typed in part, naming it, and the row stays in edit.
    void salvarComVigenciaParcial(TRow &ARow)
    {
        dialogs.clearMessages();
        ARow.SpeedButtonGravar->click();
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts().front().startsWith(
            QStringLiteral("WARNING:O campo Vigência Nova")))
            << dialogs.messageTexts().front().toStdString();
        EXPECT_TRUE(ARow.EmEdicao);
    }
    void atualizar()
    {
        form->RectangleAtualizar->click();
        waitIdle();
    }
    QJsonArray enviados(const char *APath)
    {
        const auto post = demo.backend().last("POST", APath);
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body))
                          .object()
                          .value(QStringLiteral("listHelper"))
                          .toArray()
                    : QJsonArray();
    }

    // "4.62" in the one-decimal "(%) Percentual" is read as leaving the field shows it, 4,6 %,
    // never 462 %: the record listed under it and the records not listed go with 4,6 %. "1234",
    // which the four-character field could hold only cut ("1.23"), is refused naming the field
    // before a record is listed or anything asked.
    void percentualDigitadoComPonto(std::int64_t AId, const char *APost)
    {
        const QString recusa
            = QStringLiteral("WARNING:O campo (%) Percentual não possui um valor válido.");
        const auto digitar = [this](const QString &AText) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(form->EditPercentual, &in);
            typeText(form->EditPercentual, AText);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(form->EditPercentual, &out);
        };
        form->DateEditNovaVigencia->setDate(EncodeDate(2027, 1, 1));
        digitar(QStringLiteral("1234"));
        EXPECT_EQ(form->EditPercentual->text(), QStringLiteral("1234"));
        dialogs.clearMessages();
        escolher(AId);
        dialogs.answerAllQuestions(kYes);
        atualizar();
        EXPECT_EQ(dialogs.messageTexts(), (QStringList { recusa, recusa }));
        EXPECT_EQ(linhas(), 0);
        EXPECT_EQ(demo.backend().count("POST", APost), 0u);

        // A decimal the field drops is refused ("4.62" at one decimal); its point is the comma.
        digitar(QStringLiteral("4.6"));
        EXPECT_EQ(form->EditPercentual->text(), QStringLiteral("4,6"));
        escolher(AId);
        salvarTodas();
        dialogs.clearMessages();
        atualizar();
        ASSERT_FALSE(dialogs.messageTexts().isEmpty());
        EXPECT_EQ(dialogs.messageTexts().last(), kSuccess);
        const QJsonArray rows = enviados(APost);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("id")).toInteger(), AId);
        EXPECT_DOUBLE_EQ(rows.at(0).toObject().value(QStringLiteral("percentual")).toDouble(), 4.6);
        EXPECT_EQ(rows.at(1).toObject().value(QStringLiteral("id")).toInteger(), 0);
        EXPECT_DOUBLE_EQ(rows.at(1).toObject().value(QStringLiteral("percentual")).toDouble(), 4.6);
    }

    // The record picked exists; the read of its values fails (a server error, the connection
    // dropped): told as itself, never as the record not found, and nothing is listed.
    void leituraDosValoresQueFalha(std::int64_t AId, const char *APath)
    {
        const std::string caminho = std::string(APath) + '/' + std::to_string(AId);
        FakeReply caida = FakeReply::empty(200);
        caida.dropConnection = true;
        const struct
        {
            const char *nome;
            FakeReply resposta;
            QString dita;
        } casos[] = {
            { "ServerError",
              FakeReply::text("ERROR:Falha ao consultar o banco.", 500),
              QStringLiteral("ERROR:Falha ao consultar o banco.") },
            { "Dropped", caida, QStringLiteral("ERROR:Servidor indisponível no momento.") },
        };
        for (const auto &caso : casos) {
            SCOPED_TRACE(caso.nome);
            demo.backend().on("GET", caminho, caso.resposta);
            dialogs.clearMessages();
            escolher(AId);
            const QStringList ditas = dialogs.messageTexts();
            ASSERT_EQ(ditas.size(), 1) << ditas.join(u'|').toStdString();
            EXPECT_TRUE(ditas.front().startsWith(caso.dita)) << ditas.front().toStdString();
            EXPECT_EQ(linhas(), 0);
            EXPECT_GE(demo.backend().count("GET", caminho), 1u);
            // The lookup edit is left with no record: no id behind an empty text.
            EXPECT_EQ(item(form->EditDescricao).Id, 0);
            EXPECT_TRUE(form->EditDescricao->text().isEmpty());
            demo.backend().clearRequests();
        }
        // The back end answers again: the same pick lists the record, and nothing is told.
        demo.backend().on("GET", caminho, [this](const RecordedRequest &ARequest) {
            return demo.answer(ARequest).value_or(FakeReply::empty(404));
        });
        dialogs.clearMessages();
        escolher(AId);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(linhas(), 1);
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    TForm *form = nullptr;

private:
    QString m_formClass;
    TApplicationExceptionHandler m_previousHandler;
};

class FormViewAtualizacaoValoresPlanosTest
    : public AtualizacaoValoresWindowTest<TFormViewAtualizacaoValoresPlanos,
                                          TPlanosAtualizacaoValoresFrameAdapter>
{
protected:
    FormViewAtualizacaoValoresPlanosTest()
        : AtualizacaoValoresWindowTest("TFormViewAtualizacaoValoresPlanos")
    { }
};

class FormViewAtualizacaoValoresServicosTest
    : public AtualizacaoValoresWindowTest<TFormViewAtualizacaoValoresServicos,
                                          TServicosAtualizacaoValoresFrameAdapter>
{
protected:
    FormViewAtualizacaoValoresServicosTest()
        : AtualizacaoValoresWindowTest("TFormViewAtualizacaoValoresServicos")
    { }
};

// The first Enter in the empty "Plano" opens its search window with the plans listed (the two
// current ones of the seed).
TEST_F(FormViewAtualizacaoValoresPlanosTest, FirstEnterInThePlanLookupListsThePlans)
{
    waitIdle();
    form->EditDescricao->setFocus();
    pressKey(form->EditDescricao, Qt::Key_Return);
    const auto janela = [] {
        TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
        return pesquisa ? pesquisa->FormPesquisa() : nullptr;
    };
    const auto linhas = [&] {
        int rows = 0;
        if (janela())
            for (QWidget *row : janela()->VertScrollBoxDados->controls())
                rows += qobject_cast<TFrameBaseAdapterPesquisa *>(row) ? 1 : 0;
        return rows;
    };
    EXPECT_TRUE(waitFor([&] { return linhas() == 2; })) << linhas();
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", "/plano"), 1u);
    ASSERT_NE(janela(), nullptr);
    janela()->SpeedButtonClose->click();
    EXPECT_TRUE(waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }));
}

// The global values are what a row starts with when it is added; rows already listed keep theirs.
TEST_F(FormViewAtualizacaoValoresPlanosTest, GlobalValuesApplyToRowsAddedAfterwardsOnly)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("ATUALIZAÇÃO DE VALORES DE PLANOS"));
    // The window opens on 0 % from today.
    EXPECT_EQ(form->DateEditNovaVigencia->date(), Date());
    EXPECT_EQ(ValueFloat(form->EditPercentual), 0.0);
    EXPECT_FALSE(form->CheckBoxAtualizarParcelasFuturas->isChecked());
    globais(QStringLiteral("0"), EncodeDate(2027, 1, 1));
    escolher(700);
    ASSERT_EQ(frames().size(), 1);
    TPlanosAtualizacaoValoresFrameAdapter *ouro = frameOf(QStringLiteral("PLANO FAMILIAR OURO"));
    ASSERT_NE(ouro, nullptr);
    // With 0 % the new values are the current ones.
    EXPECT_EQ(ouro->EditValorAtual->text(), QStringLiteral("79,90"));
    EXPECT_EQ(ouro->EditNovoValor->text(), QStringLiteral("79,90"));
    EXPECT_EQ(ouro->EditPercentual->text(), QStringLiteral("0,00"));
    EXPECT_EQ(ouro->EditNovoValorPlano->text(), QStringLiteral("150,00"));
    EXPECT_EQ(ouro->DateEditVigenciaNova->date(), EncodeDate(2027, 1, 1));
    EXPECT_TRUE(ouro->EditNovoValor->isEnabled());
    // What the clerk typed into a row still in edit survives the rows being built again.
    ouro->EditNovoValor->setText(QStringLiteral("85,00"));

    globais(QStringLiteral("10"), EncodeDate(2027, 2, 1));
    form->EditPercentualValorPlano->setText(QStringLiteral("5"));
    form->CheckBoxAtualizarParcelasFuturas->setChecked(true);
    escolher(701);
    ASSERT_EQ(frames().size(), 2);
    TPlanosAtualizacaoValoresFrameAdapter *prata
        = frameOf(QStringLiteral("PLANO INDIVIDUAL PRATA"));
    ASSERT_NE(prata, nullptr);
    // The plan's price raised by the global percentages.
    EXPECT_EQ(prata->EditValorAtual->text(), QStringLiteral("39,90"));
    EXPECT_EQ(prata->EditNovoValor->text(), QStringLiteral("43,89"));
    EXPECT_EQ(prata->EditPercentual->text(), QStringLiteral("10,00"));
    EXPECT_EQ(prata->EditNovoValorPlano->text(), QStringLiteral("94,50"));
    EXPECT_TRUE(prata->CheckBoxAtualizarParcelasFuturas->isChecked());
    EXPECT_EQ(prata->DateEditVigenciaNova->date(), EncodeDate(2027, 2, 1));

    ouro = frameOf(QStringLiteral("PLANO FAMILIAR OURO"));
    ASSERT_NE(ouro, nullptr);
    EXPECT_EQ(ouro->EditNovoValor->text(), QStringLiteral("85,00"));
    EXPECT_EQ(ouro->EditNovoValorPlano->text(), QStringLiteral("150,00"));
    EXPECT_FALSE(ouro->CheckBoxAtualizarParcelasFuturas->isChecked());
    EXPECT_EQ(ouro->DateEditVigenciaNova->date(), EncodeDate(2027, 1, 1));
}

// A value or a percentage typed with a point, in a row or in the global percentages, is what the
// row shows and what is sent: "200.50" is 200,50 (never 20050) and "2.5" % is 2,5 % (never 25 %).
TEST_F(FormViewAtualizacaoValoresPlanosTest, ValuesAndPercentagesTypedWithAPointAreSentAsTyped)
{
    const auto digitar = [](TEdit *AEdit, const QString &AText) {
        AEdit->clear();
        AEdit->setFocus();
        typeText(AEdit, AText);
    };
    globais(QStringLiteral("0"), EncodeDate(2027, 1, 1));
    escolher(700);
    escolher(701);
    TPlanosAtualizacaoValoresFrameAdapter *ouro = frameOf(QStringLiteral("PLANO FAMILIAR OURO"));
    TPlanosAtualizacaoValoresFrameAdapter *prata
        = frameOf(QStringLiteral("PLANO INDIVIDUAL PRATA"));
    ASSERT_TRUE(ouro && prata);
    digitar(ouro->EditNovoValor, QStringLiteral("200.50"));
    EXPECT_EQ(ouro->EditNovoValor->text(), QStringLiteral("200,50"));
    digitar(prata->EditPercentual, QStringLiteral("2.5"));
    EXPECT_EQ(prata->EditPercentual->text(), QStringLiteral("2,5"));
    EXPECT_EQ(prata->EditNovoValor->text(), QStringLiteral("40,90")); // 39,90 + 2,5 %
    digitar(prata->EditPercentualValorPlano, QStringLiteral("2.5"));
    EXPECT_EQ(prata->EditNovoValorPlano->text(), QStringLiteral("92,25")); // 90,00 + 2,5 %
    salvarTodas();
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kAvisoCartao, kConfirmaAtualizacao, kSuccess }));
    QMap<qint64, QJsonObject> porId;
    for (const QJsonValue &row : enviados(kPostPlanos))
        porId.insert(row.toObject().value(QStringLiteral("id")).toInteger(), row.toObject());
    ASSERT_EQ(porId.size(), 2);
    EXPECT_EQ(porId[700].value(QStringLiteral("novoValor")).toDouble(), 200.5);
    EXPECT_EQ(porId[701].value(QStringLiteral("percentual")).toDouble(), 2.5);
    EXPECT_EQ(porId[701].value(QStringLiteral("novoValor")).toDouble(), 40.9);
    EXPECT_EQ(porId[701].value(QStringLiteral("percentualValorPlano")).toDouble(), 2.5);
    EXPECT_EQ(porId[701].value(QStringLiteral("novoValorPlano")).toDouble(), 92.25);

    // "Adicionar todos" under a global "2.5" %: each row starts 2,5 % above its price, and the
    // records not listed go with 2,5 %.
    digitar(form->EditPercentual, QStringLiteral("2.5"));
    EXPECT_EQ(form->EditPercentual->text(), QStringLiteral("2,5"));
    digitar(form->EditPercentualValorPlano, QStringLiteral("2.5"));
    form->SpeedButtonNovo->click();
    waitIdle();
    prata = frameOf(QStringLiteral("PLANO INDIVIDUAL PRATA"));
    ASSERT_NE(prata, nullptr);
    EXPECT_EQ(prata->EditNovoValor->text(), QStringLiteral("40,90"));
    EXPECT_EQ(prata->EditNovoValorPlano->text(), QStringLiteral("92,25"));
    salvarTodas();
    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kYes });
    atualizar();
    const QJsonArray rows = enviados(kPostPlanos);
    ASSERT_FALSE(rows.isEmpty());
    const QJsonObject resto = rows.last().toObject();
    EXPECT_EQ(resto.value(QStringLiteral("id")).toInteger(), 0);
    EXPECT_EQ(resto.value(QStringLiteral("percentual")).toDouble(), 2.5);
    EXPECT_EQ(resto.value(QStringLiteral("percentualValorPlano")).toDouble(), 2.5);
}

TEST_F(FormViewAtualizacaoValoresPlanosTest, APercentTypedWithAPointIsSentAsTheFieldShowsIt)
{
    percentualDigitadoComPonto(701, kPostPlanos);
}

TEST_F(FormViewAtualizacaoValoresServicosTest, APercentTypedWithAPointIsSentAsTheFieldShowsIt)
{
    percentualDigitadoComPonto(910, "/atualizacao-valores/servicos");
}

TEST_F(FormViewAtualizacaoValoresPlanosTest, AFailedReadOfThePickedPlansValuesIsToldAsItself)
{
    leituraDosValoresQueFalha(701, kPostPlanos);
}

TEST_F(FormViewAtualizacaoValoresServicosTest, AFailedReadOfThePickedServicesValuesIsToldAsItself)
{
    leituraDosValoresQueFalha(910, "/atualizacao-valores/servicos");
}

TEST_F(FormViewAtualizacaoValoresPlanosTest, APlanAlreadyListedIsRefusedAndAddAllSkipsIt)
{
    escolher(700);
    ASSERT_EQ(linhas(), 1);
    dialogs.clearMessages();
    escolher(700);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Já existe um item de PLANO FAMILIAR OURO e "
                                           "outro não pode ser inserido.") });
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(form->EditDescricao->text().isEmpty());

    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(frames().size(), 3);
}

// A run settles its questions on the main thread; the row of the records not listed goes only
// with a percentage above 0 and a date, and never enters the table.
struct NaoListadosCase
{
    const char *name;
    const char *percentual;
    bool comData;
    bool perguntaNaoListados;
};

class AtualizacaoValoresNaoListadosTest : public FormViewAtualizacaoValoresPlanosTest,
                                          public ::testing::WithParamInterface<NaoListadosCase>
{
};

TEST_P(AtualizacaoValoresNaoListadosTest, RunSendsTheNotListedRowOnlyWithPercentageAndDate)
{
    const NaoListadosCase &c = GetParam();
    escolher(701);
    salvarTodas();
    globais(QString::fromLatin1(c.percentual), c.comData ? EncodeDate(2027, 3, 1) : TDateTime(0));
    form->EditPercentualValorPlano->setText(QStringLiteral("3"));
    form->CheckBoxAtualizarParcelasVencidas->setChecked(true);
    form->CheckBoxAtualizarVinculacaoAPI->setChecked(true);
    dialogs.clearMessages();
    dialogs.answerQuestions(c.perguntaNaoListados ? std::initializer_list<int> { kYes, kYes }
                                                  : std::initializer_list<int> { kYes });
    // The credit-card warning shows before the overlay comes up.
    bool overlayNoAviso = true;
    dialogs.onMessage([this, &overlayNoAviso](const TMessageRequest &AMessage) {
        if (AMessage.Message == kAvisoCartao)
            overlayNoAviso = form->AniIndicatorLoading->isVisible();
        return 0;
    });

    atualizar();

    QStringList esperadas { kAvisoCartao, kConfirmaAtualizacao };
    if (c.perguntaNaoListados)
        esperadas << kNaoListados;
    esperadas << kSuccess;
    EXPECT_EQ(dialogs.messageTexts(), esperadas);
    EXPECT_FALSE(overlayNoAviso);
    const QJsonArray rows = enviados(kPostPlanos);
    ASSERT_EQ(rows.size(), c.perguntaNaoListados ? 2 : 1);
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("id")).toInteger(), 701);
    if (c.perguntaNaoListados) {
        const QJsonObject resto = rows.at(1).toObject();
        EXPECT_EQ(resto.value(QStringLiteral("id")).toInteger(), 0);
        EXPECT_EQ(resto.value(QStringLiteral("percentual")).toDouble(), 5);
        EXPECT_EQ(resto.value(QStringLiteral("percentualValorPlano")).toDouble(), 3);
        EXPECT_TRUE(resto.value(QStringLiteral("atualizarParcelasVencidas")).toBool());
        EXPECT_FALSE(resto.value(QStringLiteral("atualizarParcelasFuturas")).toBool(true));
        EXPECT_TRUE(resto.value(QStringLiteral("atualizarVinculacaoAPI")).toBool());
        EXPECT_TRUE(
            resto.value(QStringLiteral("novaVigencia")).toString().startsWith(u"2027-03-01"));
    }
    // Success empties the list.
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(frames().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos,
    AtualizacaoValoresNaoListadosTest,
    ::testing::Values(NaoListadosCase { "FivePercentWithDate", "5", true, true },
                      NaoListadosCase { "ZeroPercentWithDate", "0", true, false },
                      NaoListadosCase { "FivePercentWithoutDate", "5", false, false }),
    [](const ::testing::TestParamInfo<NaoListadosCase> &info) {
        return std::string(info.param.name);
    });

// On a slow link the values read for "Adicionar todos", and for a plan picked in the lookup, are
// waited for under the window's busy sign; the rows show once the reply is in.
TEST_F(FormViewAtualizacaoValoresPlanosTest, ValuesReadOnASlowLinkShowTheBusySignUntilTheyAreIn)
{
    const auto comoODemo
        = [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); };
    const auto lentoComSinal = [&](const char *APath, const std::function<void()> &APasso) {
        return BusyWhileHeld(
            demo.backend(),
            "GET",
            APath,
            comoODemo,
            [this] { return form->IsBusyIndicatorShown(); },
            APasso);
    };

    EXPECT_TRUE(lentoComSinal("/atualizacao-valores/planos/700", [this] { escolher(700); }))
        << "no busy sign while the plan's values were read";
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(lentoComSinal("/atualizacao-valores/planos", [this] {
        form->SpeedButtonNovo->click();
    })) << "no busy sign while the plans' values were read";
    EXPECT_EQ(frames().size(), 3);
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

// "PRATA" and Enter while the plans' search is slow, then "Atualizar" before the search answers:
// the plan found while the update is on its way is listed, and stays listed after the update's
// success, which takes off the list only the rows it sent.
TEST_F(FormViewAtualizacaoValoresPlanosTest, APlanFoundWhileTheUpdateIsOnItsWayStaysListed)
{
    escolher(700);
    salvarTodas();
    dialogs.answerAllQuestions(kYes);
    const auto comoODemo
        = [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); };
    {
        HeldReply busca(demo.backend(), "GET", "/plano", comoODemo, HeldReply::TOthers::Answered);
        HeldReply envio(
            demo.backend(), "POST", kPostPlanos, comoODemo, HeldReply::TOthers::Answered);
        form->EditDescricao->setFocus();
        typeText(form->EditDescricao, QStringLiteral("PRATA"));
        pressKey(form->EditDescricao, Qt::Key_Return);
        ASSERT_TRUE(waitFor([this] { return demo.backend().count("GET", "/plano") == 1; }));
        form->RectangleAtualizar->click();
        ASSERT_TRUE(waitFor([this] { return demo.backend().count("POST", kPostPlanos) == 1; }));
        busca.release();
        ASSERT_TRUE(waitFor([this] {
            FlushDeletes();
            return frameOf(QStringLiteral("PLANO INDIVIDUAL PRATA")) != nullptr;
        }));
        envio.release();
        waitIdle();
    }
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().last(), kSuccess);
    const QJsonArray rows = enviados(kPostPlanos);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("id")).toInteger(), 700);
    EXPECT_EQ(linhas(), 1);
    EXPECT_NE(frameOf(QStringLiteral("PLANO INDIVIDUAL PRATA")), nullptr);
    EXPECT_EQ(frameOf(QStringLiteral("PLANO FAMILIAR OURO")), nullptr);
}

// Whatever stops a run before or at the back end, the prepared rows and their frames stay.
TEST_F(FormViewAtualizacaoValoresServicosTest, RunThatStopsKeepsTheRowsAndTheirFrames)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("ATUALIZAÇÃO DE VALORES DE SERVIÇOS"));
    // Nothing listed and nothing for the records not listed.
    globais(QStringLiteral("0"), EncodeDate(2027, 1, 1));
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirmaAtualizacao, kNaoLocalizadas }));

    escolher(910);
    escolher(911);
    ASSERT_EQ(frames().size(), 2);
    frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"))->SpeedButtonGravar->click();

    // A row still in edit; then "Não" to the confirmation; then the back end's refusal.
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirmaAtualizacao, kNaoSalvos }));
    salvarTodas();
    dialogs.answerQuestion(kNo);
    atualizar();
    demo.backend().on("POST",
                      "/atualizacao-valores/servicos",
                      FakeReply::text("WARNING:Vigência já utilizada.", 400));
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kConfirmaAtualizacao, QStringLiteral("WARNING:Vigência já utilizada.") }));
    EXPECT_EQ(demo.backend().count("POST", "/atualizacao-valores/servicos"), 1u);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(frames().size(), 2);

    // The refusal gone, the same rows go out and the list empties.
    demo.backend().on("POST", "/atualizacao-valores/servicos", FakeReply::json("{}"));
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirmaAtualizacao, kSuccess }));
    const QJsonArray rows = enviados("/atualizacao-valores/servicos");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("valorAtual")).toDouble(), 180);
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("novoValor")).toDouble(), 180);
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(frames().isEmpty());
}

// A row saved with a typed percentage sends what its edits show; removing a row drops it and
// its frame, and editing it again holds the run back until it is saved.
TEST_F(FormViewAtualizacaoValoresServicosTest, RowIsSavedEditedAndRemovedByItsButtons)
{
    escolher(910);
    escolher(911);
    TServicosAtualizacaoValoresFrameAdapter *cafe
        = frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    ASSERT_NE(cafe, nullptr);
    cafe->EditPercentual->setText(QStringLiteral("12,5"));
    EXPECT_EQ(cafe->EditNovoValor->text(), QStringLiteral("202,50"));
    cafe->DateEditVigenciaNova->setDate(EncodeDate(2027, 5, 1));
    cafe->SpeedButtonGravar->click();
    EXPECT_FALSE(cafe->EditPercentual->isEnabled());

    frameOf(QStringLiteral("COROA DE FLORES NATURAIS"))->SpeedButtonRemover->click();
    EXPECT_EQ(linhas(), 1);
    ASSERT_EQ(frames().size(), 1);
    cafe = frames().front();
    // The saved row shows what was stored.
    EXPECT_EQ(cafe->EditNovoValor->text(), QStringLiteral("202,50"));
    EXPECT_FALSE(cafe->EmEdicao);

    cafe->SpeedButtonEdit->click();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.lastMessage().Message, kNaoSalvos);
    cafe->SpeedButtonGravar->click();
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    atualizar();
    EXPECT_EQ(dialogs.lastMessage().Message, kSuccess);
    const QJsonArray rows = enviados("/atualizacao-valores/servicos");
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject cafeEnviado = rows.at(0).toObject();
    EXPECT_EQ(cafeEnviado.value(QStringLiteral("id")).toInteger(), 910);
    EXPECT_DOUBLE_EQ(cafeEnviado.value(QStringLiteral("percentual")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(cafeEnviado.value(QStringLiteral("novoValor")).toDouble(), 202.5);
    EXPECT_TRUE(
        cafeEnviado.value(QStringLiteral("novaVigencia")).toString().startsWith(u"2027-05-01"));
}

// A validity typed in part is no validity: a row's save keeps the row in edit with its stored
// validity, and the global one stops the run before anything is sent (the records not listed
// are never silently left out).
TEST_F(FormViewAtualizacaoValoresServicosTest, AValidityTypedInPartIsRefusedAndNothingIsSent)
{
    const auto digitar = [](TDateEdit *AEdit) {
        AEdit->setIsEmpty(true);
        AEdit->setFocus();
        AEdit->setCursorPosition(0);
        typeText(AEdit, QStringLiteral("0510"));
    };
    escolher(910);
    TServicosAtualizacaoValoresFrameAdapter *cafe
        = frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    ASSERT_NE(cafe, nullptr);
    const TDateTime guardada = form->Presenter()
                                   .DataSetInfo()
                                   .FieldByName(QStringLiteral("NOVA_VIGENCIA"))
                                   ->AsDateTime();
    digitar(cafe->DateEditVigenciaNova);
    salvarComVigenciaParcial(*cafe);
    EXPECT_EQ(
        form->Presenter().DataSetInfo().FieldByName(QStringLiteral("NOVA_VIGENCIA"))->AsDateTime(),
        guardada);

    cafe->DateEditVigenciaNova->setDate(EncodeDate(2027, 5, 1));
    cafe->SpeedButtonGravar->click();
    waitIdle();
    ASSERT_FALSE(cafe->EmEdicao);
    globais(QStringLiteral("5"), EncodeDate(2027, 5, 1));
    digitar(form->DateEditNovaVigencia);
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    atualizar();
    EXPECT_TRUE(dialogs.messageTexts().contains(
        QStringLiteral("WARNING:O campo Vigência Nova não possui um valor válido.")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(dialogs.messageTexts().contains(kConfirmaAtualizacao));
    EXPECT_EQ(demo.backend().count("POST", "/atualizacao-valores/servicos"), 0u);
    EXPECT_EQ(linhas(), 1);
}

// In a long list only the rows about the sight have frames: a row in edit keeps what was typed
// into it while it is out of sight, and saves it when it is back.
TEST_F(FormViewAtualizacaoValoresServicosTest, ValueTypedIntoARowScrolledAwayAndBackIsKeptAndSaved)
{
    escolher(910);
    TAtualizacaoValoresPresenter &presenter = form->Presenter();
    constexpr int outros = 300;
    for (int index = 1; index <= outros; ++index) {
        auto registro = presenter.NovoRegistro();
        registro->Id = 5000 + index;
        registro->Descricao = QStringLiteral("SERVIÇO %1").arg(index);
        registro->ValorAtual = 10;
        registro->NovoValor = 10;
        ASSERT_TRUE(presenter.addRegistro(*registro));
    }
    // Those were saved already: nothing of theirs is in their rows alone.
    TMemTable &table = presenter.DataSetInfo();
    for (table.First(); !table.Eof(); table.Next())
        if (table.FieldByName(QStringLiteral("ID"))->AsLargeInt() > 5000) {
            table.Edit();
            table.FieldByName(QStringLiteral("EM_EDICAO"))->SetAsBoolean(false);
            table.Post();
        }
    presenter.ProcReloadDados();
    waitIdle();

    QPointer<TServicosAtualizacaoValoresFrameAdapter> cafe
        = frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    ASSERT_TRUE(cafe);
    ASSERT_TRUE(cafe->EmEdicao);
    cafe->EditPercentual->setText(QStringLiteral("12,5"));
    ASSERT_EQ(cafe->EditNovoValor->text(), QStringLiteral("202,50"));

    QScrollBar *bar = form->VertScrollBoxDados->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(
        waitFor([&] { return frameOf(QStringLiteral("SERVIÇO %1").arg(outros)) != nullptr; }));
    EXPECT_LT(frames().size(), 60);
    EXPECT_EQ(frameOf(QStringLiteral("SERVIÇO 1")), nullptr);

    bar->setValue(0);
    ASSERT_TRUE(waitFor([&] { return frameOf(QStringLiteral("SERVIÇO 1")) != nullptr; }));
    ASSERT_TRUE(cafe);
    EXPECT_EQ(frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO")), cafe.data());
    EXPECT_EQ(cafe->EditNovoValor->text(), QStringLiteral("202,50"));
    EXPECT_EQ(frameOf(QStringLiteral("SERVIÇO 1"))->EditNovoValor->text(), QStringLiteral("10,00"));
    cafe->SpeedButtonGravar->click();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(910))));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("NOVO_VALOR"))->AsFloat(), 202.5);
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat(), 12.5);
    EXPECT_FALSE(table.FieldByName(QStringLiteral("EM_EDICAO"))->AsBoolean());
}

} // namespace

namespace {

// What the clerk does once a row's new value is typed and its validity begun.
struct DigitadoCase
{
    const char *name;
    std::function<void(FormViewAtualizacaoValoresServicosTest &)> passo;
};

void PrintTo(const DigitadoCase &item, std::ostream *os)
{
    *os << item.name;
}

class AtualizacaoValoresDigitadoTest : public FormViewAtualizacaoValoresServicosTest,
                                       public ::testing::WithParamInterface<DigitadoCase>
{
public:
    using FormViewAtualizacaoValoresServicosTest::escolher;
    using FormViewAtualizacaoValoresServicosTest::form;
    using FormViewAtualizacaoValoresServicosTest::frameOf;
};

} // namespace

// "CAFÉ E LANCHE PARA VELÓRIO" listed with "COROA DE FLORES NATURAIS": its new value typed 250
// and its new validity begun ("05/10"), the clerk goes on (another service picked, every service
// added, the other row removed): the rows built again show 250 and "05/10" as typed, the row's
// save refuses the validity typed in part, and with the validity finished the row saves 250.
TEST_P(AtualizacaoValoresDigitadoTest, ARowTypedInPartKeepsWhatWasTypedThroughARebuild)
{
    escolher(910);
    escolher(911);
    QPointer<TServicosAtualizacaoValoresFrameAdapter> cafe
        = frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    ASSERT_TRUE(cafe);
    cafe->EditNovoValor->setFocus();
    cafe->EditNovoValor->selectAll();
    typeText(cafe->EditNovoValor, QStringLiteral("250"));
    cafe->DateEditVigenciaNova->setIsEmpty(true);
    cafe->DateEditVigenciaNova->setFocus();
    cafe->DateEditVigenciaNova->setCursorPosition(0);
    typeText(cafe->DateEditVigenciaNova, QStringLiteral("0510"));
    const QString vigenciaDigitada = static_cast<QLineEdit *>(cafe->DateEditVigenciaNova)->text();
    // The clerk goes to the lookup, or elsewhere: the row holds the focus no longer.
    form->EditDescricao->setFocus();

    GetParam().passo(*this);
    waitIdle();

    cafe = frameOf(QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    ASSERT_TRUE(cafe);
    EXPECT_EQ(cafe->EditNovoValor->text(), QStringLiteral("250,00"));
    EXPECT_EQ(static_cast<QLineEdit *>(cafe->DateEditVigenciaNova)->text(), vigenciaDigitada);
    EXPECT_TRUE(cafe->DateEditVigenciaNova->holdsInvalidDate());
    salvarComVigenciaParcial(*cafe);

    cafe->DateEditVigenciaNova->setDate(EncodeDate(2027, 10, 5));
    cafe->SpeedButtonGravar->click();
    waitIdle();
    TMemTable &table = form->Presenter().DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(910))));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("NOVO_VALOR"))->AsFloat(), 250);
    EXPECT_EQ(table.FieldByName(QStringLiteral("NOVA_VIGENCIA"))->AsDateTime(),
              EncodeDate(2027, 10, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Passos,
    AtualizacaoValoresDigitadoTest,
    ::testing::Values(
        DigitadoCase { "AnotherServicePicked",
                       [](FormViewAtualizacaoValoresServicosTest &ATest) {
                           static_cast<AtualizacaoValoresDigitadoTest &>(ATest).escolher(401);
                       } },
        DigitadoCase {
            "EveryServiceAdded",
            [](FormViewAtualizacaoValoresServicosTest &ATest) {
                static_cast<AtualizacaoValoresDigitadoTest &>(ATest).form->SpeedButtonNovo->click();
            } },
        DigitadoCase { "TheOtherRowRemoved",
                       [](FormViewAtualizacaoValoresServicosTest &ATest) {
                           auto &test = static_cast<AtualizacaoValoresDigitadoTest &>(ATest);
                           test.frameOf(QStringLiteral("COROA DE FLORES NATURAIS"))
                               ->SpeedButtonRemover->click();
                       } }),
    [](const ::testing::TestParamInfo<DigitadoCase> &info) {
        return std::string(info.param.name);
    });

namespace {

// A long list: "CAFÉ E LANCHE PARA VELÓRIO" and 300 more services, every row in edit.
class AtualizacaoValoresListaLongaTest : public FormViewAtualizacaoValoresServicosTest
{
protected:
    static constexpr int kOutros = 300;
    void listarMuitos()
    {
        escolher(910);
        TAtualizacaoValoresPresenter &presenter = form->Presenter();
        for (int index = 1; index <= kOutros; ++index) {
            auto registro = presenter.NovoRegistro();
            registro->Id = 5000 + index;
            registro->Descricao = QStringLiteral("SERVIÇO %1").arg(index);
            registro->ValorAtual = 10;
            registro->NovoValor = 10;
            ASSERT_TRUE(presenter.addRegistro(*registro));
        }
        presenter.ProcReloadDados();
        waitIdle();
    }
    TServicosAtualizacaoValoresFrameAdapter *ultimaNaVista()
    {
        QScrollBar *bar = form->VertScrollBoxDados->verticalScrollBar();
        bar->setValue(bar->maximum());
        const QString ultima = QStringLiteral("SERVIÇO %1").arg(kOutros);
        waitFor([&] { return frameOf(ultima) != nullptr; });
        return frameOf(ultima);
    }
};

} // namespace

// The last row of a long list, in edit: its new validity begun ("05/10") at the bottom of the
// list, the clerk scrolls back up and picks another service, then one more. The rows are built
// again at the top, the last one only once it is scrolled into sight again: it shows the validity
// as typed, not the stored one, and the row's save refuses it.
TEST_F(AtualizacaoValoresListaLongaTest, AValidityTypedInPartOutOfSightOutlivesARebuild)
{
    listarMuitos();
    QPointer<TServicosAtualizacaoValoresFrameAdapter> ultima = ultimaNaVista();
    ASSERT_TRUE(ultima);
    ASSERT_TRUE(ultima->EmEdicao);
    ultima->DateEditVigenciaNova->setIsEmpty(true);
    ultima->DateEditVigenciaNova->setFocus();
    ultima->DateEditVigenciaNova->setCursorPosition(0);
    typeText(ultima->DateEditVigenciaNova, QStringLiteral("0510"));
    const QString digitada = static_cast<QLineEdit *>(ultima->DateEditVigenciaNova)->text();
    ASSERT_TRUE(ultima->DateEditVigenciaNova->holdsInvalidDate());
    // Back to the top, and to the lookup: another service picked.
    form->VertScrollBoxDados->verticalScrollBar()->setValue(0);
    waitIdle();
    form->EditDescricao->setFocus();
    // Scrolled away, the row keeps what was typed, as it stands.
    ASSERT_TRUE(ultima);
    ASSERT_EQ(static_cast<QLineEdit *>(ultima->DateEditVigenciaNova)->text(), digitada);
    escolher(911);
    escolher(401);
    ASSERT_EQ(linhas(), kOutros + 3);

    ultima = ultimaNaVista();
    ASSERT_TRUE(ultima);
    EXPECT_EQ(static_cast<QLineEdit *>(ultima->DateEditVigenciaNova)->text(), digitada);
    EXPECT_TRUE(ultima->DateEditVigenciaNova->holdsInvalidDate());
    salvarComVigenciaParcial(*ultima);
}

// The last row of a long list: the clerk clicks into its new value and types "8", turns the wheel
// back to the top of the list (the edit keeps the focus), and another service's values come in
// (picked, or a late reply of a pick). The rows are built again at the top; the row typed into,
// out of sight, stays as it stands with the focus, and the clerk's next key, typed after scrolling
// back, lands in it.
TEST_F(AtualizacaoValoresListaLongaTest, TheRowTypedIntoOutOfSightKeepsTheFocusThroughARebuild)
{
    listarMuitos();
    TServicosAtualizacaoValoresFrameAdapter *ultima = ultimaNaVista();
    ASSERT_NE(ultima, nullptr);
    QPointer<QLineEdit> edit = ultima->EditNovoValor;
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    typeText(edit, QStringLiteral("8"));
    ASSERT_EQ(QApplication::focusWidget(), edit.data());
    form->VertScrollBoxDados->verticalScrollBar()->setValue(0);
    waitIdle();
    ASSERT_EQ(QApplication::focusWidget(), edit.data());
    escolher(911);
    ASSERT_EQ(linhas(), kOutros + 2);

    ASSERT_NE(ultimaNaVista(), nullptr);
    ASSERT_TRUE(edit) << "the row typed into was built again";
    ASSERT_EQ(QApplication::focusWidget(), edit.data());
    typeText(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("85"));
}
