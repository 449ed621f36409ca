/*
 * Drives the plan registration window end to end through a fixture that runs it against seeded
 * plans and records backend requests and dialog messages. Helpers open a plan by id, show a group
 * by its menu caption, pick a lookup value by id, and count every row of a child table whatever
 * its filter. save clears the messages and clicks Salvar, and complexBody reads the JSON last
 * posted to /plano/complex. Tests cover the listing and removal, the nine child lists loaded on
 * opening, the offer to link every agreement, the kinship and charging rules of the sub-forms, and
 * how a service row's value and index follow each other from the service's price. The add-on row's
 * ended flag is checked separately with a bare presenter and frame.
 */
#include "App.Form.Cadastro.Plano.h"

#include "App.Adapter.Frame.AdicionalContratoPlano.h"
#include "App.Adapter.Frame.ConvenioPlano.h"
#include "App.Adapter.Frame.DependentePlano.h"
#include "App.Adapter.Frame.Plano.h"
#include "App.Adapter.Frame.ServicoPlano.h"
#include "App.Form.SubCadastro.AdicionalContratoPlano.h"
#include "App.Form.SubCadastro.CarenciaPlano.h"
#include "App.Form.SubCadastro.ConvenioPlano.h"
#include "App.Form.SubCadastro.DependentePlano.h"
#include "App.Form.SubCadastro.FaixaEtariaPlano.h"
#include "App.Form.SubCadastro.ServicoDependentePlano.h"
#include "App.Form.SubCadastro.ServicoPlano.h"
#include "App.Form.SubCadastro.ValorPlano.h"
#include "App.Form.SubCadastro.VendedorPlano.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.AdicionalContratoPlano.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/AppliedLists.h"
#include "support/HeldUntilLooked.h"
#include "support/ModalScript.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The exact text of the offer to link every agreement. questionsAsked counts how often it was
// shown, so tests compare the count before and after showing the group.
const QString kOfertaConvenios
    = QStringLiteral("QUESTION:Deseja realizar a inclusão de todos os convênios cadastrados?");

