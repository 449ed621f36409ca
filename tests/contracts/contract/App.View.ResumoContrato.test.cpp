/*
 * Checks how TResumoContratoView turns a contract's child tables into summary blocks inside a
 * vertical scroll box. The fixture fills eight child presenters' tables, hands each one to the
 * contract presenter by presenter type, and gives the view both the presenter and the box. Each
 * test then runs Execute and reads back the TItemResumoContrato blocks: their title label and memo
 * lines. The tests cover the text of the four blocks, filters being put back after the walk,
 * rebuilds that replace the box's contents, the exceptions raised for missing objects or columns,
 * and the on-screen layout of the blocks.
 */
#include "App.View.ResumoContrato.h"

#include "App.Lib.Theme.h"
#include "App.Presenter.BeneficiarioDependenteContrato.h"
#include "App.Presenter.Contato.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.Endereco.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Presenter.ServicoContrato.h"
#include "App.Presenter.ServicoDependente.h"

#include "DateTime.h"
#include "DateUtils.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SysUtils.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using TColunas = std::initializer_list<std::pair<const char *, TFieldValue>>;

// The contract presenter wired to the tables of the real child presenters, as the contract
// window's connector leaves it, and the summary group's scroll box.
class ResumoContratoViewTest : public ::testing::Test
{
protected:
    // Runs after every member below is built in declaration order, so the window, scroll box,
    // heading, presenters and view already exist; the view gets its box and presenter last, once
    // each child table is open and wired to the contract presenter.
    void SetUp() override
    {
        // The scroll box fills the 900x700 window. The heading sits at the top of the box's
        // content, as the tab's own heading does; the rebuild test shows that the first Execute
        // removes it.
        InstallAlignLayout(&window);
        window.resize(900, 700);
        scroll->setAlign(TAlignLayout::Client);
        heading->setAlign(TAlignLayout::Top);
        // Each child table is opened here; the rebuild test shows that the view treats a closed
        // table as having no rows.
        for (TBasePresenter *child :
             std::initializer_list<TBasePresenter *> { dependentes.get(),
                                                       beneficiarios.get(),
                                                       servicosDependente.get(),
                                                       periodos.get(),
                                                       planos.get(),
                                                       enderecos.get(),
                                                       contatos.get(),
                                                       servicosContrato.get() })
            child->DataSetInfo().Open();
        // The child table is looked up by presenter type, so each table must be registered under
        // its own presenter's type; registering nullptr, as the rebuild test does, leaves that
        // table out of the summary.
        contrato->SetChildDataSet<TDependenteContratoPresenter>(&dependentes->DataSetInfo());
        contrato->SetChildDataSet<TBeneficiarioDependenteContratoPresenter>(
            &beneficiarios->DataSetInfo());
        contrato->SetChildDataSet<TServicoDependentePresenter>(&servicosDependente->DataSetInfo());
        contrato->SetChildDataSet<TPeriodoContratoPresenter>(&periodos->DataSetInfo());
        contrato->SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planos->DataSetInfo());
        contrato->SetChildDataSet<TEnderecoPresenter>(&enderecos->DataSetInfo());
        contrato->SetChildDataSet<TContatoPresenter>(&contatos->DataSetInfo());
        contrato->SetChildDataSet<TServicoContratoPresenter>(&servicosContrato->DataSetInfo());
        // SetVertScroll returns the view, so the calls chain. Execute raises "Objeto não está
        // carregado" when either the box or the presenter is missing.
        view->SetVertScroll(scroll).SetContratoPresenter(contrato.get());
    }

    // Appends a row and gives its ID_REGISTRO, which its children hold in ID_REGISTRO_FK.
    static std::int64_t adicionar(TBasePresenter &APresenter, TColunas AColunas)
    {
        // Append opens a new row, each listed column is set by name, and Post stores the row; the
        // ID is read after Post, once the new row is current and its ID_REGISTRO has been
        // assigned.
        TMemTable &table = APresenter.DataSetInfo();
        table.Append();
        for (const auto &[coluna, valor] : AColunas)
            table.FieldByName(QString::fromLatin1(coluna))->SetValue(valor);
        table.Post();
        // The filter expectations later on show the first row of a table getting -1 and the second
        // -2: JOAO is member -2 and the first period is -1.
        return table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }

    // A holder with a beneficiary and a service, a member without children; a period of two
    // plans and another of one; an address with and one without complement, a contact; a
    // contract service.
    void preencherContrato()
    {
        // The birth date is 480 months and 100 days before today, so the age reads "40 ANO(S)"
        // whatever the run date; 100 days never reaches the next birthday.
        const std::int64_t titular = adicionar(
            *dependentes,
            { { "PESSOA", QStringLiteral("ANA SOUZA") },
              { "PARENTESCO", QStringLiteral("TITULAR") },
              { "DATA_NASCIMENTO", TDateTime(IncMonth(Date(), -12 * 40).Value() - 100) },
              { "DATA_FILIACAO", EncodeDate(2020, 1, 15) } });
        // No DATA_NASCIMENTO, so the age line is printed with an empty value.
        const std::int64_t filho = adicionar(*dependentes,
                                             { { "PESSOA", QStringLiteral("JOAO SOUZA") },
                                               { "PARENTESCO", QStringLiteral("FILHO") },
                                               { "DATA_FILIACAO", EncodeDate(2021, 3, 2) } });
        adicionar(*beneficiarios,
                  { { "ID_REGISTRO_FK", titular },
                    { "PESSOA", QStringLiteral("MARIA SOUZA") },
                    { "PARENTESCO", QStringLiteral("MAE") },
                    { "PERCENTUAL_PARTICIPACAO", 50.0 },
                    { "DATA_INICIAL", EncodeDate(2020, 2, 1) } });
        // The printed value is VALOR times INDICE: 10.0 x 0.3333 = 3.333, shown as "3,33".
        // UTILIZACAO 1 and PARCELAS 3 are zero-padded to "001" and "003".
        adicionar(*servicosDependente,
                  { { "ID_REGISTRO_FK", titular },
                    { "SERVICO", QStringLiteral("TRANSLADO") },
                    { "VALOR", 10.0 },
                    { "INDICE", 0.3333 },
                    { "DATA", EncodeDate(2020, 1, 15) },
                    { "UTILIZACAO", std::int64_t { 1 } },
                    { "TIPO_UTILIZACAO", QStringLiteral("VEZ") },
                    { "PARCELAS", std::int64_t { 3 } },
                    { "PRIMEIRO_VENCIMENTO", EncodeDate(2020, 2, 10) } });
        (void)filho;

        // Two periods, so the plans block shows two groups, each opened by its own contract-date
        // line.
        const std::int64_t periodo
            = adicionar(*periodos, { { "DATA_CONTRATO", EncodeDate(2020, 1, 15) } });
        const std::int64_t outroPeriodo
            = adicionar(*periodos, { { "DATA_CONTRATO", EncodeDate(2023, 6, 1) } });
        adicionar(*planos,
                  { { "ID_REGISTRO_FK", periodo },
                    { "PLANO", QStringLiteral("PLANO OURO") },
                    { "PARCELA_INICIAL", std::int64_t { 1 } },
                    { "PRIMEIRO_VENCIMENTO", EncodeDate(2020, 2, 10) },
                    { "VALOR_PLANO", 1234.5 },
                    { "VALOR_PARCELA", 99.9 } });
        // Ended at the start of today: that moment has passed.
        adicionar(*planos,
                  { { "ID_REGISTRO_FK", periodo },
                    { "PLANO", QStringLiteral("PLANO PRATA") },
                    { "DATA_FINAL", Date() },
                    { "PARCELA_INICIAL", std::int64_t { 2 } },
                    { "PRIMEIRO_VENCIMENTO", EncodeDate(2020, 3, 10) },
                    { "VALOR_PLANO", 800.0 },
                    { "VALOR_PARCELA", 50.0 } });
        // An end date 30 days ahead has not been reached, so the status is ATIVO, as it is for
        // PLANO OURO, which has no end date.
        adicionar(*planos,
                  { { "ID_REGISTRO_FK", outroPeriodo },
                    { "PLANO", QStringLiteral("PLANO BRONZE") },
                    { "DATA_FINAL", TDateTime(Date().Value() + 30) },
                    { "PARCELA_INICIAL", std::int64_t { 12 } },
                    { "PRIMEIRO_VENCIMENTO", EncodeDate(2023, 7, 10) },
                    { "VALOR_PLANO", 1500.0 },
                    { "VALOR_PARCELA", 1000.25 } });

        // Street and number are joined as "RUA DAS FLORES, 120", and town and state as
        // "CAMPINAS-SP".
        adicionar(*enderecos,
                  { { "TIPO_ENDERECO", QStringLiteral("RESIDENCIAL") },
                    { "ENDERECO", QStringLiteral("RUA DAS FLORES") },
                    { "NUMERO", QStringLiteral("120") },
                    { "COMPLEMENTO", QStringLiteral("APTO 3") },
                    { "BAIRRO", QStringLiteral("CENTRO") },
                    { "MUNICIPIO", QStringLiteral("CAMPINAS") },
                    { "UF", QStringLiteral("SP") } });
        // No COMPLEMENTO here, so this address has no Complemento line at all, while the other
        // address has one.
        adicionar(*enderecos,
                  { { "TIPO_ENDERECO", QStringLiteral("COBRANCA") },
                    { "ENDERECO", QStringLiteral("AV BRASIL") },
                    { "NUMERO", QStringLiteral("S/N") },
                    { "BAIRRO", QStringLiteral("JARDIM") },
                    { "MUNICIPIO", QStringLiteral("SUMARE") },
                    { "UF", QStringLiteral("SP") } });
        // Contacts follow the addresses in the same block.
        adicionar(*contatos,
                  { { "TIPO_CONTATO", QStringLiteral("CELULAR") },
                    { "TELEFONE", QStringLiteral("(19) 99999-0000") },
                    { "INTERNET", QStringLiteral("ana@exemplo.com") } });

        // 100.125 x INDICE 1.0 keeps the half-cent value that the rounding check below depends on.
        adicionar(*servicosContrato,
                  { { "SERVICO", QStringLiteral("COROA DE FLORES") },
                    { "VALOR", 100.125 },
                    { "INDICE", 1.0 },
                    { "DATA", EncodeDate(2022, 5, 5) },
                    { "UTILIZACAO", std::int64_t { 2 } },
                    { "TIPO_UTILIZACAO", QStringLiteral("VEZES") },
                    { "PARCELAS", std::int64_t { 1 } },
                    { "PRIMEIRO_VENCIMENTO", EncodeDate(2022, 6, 5) } });
    }

    // Keeps only the summary blocks among the box's controls, in the order the box holds them; the
    // tests index them in that order.
    QList<TItemResumoContrato *> blocos() const
    {
        QList<TItemResumoContrato *> found;
        for (QWidget *control : scroll->controls()) {
            if (auto *bloco = qobject_cast<TItemResumoContrato *>(control))
                found.append(bloco);
        }
        return found;
    }
    // Gives an empty string when the block has no LabelTitulo child, so a missing title fails the
    // comparison instead of crashing.
    static QString tituloOf(const TItemResumoContrato *ABloco)
    {
        const auto *label = ABloco->findChild<TLabel *>(QStringLiteral("LabelTitulo"));
        return label ? label->text() : QString();
    }

    // Declared first, so it is destroyed last, after the view and presenters; the scroll box and
    // heading are built as its children.
    QWidget window;
    TVertScrollBox *scroll
        = new TVertScrollBox(&window, QStringLiteral("VertScrollBoxResumoContrato"));
    // The rebuild test watches this heading through a QPointer to see that the first build deletes
    // it.
    TLabel *heading = new TLabel(scroll->content(), QStringLiteral("LabelResumoContrato"));
    // The child presenters outlive the view, which is declared last and so destroyed first.
    std::unique_ptr<TContratoPresenter> contrato = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TDependenteContratoPresenter> dependentes
        = TBasePresenter::Create<TDependenteContratoPresenter>();
    std::unique_ptr<TBeneficiarioDependenteContratoPresenter> beneficiarios
        = TBasePresenter::Create<TBeneficiarioDependenteContratoPresenter>();
    std::unique_ptr<TServicoDependentePresenter> servicosDependente
        = TBasePresenter::Create<TServicoDependentePresenter>();
    std::unique_ptr<TPeriodoContratoPresenter> periodos
        = TBasePresenter::Create<TPeriodoContratoPresenter>();
    std::unique_ptr<TPlanoPeriodoContratoPresenter> planos
        = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();
    std::unique_ptr<TEnderecoPresenter> enderecos = TBasePresenter::Create<TEnderecoPresenter>();
    std::unique_ptr<TContatoPresenter> contatos = TBasePresenter::Create<TContatoPresenter>();
    std::unique_ptr<TServicoContratoPresenter> servicosContrato
        = TBasePresenter::Create<TServicoContratoPresenter>();
    std::unique_ptr<TResumoContratoView> view = TResumoContratoView::New();
};

