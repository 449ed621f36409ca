/*
 * Tests the plain-text summaries built from an order's sub-form tables, and the view that turns
 * those summaries into blocks inside a vertical scroll box. The fixture creates one presenter per
 * table, passes the sub-form datasets to the order presenter and opens them, so each test can
 * append rows directly. The checks cover line counts, label padding, Brazilian number formatting,
 * that the summaries leave the datasets' filters as they were, and that the view rebuilds its
 * blocks on each run and removes them when destroyed.
 */
#include "App.View.ResumoOrdemServico.h"

#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "App.Presenter.OrdemServico.h"

#include "Memo.h"
#include "MemTable.h"
#include "ScrollBox.h"

#include "support/FailureOf.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The summary of the tables of the order's sub-form presenters, unsaved rows included.
class ResumoOrdemServicoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The datasets are handed to the order presenter before they are opened, so the view reads
        // the same tables the tests fill.
        presenter->SetDataSetObitoOrdemServico(&obito->DataSetInfo());
        presenter->SetDataSetItemOrdemServico(&itens->DataSetInfo());
        presenter->SetDataSetDeslocamentoOrdemServico(&deslocamentos->DataSetInfo());
        presenter->SetDataSetFinanceiroOrdemServico(&financeiro->DataSetInfo());
        // Opens only the tables not already active, so every test starts with four open, empty
        // datasets it can append to.
        for (TMemTable *table : { &obito->DataSetInfo(),
                                  &itens->DataSetInfo(),
                                  &deslocamentos->DataSetInfo(),
                                  &financeiro->DataSetInfo() })
            if (!table->Active())
                table->Open();
    }

    // An item; returns its ID_REGISTRO.
    std::int64_t
    addItem(const QString &AServico, double AValor, double AQuantidade, std::int64_t ACarencia = 0)
    {
        // Posts one row per call. NOME_CARENCIA is always "URNA", and a carência id of 0 (the
        // default) gives an item without the two carência lines.
        TMemTable &t = itens->DataSetInfo();
        t.Append();
        t.FieldByName(QStringLiteral("SERVICO"))->SetAsString(AServico);
        t.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(AValor);
        t.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(AQuantidade);
        t.FieldByName(QStringLiteral("ID_ITEM_CARENCIA"))->SetAsLargeInt(ACarencia);
        t.FieldByName(QStringLiteral("NOME_CARENCIA"))->SetAsString(QStringLiteral("URNA"));
        t.Post();
        // Read after Post, so the value is the one the table holds for the new row. The trips test
        // uses it as a foreign key.
        return t.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }

    // gtest builds a fresh fixture for each test, so these presenters and their tables never carry
    // rows from one test to the next.
    std::unique_ptr<TOrdemServicoPresenter> presenter
        = TBasePresenter::Create<TOrdemServicoPresenter>();
    std::unique_ptr<TItemOrdemServicoPresenter> itens
        = TBasePresenter::Create<TItemOrdemServicoPresenter>();
    std::unique_ptr<TDeslocamentoOrdemServicoPresenter> deslocamentos
        = TBasePresenter::Create<TDeslocamentoOrdemServicoPresenter>();
    std::unique_ptr<TObitoOrdemServicoPresenter> obito
        = TBasePresenter::Create<TObitoOrdemServicoPresenter>();
    std::unique_ptr<TFinanceiroOrdemServicoPresenter> financeiro
        = TBasePresenter::Create<TFinanceiroOrdemServicoPresenter>();
};

TEST_F(ResumoOrdemServicoTest, ItemsShowTheirTotalTheirCarenciaOnlyWhenGivenAndTheirTrips)
{
    // 12.5 × 3 gives the total "37,50", with a comma as the decimal mark.
    addItem(QStringLiteral("TRANSLADO"), 12.5, 3);
    const std::int64_t comCarencia = addItem(QStringLiteral("URNA"), 1000, 1, 7);
    TMemTable &d = deslocamentos->DataSetInfo();
    d.Append();
    // Links the trip to the second item, so only that item's block gets the trip lines.
    d.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(comCarencia);
    d.FieldByName(QStringLiteral("VEICULO"))->SetAsString(QStringLiteral("FIORINO"));
    d.Post();
    // A sub-form shows the second item only.
    itens->DataSetInfo().SetFilter(QStringLiteral("SERVICO = 'URNA'"));
    // The filter hides the first item, yet the summary below still lists both items. So the
    // summary covers every row, not just the filtered view.
    itens->DataSetInfo().SetFiltered(true);

    const QStringList linhas = ResumoServicosOrdemServico(&itens->DataSetInfo(), &d);

    // The first item: eleven lines less the two of the carência, then a blank line.
    ASSERT_GE(linhas.size(), 10);
    EXPECT_EQ(linhas[0], QStringLiteral("Serviço         : TRANSLADO"));
    EXPECT_EQ(linhas[4], QStringLiteral("Valor Total     : 37,50"));
    EXPECT_EQ(linhas[5], QStringLiteral("Empresa         : "));
    EXPECT_EQ(linhas[8], QStringLiteral("Bonificado?     : Não"));
    EXPECT_EQ(linhas[9], QString());
    const QStringList segundo = linhas.mid(10);
    // 11 item lines, 13 lines for the one trip, then the closing blank line.
    ASSERT_EQ(segundo.size(), 11 + 13 + 1);
    EXPECT_EQ(segundo[4], QStringLiteral("Valor Total     : 1.000,00"));
    // The values after these labels are not fixed by the test, so only the prefixes are checked.
    EXPECT_TRUE(segundo[5].startsWith(QStringLiteral("Sem Carência    : ")));
    EXPECT_TRUE(segundo[6].startsWith(QStringLiteral("Carência / (%)  : URNA / ")));
    EXPECT_EQ(segundo[14], QStringLiteral("Veículo         : FIORINO"));
    EXPECT_EQ(segundo[20], QStringLiteral("Data de Retorno : "));
    EXPECT_EQ(segundo.last(), QString());

    // The summary leaves the item filter on and one row visible, and the trips table ends with an
    // empty filter.
    EXPECT_TRUE(itens->DataSetInfo().Filtered());
    EXPECT_EQ(itens->DataSetInfo().RecordCount(), 1);
    EXPECT_EQ(d.Filter(), QString());
}