// The seed's plans: 700 (PLANO FAMILIAR OURO) with one row in every child list, the dependent
// FILHO(A) (701) holding the extra service 700; 701 (PLANO INDIVIDUAL PRATA) with only its price;
// 702 (PLANO FAMILIAR BRONZE) ended in 2024.
class FormCadastroPlanoTest
    : public RegistrationWindowFixture<TFormCadastroPlano, TPlanoFrameAdapter>
{
public:
    // The service lookup of a row typed over with AText and chosen with Enter.
    static void typeServicoOverWithEnter(TFormSubCadastroServicoPlano *sub, const QString &AText)
    {
        sub->EditServico->setFocus();
        // selectAll makes the typed text replace the current name instead of adding to it. Enter
        // then runs the lookup on what was typed.
        sub->EditServico->selectAll();
        typeText(sub->EditServico, AText);
        pressKey(sub->EditServico, Qt::Key_Return);
        waitIdle();
    }

    // The row saved, then the value of each row of the list.
    static QStringList savedRowValues(TFormSubCadastroServicoPlano *sub)
    {
        // The row is saved first, so the values returned come from the list after the row went in,
        // not from the open row's edits.
        sub->SpeedButtonSalvar->click();
        waitIdle();
        QStringList valores;
        for (auto *row : rowsOf<TServicoPlanoFrameAdapter>(sub))
            valores << row->LabelValorServico->text();
        return valores;
    }

    FormCadastroPlanoTest()
        : RegistrationWindowFixture("TFormCadastroPlano", "/plano")
    { }

    void openPlano(int AId)
    {
        // Opens stored plan AId for editing and asserts that the ID edit shows it, so the
        // following steps run only after the load.
        form->SetIdRegistro(AId);
        form->executeEditar(nullptr);
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QString::number(AId));
    }
    void showGroup(TFormBaseMetodoCadastro *AForm, const QString &ATitle)
    {
        // Groups are found by their button caption. A caption that matches nothing fails the test
        // instead of quietly showing nothing.
        for (const auto &button : AForm->ListMenuGrupo())
            if (button->Text() == ATitle) {
                button->Click();
                waitIdle();
                return;
            }
        FAIL() << "no group " << ATitle.toStdString();
    }
    static int allRows(TMemTable &ATable)
    {
        // An inactive table counts as empty. The filter is switched off only while counting and
        // then restored, so rows hidden by a search or by the current parent row are counted too.
        if (!ATable.Active())
            return 0;
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.RecordCount();
        ATable.SetFiltered(filtered);
        return count;
    }
    static void choose(TBasePresenter *APresenter, const char *AControl, const char *AId)
    {
        // Sets the control's value by id, as if it had been picked from its lookup, then waits for
        // the reads and fills that follow.
        APresenter->FindItemControl(QLatin1String(AControl))->SetValueControl(QLatin1String(AId));
        waitIdle();
    }
    int questionsAsked() const { return int(dialogs.messageTexts().count(kOfertaConvenios)); }
    QList<TMemTable *> childTables() const
    {
        // The nine child tables of the plan, taken straight from each sub-form's dataset.
        return { &form->FormServicoDependentePlano->DataSetSubCadastro(),
                 &form->FormCarenciaPlano->DataSetSubCadastro(),
                 &form->FormDependentePlano->DataSetSubCadastro(),
                 &form->FormServicoPlano->DataSetSubCadastro(),
                 &form->FormValorPlano->DataSetSubCadastro(),
                 &form->FormFaixaEtariaPlano->DataSetSubCadastro(),
                 &form->FormAdicionalContratoPlano->DataSetSubCadastro(),
                 &form->FormConvenioPlano->DataSetSubCadastro(),
                 &form->FormVendedorPlano->DataSetSubCadastro() };
    }
    void save()
    {
        // Messages are cleared first, so after a save messageTexts holds only what that save
        // produced.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    QJsonObject complexBody()
    {
        // Returns the body of the last POST to /plano/complex, or an empty object when none was
        // sent, so list checks fail on size instead of crashing.
        const auto post = demo.backend().last("POST", "/plano/complex");
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
};

TEST_F(FormCadastroPlanoTest, ListSendsOnlyActiveByDefaultAndRemovalNamesTheAggregate)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE PLANOS"));
    search();
    const auto list = demo.backend().last("GET", "/plano");
    ASSERT_TRUE(list);
    // By default the listing asks for active plans only. Plan 702, which ended in 2024, is
    // therefore missing from the two rows.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(list->body))
                  .object()
                  .value(QStringLiteral("somenteAtivos")),
              QJsonValue(QStringLiteral("-1#SIM")));
    QStringList listed;
    for (TPlanoFrameAdapter *row : frames())
        listed << row->LabelDescricao->text() + u'|' + row->LabelValor->text() + u'|'
                + row->LabelCancelado->text();
    EXPECT_EQ(listed,
              (QStringList { QStringLiteral("PLANO FAMILIAR OURO|150,00|Não"),
                             QStringLiteral("PLANO INDIVIDUAL PRATA|90,00|Não") }));

    TPlanoFrameAdapter *row
        = frameOf(&TPlanoFrameAdapter::LabelDescricao, QStringLiteral("PLANO INDIVIDUAL PRATA"));
    ASSERT_NE(row, nullptr);
    // The removal's confirmation is answered yes before the click.
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/plano");
    ASSERT_TRUE(removal);
    // The removal request names the whole aggregate's class in its name_class header.
    EXPECT_EQ(removal->header("name_class"), "TPlanoComplexPost");
}