// Labels are padded so the colons line up within each group. Rows nested under a member are
// indented three spaces below a "== ... ==" header. Dates print as dd/MM/yyyy, money uses a dot
// for thousands and a comma for decimals, the participation shows four decimals, and every record
// ends with an empty line.
TEST_F(ResumoContratoViewTest, SummarisesEveryChildTableInFourBlocks)
{
    preencherContrato();

    view->Execute();

    const QList<TItemResumoContrato *> found = blocos();
    // ASSERT rather than EXPECT, so the indexing below never runs past the list.
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(tituloOf(found[0]), QStringLiteral("DEPENDENTES/SEGURADOS"));
    EXPECT_EQ(found[0]->Informacao->lines(),
              QStringList({
                  "Nome         : ANA SOUZA",
                  "Parentesco   : TITULAR",
                  "Idade        : 40 ANO(S)",
                  "Data Filiação: 15/01/2020",
                  "== BENEFICIÁRIOS ==",
                  "   Nome            : MARIA SOUZA",
                  "   Parentesco      : MAE",
                  "   (%) Participação: 50,0000",
                  "   Data Filiação   : 01/02/2020",
                  "== SERVIÇOS ADICIONAIS AO DEPENDENTE/SEGURADO ==",
                  "   Serviço      : TRANSLADO",
                  "   Valor        : 3,33",
                  "   Data         : 15/01/2020",
                  "   Utilização   : 001 VEZ",
                  "   Parcelas     : 003",
                  "   1º Vencimento: 10/02/2020",
                  "",
                  // A member without beneficiaries or services: its four lines only.
                  "Nome         : JOAO SOUZA",
                  "Parentesco   : FILHO",
                  "Idade        : ",
                  "Data Filiação: 02/03/2021",
                  "",
              }));
    // The contract date is printed once per period; the six lines of each of its plans follow, and
    // a single empty line closes the period rather than each plan.
    EXPECT_EQ(tituloOf(found[1]), QStringLiteral("PERÍODOS DE VIGÊNCIA/PLANOS"));
    EXPECT_EQ(found[1]->Informacao->lines(),
              QStringList({
                  "Data do Contrato: 15/01/2020", "Plano           : PLANO OURO",
                  "Status          : ATIVO",      "Parcela Inicial : 001",
                  "1º Vencimento   : 10/02/2020", "Valor do Plano  : 1.234,50",
                  "Valor da Parcela: 99,90",      "Plano           : PLANO PRATA",
                  "Status          : DESATIVADO", "Parcela Inicial : 002",
                  "1º Vencimento   : 10/03/2020", "Valor do Plano  : 800,00",
                  "Valor da Parcela: 50,00",      "",
                  "Data do Contrato: 01/06/2023", "Plano           : PLANO BRONZE",
                  "Status          : ATIVO",      "Parcela Inicial : 012",
                  "1º Vencimento   : 10/07/2023", "Valor do Plano  : 1.500,00",
                  "Valor da Parcela: 1.000,25",   "",
              }));
    // The addresses and the contact share one block, each record closed by an empty line.
    EXPECT_EQ(tituloOf(found[2]), QStringLiteral("ENDEREÇOS/CONTATOS"));
    EXPECT_EQ(found[2]->Informacao->lines(),
              QStringList({
                  "Tipo Endereço: RESIDENCIAL",
                  "Endereço     : RUA DAS FLORES, 120",
                  "Complemento  : APTO 3",
                  "Bairro       : CENTRO",
                  "Município/UF : CAMPINAS-SP",
                  "",
                  "Tipo Endereço: COBRANCA",
                  "Endereço     : AV BRASIL, S/N",
                  "Bairro       : JARDIM",
                  "Município/UF : SUMARE-SP",
                  "",
                  "Tipo do Contato: CELULAR",
                  "Telefone       : (19) 99999-0000",
                  "E-mail         : ana@exemplo.com",
                  "",
              }));
    EXPECT_EQ(tituloOf(found[3]), QStringLiteral("SERVIÇOS ADICIONAIS DO CONTRATO"));
    // 100,125 lies half-way between two cents: it goes to the even one.
    EXPECT_EQ(found[3]->Informacao->lines(),
              QStringList({
                  "Serviço      : COROA DE FLORES",
                  "Valor        : 100,12",
                  "Data         : 05/05/2022",
                  "Utilização   : 002 VEZES",
                  "Parcelas     : 001",
                  "1º Vencimento: 05/06/2022",
                  "",
              }));
}

