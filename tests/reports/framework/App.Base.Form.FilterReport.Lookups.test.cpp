#include "App.Base.Form.FilterReport.h"
#include "App.Base.Form.View.h"
#include "App.Base.Presenter.Report.h"
#include "App.Form.Report.Filter.DependenteContrato.h"

#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Adapter.Frame.Checkbox.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.h"

#include "CheckBox.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "ReportWindowFixture.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

// One report window as its menu item opens it, with a kind its defaults let print.
struct ReportWindowCase
{
    const char *name;
    const char *formClass;
    const char *kind; // null: the members' window, printing the agreement guide
    const char *path; // the report request
    const char *none; // what the filter member of a lookup without a record holds
};
void PrintTo(const ReportWindowCase &row, std::ostream *os)
{
    *os << row.name;
}

// A record of the seed each lookup class finds by id; a system list takes a row of its type.
qint64 seededRecordOf(const QString &AClassPesquisa)
{
    static const QHash<QString, qint64> records = {
        { QStringLiteral("TPesquisaPessoa"), 2 },
        { QStringLiteral("TPesquisaCarteira"), 650 },
        { QStringLiteral("TPesquisaColaborador"), 500 },
        { QStringLiteral("TPesquisaMunicipio"), 1 },
        { QStringLiteral("TPesquisaBairro"), 1 },
        { QStringLiteral("TPesquisaEmpresa"), 1 },
        { QStringLiteral("TPesquisaPlano"), 700 },
        { QStringLiteral("TPesquisaMotivo"), 1 },
        { QStringLiteral("TPesquisaSeguradora"), 950 },
        { QStringLiteral("TPesquisaContrato"), 750 },
        { QStringLiteral("TPesquisaServico"), 401 },
        { QStringLiteral("TPesquisaOrdemServico"), 8700 },
        { QStringLiteral("TPesquisaConta"), 1050 },
        { QStringLiteral("TPesquisaUsuario"), 1 },
        { QStringLiteral("TPesquisaConvenio"), 600 },
        { QStringLiteral("TPesquisaEspecialidade"), 600 },
    };
    return records.value(AClassPesquisa);
}

class ReportLookupTest : public ReportWindowFixture<TFormBaseView>,
                         public ::testing::WithParamInterface<ReportWindowCase>
{
protected:
    ReportLookupTest()
        : ReportWindowFixture(GetParam().formClass)
    { }

    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam().kind) {
            report = dynamic_cast<TFormBaseFilterReport *>(form);
            ASSERT_NE(report, nullptr);
            chooseKind(QString::fromUtf8(GetParam().kind));
        } else {
            // As the contract window opens it for the guide: plan 700 chosen, one member ticked.
            membros = dynamic_cast<TFormReportFilterDependenteContrato *>(form);
            ASSERT_NE(membros, nullptr);
            membros->SetIdContrato(750);
            membros->SetIsGuiaConvenio(true);
            membros->Execute(QStringLiteral("Emissão de Guia de Convenio"));
            choosePlanoAndMember();
        }
        waitIdle();
        dialogs.clearMessages();
    }

    void chooseKind(const QString &ATitle) const
    {
        for (TSimpleButton *button : report->PresenterReport().ButtonsReport())
            if (button && button->Text() == ATitle)
                button->Rectangle()->click();
        ASSERT_NE(report->PresenterReport().ActiveButton, nullptr) << ATitle.toStdString();
    }
    void choosePlanoAndMember() const
    {
        membros->ItemPlano()->SetValueControl(QStringLiteral("700"));
        waitIdle();
        const auto rows = membros->VertScrollBoxDependente->findChildren<TFrameAdapterCheckBox *>();
        ASSERT_FALSE(rows.isEmpty());
        if (membros->Selecionados().isEmpty())
            rows.first()->CheckBoxSelecionar->click();
        ASSERT_EQ(membros->Selecionados().size(), 1);
    }
    // The window's lookups, each bound to a filter member.
    QList<QPointer<TEdit>> lookups() const
    {
        QList<QPointer<TEdit>> edits;
        // Docked: the window's controls lie in the main window.
        for (TEdit *edit : form->RectanglePrincipal->findChildren<TEdit *>())
            if (const TItemControl *item = TItemControl::Of(edit); item && item->IsPesquisa())
                edits << edit;
        return edits;
    }
    // The report, as many times as it was asked for.
    size_t reports() { return demo.backend().count("GET", GetParam().path); }
    void gerarReport() const
    {
        if (report)
            report->RectangleGerar->click();
        else
            membros->RectangleGerar->click();
        waitIdle();
    }
    // A record of the seed, as the lookup finds it by id.
    void chooseSeeded(TItemControl &AItem)
    {
        qint64 id = seededRecordOf(AItem.ClassPesquisa());
        if (AItem.ClassPesquisa() == u"TPesquisaLista") {
            for (const QJsonValue &row : demo.store().rows(QStringLiteral("/lista-sistema")))
                if (row[QStringLiteral("tipo")].toString() == AItem.ValueFixFilter) {
                    id = row[QStringLiteral("id")].toInteger();
                    break;
                }
        }
        ASSERT_NE(id, 0) << "no seeded record for " << AItem.ClassPesquisa().toStdString();
        AItem.SetValueControl(QString::number(id));
        waitIdle();
        ASSERT_EQ(AItem.Id, id) << "the lookup did not find " << id;
    }
    // A code the lookup finds no record for: a system list reads a short text as a row's code.
    static QString unknownCode(const TItemControl &AItem)
    {
        return AItem.ClassPesquisa() == u"TPesquisaLista" ? QStringLiteral("ZZ")
                                                          : QStringLiteral("999999");
    }
    // The filter member of the lookup in the report asked for last.
    QString sentMember(const TItemControl &AItem)
    {
        QString name = AItem.GetRttiPropName(true);
        name[0] = name[0].toLower();
        const QJsonObject body = lastBody(GetParam().path);
        EXPECT_TRUE(body.contains(name)) << name.toStdString();
        return body.value(name).toString();
    }
    // The guide's plan: without one nothing is printed.
    bool isPlano(const TItemControl &AItem) const
    {
        return membros && &AItem == membros->ItemPlano();
    }

    TFormBaseFilterReport *report = nullptr;
    TFormReportFilterDependenteContrato *membros = nullptr;
};