TEST_F(FormCadastroPlanoTest, OpeningAppliesTheNineListsInOrderAndClearingEmptiesThem)
{
    // applied records the path of each child list as the form applies it, in the order they are
    // applied.
    const AppliedLists applied(*form);
    openPlano(700);
    QStringList children;
    // Every GET under /plano/700 other than the plan's own read is a child list, so a count of
    // nine means each list was read exactly once.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.method == "GET" && request.path.find("/plano/700") != std::string::npos
            && request.path != "/plano/700")
            children << QString::fromStdString(request.path);
    EXPECT_EQ(children.size(), 9) << "each list read once";
    // The applied order differs from childTables(): the dependents' extra services come last,
    // after the dependents they refer to.
    EXPECT_EQ(applied.paths(),
              (QStringList { "/carencia-plano",
                             "/dependente-plano",
                             "/servico-plano",
                             "/valor-plano",
                             "/faixa-etaria-plano",
                             "/adicional-contrato-plano",
                             "/convenio-plano",
                             "/vendedor-plano",
                             "/servico-dependente-plano" }));
    for (TMemTable *table : childTables())
        EXPECT_GE(allRows(*table), 1);

    // The extra service hangs under FILHO(A), not under CÔNJUGE.
    showGroup(form, QStringLiteral("Dependentes"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("PLANO FAMILIAR OURO"));
    QStringList dependentes;
    for (auto *row : rowsOf<TDependentePlanoFrameAdapter>(form->FormDependentePlano))
        dependentes << row->LabelParentesco->text() + u'|' + row->LabelFaixaEtaria->text();
    EXPECT_EQ(dependentes,
              (QStringList { QStringLiteral("CÔNJUGE|099 ano(s)"),
                             QStringLiteral("FILHO(A)|021 ano(s)") }));
    TMemTable &servicos = form->FormServicoDependentePlano->DataSetSubCadastro();
    TMemTable &deps = form->FormDependentePlano->DataSetSubCadastro();
    // Dependent 701 is located by ID and its ID_REGISTRO is read. Extra service 700 must then
    // point at that value through ID_REGISTRO_FK.
    ASSERT_TRUE(deps.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(701))));
    const std::int64_t filho = deps.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    // The filter is dropped so that service 700 can be found even if the current filter hides it.
    servicos.SetFiltered(false);
    ASSERT_TRUE(servicos.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(700))));
    EXPECT_EQ(servicos.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt(), filho);

    // Starting a new record from the edit tab clears every child table and the dependents' rows,
    // and shows no message.
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    for (TMemTable *table : childTables())
        EXPECT_EQ(allRows(*table), 0);
    EXPECT_TRUE(rowsOf<TDependentePlanoFrameAdapter>(form->FormDependentePlano).isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// Removing the dependent holding a stored extra service: its id travels in the dependents'
// removals, the service's in the first remaining dependent.
TEST_F(FormCadastroPlanoTest, RemovedDependentsStoredServiceTravelsInTheFirstDependent)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Dependentes"));
    TDependentePlanoFrameAdapter *filho = nullptr;
    for (auto *row : rowsOf<TDependentePlanoFrameAdapter>(form->FormDependentePlano))
        if (row->LabelParentesco->text() == QStringLiteral("FILHO(A)"))
            filho = row;
    ASSERT_NE(filho, nullptr);
    dialogs.answerQuestion(kYes);
    filho->SpeedButtonRemove->click();
    waitIdle();
    save();
    const QJsonObject body = complexBody();
    // Dependent 701 is sent for removal. Service 700, which belonged to it, travels in the
    // removals of the one dependent left, CÔNJUGE.
    EXPECT_EQ(listOf(body, "removeDependentePlanos"), QJsonArray { 701 });
    const QJsonArray dependentes = listOf(body, "dependentePlanos");
    ASSERT_EQ(dependentes.size(), 1);
    EXPECT_EQ(listOf(dependentes.at(0).toObject(), "removeServicoDependentePlanos"),
              QJsonArray { 700 });
    // The plan's one agreement row is still sent with the save.
    EXPECT_EQ(listOf(body, "convenioPlanos").size(), 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
}

TEST_F(FormCadastroPlanoTest, EveryAgreementIsOfferedToAPlanWithoutOne)
{
    openPlano(701);
    // No is queued for the offer that the first showing of Convênios makes, since plan 701 has no
    // agreement.
    dialogs.answerQuestion(kNo);
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(allRows(form->FormConvenioPlano->DataSetSubCadastro()), 0);

    // Asked again at the next showing; yes links every agreement of the first page, read under
    // the busy sign.
    showGroup(form, QStringLiteral("Valores"));
    // Switching away and back counts as a new showing. While the list is still empty the offer is
    // made again, and this time it is accepted.
    dialogs.answerQuestion(kYes);
    {
        // The /convenio read is held and answered as the demo would answer it, while the form's
        // busy flag is sampled. Seen returns what that sample found.
        const HeldUntilLooked lenta(
            demo.backend(),
            "GET",
            "/convenio",
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            [this] { return form->IsBusy(); });
        showGroup(form, QStringLiteral("Convênios"));
        EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the read showed the busy sign";
    }
    EXPECT_EQ(questionsAsked(), 2);
    QStringList listed;
    for (auto *row : rowsOf<TConvenioPlanoFrameAdapter>(form->FormConvenioPlano))
        listed << row->LabelConvenio->text() + u'|' + row->LabelSegmento->text() + u'|'
                + row->LabelDesconto->text();
    EXPECT_EQ(listed, QStringList { QStringLiteral("CLÍNICA VIDA PLENA LTDA|SAÚDE|15,00") });

    // With a row, no question.
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 2);

    save();
    const QJsonArray convenios = listOf(complexBody(), "convenioPlanos");
    ASSERT_EQ(convenios.size(), 1);
    // Agreement 600, linked from the first page, is the one sent with the plan.
    EXPECT_EQ(convenios.at(0)[QStringLiteral("idConvenio")].toInt(), 600);
}

// The offer accepted and the agreements' read failing: told as itself, nothing linked.
TEST_F(FormCadastroPlanoTest, AnAcceptedOfferWhoseReadFailedIsToldAndLinksNothing)
{
    openPlano(701);
    // The /convenio read now fails with status 500 and an error text. The accepted offer is
    // followed by that same text shown as its own message.
    demo.backend().on(
        "GET", "/convenio", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    dialogs.answerAllQuestions(kYes);
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kOfertaConvenios, QStringLiteral("ERROR:Falha ao consultar o banco.") }));
    // With the read failed, no agreement row is added.
    EXPECT_EQ(allRows(form->FormConvenioPlano->DataSetSubCadastro()), 0);
}

