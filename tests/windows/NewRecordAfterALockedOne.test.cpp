#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"

#include "SpeedButton.h"
#include "TabControl.h"

#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitIdle.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The bound controls of a window's record tab that take typing now.
QStringList offered(TFormBaseMetodoCadastro *AForm)
{
    QStringList controls;
    for (const auto &binding : AForm->Presenter()->ManagerControls().ListControlsFill())
        if (binding->Control() && binding->Control()->isEnabled())
            controls << binding->Control()->objectName();
    return controls;
}

// Every group of the window shown in turn: its child windows are read and shown.
void showGroups(TFormBaseMetodoCadastro *AForm)
{
    for (const auto &group : AForm->ListMenuGrupo()) {
        group->Click();
        waitIdle();
    }
}

// A record a window's rule keeps partly from typing (a tokenised card subscription, a cash
// account) opened to edit, then left for a new record by each road a clerk takes: "+" over it,
// "Retornar" and "+", a save and "+". The new record offers every control that "+" offers in the
// window opened afresh: no rule of the record left behind keeps one from typing. In every
// registration window and in each child window of a stored record.
class NewRecordAfterALockedOneTest : public MainWindowDrive
{
protected:
    NewRecordAfterALockedOneTest()
        : MainWindowDrive({ .Activate = true, .CloseModals = true })
    { }

    // The new record's controls checked against what the window offered afresh.
    void compare(TFormBaseMetodoCadastro *AForm, const QString &AWhere, const QString &ARoad)
    {
        if (AForm->IsListTabActive()) {
            faults << AWhere + u' ' + ARoad + QStringLiteral(": no new record");
            return;
        }
        const QStringList now = offered(AForm);
        for (const QString &control : fresh.value(AForm))
            if (!now.contains(control))
                faults << AWhere + u' ' + ARoad + QStringLiteral(": ") + control
                        + QStringLiteral(" not offered");
    }
    // What the opened record keeps from typing that a fresh "+" offers.
    void noteLocked(TFormBaseMetodoCadastro *AForm, const QString &AWhere)
    {
        const QStringList now = offered(AForm);
        for (const QString &control : fresh.value(AForm))
            if (!now.contains(control))
                locked << AWhere + QStringLiteral(": ") + control;
    }
    // "+" on the record tab, or on the list when the record tab is not showing.
    void novo(TFormBaseMetodoCadastro *AForm)
    {
        (AForm->IsListTabActive() ? AForm->SpeedButtonNovo : AForm->SpeedButtonNovoEdicao)->click();
        waitIdle();
        dialogs.clearMessages();
    }
    void retornar(TFormBaseMetodoCadastro *AForm)
    {
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.clearMessages();
    }

    // The three roads from a record opened by AOpen (false when it did not open).
    void
    roads(TFormBaseMetodoCadastro *AForm, const QString &AWhere, const std::function<bool()> &AOpen)
    {
        if (!AOpen())
            return;
        noteLocked(AForm, AWhere);
        novo(AForm);
        compare(AForm, AWhere, QStringLiteral("\"+\" over the record"));
        retornar(AForm);
        if (!AOpen())
            return;
        retornar(AForm);
        novo(AForm);
        compare(AForm, AWhere, QStringLiteral("\"Retornar\" and \"+\""));
        retornar(AForm);
        if (!AOpen())
            return;
        AForm->SpeedButtonSalvar->click();
        waitIdle();
        dialogs.clearMessages();
        novo(AForm);
        compare(AForm, AWhere, QStringLiteral("a save and \"+\""));
        retornar(AForm);
    }

