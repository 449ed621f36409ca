#include "App.Lib.Pesquisa.Catalogo.h"

#include "App.Base.Presenter.h"
#include "App.Lib.Pesquisa.h"
#include "Common.Base.ClassInfo.h"

#include <gtest/gtest.h>

namespace {

// This executable links every library of the program, so the lookup catalogue meets the real
// presenters and list rows here, not stand-ins.

TEST(CatalogoClassesReaisTest, EveryLookupFitsTheRealPresenterAndRowItNames)
{
    EXPECT_EQ(catalogoProblems(catalogoEntries()), QStringList());
}

TEST(CatalogoClassesReaisTest, OnlyTheLookupsOfSubsystemsNotBuiltYetLackTheirPresenter)
{
    // A presenter name misspelt in an entry would land here too, and its lookup would only ever
    // say that the class is not registered.
    QStringList semPresenter;
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries()) {
        if (!TClassRegistry::FindFactory<TPresenterFactory>(entry->Presenter))
            semPresenter << entry->Pesquisa;
    }
    // Reports, service orders, settlement of single instalments, vehicles and cemetery plots.
    EXPECT_EQ(semPresenter,
              (QStringList { "TPesquisaRelatorio",
                             "TPesquisaOrdemServico",
                             "TPesquisaParcelaBaixaSimplificada",
                             "TPesquisaVeiculo",
                             "TPesquisaCemiterioRua",
                             "TPesquisaCemiterioBloco",
                             "TPesquisaCemiterioLocalTamanho" }));
}

TEST(CatalogoClassesReaisTest, EveryEntryIsTheRegisteredLookupOfItsName)
{
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries())
        EXPECT_TRUE(TClassRegistry::FindFactory<TPesquisaExecute>(entry->Pesquisa))
            << entry->Pesquisa.toStdString();
}

} // namespace