// Agreements the list's search hides are still linked: they are not offered, so never linked
// twice.
TEST_F(FormCadastroPlanoTest, NoOfferWhileTheListsSearchHidesTheLinkedAgreements)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Convênios"));
    TFormSubCadastroConvenioPlano *convenios = form->FormConvenioPlano;
    // A search that matches nothing hides the plan's one agreement row. The table still holds the
    // row, so showing the group again offers nothing and the save still sends one agreement.
    convenios->EditPesquisar->setText(QStringLiteral("NENHUM CONVÊNIO ASSIM"));
    convenios->SearchEditButtonPesquisar->click();
    waitIdle();
    ASSERT_TRUE(rowsOf<TConvenioPlanoFrameAdapter>(convenios).isEmpty());

    dialogs.answerAllQuestions(kYes);
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 0);
    save();
    EXPECT_EQ(listOf(complexBody(), "convenioPlanos").size(), 1);
}

// A plan opened from its row to be seen is offered nothing; "Editar" makes it a plan that can be
// changed, whose "Convênios" is offered every agreement, once.
TEST_F(FormCadastroPlanoTest, AViewedPlanIsOfferedTheAgreementsOnceEditarMakesItChangeable)
{
    search();
    TPlanoFrameAdapter *row
        = frameOf(&TPlanoFrameAdapter::LabelDescricao, QStringLiteral("PLANO INDIVIDUAL PRATA"));
    ASSERT_NE(row, nullptr);
    // Opening the plan through View gives a plan that can only be seen. No offer appears there,
    // even with yes queued.
    row->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    dialogs.answerAllQuestions(kYes);
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 0);

    ASSERT_TRUE(form->SpeedButtonEditar->isVisible());
    // After Editar, the next showing of Convênios offers once and links agreement 600. The showing
    // after that does not ask again, because a row now exists.
    form->SpeedButtonEditar->click();
    waitIdle();
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(allRows(form->FormConvenioPlano->DataSetSubCadastro()), 1);
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 1);

    save();
    const QJsonArray convenios = listOf(complexBody(), "convenioPlanos");
    ASSERT_EQ(convenios.size(), 1);
    EXPECT_EQ(convenios.at(0)[QStringLiteral("idConvenio")].toInt(), 600);
}

// "Convênios" maximised and given back is offered every agreement as before, once.
TEST_F(FormCadastroPlanoTest, AMaximisedAgreementsListIsOfferedTheAgreementsOnce)
{
    openPlano(701);
    dialogs.answerQuestion(kNo);
    showGroup(form, QStringLiteral("Convênios"));
    ASSERT_EQ(questionsAsked(), 1);
    {
        // The maximise button opens the list in a modal container, which the script closes at
        // once. Coming back from it is not a new showing and asks nothing.
        ModalScript script;
        script.then<TFormContainer>(QStringLiteral("TFormContainer"),
                                    [](TFormContainer &AContainer) { AContainer.CloseForm(); });
        form->FormConvenioPlano->SpeedButtonMaximizar->click();
        waitIdle();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(questionsAsked(), 1);
    // The next real showing asks again and links one row. A further showing does not ask.
    dialogs.answerQuestion(kYes);
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 2);
    EXPECT_EQ(rowsOf<TConvenioPlanoFrameAdapter>(form->FormConvenioPlano).size(), 1);
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 2);
    save();
    EXPECT_EQ(listOf(complexBody(), "convenioPlanos").size(), 1);
}

TEST_F(FormCadastroPlanoTest, NoOfferWhileAnAgreementRowIsBeingEdited)
{
    openPlano(701);
    dialogs.answerQuestion(kNo);
    showGroup(form, QStringLiteral("Convênios"));
    // A new agreement row left open for editing means the list is being changed, so showing the
    // group again asks nothing beyond the first question.
    form->FormConvenioPlano->SpeedButtonNovo->click();
    waitIdle();
    showGroup(form, QStringLiteral("Valores"));
    showGroup(form, QStringLiteral("Convênios"));
    EXPECT_EQ(questionsAsked(), 1);
}

