#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.h"

#include "Align.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The commonest office screen.
constexpr int kLargura = 1366;
constexpr int kAltura = 768;

// Whether the person can reach the control: inside every widget it lies in, up to the window. A
// scroll area brings its content into view along the direction it scrolls: there the control
// counts as lying in its viewport.
bool alcancavel(const QWidget *AControl, QString &AOnde)
{
    QRect area(QPoint(0, 0), AControl->size());
    const QWidget *filho = AControl;
    for (const QWidget *pai = AControl->parentWidget(); pai; pai = pai->parentWidget()) {
        area.translate(filho->pos());
        const QRect limite = pai->rect();
        const auto *rolagem = qobject_cast<const QAbstractScrollArea *>(pai->parentWidget());
        if (rolagem && rolagem->viewport() == pai) {
            if (rolagem->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                area.moveLeft(
                    std::clamp(area.left(), 0, std::max(0, limite.width() - area.width())));
            if (rolagem->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                area.moveTop(
                    std::clamp(area.top(), 0, std::max(0, limite.height() - area.height())));
        }
        if (!limite.contains(area)) {
            AOnde = QStringLiteral("%1 at (%2,%3) %4x%5 of %6 %7x%8")
                        .arg(AControl->objectName())
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .arg(pai->objectName())
                        .arg(limite.width())
                        .arg(limite.height());
            return false;
        }
        filho = pai;
    }
    return true;
}

// The rows whose visible buttons share a picture, named with the step.
QStringList glifosRepetidos(QWidget *AJanela, const QString &APasso)
{
    QStringList faltas;
    for (const TFrameBaseAdapter *row : AJanela->findChildren<TFrameBaseAdapter *>()) {
        if (!row->isVisible())
            continue;
        QStringList estilos;
        for (const TSpeedButton *button : row->findChildren<TSpeedButton *>()) {
            if (!button->isVisible() || button->styleLookup().isEmpty())
                continue;
            if (estilos.contains(button->styleLookup()))
                faltas << APasso + QStringLiteral(": ") + row->metaObject()->className()
                        + QStringLiteral(" shows ") + button->styleLookup()
                        + QStringLiteral(" twice");
            estilos << button->styleLookup();
        }
    }
    faltas.removeDuplicates();
    return faltas;
}

// The visible buttons and edits of the window the person cannot reach, named with the step.
QStringList foraDaJanela(QWidget *AJanela, const QString &APasso)
{
    // Every layout settled: a realignment may queue the next one (a scroll box's content grows).
    for (int passo = 0; passo < 3; ++passo) {
        QCoreApplication::processEvents();
        RealignAll(AJanela);
    }
    QStringList faltas;
    for (const QWidget *control : AJanela->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->width() <= 0 || control->height() <= 0)
            continue;
        if (!qobject_cast<const QAbstractButton *>(control)
            && !qobject_cast<const QLineEdit *>(control))
            continue;
        // A line edit's own buttons lie inside it.
        if (qobject_cast<const QLineEdit *>(control->parentWidget()))
            continue;
        QString onde;
        if (!alcancavel(control, onde))
            faltas << APasso + QStringLiteral(": ") + onde;
    }
    return faltas + glifosRepetidos(AJanela, APasso);
}

// The first listed row of a list that can be opened for editing; null when none is.
TFrameBaseAdapterCadastro *primeiraLinha(QWidget *ADentro, const QWidget *AFora = nullptr)
{
    for (TFrameBaseAdapterCadastro *row : ADentro->findChildren<TFrameBaseAdapterCadastro *>())
        if (row->isVisible() && row->SpeedButtonEdit->isVisible()
            && (!AFora || !AFora->isAncestorOf(row)))
            return row;
    return nullptr;
}

class WindowsFitTheScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->resize(kLargura, kAltura);
        principal->show();
        // Windows that ask something are answered no; what they say is only recorded.
        dialogs.answerAllQuestions(kNo);
    }
    void TearDown() override
    {
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    // A registration window's list, its first record (or a new one) and each of its groups;
    // in a group, the first row of a child list opened as well.
    QStringList percorrerCadastro(TFormBaseMetodoCadastro *AForm, const QString &ANome)
    {
        QStringList faltas;
        // A list that asks for three letters at least (contracts) is asked for the seed's holder.
        for (const QString &texto : { QString(), QStringLiteral("MARIA") }) {
            AForm->EditPesquisar->setText(texto);
            AForm->SearchEditButtonPesquisar->click();
            waitIdle();
            if (primeiraLinha(AForm->VertScrollBoxDados))
                break;
        }
        faltas << foraDaJanela(principal.get(), ANome);
        if (TFrameBaseAdapterCadastro *row = primeiraLinha(AForm->VertScrollBoxDados))
            row->SpeedButtonEdit->click();
        else if (AForm->SpeedButtonNovo->isVisible())
            AForm->SpeedButtonNovo->click();
        waitIdle();
        faltas << foraDaJanela(principal.get(), ANome + QStringLiteral(" record"));
        for (const auto &grupo : AForm->ListMenuGrupo()) {
            grupo->Click();
            waitIdle();
            const QString passo = ANome + QStringLiteral(" / ") + grupo->Text();
            faltas << foraDaJanela(principal.get(), passo);
            TFrameBaseAdapterCadastro *row
                = primeiraLinha(principal.get(), AForm->VertScrollBoxDados);
            auto *filho
                = row ? dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(row)) : nullptr;
            if (!filho || filho == AForm)
                continue;
            row->SpeedButtonEdit->click();
            waitIdle();
            faltas << foraDaJanela(principal.get(), passo + QStringLiteral(" / row"));
            if (filho->SpeedButtonRetornar->isVisible())
                filho->SpeedButtonRetornar->click();
            waitIdle();
        }
        return faltas;
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
};

TEST_F(WindowsFitTheScreenTest, EveryWindowShowsItsButtonsAndEditsInsideAndDistinctRowButtons)
{
    QStringList janelas;
    for (const QString &nome : TClassRegistry::RegisteredNames())
        if (TClassRegistry::FindFactory<TFormFactory>(nome))
            janelas << nome;
    janelas.sort();
    ASSERT_FALSE(janelas.isEmpty());

    QStringList faltas;
    QStringList fechadas;
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const QString &nome : janelas) {
        application.OpenForm(nullptr, nome);
        waitIdle();
        TFormBaseView *form = application.FormOpened(nome);
        if (!form) {
            // A window that is not docked shows on its own, at most the screen's size.
            std::unique_ptr<TFormBase> janela(TFormBase::CreateForm(nome));
            if (!janela) {
                fechadas << nome;
                continue;
            }
            janela->resize(std::min(janela->width(), kLargura),
                           std::min(janela->height(), kAltura));
            janela->show();
            waitIdle();
            faltas << foraDaJanela(janela.get(), nome);
            janela.reset();
            FlushDeletes();
            continue;
        }
        faltas << foraDaJanela(principal.get(), nome);
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form))
            faltas << percorrerCadastro(cadastro, nome);
        form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    EXPECT_TRUE(fechadas.isEmpty()) << fechadas.join(u' ').toStdString();
}

} // namespace
