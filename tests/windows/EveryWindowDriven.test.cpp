#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Pesquisa.h"
#include "Common.Base.ClassInfo.h"

#include "Edit.h"
#include "Events.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/LiveWidgets.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a window says when its code reaches a control it never bound.
const QString kDrivenControleNaoVinculado = QStringLiteral("não está vinculado");

// In the search window just opened, once it has read its list, the first row listed (for no
// text, or for the seed's holder where a list asks for a text) chosen as the person chooses it;
// closed when it lists nothing. True when a row was chosen.
bool drivenEscolherPrimeiraLinha()
{
    const bool escolhida = ChooseInSearchWindow({ QString(), QStringLiteral("MARIA") });
    CloseSearchWindow();
    return escolhida;
}

// Every registered window driven as a clerk drives it, against the stand-in back end: each lookup
// edit within reach typed into and chosen from its list; in a registration window a stored record
// saved untouched, then "Novo", each group, each child window's "+", its lookups and "Salvar",
// and the window's "Salvar". Nothing may crash, and no step may reach a control its window never
// bound.
class EveryWindowDrivenTest : public MainWindowDrive
{
protected:
    // Nothing is confirmed: no question starts a long action or drops a record.
    EveryWindowDrivenTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .ShowFailures = true, .CloseModals = true })
    { }

    void modalShown(QWidget *AForm) override { m_modais << AForm->objectName(); }

    // The messages shown since the last look that name a control never bound, with the step.
    void anotar(const QString &APasso)
    {
        for (const QString &texto : dialogs.messageTexts())
            if (texto.contains(kDrivenControleNaoVinculado))
                m_faltas << APasso + QStringLiteral(": ") + texto;
        dialogs.clearMessages();
    }

    // Each lookup edit of the window within reach and not walked before: a number typed and
    // confirmed with Enter, then the edit emptied and a row chosen from its search window.
    void percorrerPesquisas(QWidget *AJanela, const QString &APasso)
    {
        // A docked window's controls lie in the main window; the lists' own search fields and
        // the search window beside are no lookups of the window.
        QList<QPointer<TEdit>> edits;
        for (QWidget *onde : { static_cast<QWidget *>(principal.get()), AJanela })
            for (TEdit *edit : onde->findChildren<TEdit *>())
                if (SearchButtonOf(edit) && !m_pesquisasFeitas.contains(edit)
                    && edit->objectName() != QStringLiteral("EditPesquisar")
                    && !principal->LayoutApoio->isAncestorOf(edit) && !edits.contains(edit))
                    edits << edit;
        for (const QPointer<TEdit> &edit : edits) {
            if (!edit || !IsClickable(edit) || edit->isReadOnly())
                continue;
            pesquisaFeita(edit.data());
            const QString passo = APasso + QStringLiteral(" / ") + edit->objectName();
            edit->setFocus();
            edit->clear();
            typeText(edit, QStringLiteral("1"));
            pressKey(edit, Qt::Key_Return);
            waitIdle();
            if (OpenSearchWindow())
                drivenEscolherPrimeiraLinha();
            anotar(passo + QStringLiteral(" typed"));
            if (!edit || !IsClickable(edit))
                continue;
            edit->clear();
            if (TEditButton *button = SearchButtonOf(edit))
                button->click();
            if (drivenEscolherPrimeiraLinha())
                ++m_escolhidas;
            anotar(passo + QStringLiteral(" chosen"));
        }
    }

    // A registration window's record tab: its lookups, then each group; a group that is a child
    // window gets a new row ("+"), its lookups, its own groups and "Salvar", and is left.
    void percorrerRegistro(TFormBaseMetodoCadastro *AForm, const QString &APasso, int ANivel)
    {
        percorrerPesquisas(AForm, APasso);
        std::vector<QPointer<QWidget>> grupos;
        for (const auto &grupo : AForm->ListMenuGrupo())
            grupos.push_back(grupo->FormSubCadastro);
        for (std::size_t i = 0; i < grupos.size() && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *grupo = AForm->ListMenuGrupo()[i].get();
            const QString passo = APasso + QStringLiteral(" / ") + grupo->Text();
            grupo->Click();
            waitIdle();
            anotar(passo);
            auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupos[i].data());
            if (!filho || filho == AForm) {
                percorrerPesquisas(AForm, passo);
                continue;
            }
            QPointer<TFormBaseMetodoCadastro> guarda(filho);
            if (filho->IsListTabActive() && IsClickable(filho->SpeedButtonNovo)) {
                filho->SpeedButtonNovo->click();
                waitIdle();
                anotar(passo + QStringLiteral(" +"));
                ++m_novosFilhos;
            }
            if (!guarda)
                continue;
            if (ANivel < 2)
                percorrerRegistro(filho, passo, ANivel + 1);
            else
                percorrerPesquisas(filho, passo);
            if (guarda && IsClickable(filho->SpeedButtonSalvar)) {
                filho->SpeedButtonSalvar->click();
                waitIdle();
                anotar(passo + QStringLiteral(" Salvar"));
            }
            if (guarda && !filho->IsListTabActive() && IsClickable(filho->SpeedButtonRetornar)) {
                filho->SpeedButtonRetornar->click();
                waitIdle();
                anotar(passo + QStringLiteral(" Retornar"));
            }
        }
    }

    void percorrerCadastro(TFormBaseMetodoCadastro *AForm, const QString &ANome)
    {
        QPointer<TFormBaseMetodoCadastro> guarda(AForm);
        // A stored record saved as it was read.
        SearchUntilEditableRow(AForm);
        anotar(ANome + QStringLiteral(" list"));
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados)) {
            row->SpeedButtonEdit->click();
            waitIdle();
            anotar(ANome + QStringLiteral(" stored record"));
            if (guarda && IsClickable(AForm->SpeedButtonSalvar)) {
                AForm->SpeedButtonSalvar->click();
                waitIdle();
                anotar(ANome + QStringLiteral(" stored record Salvar"));
                ++m_guardadosSalvos;
            }
        }
        if (!guarda)
            return;
        // A new record.
        if (IsClickable(AForm->SpeedButtonNovoEdicao))
            AForm->SpeedButtonNovoEdicao->click();
        else {
            if (!AForm->IsListTabActive() && IsClickable(AForm->SpeedButtonRetornar)) {
                AForm->SpeedButtonRetornar->click();
                waitIdle();
            }
            if (guarda && IsClickable(AForm->SpeedButtonNovo))
                AForm->SpeedButtonNovo->click();
        }
        waitIdle();
        anotar(ANome + QStringLiteral(" Novo"));
        if (!guarda || AForm->IsListTabActive())
            return;
        percorrerRegistro(AForm, ANome, 1);
        if (guarda && IsClickable(AForm->SpeedButtonSalvar)) {
            AForm->SpeedButtonSalvar->click();
            waitIdle();
            anotar(ANome + QStringLiteral(" Salvar"));
        }
    }

    void pesquisaFeita(TEdit *AEdit) { m_pesquisasFeitas.insert(AEdit); }

    QStringList m_faltas;
    QStringList m_modais;
    // A lookup edit walked is walked once, while it lives.
    LiveWidgets m_pesquisasFeitas;
    // What the walk reached: rows chosen in lookups, child rows started, stored records saved.
    int m_escolhidas = 0;
    int m_novosFilhos = 0;
    int m_guardadosSalvos = 0;
};