// The included-services sub-form of a new plan: the chosen service fills the row, and index and
// value follow each other as the person types.
// The plan's rows kept per kinship ask for the kinship before their own fields and choose it
// among the system list's kinships.
TEST_F(FormCadastroPlanoTest, KinshipRowsAskForTheKinshipFirstAndChooseAmongKinships)
{
    openPlano(700);
    // The two sub-forms that keep rows per kinship, each paired with its kinship edit and its
    // group caption.
    const struct
    {
        TFormBaseSubCadastro *sub;
        TEdit *parentesco;
        QString group;
    } windows[] = { { form->FormDependentePlano,
                      form->FormDependentePlano->EditListaParentesco,
                      QStringLiteral("Dependentes") },
                    { form->FormFaixaEtariaPlano,
                      form->FormFaixaEtariaPlano->EditListaParentesco,
                      QStringLiteral("Faixa Etária Cobertura") } };
    for (const auto &[sub, parentesco, group] : windows) {
        SCOPED_TRACE(group.toStdString());
        showGroup(form, group);
        sub->SpeedButtonNovo->click();
        waitIdle();
        // A new row puts focus on the kinship edit before any other field.
        EXPECT_EQ(sub->ControlFocus(), parentesco);
        dialogs.clearMessages();
        // Saving with no kinship chosen gives a single warning, which begins with the kinship
        // field's message.
        sub->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts().front().startsWith(
            QStringLiteral("WARNING:O campo Parentesco não possui um valor válido.")))
            << dialogs.messageTexts().front().toStdString();
        // Id 1551 is looked up in the system list with the PARENTESCO filter and shows CÔNJUGE.
        choose(sub->Presenter(), "EditListaParentesco", "1551");
        EXPECT_EQ(parentesco->text(), QStringLiteral("CÔNJUGE"));
        const auto lookup = demo.backend().last("GET", "/lista-sistema/pesquisa/1551");
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->param("fix-filter"), "PARENTESCO");
        // Retornar leaves this sub-form before the next one is shown.
        sub->SpeedButtonRetornar->click();
        waitIdle();
    }
}

// How a service row is charged: a dependent's extra service starts charged with the instalment,
// monthly (the codes looked up in their lists); a contract add-on starts with neither, and both
// are asked for.
TEST_F(FormCadastroPlanoTest, ChargingListsStartAtTheirDefaultsAndAreRequired)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Dependentes"));
    const auto dependentes = rowsOf<TDependentePlanoFrameAdapter>(form->FormDependentePlano);
    ASSERT_FALSE(dependentes.isEmpty());
    // The first dependent is opened for editing so that its extra-services group can be shown
    // inside the dependents' sub-form.
    dependentes.front()->SpeedButtonEdit->click();
    waitIdle();
    showGroup(form->FormDependentePlano, QStringLiteral("Serviços Adicionais"));
    TFormSubCadastroServicoDependentePlano *servicos = form->FormServicoDependentePlano;
    servicos->SpeedButtonNovo->click();
    waitIdle();
    // A new extra service starts with both charging lists already filled.
    EXPECT_EQ(servicos->EditListaCobrancaServico->text(), QStringLiteral("JUNTO À PARCELA"));
    EXPECT_EQ(servicos->EditListaTipoCobranca->text(), QStringLiteral("MENSAL"));

    showGroup(form, QStringLiteral("Adicionais de Contrato"));
    TFormSubCadastroAdicionalContratoPlano *adicionais = form->FormAdicionalContratoPlano;
    adicionais->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_TRUE(adicionais->EditListaCobrancaServico->text().isEmpty());
    EXPECT_TRUE(adicionais->EditListaTipoCobranca->text().isEmpty());
    dialogs.clearMessages();
    // The add-on's save with both lists empty gives a single message that names both fields.
    adicionais->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    const QString faltando = dialogs.messageTexts().front();
    EXPECT_TRUE(faltando.contains(
        QStringLiteral("O campo Forma de Cobrança do Serviço não possui um valor válido.")))
        << faltando.toStdString();
    EXPECT_TRUE(
        faltando.contains(QStringLiteral("O campo Tipo da Cobrança não possui um valor válido.")))
        << faltando.toStdString();
}

