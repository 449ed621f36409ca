/*
 * Drives the contract-order window end to end against a fake back end. The window's contract
 * presenter is registered as TContratoPresenter; it reads rows from GET /contrato and sends the
 * whole table in a single POST to /contrato/atualizar-ordem-cobranca. The fixture answers both
 * paths, picks portfolio 650 through the filter controls, and reads each row frame's holder label
 * and order edit as "holder=order". The tests cover a search with no portfolio or collector, a
 * portfolio typed without Enter, the numbering of unordered contracts, renumbering by Enter and by
 * arrows, the body of the update, paged reads overtaken by a second search, an update with no
 * rows, and a user without the move permission.
 */
#include "App.View.OrdemContratoCarteira.h"

#include "App.Adapter.Frame.OrdemContratoCarteira.h"
#include "App.Base.Presenter.Of.h"
#include "App.Base.Service.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Presenter.OrdemContratoCarteira.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Base.Entity.h"
#include "Common.Base.FilterClass.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"
#include "CheckBox.h"
#include "Edit.h"
#include "MemTable.h"
#include "RestRequest.h"
#include "SpeedButton.h"

#include "support/HeldListRead.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

// A stand-in for the contract presenter: the contract rows the order view reads and the update
// it sends, on the same paths.
class TOrdemTesteContratoDto final : public TBaseDto
{
    ZUNTA_CLASS(TOrdemTesteContratoDto)

    QString Codigo;
    QString Titular;
    // Defaults to 0, the value the back end sends for a contract that has no order yet.
    std::int32_t OrdemCobranca = 0;
    QString Logradouro;
    QString Numero;
    QString Bairro;
    QString Municipio;
    QString Uf;
};
// Boost.Describe lists these members, with TBaseDto as their base, for the framework's reflection.
BOOST_DESCRIBE_STRUCT(TOrdemTesteContratoDto,
                      (TBaseDto),
                      (Codigo, Titular, OrdemCobranca, Logradouro, Numero, Bairro, Municipio, Uf))
ZUNTA_DEFINE_CLASS(TOrdemTesteContratoDto)

class TOrdemTesteContratoFilter final : public TBaseFilterClass
{
    ZUNTA_CLASS(TOrdemTesteContratoFilter)

    QString IdColaborador;
    QString IdBairro;
    // The typed-portfolio tests read this value from the search body as idCarteira; when the
    // portfolio is found it carries code and name, as in "650#CARTEIRA CENTRO".
    QString IdCarteira;
    QString DiaVencimentoInicial;
    QString DiaVencimentoFinal;
    QString ApenasContratosAtivos;
};
BOOST_DESCRIBE_STRUCT(TOrdemTesteContratoFilter,
                      (TBaseFilterClass),
                      (IdColaborador,
                       IdBairro,
                       IdCarteira,
                       DiaVencimentoInicial,
                       DiaVencimentoFinal,
                       ApenasContratosAtivos))
ZUNTA_DEFINE_CLASS(TOrdemTesteContratoFilter)

class TOrdemTesteContratoService final : public TBaseService
{
public:
    TOrdemTesteContratoService()
        : TBaseService(QStringLiteral("TContratoService"))
    { }
    bool atualizar(const QString &ABody)
    {
        // Anything left from an earlier request is cleared before the JSON body is attached.
        ClearRequest();
        Request().AddBody(ABody, QStringLiteral("application/json"));
        // The fixture answers /contrato/atualizar-ordem-cobranca, and a post must reach that path
        // to be counted in the update tests.
        ExecutePost(ResourceName() + QStringLiteral("/atualizar-ordem-cobranca"));
        // Only status 200 counts as a successful update.
        return StatusCode() == 200;
    }
};

