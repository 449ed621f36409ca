#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.View.Sub.EmissaoCartao.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "DateEdit.h"
#include "Edit.h"
#include "MemTable.h"
#include "Shapes.h"

#include "support/MainWindowDrive.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace windows_hidden_cheque_refuses_nothing {
namespace {

const std::string kRenovacao = "/dependente-contrato/validade-cartao";

// A block of fields that shows with the payment form "02" (a cheque) and hides with another, in
// the window that holds it: how the form is chosen, the field of the block typed with a value
// that does not read, the save, and whether the save went.
struct TBloco
{
    std::shared_ptr<void> Dono;
    std::function<void(const QString &)> Forma;
    QWidget *Campo = nullptr;
    QString Titulo;
    std::function<void()> Gravar;
    std::function<bool()> Gravado;
};

class HiddenChequeTest;

struct TBlocoCase
{
    const char *Name;
    std::function<TBloco(HiddenChequeTest &)> Abrir;
    // The field typed is a date, which the checks of the fields shown name; a cheque number is
    // read after them, once the cheque's other fields are filled.
    bool Data = true;
};

void PrintTo(const TBlocoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class HiddenChequeTest : public MainWindowDrive, public ::testing::WithParamInterface<TBlocoCase>
{
public:
    HiddenChequeTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .CloseModals = true, .Answer = kYes })
    { }

    // The card renewal of one member, as the members' report opens it.
    TBloco emissaoCartao(bool AData)
    {
        static const QStringList ids { QStringLiteral("12") };
        std::shared_ptr<TFormSubViewEmissaoCartao> view(TFormSubViewEmissaoCartao::New());
        view->SetIds(ids).Execute();
        view->ProcCloseForm = [] {};
        waitIdle();
        TItemControl *forma
            = view->Presenter().ItemControl(QStringLiteral("EditListaFormaPagamento"));
        TBloco bloco;
        bloco.Dono = view;
        bloco.Forma = [forma](const QString &ACodigo) { escolher(*forma, ACodigo); };
        bloco.Campo = AData ? static_cast<QWidget *>(view->DateEditVencimentoChequeRecebimento)
                            : view->EditNumeroChequeRecebimento;
        bloco.Titulo = AData ? QStringLiteral("Vencimento") : QStringLiteral("Número Cheque");
        bloco.Gravar = [view = view.get()] { view->RectangleGravar->click(); };
        bloco.Gravado = [this] { return demo.backend().count("POST", kRenovacao) == 1; };
        return bloco;
    }
    // A payment line of a new service order.
    TBloco linhaOrdemServico(bool AData)
    {
        auto *ordem = dynamic_cast<TFormCadastroOrdemServico *>(
            openRegistration(QStringLiteral("TFormCadastroOrdemServico")));
        TBloco bloco;
        if (!ordem)
            return bloco;
        ordem->SpeedButtonNovo->click();
        waitIdle();
        for (const auto &grupo : ordem->ListMenuGrupo())
            if (grupo->Text() == QLatin1String("Financeiro"))
                grupo->Click();
        waitIdle();
        TFormSubCadastroFinanceiroOrdemServico *linhas = ordem->FormFinanceiro;
        linhas->SpeedButtonNovo->click();
        waitIdle();
        linhas->EditValor->setText(QStringLiteral("100,00"));
        TItemControl *forma
            = linhas->Presenter()->ItemControl(QStringLiteral("EditListaFormaPagamento"));
        bloco.Forma = [forma](const QString &ACodigo) { escolher(*forma, ACodigo); };
        bloco.Campo = AData ? static_cast<QWidget *>(linhas->DateEditVencimentoChequeRecebimento)
                            : linhas->EditNumeroChequeRecebimento;
        bloco.Titulo = AData ? QStringLiteral("Vencimento") : QStringLiteral("Número Cheque");
        bloco.Gravar = [linhas] { linhas->SpeedButtonSalvar->click(); };
        bloco.Gravado = [linhas] { return linhas->Presenter()->DataSetInfo().RecordCount() == 1; };
        return bloco;
    }
    // A payment line of a settlement: a received cheque for a receivable ("R"), a cheque paid
    // for a payable ("D").
    TBloco linhaBaixa(const QString &ATipo)
    {
        auto linhas = std::shared_ptr<TFormaBaixaFinanceiraPresenter>(
            TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>());
        std::shared_ptr<TFormSubViewFormaBaixaFinanceira> dialogo(
            TFormBase::Create<TFormSubViewFormaBaixaFinanceira>());
        dialogo->SetTipoTitulo(ATipo);
        dialogo->SetPresenter(linhas.get());
        dialogo->SetValor(150);
        waitIdle();
        TItemControl *forma = linhas->ItemControl(QStringLiteral("EditListaFormaPagamento"));
        TBloco bloco;
        // The dialog goes before the lines it writes into.
        bloco.Dono = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(
            linhas, dialogo);
        bloco.Forma = [forma](const QString &ACodigo) { escolher(*forma, ACodigo); };
        bloco.Campo = ATipo == QLatin1String("R")
            ? static_cast<QWidget *>(dialogo->DateEditVencimentoChequeRecebimento)
            : dialogo->DateEditVencimentoChequePagamento;
        bloco.Titulo = QStringLiteral("Vencimento");
        bloco.Gravar = [dialogo = dialogo.get()] { dialogo->RectangleButtonGravarClick(); };
        bloco.Gravado
            = [linhas = linhas.get()] { return linhas->DataSetInfo().RecordCount() == 1; };
        return bloco;
    }

protected:
    static void escolher(TItemControl &AForma, const QString &ACodigo)
    {
        AForma.SetValueTyped(ACodigo);
        waitIdle();
    }
    // The field begun with a value that does not read: a date typed in part, a cheque number
    // with letters.
    static void comecar(QWidget *ACampo)
    {
        if (auto *data = qobject_cast<TDateEdit *>(ACampo)) {
            data->setIsEmpty(true);
            data->setFocus();
            data->setCursorPosition(0);
            typeText(data, QStringLiteral("0503"));
        } else {
            typeText(ACampo, QStringLiteral("CH12"));
        }
    }
    QString recusa(const QString &ATitulo) const
    {
        return QStringLiteral("WARNING:O campo %1 não possui um valor válido.").arg(ATitulo);
    }
    bool nomeia(const QString &ATitulo) const
    {
        return dialogs.messageTexts().join(u'\n').contains(recusa(ATitulo));
    }
};