// Sets a filter on every table, as the window's sub-forms would leave them, then checks that the
// summary still covers hidden rows and that each table gets back the exact filter text and flag it
// had.
TEST_F(ResumoContratoViewTest, EveryTableKeepsTheFilterTheWindowLeft)
{
    preencherContrato();
    // The member sub-form shows the second member's rows; the plans sub-form the first period's.
    struct Filtro
    {
        TBasePresenter *presenter;
        QString filter;
        bool filtered;
    };
    // Some entries pair a filter text with Filtered false, and others have no text at all, so both
    // the text and the flag must be restored independently.
    const Filtro filtros[] = {
        { dependentes.get(), QStringLiteral("PESSOA LIKE '%JOAO%'"), true },
        { beneficiarios.get(), QStringLiteral("ID_REGISTRO_FK = -2"), true },
        { servicosDependente.get(), QStringLiteral("ID_REGISTRO_FK = -2"), true },
        { periodos.get(), QString(), false },
        { planos.get(), QStringLiteral("ID_REGISTRO_FK = -1"), true },
        { enderecos.get(), QStringLiteral("UF = 'SP'"), false },
        { contatos.get(), QString(), false },
        { servicosContrato.get(), QStringLiteral("ID_REGISTRO_FK = 99"), true },
    };
    for (const Filtro &f : filtros) {
        // The text is set before the flag, the order a sub-form would use.
        f.presenter->DataSetInfo().SetFilter(f.filter);
        f.presenter->DataSetInfo().SetFiltered(f.filtered);
    }

    view->Execute();

    // Filtered tables were walked whole all the same.
    const QList<TItemResumoContrato *> found = blocos();
    // ANA's rows and the service value come from rows the filters hid, so they prove the walk
    // ignored the filters.
    ASSERT_EQ(found.size(), 4);
    EXPECT_TRUE(found[0]->Informacao->lines().contains(QStringLiteral("Nome         : ANA SOUZA")));
    EXPECT_TRUE(found[0]->Informacao->lines().contains(QStringLiteral("   Valor        : 3,33")));
    EXPECT_TRUE(found[3]->Informacao->lines().contains(QStringLiteral("Valor        : 100,12")));
    for (const Filtro &f : filtros) {
        const TMemTable &table = f.presenter->DataSetInfo();
        EXPECT_EQ(table.Filter(), f.filter) << f.presenter->ClassName().toStdString();
        EXPECT_EQ(table.Filtered(), f.filtered) << f.presenter->ClassName().toStdString();
    }
    // Restoring the filter really applies it: the beneficiaries filter keeps member -2, who has
    // none, and the plans filter keeps the first period's two plans.
    EXPECT_EQ(beneficiarios->DataSetInfo().RecordCount(), 0);
    EXPECT_EQ(planos->DataSetInfo().RecordCount(), 2);
}