    // The window's child windows, each "+" under the record the window shows, as they offer
    // afresh.
    void freshChildren(TFormBaseMetodoCadastro *AForm)
    {
        showGroups(AForm);
        for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros()) {
            if (!child || !child->IsListTabActive() || child->SpeedButtonNovo->isHidden())
                continue;
            novo(child);
            if (child->IsListTabActive())
                continue;
            fresh.insert(child.data(), offered(child.data()));
            retornar(child);
        }
        dialogs.clearMessages();
    }
    // Each child window's first stored row by the three roads.
    void childRoads(TFormBaseMetodoCadastro *AForm, const QString &AName)
    {
        showGroups(AForm);
        for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros()) {
            if (!child || !fresh.contains(child.data()))
                continue;
            const QString where = AName + QStringLiteral(" / ") + child->LabelTitleForm->text();
            for (const auto &group : AForm->ListMenuGrupo()) {
                if (child->TabControlCadastro->isVisible())
                    break;
                group->Click();
                waitIdle();
            }
            roads(child.data(), where, [this, child] {
                if (!child || !child->IsListTabActive())
                    return false;
                TFrameBaseAdapterCadastro *row = FirstEditableRow(child->VertScrollBoxDados);
                if (!row || !row->ProcEdit)
                    return false;
                row->ProcEdit(row);
                waitIdle();
                dialogs.clearMessages();
                return !child->IsListTabActive();
            });
        }
        dialogs.clearMessages();
    }

    QHash<const TFormBaseMetodoCadastro *, QStringList> fresh;
    QStringList faults;
    QStringList locked;
};

TEST_F(NewRecordAfterALockedOneTest, OffersEveryControlThatAFreshNewRecordOffers)
{
    // Each contract pays by a card the payment API tokenised.
    QJsonArray assinaturas;
    qint64 id = 9100;
    for (const QJsonValue &contrato : demo.store().rows(QStringLiteral("/contrato")))
        assinaturas.append(QJsonObject {
            { QStringLiteral("id"), ++id },
            { QStringLiteral("idPessoaIntegracaoApi"), 0 },
            { QStringLiteral("listaStatusGeral"), 0 },
            { QStringLiteral("codigoAssinaturaIntegracao"), QStringLiteral("SUB-%1").arg(id) },
            { QStringLiteral("tokenCartaoCredito"), QStringLiteral("tok_%1").arg(id) },
            { QStringLiteral("statusGeral"), QStringLiteral("ATIVO") },
            { QStringLiteral("codigoStatusGeral"), QStringLiteral("A") },
            { QStringLiteral("idContrato"), contrato.toObject().value(QStringLiteral("id")) },
        });
    demo.store().seed(QStringLiteral("/assinatura-contrato-integracao"), assinaturas);

    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form || form->SpeedButtonNovo->isHidden()) {
            if (form)
                closeRegistration(form);
            continue;
        }
        fresh.clear();
        // Afresh: the window's "+", and each child's under it.
        novo(form);
        if (form->IsListTabActive()) {
            closeRegistration(form);
            continue;
        }
        fresh.insert(form, offered(form));
        freshChildren(form);
        retornar(form);

        const auto open = [this, form] {
            if (!form->IsListTabActive())
                retornar(form);
            // The list read for the first road serves the next ones: nothing was saved since, so
            // the same search would list the same rows.
            if (!FirstEditableRow(form->VertScrollBoxDados))
                SearchUntilEditableRow(form);
            TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
            if (!row)
                return false;
            row->SpeedButtonEdit->click();
            waitIdle();
            dialogs.clearMessages();
            return !form->IsListTabActive();
        };
        // The children's rows under a stored record, then the window's own record.
        if (open())
            childRoads(form, name);
        retornar(form);
        roads(form, name, open);
        closeRegistration(form);
        dialogs.clearMessages();
    }
    // The drive reached the records whose rules keep controls from typing.
    EXPECT_TRUE(locked.contains(
        QStringLiteral("TFormCadastroContrato / ASSINATURA DE CARTÃO: EditNumeroCartao")))
        << locked.join(u',').toStdString();
    EXPECT_TRUE(locked.contains(QStringLiteral("TFormCadastroConta: EditAgencia")))
        << locked.join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