class TOrdemTesteContratoPresenter final : public TCadastroPresenterOf<TBaseEntity,
                                                                       TOrdemTesteContratoDto,
                                                                       TOrdemTesteContratoService,
                                                                       TOrdemTesteContratoFilter>,
                                           public IOrdemContratoCarteiraContratoPresenter
{
public:
    // The column list pairs each contract field with a size; ORDEM_COBRANCA is given without one.
    TOrdemTesteContratoPresenter()
        : TCadastroPresenterOf(QStringLiteral("TContratoPresenter"),
                               { { "CODIGO", 20 },
                                 { "TITULAR", 100 },
                                 { "ORDEM_COBRANCA" },
                                 { "LOGRADOURO", 100 },
                                 { "NUMERO", 20 },
                                 { "BAIRRO", 100 },
                                 { "MUNICIPIO", 100 },
                                 { "UF", 2 } })
    { }
    // The window sets this when it opens; SearchNeedsACollectorOrAPortfolio checks that it is
    // true.
    void SetOrdenacaoCarteira(bool AValue) override { OrdenacaoCarteira = AValue; }
    // Each row, in the table's walk order, is copied into a dto. The whole list is then sent as
    // one JSON post, and the result is the service's success.
    bool AtualizarOrdemContratos(TMemTable &table) override
    {
        TObjectList<TOrdemTesteContratoDto> list;
        for (table.First(); !table.Eof(); table.Next()) {
            list.push_back(std::make_unique<TOrdemTesteContratoDto>());
            SetObjectFromDataSet(list.back().get(), &table);
        }
        return service().atualizar(TDravikJson::ListToJson(list));
    }
    bool OrdenacaoCarteira = false;

protected:
    // As the contract presenter: a portfolio's contracts are ordered whole.
    bool readsEveryPage() const override { return OrdenacaoCarteira; }
};

namespace {

// Portfolio 650's contracts: two without an order yet.
const char *const kContratos
    = R"({"total":4,"pages":1,"listHelper":[)"
      R"({"id":1,"codigo":"C-1","titular":"ANA","ordemCobranca":2,"logradouro":"RUA B","numero":"10","bairro":"CENTRO","municipio":"CAMPINAS","uf":"SP"},)"
      R"({"id":2,"codigo":"C-2","titular":"BRUNO","ordemCobranca":0,"logradouro":"RUA Z"},)"
      R"({"id":3,"codigo":"C-3","titular":"CELIA","ordemCobranca":1,"logradouro":"RUA A"},)"
      R"({"id":4,"codigo":"C-4","titular":"DAVI","ordemCobranca":0,"logradouro":"RUA C"}]})";

// The only message expected when a search is run with no portfolio or collector filter.
const QString kSemFiltro
    = QStringLiteral("WARNING:Não é possível realizar a pesquisa sem um filtro de carteira ou "
                     "cobrador ativo.");

class FormViewOrdemContratoCarteiraTest
    : public RegistrationWindowFixture<TFormViewOrdemContratoCarteira,
                                       TOrdemContratoCarteiraFrameAdapter>
{
protected:
    // Passes the window's class name and the update path to the fixture base.
    FormViewOrdemContratoCarteiraTest()
        : RegistrationWindowFixture("TFormViewOrdemContratoCarteira",
                                    "/contrato/atualizar-ordem-cobranca")
    { }
    void SetUp() override
    {
        // Every contract search gets kContratos, whatever its parameters, and the update gets an
        // empty JSON object. Both routes are registered before the base SetUp runs.
        demo.backend().on("GET", "/contrato", FakeReply::json(kContratos));
        demo.backend().on("POST", "/contrato/atualizar-ordem-cobranca", FakeReply::json("{}"));
        RegistrationWindowFixture::SetUp();
    }
    void chooseCarteira()
    {
        // The portfolio is set through the filter manager, and waitIdle lets its lookup finish
        // before the test searches.
        FPresenterFilter()
            ->FindItemControl(QStringLiteral("EditFilterCarteira"))
            ->SetValueControl(QStringLiteral("650"));
        waitIdle();
    }
    TManagerControl *FPresenterFilter() const
    {
        return &form->Presenter()->ManagerFilterControls();
    }
    // Holder and order of each row, top to bottom.
    QStringList rows() const
    {
        QStringList list;
        // Rows are listed in the order frames() returns them, which the tests compare as top to
        // bottom.
        for (auto *row : frames())
            list << row->LabelTitular->text() + u'=' + row->EditOrdem->text();
        return list;
    }
    TOrdemContratoCarteiraFrameAdapter *rowOf(const QString &ATitular) const
    {
        return frameOf(&TOrdemContratoCarteiraFrameAdapter::LabelTitular, ATitular);
    }

    // Because the presenter is registered under TContratoPresenter, the window's contract
    // presenter is a TOrdemTesteContratoPresenter; the dynamic_cast in
    // SearchNeedsACollectorOrAPortfolio depends on this.
    const TClassRegistration contratoPresenter {
        QStringLiteral("TContratoPresenter"),
        TPresenterFactory([]() -> std::unique_ptr<TBasePresenter> {
            return TBasePresenter::Create<TOrdemTesteContratoPresenter>();
        })
    };
};

TEST_F(FormViewOrdemContratoCarteiraTest, SearchNeedsACollectorOrAPortfolio)
{
    // When the window opens, portfolio ordering is on and "active contracts only" is checked and
    // disabled. A search with no filter shows only kSemFiltro and sends no GET.
    EXPECT_TRUE(dynamic_cast<TOrdemTesteContratoPresenter &>(*form->Presenter()).OrdenacaoCarteira);
    EXPECT_FALSE(form->CheckBoxFilterApenasContratosAtivos->isEnabled());
    EXPECT_TRUE(form->CheckBoxFilterApenasContratosAtivos->isChecked());
    search();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSemFiltro });
    EXPECT_FALSE(demo.backend().last("GET", "/contrato"));
}