TEST_P(ReportLookupTest, AnEmptiedOrUnfoundLookupSendsNoIdOfItsOwn)
{
    const QList<QPointer<TEdit>> edits = lookups();
    ASSERT_FALSE(edits.isEmpty());
    for (const QPointer<TEdit> &edit : edits) {
        ASSERT_FALSE(edit.isNull());
        TItemControl &item = *TItemControl::Of(edit);
        SCOPED_TRACE(edit->objectName().toStdString());

        // Chosen, then emptied as the person empties it.
        chooseSeeded(item);
        if (HasFatalFailure())
            return;
        edit->setFocus();
        edit->selectAll();
        pressKey(edit, Qt::Key_Backspace);
        EXPECT_TRUE(edit->text().isEmpty());
        const size_t before = reports();
        gerarReport();
        if (isPlano(item)) {
            EXPECT_EQ(reports(), before);
            EXPECT_EQ(dialogs.messageTexts().value(0),
                      QStringLiteral("WARNING:Preencha o filtro plano para prosseguir."));
            choosePlanoAndMember();
        } else {
            ASSERT_EQ(reports(), before + 1) << dialogs.messageTexts().join('|').toStdString();
            EXPECT_EQ(sentMember(item), QString::fromUtf8(GetParam().none));
        }
        dialogs.clearMessages();

        // A typed code that finds nothing: refused, never sent as no choice. Out of the clerk's
        // sight under the kind, it refuses nothing and is not sent.
        edit->setFocus();
        typeText(edit, unknownCode(item));
        pressKey(edit, Qt::Key_Return);
        waitIdle();
        ASSERT_EQ(item.Id, 0);
        ASSERT_FALSE(edit->text().isEmpty());
        gerarReport();
        if (!item.WithinReach() && !isPlano(item)) {
            ASSERT_EQ(reports(), before + 2) << dialogs.messageTexts().join('|').toStdString();
            EXPECT_EQ(sentMember(item), QString());
            EXPECT_FALSE(edit->text().isEmpty()) << "what was typed is kept";
            item.Clear();
            dialogs.clearMessages();
            continue;
        }
        EXPECT_EQ(reports(), before + int(!isPlano(item)));
        ASSERT_FALSE(dialogs.messageTexts().isEmpty());
        EXPECT_TRUE(dialogs.messageTexts().last().startsWith(
            isPlano(item) ? QStringLiteral("WARNING:Preencha o filtro plano para prosseguir.")
                          : item.ErrorMessage()))
            << dialogs.messageTexts().join('|').toStdString();
        item.Clear();
        if (isPlano(item))
            choosePlanoAndMember();
        dialogs.clearMessages();
    }
}

const ReportWindowCase reportWindowCases[] = {
    { "Billing", "TFormCobrancaFilterReport", "Borderô", "/report/cobranca/bordero", "" },
    { "Contracts",
      "TFormContratoFilterReport",
      "Listagem Simples",
      "/report/contrato/listagem-simples",
      "" },
    { "ServiceOrders",
      "TFormOrdemServicoFilterReport",
      "Listagem de Óbitos",
      "/report/ordem-servico/listagem-simples-obito",
      "" },
    { "Titles", "TFormTituloFilterReport", "Títulos à Vencer", "/report/titulo/pagar-receber", "" },
    { "People",
      "TFormPessoaFilterReport",
      "Listagem Simples",
      "/report/pessoa/listagem-simples",
      "" },
    { "AgreementGuide",
      "TFormReportFilterDependenteContrato",
      nullptr,
      "/report/dependente-contrato/guia-convenio",
      "0#0" },
};

INSTANTIATE_TEST_SUITE_P(Windows,
                         ReportLookupTest,
                         ::testing::ValuesIn(reportWindowCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
