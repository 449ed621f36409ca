/*
 * Checks that the card-emission presenter reads its text ids as whole numbers before it asks the
 * back end for card validities. A list of numeric strings, one of them above 32 bits, goes out as
 * a JSON GET body and brings back one row. A list holding "1,5" raises EConvertError instead.
 */
#include "App.Presenter.EmissaoCartao.h"
#include "Common.Dto.DependenteContrato.ValidadeCartao.h"

#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <gtest/gtest.h>

namespace {

TEST(EmissaoCartaoPresenterTest, ReadsTheValiditiesOfWholeNumberIdsAndRefusesAnyOtherText)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    backend.on("GET",
               "/dependente-contrato/validade-cartao",
               FakeReply::json(R"({"listHelper":[{"dataValidadeCartao":"2027-03-31T00:00:00.000Z",)"
                               R"("idContrato":7}]})"));
    const auto presenter = TBasePresenter::Create<TEmissaoCartaoPresenter>();

    const auto rows
        = presenter->findValidadeCartao({ QStringLiteral("5000000001"), QStringLiteral("12") });
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1U);
    const auto request = backend.last("GET", "/dependente-contrato/validade-cartao");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"listHelper":[5000000001,12]})");

    EXPECT_THROW(presenter->findValidadeCartao({ QStringLiteral("12"), QStringLiteral("1,5") }),
                 EConvertError);
    // The count is still 1, so the failed conversion sent no request to the back end.
    EXPECT_EQ(backend.count("GET", "/dependente-contrato/validade-cartao"), 1U);
}

} // namespace