TEST_F(FormCadastroPlanoTest, ServiceChosenOnANewRowFillsItAndIndexAndValueFollowEachOther)
{
    // A new plan is started, so the service row belongs to a plan that has not been saved.
    form->SpeedButtonNovo->click();
    waitIdle();
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    sub->SpeedButtonNovo->click();
    waitIdle();
    // Service 402 fills usage 1, per event, and its price 300,00, which ValorServico keeps as the
    // base for the index.
    choose(sub->Presenter(), "EditServico", "402");
    EXPECT_EQ(sub->EditServico->text(), QStringLiteral("TRANSLADO ATÉ 100 KM"));
    EXPECT_EQ(sub->EditUtilizacao->text(), QStringLiteral("1"));
    EXPECT_EQ(sub->EditListaTipoUtilizacao->text(), QStringLiteral("POR EVENTO"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("300,00"));
    EXPECT_DOUBLE_EQ(sub->ValorServico(), 300);

    sub->EditIndice->setFocus();
    sub->EditIndice->clear();
    // Index 1,5 times the price of 300 gives 450,00. Typing the value 75 then gives the index 75 /
    // 300 = 0,2500, shown with four decimals.
    typeText(sub->EditIndice, QStringLiteral("1,5"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("450,00"));
    sub->EditValor->setFocus();
    sub->EditValor->clear();
    typeText(sub->EditValor, QStringLiteral("75"));
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("0,2500"));

    // Cleared: the edits that still show what the service proposed are emptied; the value the
    // clerk typed stays his, and a value typed then leaves the index.
    sub->EditServico->setFocus();
    sub->EditServico->clear();
    typeText(sub->EditServico, QString());
    // Setting the service to id 0 brings the price to 0 and empties usage and usage kind, which
    // still held what the service proposed. The typed 75,00 stays.
    sub->Presenter()
        ->FindItemControl(QStringLiteral("EditServico"))
        ->SetValueControl(QStringLiteral("0"));
    waitIdle();
    EXPECT_DOUBLE_EQ(sub->ValorServico(), 0);
    EXPECT_TRUE(sub->EditUtilizacao->text().isEmpty());
    EXPECT_TRUE(sub->EditListaTipoUtilizacao->text().isEmpty());
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("75,00"));
    sub->EditValor->clear();
    typeText(sub->EditValor, QStringLiteral("80"));
    // With the price at 0, typing 80 leaves the index at 0,2500.
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("0,2500"));
}

// A value the clerk typed outlives the service typed over and chosen again with Enter, and the
// row stores the index that makes it of the new service's price.
TEST_F(FormCadastroPlanoTest, AValueTypedThenTheServiceTypedOverIsTheValueTheRowStores)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    sub->SpeedButtonNovo->click();
    waitIdle();
    choose(sub->Presenter(), "EditServico", "402");
    sub->EditValor->setFocus();
    sub->EditValor->clear();
    // Typing 75 over a price of 300 gives the index 0,2500.
    typeText(sub->EditValor, QStringLiteral("75"));
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("0,2500"));

    // Service 403, chosen by typing and Enter, keeps the typed 75,00 and sets the index to 0,7500,
    // which is 75 over a price of 100.
    typeServicoOverWithEnter(sub, QStringLiteral("403"));
    ASSERT_EQ(sub->EditServico->text(), QStringLiteral("ORNAMENTAÇÃO DE URNA"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("75,00"));
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("0,7500"));
    // The saved row's value is the typed 75,00, not the new service's price.
    const QStringList valores = savedRowValues(sub);
    EXPECT_TRUE(valores.contains(QStringLiteral("75,00"))) << valores.join(u'|').toStdString();
}

// The index the clerk typed before choosing the service is his: the value shown is the one that
// index makes of the price, and the row stores it.
TEST_F(FormCadastroPlanoTest, AnIndexTypedBeforeTheServiceGivesTheValueTheRowStores)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    sub->SpeedButtonNovo->click();
    waitIdle();
    sub->EditIndice->setFocus();
    sub->EditIndice->clear();
    // Index 2 is typed while no service is chosen. Choosing 402 then shows 2 × 300 = 600,00.
    typeText(sub->EditIndice, QStringLiteral("2"));
    choose(sub->Presenter(), "EditServico", "402");
    ASSERT_EQ(sub->EditServico->text(), QStringLiteral("TRANSLADO ATÉ 100 KM"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("600,00"));

    // Typed over, the next service's value is of the same index.
    typeServicoOverWithEnter(sub, QStringLiteral("403"));
    ASSERT_EQ(sub->EditServico->text(), QStringLiteral("ORNAMENTAÇÃO DE URNA"));
    // Service 403 with the same index 2 gives 2 × 100 = 200,00, and the row stores 200,00.
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("200,00"));
    const QStringList valores = savedRowValues(sub);
    EXPECT_TRUE(valores.contains(QStringLiteral("200,00"))) << valores.join(u'|').toStdString();
}