TEST_F(ResumoOrdemServicoTest, TheDeathAndPaymentBlocksKeepTheirColumns)
{
    TMemTable &o = obito->DataSetInfo();
    o.Append();
    o.FieldByName(QStringLiteral("FALECIDO"))->SetAsString(QStringLiteral("JOSÉ DA SILVA"));
    o.FieldByName(QStringLiteral("MEDICO"))->SetAsString(QStringLiteral("DR. ANA"));
    o.FieldByName(QStringLiteral("CRM"))->SetAsString(QStringLiteral("1234"));
    o.FieldByName(QStringLiteral("IS_CORPO_NECROPSIADO"))->SetAsBoolean(true);
    o.Post();
    const QStringList morte = ResumoObitoOrdemServico(&o);
    // Labels here are padded to a narrower column than in the items block, so each block keeps its
    // own alignment.
    ASSERT_EQ(morte.size(), 13);
    EXPECT_EQ(morte[0], QStringLiteral("Falecido     : JOSÉ DA SILVA"));
    EXPECT_EQ(morte[4], QStringLiteral("Médico/CRM   : DR. ANA / 1234"));
    EXPECT_EQ(morte[11], QStringLiteral("Necropsiado? : Sim"));

    TMemTable &f = financeiro->DataSetInfo();
    for (double valor : { 150.5, 200.0 }) {
        f.Append();
        f.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        f.Post();
    }
    const QStringList pagamentos = ResumoFinanceiroOrdemServico(&f);
    // Two payments give five lines each, four fields and a blank separator.
    ASSERT_EQ(pagamentos.size(), 10);
    EXPECT_TRUE(pagamentos[0].startsWith(QStringLiteral("Valor        : ")));
    EXPECT_EQ(pagamentos[3], QStringLiteral("Pagamento    : "));
    EXPECT_EQ(pagamentos[4], QString());
    // A null dataset yields no lines instead of failing.
    EXPECT_TRUE(ResumoFinanceiroOrdemServico(nullptr).isEmpty());
}

TEST_F(ResumoOrdemServicoTest, ExecuteRebuildsOneBlockPerTableWithRowsAndNeedsItsScrollBox)
{
    auto resumo = TResumoOrdemServicoView::New();
    resumo->SetOrdemServicoPresenter(presenter.get());
    // Without a scroll box, Execute fails with this message.
    EXPECT_EQ(FailureOf([&resumo] { resumo->Execute(); }),
              QStringLiteral("ERROR:Objeto não está carregado."));

    TVertScrollBox box;
    box.resize(600, 400);
    addItem(QStringLiteral("TRANSLADO"), 12.5, 3);
    resumo->SetVertScroll(&box).Execute();
    // A second run must replace the blocks, not add to them. Only the items table has rows, so
    // exactly one block is expected.
    resumo->Execute();
    QList<TItemResumoOrdemServico *> blocos;
    for (QObject *child : box.content()->children())
        if (auto *bloco = dynamic_cast<TItemResumoOrdemServico *>(child))
            blocos << bloco;
    ASSERT_EQ(blocos.size(), 1);
    EXPECT_EQ(blocos[0]->Titulo(), QStringLiteral("SERVIÇOS DA ORDEM DE SERVIÇO"));
    // The block holds the item's nine lines plus the blank line, and its height is ten font line
    // heights.
    EXPECT_EQ(blocos[0]->Informacao()->lines().size(), 10);
    EXPECT_TRUE(blocos[0]->Informacao()->isReadOnly());
    EXPECT_EQ(blocos[0]->height(), 10 * QFontMetrics(blocos[0]->Informacao()->font()).height());

    // Destroying the view must also remove the blocks it placed in the scroll box.
    resumo.reset();
    blocos.clear();
    for (QObject *child : box.content()->children())
        if (dynamic_cast<TItemResumoOrdemServico *>(child))
            blocos << nullptr;
    EXPECT_TRUE(blocos.isEmpty());
}

} // namespace
