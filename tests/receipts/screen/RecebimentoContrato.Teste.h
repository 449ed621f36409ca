/*
 * Sets up a test fixture for the contract receipt screen, using a fake back end and a logged-in
 * fake connection. SetUp gives canned replies for the contract, its price simulation, its
 * waiting-period text, its open instalments and the user's payment line. A fallback answers
 * account and payment-method searches and gives every other unregistered path an empty 304. Tests
 * call create() to build the view and then escolher() to pick a contract and wait for the
 * background work to finish. Meanwhile a timer closes each alert window as it appears.
 */
#pragma once

// The receipt screen on contract 750 over the fake back end, for the screen's tests.

#include "App.View.RecebimentoContrato.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Presenter.RecebimentoContrato.h"
#include "Common.Lib.Utils.h"

#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "Common.Dto.Usuario.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace receipts_screen_teste {

// Path of the instalment list; connectAlerta counts GETs on it to show whether the list was
// fetched before a warning was closed.
inline const char *const kParcelas = "/parcela-titulo/parcela-baixa/750";
// The contract's two open instalments, due a month apart.
inline const char *const kParcelasAbertas
    = R"({"listHelper":[{"id":21,"valorParcela":1000,)"
      R"("totalBaixa":1000,"vencimento":"2025-03-05T00:00:00"},)"
      R"({"id":22,"valorParcela":234.56,"totalBaixa":234.56,)"
      R"("vencimento":"2025-04-05T00:00:00"}],"total":2,"pages":1})";
// Expected message written as kind and text joined by a colon, the same form the other expected
// messages use.
inline const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");

// The window's permissions: every one but the extra ones asked for, and removal unless refused.
inline std::string
permissao(bool AExtra1, bool AExtra2 = true, bool AExtra3 = true, bool ARemover = true)
{
    // Writes each flag as a JSON literal, so permissao(true, true, true, false) sends removal as
    // false and every other flag as true.
    const auto flag = [](bool AValue) { return std::string(AValue ? "true" : "false"); };
    return std::string(R"({"id":0,"inserir":true,"editar":true,"remover":)") + flag(ARemover)
        + R"(,"movimentar":true,"visualizar":true,"permissaoExtra1":)" + flag(AExtra1)
        + R"(,"permissaoExtra2":)" + flag(AExtra2) + R"(,"permissaoExtra3":)" + flag(AExtra3) + "}";
}

// Contract 750 with a warning, its values and note, and two open instalments (1.000,00 and
// 234,56); the user's default payment line is account 7, method "01".
class RecebimentoContratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        waitIdle();
        // Handles every request that has no reply of its own. Account searches get account 7, and
        // system-list searches get payment method 50 with code "01", the id that the user's
        // payment line points to. Any other path gets an empty 304.
        backend.setFallback([](const RecordedRequest &ARequest) -> std::optional<FakeReply> {
            static const QRegularExpression pesquisa(
                QStringLiteral("^/(conta|lista-sistema)/pesquisa/(\\d+)$"));
            const auto match = pesquisa.match(QString::fromStdString(ARequest.path));
            if (!match.hasMatch())
                return FakeReply::empty(304);
            if (match.captured(1) == QLatin1String("conta"))
                return FakeReply::json(R"({"id":7,"descricao":"CAIXA"})");
            return FakeReply::json(R"({"id":50,"codigo":"01","descricao":"DINHEIRO"})");
        });
        // Not the administrator (id 1): the window's permissions come from the back end.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":2})"));
        // Grants every extra permission and allows removal.
        backend.on("GET", "/form-permission", FakeReply::json(permissao(true)));
        backend.on("GET",
                   "/contrato/pesquisa/750",
                   FakeReply::json(R"({"id":750,"codigo":1001,"titular":"MARIA SOUZA",)"
                                   R"("idTitular":2,"aviso":"COBRAR TAXA DE ADESÃO",)"
                                   R"("bairro":"Centro","municipio":"Belo Horizonte",)"
                                   R"("uf":"MG","contemIntegracao":true})"));
        backend.on("GET",
                   "/simulador-calculo",
                   FakeReply::json(R"({"valorPlano":1000,"valorDependentesAdicionais":10,)"
                                   R"("valorServicosAdicionaisContrato":5.5,)"
                                   R"("valorServicosAdicionaisDependentesContrato":4.5,)"
                                   R"("quantidadeDependenteContrato":3})"));
        backend.on("GET",
                   "/carencia/texto-carencia/750",
                   FakeReply::json(R"({"texto":"CARÊNCIA CUMPRIDA"})"));
        backend.on("GET", kParcelas, FakeReply::json(kParcelasAbertas));
        backend.on("GET",
                   "/usuario-forma-baixa-conta/conta/7",
                   FakeReply::json(R"({"id":3,"idConta":7,"listaFormaPagamento":50})"));
        // The login must come first, because the next line writes into the logged-in user; account
        // 7 is the account that /usuario-forma-baixa-conta/conta/7 answers for.
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        fake.connection().UsuarioLogado()->IdConta = 7;
        // The main window is created, installed and shown before any view exists.
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
        // The contract's warning is read and closed as it shows.
        connectAlerta();
    }
    void TearDown() override
    {
        // Waits for background work first. The view is then destroyed before the application
        // instance is reset and pending deletions are flushed, and the main window is released
        // last.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    void connectAlerta()
    {
        // Every 10 ms, scans all widgets for a visible alert. For the first one found, it keeps
        // the alert's text in avisos, adds the instalment GETs made so far to
        // parcelasAntesDoAviso, and clicks close. At most one alert is closed per tick.
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *alerta = dynamic_cast<TFormAlert *>(widget);
                    alerta && alerta->LayoutBackground && alerta->LayoutBackground->isVisible()) {
                    avisos << alerta->MemoAviso->toPlainText();
                    parcelasAntesDoAviso += int(backend.count("GET", kParcelas));
                    alerta->SpeedButtonClose->click();
                    return;
                }
        });
        vigia.start(10);
    }
    TFormViewRecebimentoContrato &create()
    {
        view.reset(TFormBase::Create<TFormViewRecebimentoContrato>());
        return *view;
    }
    // The contract chosen and its instalments drawn (or their absence told).
    void escolher(std::int64_t AId = 750)
    {
        // Counts the messages before the choice, so only a message added after it counts as an
        // outcome.
        const std::size_t antes = dialogs.messages().size();
        view->ExecuteAndDisableControl(AId);
        // Done when no worker thread runs and either the renegotiation panel is visible inside the
        // controls panel or a new message has appeared. A failed ASSERT here returns only from
        // this helper.
        ASSERT_TRUE(waitFor([&] {
            return TUtils::RunningThreadCount() == 0
                && (view->RectangleRenegociacao->isVisibleTo(view->RectangleControls)
                    || dialogs.messages().size() > antes);
        }));
        // Lets events queued by the finished work run before the test inspects the screen.
        waitIdle();
    }
    TItemControl &item(QWidget *AControl) const
    {
        // Looks up the presenter's item control by the widget's object name.
        return *view->Presenter().FindItemControl(AControl->objectName());
    }

    // backend is declared before fake because fake is built with a reference to it.
    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TFormViewRecebimentoContrato> view;
    QTimer vigia;
    QStringList avisos;
    // Running total over every alert closed in the test.
    int parcelasAntesDoAviso = 0;
};

} // namespace receipts_screen_teste