// On a stored row a new service changes only the price the next index change uses.
TEST_F(FormCadastroPlanoTest, ServiceChosenOnAStoredRowOnlyChangesThePriceUsed)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    const auto rows = rowsOf<TServicoPlanoFrameAdapter>(sub);
    ASSERT_EQ(rows.size(), 1);
    // The stored row shows 300,00 both in the list and in the opened edit.
    EXPECT_EQ(rows.front()->LabelValorServico->text(), QStringLiteral("300,00"));
    rows.front()->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("300,00"));
    // Choosing 403 on the stored row keeps the value 300,00 and usage 1. Only the price behind the
    // index changes, so index 2 then gives 2 × 100 = 200,00.
    choose(sub->Presenter(), "EditServico", "403");
    EXPECT_EQ(sub->EditServico->text(), QStringLiteral("ORNAMENTAÇÃO DE URNA"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("300,00"));
    EXPECT_EQ(sub->EditUtilizacao->text(), QStringLiteral("1"));
    sub->EditIndice->setFocus();
    sub->EditIndice->clear();
    typeText(sub->EditIndice, QStringLiteral("2"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("200,00"));
}

// An index of four decimals typed key by key as "1.234,56": the point read as the comma until the
// comma comes is a thousands point again, and the plan sends what the edit shows.
TEST_F(FormCadastroPlanoTest, AnIndexTypedWithAThousandsPointIsSentAsItShows)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    const auto rows = rowsOf<TServicoPlanoFrameAdapter>(sub);
    ASSERT_EQ(rows.size(), 1);
    rows.front()->SpeedButtonEdit->click();
    waitIdle();
    // Focus events are sent directly, so the edit's entry and exit handling runs at exactly these
    // points.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(sub->EditIndice, &in);
    typeText(sub->EditIndice, QStringLiteral("1.234,56"));
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("1.234,56"));
    // While the comma is typed the index reads as 1234,56, and 1234,56 × 300 = 370.368,00.
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("370.368,00"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(sub->EditIndice, &out);
    // Leaving the edit pads the index to four decimals and keeps the thousands point.
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("1.234,5600"));
    dialogs.clearMessages();
    sub->SpeedButtonSalvar->click();
    waitIdle();
    // The row saves with only the success message, and then the whole plan is saved.
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    save();

    const QJsonArray sent = listOf(complexBody(), "servicoPlanos");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("id")).toInt(), 700);
    // The index sent is 1234.56, the number the edit shows.
    EXPECT_DOUBLE_EQ(sent.at(0).toObject().value(QStringLiteral("indice")).toDouble(), 1234.56);
}

// The value and the index each follow the other as it is typed: a thousands point typed as the
// clerk types it ("1.234" in the value, "1.234.567" in the index) reads the number the edit ends up
// showing, never the one it showed a key before, and the plan sends the index of the value shown.
TEST_F(FormCadastroPlanoTest, AValueOrIndexTypedWithAThousandsPointMovesTheOtherToWhatItShows)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoPlano *sub = form->FormServicoPlano;
    const auto rows = rowsOf<TServicoPlanoFrameAdapter>(sub);
    ASSERT_EQ(rows.size(), 1);
    rows.front()->SpeedButtonEdit->click();
    waitIdle();
    const auto typeInto = [](TEdit *AEdit, const QString &AText) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(AEdit, &in);
        typeText(AEdit, AText);
    };
    const auto leave = [](TEdit *AEdit) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(AEdit, &out);
    };
    // The service's price is 300,00.
    typeInto(sub->EditIndice, QStringLiteral("1.234.567"));
    // Index 1.234.567 is read as 1234567, and 1234567 × 300 = 370.370.100,00.
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("370.370.100,00"));
    leave(sub->EditIndice);

    // The value 1.234 is read as 1234, and 1234 / 300 = 4,11333…, shown as 4,1133.
    typeInto(sub->EditValor, QStringLiteral("1.234"));
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("1.234"));
    EXPECT_EQ(sub->EditIndice->text(), QStringLiteral("4,1133"));
    leave(sub->EditValor);
    // Leaving the value edit adds the two decimals.
    EXPECT_EQ(sub->EditValor->text(), QStringLiteral("1.234,00"));
    dialogs.clearMessages();
    sub->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    save();

    const QJsonArray sent = listOf(complexBody(), "servicoPlanos");
    ASSERT_EQ(sent.size(), 1);
    // The index sent must match 1234 / 300 to within 1e-4.
    EXPECT_NEAR(
        sent.at(0).toObject().value(QStringLiteral("indice")).toDouble(), 1234.0 / 300, 1e-4);
}