// With every table empty, Execute adds no block and removes the box's heading, which is deleted
// only when the deferred-delete events are sent; the QPointer then goes null.
TEST_F(ResumoContratoViewTest, RebuildReplacesWhatTheBoxHeldAndShowsOnlyTablesWithRows)
{
    const QPointer<TLabel> designHeading = heading;
    view->Execute();
    EXPECT_TRUE(blocos().isEmpty());
    EXPECT_TRUE(scroll->controls().isEmpty()) << "the tab's heading goes with the first build";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(designHeading.isNull());

    // Contacts alone bring the addresses and contacts block; closed tables count as empty.
    adicionar(
        *contatos,
        { { "TIPO_CONTATO", QStringLiteral("EMAIL") }, { "INTERNET", QStringLiteral("a@b.com") } });
    // A closed periods table and an unregistered addresses table both count as empty, so only the
    // contact brings in a block.
    periodos->DataSetInfo().Close();
    contrato->SetChildDataSet<TEnderecoPresenter>(nullptr);
    // A second Execute replaces the first build's blocks instead of adding to them, so exactly one
    // block remains.
    view->Execute();
    view->Execute();
    const QList<TItemResumoContrato *> found = blocos();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(tituloOf(found[0]), QStringLiteral("ENDEREÇOS/CONTATOS"));
    // The contact has no TELEFONE, but its Telefone line is still printed with an empty value.
    EXPECT_EQ(
        found[0]->Informacao->lines(),
        QStringList(
            { "Tipo do Contato: EMAIL", "Telefone       : ", "E-mail         : a@b.com", "" }));
    // The box is not left in its updating state after a rebuild.
    EXPECT_FALSE(scroll->isUpdating());

    // The window frees the view with it: the blocks go too.
    view.reset();
    EXPECT_TRUE(scroll->controls().isEmpty());
}