// A portfolio typed without Enter counts as the filter the search needs: looked up as typed and
// searched for, or, not found, the search is refused for that field and nothing is sent.
struct CarteiraDigitadaCase
{
    const char *Name;
    const char *Digitado;
    QStringList Mensagens;
    const char *Filtro; // what the search sends for the portfolio; null: no search
};

// Lets gtest print a case by its name alone.
void PrintTo(const CarteiraDigitadaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class CarteiraDigitadaOrdemTest : public FormViewOrdemContratoCarteiraTest,
                                  public ::testing::WithParamInterface<CarteiraDigitadaCase>
{
};

TEST_P(CarteiraDigitadaOrdemTest, IsLookedUpOnceBeforeTheSearch)
{
    const CarteiraDigitadaCase &c = GetParam();
    // The filter panel is opened, and the portfolio edit is focused and typed into without Enter,
    // so the search itself must resolve the typed text.
    form->SpeedButtonFiltro->click();
    form->EditFilterCarteira->setFocus();
    typeText(form->EditFilterCarteira, QString::fromLatin1(c.Digitado));
    search();
    EXPECT_EQ(dialogs.messageTexts(), c.Mensagens);
    // The portfolio lookup for the typed text must run exactly once across the typing and the
    // search.
    EXPECT_EQ(demo.backend().count("GET", "/carteira/pesquisa/" + std::string(c.Digitado)), 1U);
    const auto busca = demo.backend().last("GET", "/contrato");
    // A GET must have been sent exactly when the case expects a filter. "650" is found and sent as
    // "650#CARTEIRA CENTRO"; "659" shows two warnings and sends nothing.
    ASSERT_EQ(bool(busca), c.Filtro != nullptr);
    if (busca)
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(busca->body))
                      .object()
                      .value("idCarteira")
                      .toString(),
                  QString::fromUtf8(c.Filtro));
}