// A contract add-on's usage and usage kind: a new add-on takes them from the chosen service, a
// stored one keeps its own, and both travel with the plan (contracts take them from there).
TEST_F(FormCadastroPlanoTest, ContractAddOnsTakeAndSendTheirUsageAndUsageKind)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Adicionais de Contrato"));
    TFormSubCadastroAdicionalContratoPlano *adicionais = form->FormAdicionalContratoPlano;
    const auto stored = rowsOf<TAdicionalContratoPlanoFrameAdapter>(adicionais);
    ASSERT_EQ(stored.size(), 1);
    stored.front()->SpeedButtonEdit->click();
    waitIdle();
    // The stored add-on keeps its own usage, 12 per year, when it is opened and saved again.
    EXPECT_EQ(adicionais->EditUtilizacao->text(), QStringLiteral("12"));
    EXPECT_EQ(adicionais->EditListaTipoUtilizacao->text(), QStringLiteral("POR ANO"));
    adicionais->SpeedButtonSalvar->click();
    waitIdle();

    // Service 405 (TELEMEDICINA FAMILIAR): 12 uses, by event.
    adicionais->SpeedButtonNovo->click();
    waitIdle();
    // A new add-on takes usage and usage kind from service 405. Both charging lists are then
    // chosen, because they start empty and are required.
    choose(adicionais->Presenter(), "EditServico", "405");
    EXPECT_EQ(adicionais->EditUtilizacao->text(), QStringLiteral("12"));
    EXPECT_EQ(adicionais->EditListaTipoUtilizacao->text(), QStringLiteral("POR EVENTO"));
    choose(adicionais->Presenter(), "EditListaCobrancaServico", "705");
    choose(adicionais->Presenter(), "EditListaTipoCobranca", "707");
    dialogs.clearMessages();
    adicionais->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    save();

    // The stored row is sent first and the new row second. The stored row sends list id 406 for
    // its usage kind, and the new row sends 405.
    const QJsonArray sent = listOf(complexBody(), "adicionalContratoPlanos");
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject guardado = sent.at(0).toObject();
    const QJsonObject novo = sent.at(1).toObject();
    EXPECT_EQ(guardado.value(QStringLiteral("id")).toInt(), 700);
    EXPECT_EQ(guardado.value(QStringLiteral("utilizacao")).toInt(), 12);
    EXPECT_EQ(guardado.value(QStringLiteral("listaTipoUtilizacao")).toInt(), 406);
    EXPECT_EQ(novo.value(QStringLiteral("idServico")).toInt(), 405);
    EXPECT_EQ(novo.value(QStringLiteral("utilizacao")).toInt(), 12);
    EXPECT_EQ(novo.value(QStringLiteral("listaTipoUtilizacao")).toInt(), 405);
    EXPECT_EQ(novo.value(QStringLiteral("listaCobrancaServico")).toInt(), 705);
}

// A required usage left empty is refused by the add-on's own save.
TEST_F(FormCadastroPlanoTest, ContractAddOnWithoutUsageIsRefused)
{
    openPlano(700);
    showGroup(form, QStringLiteral("Adicionais de Contrato"));
    TFormSubCadastroAdicionalContratoPlano *adicionais = form->FormAdicionalContratoPlano;
    adicionais->SpeedButtonNovo->click();
    waitIdle();
    choose(adicionais->Presenter(), "EditServico", "405");
    choose(adicionais->Presenter(), "EditListaCobrancaServico", "705");
    choose(adicionais->Presenter(), "EditListaTipoCobranca", "707");
    // Usage is cleared after the service filled it. The save then refuses with one warning, for
    // that field alone.
    adicionais->EditUtilizacao->clear();
    dialogs.clearMessages();
    adicionais->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts().front().trimmed(),
              QStringLiteral("WARNING:O campo Utilização não possui um valor válido."));
}

// "Desativado?" of an add-on row against today.
struct DesativadoCase
{
    const char *name;
    double diasDeHoje; // the end date from today; NAN for none
    const char *texto;
};

// A fixture with no state: each case builds its own presenter and frame.
class AdicionalDesativadoTest : public ::testing::TestWithParam<DesativadoCase>
{
};

TEST_P(AdicionalDesativadoTest, RowSaysWhetherTheAddOnHasEnded)
{
    const auto presenter = TBasePresenter::Create<TAdicionalContratoPlanoPresenter>();
    // The presenter's table is cleared before one row is appended, so the frame is built from that
    // row.
    presenter->Clear(true, false);
    TMemTable &table = presenter->DataSetInfo();
    table.Append();
    table.FieldByName(QStringLiteral("SERVICO"))->SetAsString(QStringLiteral("TELEMEDICINA"));
    // DATA_FINAL is set to now plus the given number of days: -1 is a day ago and 1 is a day
    // ahead. NAN leaves the date unset.
    if (!std::isnan(GetParam().diasDeHoje))
        table.FieldByName(QStringLiteral("DATA_FINAL"))
            ->SetAsDateTime(TDateTime(Now().Value() + GetParam().diasDeHoje));
    table.Post();
    // The frame is built from the table's current row and owned by the test.
    std::unique_ptr<TAdicionalContratoPlanoFrameAdapter> row(
        TFrameBaseAdapter::New<TAdicionalContratoPlanoFrameAdapter>(nullptr, table));
    EXPECT_EQ(row->LabelDesativado->text(), QString::fromUtf8(GetParam().texto));
}

// Only an end date already passed reads "Sim"; a future or missing end date reads "Não".
INSTANTIATE_TEST_SUITE_P(Cases,
                         AdicionalDesativadoTest,
                         ::testing::Values(DesativadoCase { "Past", -1, "Sim" },
                                           DesativadoCase { "Future", 1, "Não" },
                                           DesativadoCase { "None", NAN, "Não" }),
                         [](const auto &AInfo) { return std::string(AInfo.param.name); });

} // namespace
