#include "App.Lib.Contrato.PrevisaoCobranca.h"

#include "App.Interf.Service.GeradorCobranca.h"

#include "App.Base.Service.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Utils.h"
#include "SysUtils.h"

#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// What the stand-in charge-generation service was asked, and how it answers.
struct TGeradorTeste
{
    // Guards Contratos, which the service appends to from the worker thread while the test reads
    // it.
    std::mutex Mutex;
    std::vector<std::int64_t> Contratos;
    // Atomic because the test flips these flags while the worker reads them.
    std::atomic<bool> Segurar { false };
    std::atomic<bool> Falhar { false };

    // Returns a copy taken under the lock, so comparisons never read the vector while the worker
    // writes to it.
    std::vector<std::int64_t> contratos()
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        return Contratos;
    }
};

TGeradorTeste &gerador()
{
    static TGeradorTeste estado;
    return estado;
}

class TGeradorCobrancaTesteService final : public TBaseService, public IGeradorCobrancaPrevisao
{
public:
    TGeradorCobrancaTesteService()
        : TBaseService(QStringLiteral("TGeradorCobrancaService"))
    { }
    void gerarCobrancasPrevisaoCalculoCarteira(std::int64_t AIdContrato) override
    {
        {
            const std::lock_guard<std::mutex> lock(gerador().Mutex);
            // The id is recorded before holding, so a held run is already visible in contratos().
            gerador().Contratos.push_back(AIdContrato);
        }
        while (gerador().Segurar)
            std::this_thread::yield();
        if (gerador().Falhar)
            throw Exception(QStringLiteral("ERROR:Falha interna."));
    }
};

class PrevisaoCobrancaContratoTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        // Releases any held worker first; otherwise the wait for running threads below could never
        // succeed.
        gerador().Segurar = false;
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
        reset();
    }
    static void reset()
    {
        const std::lock_guard<std::mutex> lock(gerador().Mutex);
        gerador().Contratos.clear();
        gerador().Falhar = false;
        gerador().Segurar = false;
    }
    // Waits until the forecast of the window has ended.
    static bool terminou(const TPrevisaoCobrancaContrato &APrevisao)
    {
        return waitFor([&APrevisao] { return !APrevisao.IsGerandoCobrancas(); });
    }
};

TEST_F(PrevisaoCobrancaContratoTest, OneForecastAtATimeAndAFailureNeverStopsTheNext)
{
    const TClassRegistration servico(QStringLiteral("TGeradorCobrancaService"),
                                     TServiceFactory([]() -> std::unique_ptr<TBaseService> {
                                         return std::make_unique<TGeradorCobrancaTesteService>();
                                     }));
    TPrevisaoCobrancaContrato previsao;

    // A save while the forecast of an earlier one runs starts none.
    gerador().Segurar = true;
    EXPECT_TRUE(previsao.Gerar(7));
    EXPECT_TRUE(previsao.IsGerandoCobrancas());
    // While contract 7 is held, Gerar(8) returns false and 8 never reaches the service.
    EXPECT_FALSE(previsao.Gerar(8));
    gerador().Segurar = false;
    ASSERT_TRUE(terminou(previsao));
    EXPECT_EQ(gerador().contratos(), (std::vector<std::int64_t> { 7 }));

    // A failed forecast clears the mark too, so the next save asks again.
    gerador().Falhar = true;
    // The failing run still records 9 and must clear the mark, or Gerar(10) would be refused.
    EXPECT_TRUE(previsao.Gerar(9));
    ASSERT_TRUE(terminou(previsao));
    gerador().Falhar = false;
    EXPECT_TRUE(previsao.Gerar(10));
    ASSERT_TRUE(terminou(previsao));
    EXPECT_EQ(gerador().contratos(), (std::vector<std::int64_t> { 7, 9, 10 }));
}

TEST_F(PrevisaoCobrancaContratoTest, EndOfAForecastOutlivesItsWindow)
{
    const TClassRegistration servico(QStringLiteral("TGeradorCobrancaService"),
                                     TServiceFactory([]() -> std::unique_ptr<TBaseService> {
                                         return std::make_unique<TGeradorCobrancaTesteService>();
                                     }));
    gerador().Segurar = true;
    {
        // The runner is destroyed while its forecast is held; the worker still finishes and
        // records 7 afterwards.
        TPrevisaoCobrancaContrato previsao;
        EXPECT_TRUE(previsao.Gerar(7));
    }
    gerador().Segurar = false;
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(gerador().contratos(), (std::vector<std::int64_t> { 7 }));
}

TEST_F(PrevisaoCobrancaContratoTest, WithoutTheServiceNothingIsAskedAndTheMarkClears)
{
    // No service is registered here, so the run asks nothing, yet Gerar still returns true and the
    // mark clears.
    TPrevisaoCobrancaContrato previsao;
    EXPECT_TRUE(previsao.Gerar(7));
    ASSERT_TRUE(terminou(previsao));
    EXPECT_TRUE(previsao.Gerar(8));
    ASSERT_TRUE(terminou(previsao));
    EXPECT_TRUE(gerador().contratos().empty());
}

} // namespace