TEST_F(EveryWindowDrivenTest, NoStepReachesAControlItsWindowNeverBound)
{
    const QStringList janelas = RegisteredWindowNames();
    ASSERT_FALSE(janelas.isEmpty());

    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const QString &nome : janelas) {
        m_pesquisasFeitas.clear();
        application.OpenForm(nullptr, nome);
        waitIdle();
        anotar(nome + QStringLiteral(" opened"));
        QPointer<TFormBaseView> form = application.FormOpened(nome);
        if (!form) {
            // A window that is not docked (a dialog, a sub view) is driven on its own.
            std::unique_ptr<TFormBase> janela(TFormBase::CreateForm(nome));
            if (!janela)
                continue;
            janela->show();
            waitIdle();
            anotar(nome + QStringLiteral(" opened"));
            percorrerPesquisas(janela.get(), nome);
            janela.reset();
            FlushDeletes();
            anotar(nome + QStringLiteral(" closed"));
            continue;
        }
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form.data()))
            percorrerCadastro(cadastro, nome);
        else
            percorrerPesquisas(form, nome);
        CloseSearchWindow();
        if (form)
            form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
        anotar(nome + QStringLiteral(" closed"));
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The walk reached the windows' lookups, child lists and stored records.
    EXPECT_GT(m_escolhidas, 0);
    EXPECT_GT(m_novosFilhos, 0);
    EXPECT_GT(m_guardadosSalvos, 0);
    RecordProperty("lookupRowsChosen", m_escolhidas);
    RecordProperty("childRowsStarted", m_novosFilhos);
    RecordProperty("storedRecordsSaved", m_guardadosSalvos);
}

} // namespace