INSTANTIATE_TEST_SUITE_P(
    Carteiras,
    CarteiraDigitadaOrdemTest,
    ::testing::Values(
        CarteiraDigitadaCase { "Found", "650", {}, "650#CARTEIRA CENTRO" },
        CarteiraDigitadaCase {
            "NotFound",
            "659",
            { QStringLiteral("WARNING:Informações não localizadas."),
              QStringLiteral("WARNING:O campo Carteira não possui um valor válido.\r\n") },
            nullptr }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormViewOrdemContratoCarteiraTest, RowsAreNumberedRenumberedAndSentWhole)
{
    // From kContratos, CELIA (1) and ANA (2) keep their orders. DAVI on RUA C and BRUNO on RUA Z
    // have none, so they follow as 3 and 4, by street.
    chooseCarteira();
    search();
    // The unordered contracts follow the highest order, by street.
    EXPECT_EQ(rows(), (QStringList { "CELIA=1", "ANA=2", "DAVI=3", "BRUNO=4" }));
    // The address label joins street, number, neighbourhood, city and state as "street, number,
    // neighbourhood, city - state".
    EXPECT_EQ(rowOf(QStringLiteral("ANA"))->LabelEndereco->text(),
              QStringLiteral("RUA B, 10, CENTRO, CAMPINAS - SP"));

    // BRUNO typed to the first place; DAVI one step up.
    TEdit *ordem = rowOf(QStringLiteral("BRUNO"))->EditOrdem;
    ordem->clear();
    // BRUNO (order 4) typed 1 takes order 1, and CELIA, ANA and DAVI each move down one.
    typeText(ordem, QStringLiteral("1"));
    pressKey(ordem, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(rows(), (QStringList { "BRUNO=1", "CELIA=2", "ANA=3", "DAVI=4" }));
    // DAVI at 4 steps up, swapping with ANA at 3.
    rowOf(QStringLiteral("DAVI"))->SpeedButtonMoveUp->click();
    waitIdle();
    EXPECT_EQ(rows(), (QStringList { "BRUNO=1", "CELIA=2", "DAVI=3", "ANA=4" }));

    dialogs.clearMessages();
    // The yes is queued for the confirmation question that the update button asks.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovo->click();
    // The update runs on a worker thread, so the test waits until none are left before reading
    // messages and requests.
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral("QUESTION:Confirma gerar a atualização das ordens de cobrança??"));
    const auto posts = demo.backend().requests("POST", "/contrato/atualizar-ordem-cobranca");
    ASSERT_EQ(posts.size(), 1U);
    const QJsonDocument corpo = QJsonDocument::fromJson(QByteArray::fromStdString(posts[0].body));
    // The rows are taken either from a bare JSON array or from an object's listHelper array.
    const QJsonArray enviados
        = corpo.isArray() ? corpo.array() : corpo.object().value("listHelper").toArray();
    ASSERT_EQ(enviados.size(), 4);
    QStringList ordens;
    for (const QJsonValue &value : enviados)
        ordens << value.toObject().value("titular").toString() + u'='
                + QString::number(value.toObject().value("ordemCobranca").toInt());
    // The list is sorted so the check ignores the order in which rows were sent.
    ordens.sort();
    EXPECT_EQ(ordens, (QStringList { "ANA=4", "BRUNO=1", "CELIA=2", "DAVI=3" }));
    // The search ran again, so the list shows what the back end stored.
    EXPECT_EQ(demo.backend().requests("GET", "/contrato").size(), 2U);
}

// The arrows take no focus: an order typed in a row and not confirmed with Enter is still in its
// edit when the arrow is clicked. The step starts from the row's stored order, so no order is
// held twice, in the rows or in what the update sends.
TEST_F(FormViewOrdemContratoCarteiraTest, ArrowStepsFromTheStoredOrderNotAnUnconfirmedOne)
{
    chooseCarteira();
    search();
    ASSERT_EQ(rows(), (QStringList { "CELIA=1", "ANA=2", "DAVI=3", "BRUNO=4" }));

    TEdit *ordem = rowOf(QStringLiteral("ANA"))->EditOrdem;
    ordem->setFocus();
    ordem->clear();
    // ANA's edit reads 4 but is not confirmed. The arrow steps from ANA's stored order 2 up to 1,
    // swapping with CELIA, and the typed 4 is dropped.
    typeText(ordem, QStringLiteral("4"));
    rowOf(QStringLiteral("ANA"))->SpeedButtonMoveUp->click();
    waitIdle();
    EXPECT_EQ(rows(), (QStringList { "ANA=1", "CELIA=2", "DAVI=3", "BRUNO=4" }));

    // At the top already: the arrow only puts the typed text back.
    ordem = rowOf(QStringLiteral("ANA"))->EditOrdem;
    ordem->setFocus();
    ordem->clear();
    // ANA already holds 1, so the unconfirmed 3 is discarded and the rows stay as they were.
    typeText(ordem, QStringLiteral("3"));
    rowOf(QStringLiteral("ANA"))->SpeedButtonMoveUp->click();
    waitIdle();
    EXPECT_EQ(rows(), (QStringList { "ANA=1", "CELIA=2", "DAVI=3", "BRUNO=4" }));

    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovo->click();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    const auto post = demo.backend().last("POST", "/contrato/atualizar-ordem-cobranca");
    ASSERT_TRUE(post);
    const QJsonDocument corpo = QJsonDocument::fromJson(QByteArray::fromStdString(post->body));
    const QJsonArray enviados
        = corpo.isArray() ? corpo.array() : corpo.object().value("listHelper").toArray();
    QStringList ordens;
    for (const QJsonValue &value : enviados)
        ordens << value.toObject().value("titular").toString() + u'='
                + QString::number(value.toObject().value("ordemCobranca").toInt());
    ordens.sort();
    // Each order from 1 to 4 is sent exactly once, matching the rows shown.
    EXPECT_EQ(ordens, (QStringList { "ANA=1", "BRUNO=4", "CELIA=2", "DAVI=3" }));
}

// The portfolio's contracts are read whole, page after page. The window searches again, with
// another text, while its search is on its worker and has not yet read what it asks (the clerk's
// own keys wait for the list; a step of the window does not): every page of each read asks that
// read's own text, and the rows shown are the later search's.
TEST_F(FormViewOrdemContratoCarteiraTest, EveryPageOfASearchAsksItsOwnText)
{
    // The reply reports two pages with one contract each. That contract's id and order are the
    // page number, and its holder is the search text followed by the page, so "BRUNO" page 2
    // becomes "BRUNO2".
    demo.backend().on("GET", "/contrato", [](const RecordedRequest &ARequest) {
        const QString texto = QString::fromStdString(ARequest.param("search").value_or(""));
        const int pagina = std::stoi(ARequest.param("page").value_or("1"));
        const QJsonObject contrato { { "id", pagina },
                                     { "codigo", QStringLiteral("C-%1").arg(pagina) },
                                     { "titular", texto + QString::number(pagina) },
                                     { "ordemCobranca", pagina } };
        const QJsonObject reply { { "total", 2 },
                                  { "pages", 2 },
                                  { "listHelper", QJsonArray { contrato } } };
        return FakeReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString());
    });
    chooseCarteira();
    {
        // The predicate matches reads by the contract presenter, so the held read is the contract
        // search.
        HeldListRead held([](const TBasePresenter &APresenter) {
            return dynamic_cast<const TOrdemTesteContratoPresenter *>(&APresenter) != nullptr;
        });
        form->EditPesquisar->setText(QStringLiteral("ANA"));
        form->SearchEditButtonPesquisar->click();
        // Waits until the first search, for "ANA", is held before changing the text.
        ASSERT_TRUE(waitFor([&held] { return held.Reached(); }));
        form->EditPesquisar->setText(QStringLiteral("BRUNO"));
        // The click handler is called directly, with a null sender, rather than through the button
        // the first search used.
        form->SearchEditButtonPesquisarClick(nullptr);
        held.release();
        // Done once both searches have read both pages (four GETs) and the form's controls are
        // enabled again.
        ASSERT_TRUE(waitFor([this] {
            return demo.backend().count("GET", "/contrato") == 4
                && form->LayoutControlsForm->isEnabled();
        }));
        waitIdle();
    }
    QStringList pedidos;
    for (const RecordedRequest &request : demo.backend().requests("GET", "/contrato"))
        pedidos << QString::fromStdString(request.param("search").value_or("") + ' '
                                          + request.param("page").value_or(""));
    // Each page went out with its own search's text, and the rows shown come from the later
    // search.
    EXPECT_EQ(pedidos, (QStringList { "ANA 1", "ANA 2", "BRUNO 1", "BRUNO 2" }));
    EXPECT_EQ(rows(), (QStringList { "BRUNO1=1", "BRUNO2=2" }));
}