// Cheque chosen, a field of its block begun, cash chosen (the block hides): the save goes, and
// names no field the clerk cannot see.
TEST_P(HiddenChequeTest, AFieldOfTheHiddenBlockRefusesNothing)
{
    TBloco bloco = GetParam().Abrir(*this);
    ASSERT_TRUE(bloco.Campo);
    bloco.Forma(QStringLiteral("02"));
    ASSERT_TRUE(bloco.Campo->isVisibleTo(bloco.Campo->window()));
    comecar(bloco.Campo);
    bloco.Forma(QStringLiteral("01"));
    ASSERT_FALSE(bloco.Campo->isVisibleTo(bloco.Campo->window()));
    dialogs.clearMessages();

    bloco.Gravar();
    waitIdle();

    EXPECT_FALSE(nomeia(bloco.Titulo)) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(bloco.Gravado()) << dialogs.messageTexts().join(u'|').toStdString();
}

// The block shown again with the value that does not read: the save is refused (a date named
// among the fields shown), and nothing goes.
TEST_P(HiddenChequeTest, TheBlockShownAgainStillRefusesTheValue)
{
    TBloco bloco = GetParam().Abrir(*this);
    ASSERT_TRUE(bloco.Campo);
    bloco.Forma(QStringLiteral("02"));
    comecar(bloco.Campo);
    bloco.Forma(QStringLiteral("01"));
    bloco.Forma(QStringLiteral("02"));
    ASSERT_TRUE(bloco.Campo->isVisibleTo(bloco.Campo->window()));
    dialogs.clearMessages();

    bloco.Gravar();
    waitIdle();

    EXPECT_FALSE(dialogs.messageTexts().isEmpty());
    if (GetParam().Data)
        EXPECT_TRUE(nomeia(bloco.Titulo)) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(bloco.Gravado());
}

INSTANTIATE_TEST_SUITE_P(
    Blocos,
    HiddenChequeTest,
    ::testing::Values(
        TBlocoCase { "CardRenewalDueDate",
                     [](HiddenChequeTest &F) { return F.emissaoCartao(true); } },
        TBlocoCase { "CardRenewalNumber",
                     [](HiddenChequeTest &F) { return F.emissaoCartao(false); },
                     false },
        TBlocoCase { "ServiceOrderLineDueDate",
                     [](HiddenChequeTest &F) { return F.linhaOrdemServico(true); } },
        TBlocoCase { "ServiceOrderLineNumber",
                     [](HiddenChequeTest &F) { return F.linhaOrdemServico(false); },
                     false },
        TBlocoCase { "ReceivableSettlementLineDueDate",
                     [](HiddenChequeTest &F) { return F.linhaBaixa(QStringLiteral("R")); } },
        TBlocoCase { "PayableSettlementLineDueDate",
                     [](HiddenChequeTest &F) { return F.linhaBaixa(QStringLiteral("D")); } }),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace windows_hidden_cheque_refuses_nothing
