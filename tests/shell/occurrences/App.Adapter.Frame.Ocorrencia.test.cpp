/*
 * Checks the row frame used in the occurrence list. A parameterised table runs the static
 * DescricaoOcorrencia chooser through combinations of its four flags. A second test checks that
 * the frame shows only the changes button, and that this button hands the frame itself to the
 * procedure installed with SetProcVisualizarAlteracoes.
 */
#include "App.Adapter.Frame.Ocorrencia.h"

#include "Label.h"
#include "SpeedButton.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One combination of the four flags, in the order DescricaoOcorrencia takes them, paired with the
// text it must return.
struct DescricaoCase
{
    const char *name;
    bool alterado;
    bool removido;
    bool manual;
    bool novo;
    const char *expected;
};

// Lets gtest name a failing row by its name field instead of dumping the struct's bytes.
void PrintTo(const DescricaoCase &row, std::ostream *os)
{
    *os << row.name;
}

class OcorrenciaFrameDescricaoTest : public ::testing::TestWithParam<DescricaoCase>
{
};

TEST_P(OcorrenciaFrameDescricaoTest, LastFlagThatHoldsSaysWhatHappened)
{
    const DescricaoCase &row = GetParam();
    EXPECT_EQ(
        TOcorrenciaFrameAdapter::DescricaoOcorrencia(
            row.alterado, row.removido, row.manual, row.novo, QStringLiteral("Texto próprio")),
        QString::fromUtf8(row.expected));
}

// The rows trace a priority. Novo beats everything, manual beats removed, and removed beats
// changed. With no flag set, the text passed in comes back unchanged.
const DescricaoCase descricaoCases[] = {
    { "NoFlagShowsItsOwnText", false, false, false, false, "Texto próprio" },
    { "ChangedOnly", true, false, false, false, "Registro alterado" },
    { "Removed", true, true, false, false, "Registro removido" },
    { "RemovedAndManual", false, true, true, false, "Ocorrência Manual" },
    { "NewWinsOverEveryOther", true, true, true, true, "Novo registro" },
};

// The name generator turns each row's name into the test name, so the names must stay unique and
// valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Flags,
                         OcorrenciaFrameDescricaoTest,
                         ::testing::ValuesIn(descricaoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OcorrenciaFrameAdapterTest, OnlyButtonHandsTheRowToShowItsText)
{
    TOcorrenciaFrameAdapter frame;
    // A fresh frame already hides edit, remove and view, without any window or data around it.
    EXPECT_FALSE(frame.SpeedButtonEdit->Visible());
    EXPECT_FALSE(frame.SpeedButtonRemove->Visible());
    EXPECT_FALSE(frame.SpeedButtonView->Visible());
    EXPECT_TRUE(frame.SpeedButtonVisualizarAlteracoes->Visible());

    // Without a procedure the button does nothing.
    frame.SpeedButtonVisualizarAlteracoes->click();

    QString shown;
    frame.SetOcorrencia(QStringLiteral("linha 1\r\nlinha 2"));
    // The procedure receives the base frame pointer, so it casts back to read Ocorrencia. The CRLF
    // pair must come through untouched.
    frame.SetProcVisualizarAlteracoes([&](TFrameBaseAdapter *AFrame) {
        shown = static_cast<TOcorrenciaFrameAdapter *>(AFrame)->Ocorrencia();
    });
    frame.SpeedButtonVisualizarAlteracoes->click();
    EXPECT_EQ(shown, QStringLiteral("linha 1\r\nlinha 2"));
}

} // namespace
