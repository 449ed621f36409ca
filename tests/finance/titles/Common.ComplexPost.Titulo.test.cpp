/*
 * Tests the JSON written by the title aggregate body. A fresh body writes gerarBoletos false, six
 * empty listHelper lists and idPessoa 0, and ends with its nameClass. A filled body, once cleared,
 * writes the same as a fresh one. That holds even after one list pointer was reset to null, and a
 * second Clear changes nothing.
 */
#include "Common.ComplexPost.Titulo.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "support/TestTexts.h"

#include <gtest/gtest.h>

namespace {

// Matched with startsWith, so the fields written after idPessoa are not fixed by these tests.
const QString kTituloEmptyLists = QStringLiteral(
    R"({"gerarBoletos":false,"empresaTitulos":{"listHelper":[]},)"
    R"("removeEmpresaTitulos":{"listHelper":[]},"parcelaTitulos":{"listHelper":[]},)"
    R"("removeParcelaTitulos":{"listHelper":[]},"planoContasTitulos":{"listHelper":[]},)"
    R"("removePlanoContasTitulos":{"listHelper":[]},"idPessoa":0,)");

// Puts one entry in every child and removal list and sets the scalar fields, so Clear has
// something to undo in each.
void fillTitulo(TTituloComplexPost &ATitulo)
{
    ATitulo.Id = 12;
    ATitulo.Descricao = QStringLiteral("MENSALIDADE");
    ATitulo.GerarBoletos = true;
    auto parcela = std::make_unique<TParcelaTituloEntity>();
    parcela->Parcela = 1;
    parcela->Valor = 50.25;
    ATitulo.ParcelaTitulos->push_back(std::move(parcela));
    ATitulo.EmpresaTitulos->push_back(std::make_unique<TEmpresaTituloEntity>());
    ATitulo.PlanoContasTitulos->push_back(std::make_unique<TPlanoContasTituloEntity>());
    ATitulo.RemoveEmpresaTitulos->push_back(3);
    ATitulo.RemoveParcelaTitulos->push_back(4);
    ATitulo.RemovePlanoContasTitulos->push_back(5);
}

TEST(TituloComplexPostTest, FreshBodyWritesNoBoletosAndSixEmptyLists)
{
    const TTituloComplexPost titulo;
    const QString json = titulo.AsJson();
    EXPECT_TRUE(json.startsWith(kTituloEmptyLists)) << json.toStdString();
    EXPECT_TRUE(json.endsWith(QStringLiteral(R"("nameClass":"TTituloComplexPost"})")))
        << json.toStdString();
}

// Clearing frees the children (the sanitizer build reports a leak otherwise) and leaves the
// lists in place, also when a reply had left one null; a second clear changes nothing.
TEST(TituloComplexPostTest, ClearingEmptiesTheListsAndMayBeRepeated)
{
    TTituloComplexPost titulo;
    fillTitulo(titulo);
    const QJsonObject filled = QJsonDocument::fromJson(titulo.AsJson().toUtf8()).object();
    EXPECT_EQ(listOf(filled, "parcelaTitulos").size(), 1);
    EXPECT_EQ(listOf(filled, "removePlanoContasTitulos").size(), 1);
    // Leaves ParcelaTitulos null, so Clear must recreate the list for the empty listHelper to be
    // written again.
    titulo.ParcelaTitulos.reset();

    titulo.Clear();
    const QString once = titulo.AsJson();
    titulo.Clear();

    EXPECT_TRUE(once.startsWith(kTituloEmptyLists)) << once.toStdString();
    EXPECT_EQ(titulo.AsJson(), once);
    EXPECT_EQ(titulo.Id, 0);
    EXPECT_TRUE(titulo.Descricao.isEmpty());
}

} // namespace