// Covers the failures: a view missing its box or its presenter raises the not-loaded message, and
// a table missing a column aborts the rebuild without leaving the box updating or the filters
// changed.
TEST_F(ResumoContratoViewTest, MissingObjectsOrColumnsRaiseAndTheBoxIsReleased)
{
    const QString naoCarregado = QStringLiteral("ERROR:Objeto não está carregado.");
    // Returns the message of the Exception that Execute raises, or an empty string when it raises
    // nothing.
    const auto falha = [](TResumoContratoView &AView) {
        try {
            AView.Execute();
        } catch (const Exception &failure) {
            return failure.Message();
        }
        return QString();
    };
    std::unique_ptr<TResumoContratoView> semPresenter = TResumoContratoView::New();
    semPresenter->SetVertScroll(scroll);
    EXPECT_EQ(falha(*semPresenter), naoCarregado);
    std::unique_ptr<TResumoContratoView> semScroll = TResumoContratoView::New();
    semScroll->SetContratoPresenter(contrato.get());
    EXPECT_EQ(falha(*semScroll), naoCarregado);

    // A beneficiaries table without the participation column stops the rebuild.
    preencherContrato();
    // Lacks PERCENTUAL_PARTICIPACAO. Its one row points at member -1 (ANA) and is hidden by the -2
    // filter, so the failure can only come from the walk that lifts filters.
    TMemTable incompleta;
    incompleta.AddField(QStringLiteral("ID_REGISTRO"), TFieldType::AutoInc);
    incompleta.AddField(QStringLiteral("ID_REGISTRO_FK"), TFieldType::LargeInt);
    incompleta.AddField(QStringLiteral("PESSOA"), TFieldType::String, 100);
    incompleta.AddField(QStringLiteral("PARENTESCO"), TFieldType::String, 100);
    incompleta.CreateDataSet();
    incompleta.Append();
    incompleta.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(-1);
    incompleta.Post();
    incompleta.SetFilter(QStringLiteral("ID_REGISTRO_FK = -2"));
    incompleta.SetFiltered(true);
    contrato->SetChildDataSet<TBeneficiarioDependenteContratoPresenter>(&incompleta);
    EXPECT_FALSE(falha(*view).isEmpty());
    EXPECT_FALSE(scroll->isUpdating());
    // The filter is put back even though the walk stopped partway.
    EXPECT_EQ(incompleta.Filter(), QStringLiteral("ID_REGISTRO_FK = -2"));
    EXPECT_TRUE(incompleta.Filtered());
    // The members table was walked before the failure and is left unfiltered, as it was.
    EXPECT_FALSE(dependentes->DataSetInfo().Filtered());
}