TEST_F(FormViewOrdemContratoCarteiraTest, UpdateWithoutRowsWarnsAndSendsNothing)
{
    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovo->click();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    // Message 0 is the confirmation; the warning that a search is needed comes second, and nothing
    // is posted.
    EXPECT_EQ(dialogs.messageTexts().value(1),
              QStringLiteral("WARNING:É necessário realizar a pesquisa para prosseguir."));
    EXPECT_TRUE(demo.backend().requests("POST", "/contrato/atualizar-ordem-cobranca").empty());
}

// A user without the move permission: the update button sends nothing.
class FormViewOrdemSemMovimentarTest : public FormViewOrdemContratoCarteiraTest
{
protected:
    void SetUp() override
    {
        // Logs in as a different user whose form permissions deny movimentar. The route is set
        // before the base SetUp opens the window.
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
        demo.backend().on("GET",
                          "/form-permission",
                          FakeReply::json(R"({"inserir":true,"editar":true,"remover":true,)"
                                          R"("visualizar":true,"movimentar":false})"));
        FormViewOrdemContratoCarteiraTest::SetUp();
    }
};

TEST_F(FormViewOrdemSemMovimentarTest, UpdateButtonSendsNothingWithoutTheMovePermission)
{
    EXPECT_FALSE(form->FPermissionMovimentar);
    chooseCarteira();
    search();
    ASSERT_FALSE(frames().isEmpty());
    dialogs.clearMessages();
    // Every question is answered yes, so no post can be put down to a refused confirmation; on
    // failure, the messages shown are printed.
    dialogs.answerAllQuestions(kYes);
    form->SpeedButtonNovo->click();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_TRUE(demo.backend().requests("POST", "/contrato/atualizar-ordem-cobranca").empty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

} // namespace