TEST_F(ResumoContratoViewTest, BlocksShowEveryLineInAFixedPitchFontAcrossTheBox)
{
    // The theme instance is created before the blocks are built and the window is shown;
    // processing events lets layout give the blocks their real sizes.
    TThemeApp::Instance();
    preencherContrato();
    window.show();
    view->Execute();
    QApplication::processEvents();

    for (TItemResumoContrato *bloco : blocos()) {
        SCOPED_TRACE(tituloOf(bloco).toStdString());
        // A fixed-pitch font keeps the padded labels lined up on screen.
        EXPECT_TRUE(QFontInfo(bloco->Informacao->font()).fixedPitch());
        // Each block spans the viewport, not the box's outer width, so it never sits under the
        // scroll bar.
        EXPECT_EQ(bloco->width(), scroll->viewport()->width());
        EXPECT_TRUE(bloco->Informacao->isReadOnly());
        // The block is as tall as its lines: the memo has nothing to scroll.
        EXPECT_EQ(bloco->Informacao->verticalScrollBar()->maximum(), 0);
        // The block is at least the line count times the font's line spacing tall.
        EXPECT_GE(bloco->height(),
                  bloco->Informacao->lines().size()
                      * QFontMetrics(bloco->Informacao->font()).lineSpacing());
    }
}

} // namespace
