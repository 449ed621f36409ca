#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.TableWalk.h"
#include "App.Adapter.Frame.PlanoDependenteContrato.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Events.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Every window saved with the window, its own child windows too, outermost first.
QList<TFormBaseMetodoCadastro *> viewedChildren(TFormBaseMetodoCadastro *AForm)
{
    QList<TFormBaseMetodoCadastro *> children;
    for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros())
        if (child) {
            children << child.data();
            children << viewedChildren(child.data());
        }
    return children;
}

// Every registration window with child lists: a stored record opened to view, each group shown.
// Its child lists follow its mode: no "+", no child "Salvar" and no removal shown, and pressed all
// the same they start, store and remove nothing; a child row's edit opens it to be seen. The
// record's "Editar" asks nothing and gives the child lists their "+" back.
class ViewedRecordTest : public MainWindowDrive
{
protected:
    // A window opening another one modally (an alert about the record) has it closed at once.
    ViewedRecordTest()
        : MainWindowDrive({ .Activate = true, .CloseModals = true })
    { }

    // What a window is, known from its first opening in the run (a window is built the same way
    // each time it opens).
    struct TShape
    {
        bool Registration = false;
        bool Children = false;
        int Groups = 0;
    };
    // The registration window of the class, opened as openRegistration opens it; null, and not
    // built again, when an earlier opening showed it to be of a shape AWanted passes by.
    TFormBaseMetodoCadastro *openRegistrationOf(const QString &AName,
                                                const std::function<bool(const TShape &)> &AWanted)
    {
        static std::map<QString, TShape> shapes;
        if (const auto known = shapes.find(AName); known != shapes.end() && !AWanted(known->second))
            return nullptr;
        TFormBaseMetodoCadastro *form = openRegistration(AName);
        shapes[AName] = form
            ? TShape { true, !form->ListSubCadastros().empty(), int(form->ListMenuGrupo().size()) }
            : TShape {};
        return form;
    }
    static bool withChildren(const TShape &AShape)
    {
        return AShape.Registration && AShape.Children;
    }
    static bool registration(const TShape &AShape) { return AShape.Registration; }

    // The list searched until it shows a record that opens both ways. A list that shows one
    // already (the drive came back to it from a record, and the records stand as they were read)
    // is not read again: the same search would list the same rows.
    static void searchOpenable(TFormBaseMetodoCadastro *AForm)
    {
        const auto openable = [AForm] {
            return FirstRowWith(AForm->VertScrollBoxDados,
                                &TFrameBaseAdapterCadastro::SpeedButtonView)
                && FirstEditableRow(AForm->VertScrollBoxDados);
        };
        if (!AForm->IsListTabActive() || !openable())
            SearchUntilListed(AForm, openable);
    }
    // The first stored record listed that opens both ways, opened with its button.
    bool openListed(TFormBaseMetodoCadastro *AForm,
                    TSpeedButton *TFrameBaseAdapterCadastro::*AButton)
    {
        searchOpenable(AForm);
        TFrameBaseAdapterCadastro *row = FirstRowWith(AForm->VertScrollBoxDados, AButton);
        if (!row
            || !FirstRowWith(AForm->VertScrollBoxDados,
                             &TFrameBaseAdapterCadastro::SpeedButtonView))
            return false;
        (row->*AButton)->click();
        waitIdle();
        dialogs.clearMessages();
        if (AForm->IsListTabActive())
            return false;
        for (const auto &group : AForm->ListMenuGrupo()) {
            group->Click();
            waitIdle();
        }
        dialogs.clearMessages();
        return true;
    }
    static int rowsHeld(TFormBaseMetodoCadastro *AChild)
    {
        TMemTable &table = AChild->Presenter()->DataSetInfo();
        return table.Active() ? WholeRecordCount(table) : 0;
    }

    // The distinct stored records the list shows with both buttons (a title lists a row per
    // instalment), at most AMaximum, searched for as openListed searches.
    QStringList listedRecords(TFormBaseMetodoCadastro *AForm, int AMaximum)
    {
        searchOpenable(AForm);
        QStringList ids;
        for (TFrameBaseAdapterCadastro *row :
             RowsWith(AForm->VertScrollBoxDados, &TFrameBaseAdapterCadastro::SpeedButtonView))
            if (row->SpeedButtonEdit->isVisible() && !ids.contains(row->TagString)
                && ids.size() < AMaximum)
                ids << row->TagString;
        return ids;
    }
    // The listed record opened with its button; false when it is no longer listed or did not
    // open. What opening it said is left in the dialogs.
    bool openRecord(TFormBaseMetodoCadastro *AForm,
                    const QString &AId,
                    TSpeedButton *TFrameBaseAdapterCadastro::*AButton)
    {
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados, AButton))
            if (row->TagString == AId) {
                (row->*AButton)->click();
                waitIdle();
                return !AForm->IsListTabActive();
            }
        return false;
    }
    // Back to the list, giving up what the record tab holds when asked.
    void backToList(TFormBaseMetodoCadastro *AForm)
    {
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        if (!AForm->IsListTabActive()) {
            dialogs.answerAllQuestions(kYes);
            AForm->SpeedButtonRetornar->click();
            waitIdle();
        }
        dialogs.clearMessages();
    }
    // Each group of the window shown in turn, the first again last (it showed before the
    // record's child lists were read): what each showing said, as "group: text".
    QStringList showGroups(TFormBaseMetodoCadastro *AForm)
    {
        QStringList said;
        const auto &groups = AForm->ListMenuGrupo();
        for (std::size_t index = 1; index <= groups.size(); ++index) {
            TButtonGrupoMenu *group = groups[index % groups.size()].get();
            dialogs.clearMessages();
            // Clicked as the clerk clicks it: a failure is shown.
            group->Rectangle()->click();
            waitIdle();
            for (const QString &text : dialogs.messageTexts())
                said << group->Text() + QStringLiteral(": ") + text;
        }
        dialogs.clearMessages();
        return said;
    }
    // As showGroups, then each child window's first row opened (to be seen, as the record is)
    // and its own groups shown the same way, down to the grandchildren. AOnShown runs once the
    // groups of each window are shown, before its row is left. With AOnViewed, each row is opened
    // with its view button instead, its groups shown, AOnViewed run with its window, and then
    // opened to edit with the row's "Editar".
    QStringList showGroupsDown(TFormBaseMetodoCadastro *AForm,
                               const std::function<void()> &AOnShown = nullptr,
                               const std::function<void(TFormBaseMetodoCadastro *)> &AOnViewed
                               = nullptr)
    {
        QStringList said = showGroups(AForm);
        if (AOnShown)
            AOnShown();
        for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros()) {
            TFrameBaseAdapterCadastro *row = child
                ? child->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>()
                : nullptr;
            if (!row || !row->ProcEdit || !child->IsListTabActive())
                continue;
            if (AOnViewed && row->ProcView) {
                row->ProcView(row);
                waitIdle();
                dialogs.clearMessages();
                if (child->IsListTabActive())
                    continue;
                showGroups(child.data());
                AOnViewed(child.data());
                if (child->SpeedButtonEditar->isHidden())
                    continue;
                child->SpeedButtonEditar->click();
            } else {
                row->ProcEdit(row);
            }
            waitIdle();
            // (What the row's lookups say as they read its records is theirs to say.)
            dialogs.clearMessages();
            if (child->IsListTabActive())
                continue;
            for (const QString &text : showGroupsDown(child.data(), AOnShown, AOnViewed))
                said << child->LabelTitleForm->text() + QStringLiteral(" / ") + text;
            child->SpeedButtonRetornar->click();
            waitIdle();
            for (const QString &text : dialogs.messageTexts())
                said << child->LabelTitleForm->text() + QStringLiteral(" \"Retornar\": ") + text;
            dialogs.clearMessages();
        }
        return said;
    }
};

TEST_F(ViewedRecordTest, AViewedRecordsChildListsStartSaveAndRemoveNothing)
{
    QStringList faults;
    QStringList viewed;
    int childRowsSeen = 0;
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistrationOf(name, withChildren);
        if (!form || form->ListSubCadastros().empty()) {
            if (form)
                form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            continue;
        }
        const auto fault = [&](const TFormBaseMetodoCadastro *AChild, const QString &AText) {
            faults << name + QStringLiteral(" / ") + AChild->LabelTitleForm->text()
                    + QStringLiteral(": ") + AText;
        };
        // Opened to edit first: which child lists offer their "+".
        QHash<const TFormBaseMetodoCadastro *, bool> plusOffered;
        if (openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit)) {
            for (TFormBaseMetodoCadastro *child : viewedChildren(form))
                plusOffered.insert(child, !child->SpeedButtonNovo->isHidden());
            form->SpeedButtonRetornar->click();
            waitIdle();
        }
        dialogs.clearMessages();
        if (!openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonView)) {
            form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            continue;
        }
        viewed << name;
        demo.backend().clearRequests();
        const auto said = [&](const TFormBaseMetodoCadastro *AChild, const QString &AStep) {
            for (const QString &text : dialogs.messageTexts())
                fault(AChild, AStep + QStringLiteral(": ") + text);
            dialogs.clearMessages();
        };
        for (TFormBaseMetodoCadastro *child : viewedChildren(form)) {
            const int held = rowsHeld(child);
            if (!child->SpeedButtonNovo->isHidden())
                fault(child, QStringLiteral("\"+\" shown"));
            if (!child->SpeedButtonSalvar->isHidden())
                fault(child, QStringLiteral("\"Salvar\" shown"));
            for (TFrameBaseAdapterCadastro *row :
                 child->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>())
                if (!row->SpeedButtonRemove->isHidden())
                    fault(child, QStringLiteral("a row's removal shown"));
            // Pressed all the same: no row started, stored or removed.
            if (child->IsListTabActive()) {
                child->SpeedButtonNovo->click();
                waitIdle();
                if (!child->IsListTabActive())
                    fault(child, QStringLiteral("\"+\" started a row"));
                said(child, QStringLiteral("\"+\""));
            }
            if (TFrameBaseAdapterCadastro *row
                = child->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>();
                row && row->ProcRemove) {
                ++childRowsSeen;
                row->ProcRemove(row);
                waitIdle();
                said(child, QStringLiteral("removal"));
            }
            if (TFrameBaseAdapterCadastro *row
                = child->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>();
                row && row->ProcEdit && child->IsListTabActive()) {
                row->ProcEdit(row);
                waitIdle();
                if (!child->IsReadOnly())
                    fault(child, QStringLiteral("a row opened to edit"));
                // (What the row's lookups say as they read its records is theirs to say.)
                dialogs.clearMessages();
                child->SpeedButtonSalvar->click();
                waitIdle();
                said(child, QStringLiteral("row's \"Salvar\""));
                child->SpeedButtonRetornar->click();
                waitIdle();
                said(child, QStringLiteral("row's \"Retornar\""));
            }
            if (rowsHeld(child) != held)
                fault(child, QStringLiteral("rows changed"));
        }
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method != "GET")
                faults << name + QStringLiteral(": sent ") + QString::fromStdString(request.method)
                        + u' ' + QString::fromStdString(request.path);
        for (const QString &text : dialogs.messageTexts())
            faults << name + QStringLiteral(" viewed: ") + text;
        dialogs.clearMessages();

        // "Editar": nothing asked, the record reopened to edit with its "+" back.
        form->SpeedButtonEditar->click();
        waitIdle();
        for (const QString &text : dialogs.messageTexts())
            faults << name + QStringLiteral(" Editar: ") + text;
        dialogs.clearMessages();
        for (TFormBaseMetodoCadastro *child : viewedChildren(form))
            if (plusOffered.value(child) && child->SpeedButtonNovo->isHidden())
                fault(child, QStringLiteral("\"+\" not back after \"Editar\""));
        form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
        dialogs.clearMessages();
    }
    // The drive reached the windows with child lists, their stored rows among them.
    EXPECT_TRUE(viewed.contains(QStringLiteral("TFormCadastroPessoa")))
        << viewed.join(u',').toStdString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("TFormCadastroContrato")))
        << viewed.join(u',').toStdString();
    EXPECT_GT(childRowsSeen, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// What a record tab's child windows offer now: for each child showing its record (one that shows
// only one, or a row its "+" started), the bound controls that take typing; for a child list,
// whether its "+" shows. Each window's groups are shown first, as the clerk goes through them.
QStringList childrenOffer(TFormBaseMetodoCadastro *AForm, ScriptedDialogs &ADialogs)
{
    QStringList offer;
    for (const auto &group : AForm->ListMenuGrupo()) {
        group->Click();
        waitIdle();
    }
    for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros()) {
        if (!child)
            continue;
        const QString where = AForm->LabelTitleForm->text() + QStringLiteral(" / ")
            + child->LabelTitleForm->text() + QStringLiteral(": ");
        const bool startedHere = child->IsListTabActive();
        if (startedHere) {
            if (child->SpeedButtonNovo->isHidden())
                continue;
            offer << where + u'+';
            child->SpeedButtonNovo->click();
            waitIdle();
            if (child->IsListTabActive())
                continue;
        }
        for (const auto &binding : child->Presenter()->ManagerControls().ListControlsFill())
            if (binding->Control() && binding->Control()->isEnabled())
                offer << where + binding->Control()->objectName();
        offer << childrenOffer(child.data(), ADialogs);
        if (startedHere) {
            child->SpeedButtonRetornar->click();
            waitIdle();
        }
    }
    ADialogs.clearMessages();
    return offer;
}

// Every registration window with child windows: a new record, and a stored record opened to edit,
// offer in their child windows what they offer once another record was opened to view (or opened
// read-only) first: the child windows take the mode of the record open now, also a child that
// shows one record and is never listed for a new record. A viewed record's child windows offer
// nothing, and its "Editar" offers what the edit from the list offers.
TEST_F(ViewedRecordTest, ANewOrEditedRecordAfterAViewedOneOffersEveryChildControl)
{
    QStringList faults;
    QStringList driven;
    const auto backToList = [this](TFormBaseMetodoCadastro *AForm) {
        // "Não" to saving: the record is left as it was.
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.clearMessages();
        return AForm->IsListTabActive();
    };
    const auto novo = [this](TFormBaseMetodoCadastro *AForm) {
        AForm->SpeedButtonNovo->click();
        waitIdle();
        return childrenOffer(AForm, dialogs);
    };
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistrationOf(name, withChildren);
        if (!form || form->ListSubCadastros().empty() || form->SpeedButtonNovo->isHidden()) {
            if (form)
                closeRegistration(form);
            continue;
        }
        // As a window opened afresh offers them.
        const QStringList newOffer = novo(form);
        QStringList editOffer;
        const bool edited
            = backToList(form) && openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit);
        if (edited)
            editOffer = childrenOffer(form, dialogs);
        // (A child window registered on its own lists no stored record to view.)
        if (!backToList(form) || !openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonView)
            || !backToList(form)) {
            closeRegistration(form);
            continue;
        }
        driven << name;
        const auto compare
            = [&](const QString &AStep, const QStringList &ABefore, const QStringList &AAfter) {
                  for (const QString &control : ABefore)
                      if (!AAfter.contains(control))
                          faults << name + u' ' + AStep + QStringLiteral(" after a viewed record: ")
                                  + control + QStringLiteral(" not offered");
              };
        compare(QStringLiteral("\"+\""), newOffer, novo(form));
        if (edited && backToList(form)
            && openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit))
            compare(QStringLiteral("edit"), editOffer, childrenOffer(form, dialogs));
        // Viewed again: its child windows offer nothing to type, and its "Editar" on the record
        // tab offers what the edit from the list offers.
        if (backToList(form) && openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonView)) {
            for (const QString &control : childrenOffer(form, dialogs))
                faults << name + QStringLiteral(" viewed: ") + control + QStringLiteral(" offered");
            if (edited && !form->SpeedButtonEditar->isHidden()) {
                form->SpeedButtonEditar->click();
                waitIdle();
                dialogs.clearMessages();
                compare(QStringLiteral("\"Editar\" on its record tab"),
                        editOffer,
                        childrenOffer(form, dialogs));
            }
        }
        closeRegistration(form);
        dialogs.clearMessages();
    }
    EXPECT_TRUE(driven.contains(QStringLiteral("TFormCadastroOrdemServico")))
        << driven.join(u',').toStdString();
    EXPECT_TRUE(driven.contains(QStringLiteral("TFormCadastroContrato")))
        << driven.join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The bound controls of a window that take no typing now, each as "window: control"; a control
// bound not to be saved is left out (the record's fill does not set it).
QStringList lockedControls(TFormBaseMetodoCadastro *AForm)
{
    QStringList locked;
    for (const auto &binding : AForm->Presenter()->ManagerControls().ListControlsFill())
        if (binding->Control() && !binding->IgnoreSave && !binding->Control()->isEnabled())
            locked << AForm->LabelTitleForm->text() + QStringLiteral(": ")
                    + binding->Control()->objectName();
    return locked;
}

// Every registration window, a stored record opened to edit from its list, and opened to view and
// then "Editar": a bound control that the window's own steps keep from typing once the record is
// in the controls (a bonus item's value, a plan row's charged balance) stays so when the opening
// ends, in the window and in each child window's first row opened to edit, down to the
// grandchildren; both roads keep the same controls from typing.
TEST_F(ViewedRecordTest, WhatAWindowsRuleKeepsFromTypingStaysSoOnEveryRoadToEdit)
{
    // Stored rows the windows' rules keep from typing: a bonus item and a charged balance.
    const auto store
        = [this](const QString &AResource,
                 qint64 AId,
                 const std::initializer_list<std::pair<QString, QJsonValue>> AMembers) {
              QJsonArray rows = demo.store().rows(AResource);
              for (QJsonValueRef row : rows)
                  if (qint64(row.toObject().value(QStringLiteral("id")).toDouble()) == AId) {
                      QJsonObject object = row.toObject();
                      for (const auto &[member, value] : AMembers)
                          object.insert(member, value);
                      row = object;
                  }
              demo.store().replace(AResource, rows);
          };
    store(QStringLiteral("/item-ordem-servico"),
          8730,
          { { QStringLiteral("isServicoBonificado"), true }, { QStringLiteral("valor"), 0 } });
    store(QStringLiteral("/plano-periodo-contrato"),
          1701,
          { { QStringLiteral("saldoImportadoJaCobrado"), true } });

    QStringList faults;
    QStringList lockedSeen;
    // What each window kept from typing as its own steps ended the putting of a record in its
    // controls, in edit mode.
    QHash<TFormBaseMetodoCadastro *, QStringList> lockedByFill;
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistrationOf(name, registration);
        if (!form) {
            waitIdle();
            continue;
        }
        QList<TFormBaseMetodoCadastro *> windows { form };
        windows << viewedChildren(form);
        for (TFormBaseMetodoCadastro *window : windows) {
            TBasePresenter *presenter = window->Presenter();
            presenter->ProcAfterFillForm
                = [original = presenter->ProcAfterFillForm, window, &lockedByFill] {
                      if (original)
                          original();
                      if (!window->Presenter()->IsViewForm)
                          lockedByFill.insert(window, lockedControls(window));
                  };
        }
        // The window's record and each child's first row, opened to edit: what takes no typing.
        const std::function<QStringList(TFormBaseMetodoCadastro *, const QString &)> walk =
            [&](TFormBaseMetodoCadastro *AWindow, const QString &ARoad) {
                QStringList locked;
                if (!AWindow->IsListTabActive() && !AWindow->IsReadOnly()) {
                    locked = lockedControls(AWindow);
                    for (const QString &control : lockedByFill.value(AWindow))
                        if (!locked.contains(control))
                            faults << name + u' ' + ARoad + QStringLiteral(": ") + control
                                    + QStringLiteral(" takes typing once opened");
                }
                for (const QPointer<TFormBaseMetodoCadastro> &child : AWindow->ListSubCadastros()) {
                    if (!child)
                        continue;
                    const bool listed = child->IsListTabActive();
                    // It shows, its rows too, in one of the window's groups.
                    for (const auto &group : AWindow->ListMenuGrupo()) {
                        if (child->TabControlCadastro->isVisible()
                            && (!listed || FirstRowWith(child->VertScrollBoxDados)))
                            break;
                        group->Click();
                        waitIdle();
                    }
                    dialogs.clearMessages();
                    if (listed) {
                        TFrameBaseAdapterCadastro *row = FirstRowWith(child->VertScrollBoxDados);
                        if (!row || !row->ProcEdit)
                            continue;
                        lockedByFill.remove(child.data());
                        row->ProcEdit(row);
                        waitIdle();
                        dialogs.clearMessages();
                        if (child->IsListTabActive())
                            continue;
                    }
                    for (const auto &group : child->ListMenuGrupo()) {
                        group->Click();
                        waitIdle();
                    }
                    dialogs.clearMessages();
                    locked << walk(child.data(), ARoad);
                    if (listed) {
                        child->SpeedButtonRetornar->click();
                        waitIdle();
                        dialogs.clearMessages();
                    }
                }
                return locked;
            };
        lockedByFill.clear();
        if (!openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonEdit)) {
            closeRegistration(form);
            dialogs.clearMessages();
            continue;
        }
        const QStringList fromList = walk(form, QStringLiteral("edited from its list"));
        lockedSeen << fromList;
        backToList(form);
        if (openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonView)
            && !form->SpeedButtonEditar->isHidden()) {
            lockedByFill.clear();
            form->SpeedButtonEditar->click();
            waitIdle();
            dialogs.clearMessages();
            for (const auto &group : form->ListMenuGrupo()) {
                group->Click();
                waitIdle();
            }
            dialogs.clearMessages();
            const QStringList afterEditar = walk(form, QStringLiteral("\"Editar\" over it viewed"));
            if (afterEditar != fromList)
                faults << name + QStringLiteral(" kept from typing, edited from its list: ")
                        + fromList.join(u',') + QStringLiteral("; after \"Editar\": ")
                        + afterEditar.join(u',');
        }
        closeRegistration(form);
        dialogs.clearMessages();
        lockedByFill.clear();
    }
    // The drive reached the rows the windows' rules keep from typing.
    EXPECT_TRUE(lockedSeen.contains(QStringLiteral("ITENS DO SERVIÇO: EditValor")))
        << lockedSeen.join(u',').toStdString();
    EXPECT_TRUE(lockedSeen.contains(QStringLiteral("PLANOS DO CONTRATO: EditSaldoImportado")))
        << lockedSeen.join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A group offers to fill an empty child list (every agreement for a plan, the instalments of a
// title, a first row started) on a new record and on one opened to edit. A record only shown is
// offered nothing: every registration window with groups, each stored record it lists opened to
// view, every group shown (a child row's groups too) with "Sim" ready for any question: nothing
// asked, no row added, nothing sent. The same records opened to edit, and a new record, show the
// offers the view was spared.
TEST_F(ViewedRecordTest, AViewedRecordIsOfferedNothingWhenItsGroupsShowItsListsEmpty)
{
    QStringList faults;
    QSet<QString> offeredToNew;
    QSet<QString> offeredToEdit;
    QStringList viewed;
    const auto offers = [](const QString &AName, const QStringList &ASaid) {
        QSet<QString> groups;
        for (const QString &text : ASaid)
            if (text.contains(QStringLiteral(": QUESTION:")))
                groups << AName + QStringLiteral(" / ") + text.section(QStringLiteral(": "), 0, 0);
        return groups;
    };
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistrationOf(name, [](const TShape &AShape) {
            return AShape.Registration && (AShape.Children || AShape.Groups >= 2);
        });
        if (!form || (form->ListSubCadastros().empty() && form->ListMenuGrupo().size() < 2)) {
            if (form)
                closeRegistration(form);
            dialogs.clearMessages();
            continue;
        }
        // The normal road: a new record and each record opened to edit, every offer declined.
        dialogs.answerAllQuestions(kNo);
        if (form->SpeedButtonNovo->isVisible()) {
            form->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (!form->IsListTabActive()) {
                offeredToNew += offers(name, showGroups(form));
                backToList(form);
            }
        }
        for (const QString &id : listedRecords(form, 6)) {
            dialogs.answerAllQuestions(kNo);
            if (openRecord(form, id, &TFrameBaseAdapterCadastro::SpeedButtonEdit)) {
                dialogs.clearMessages();
                offeredToEdit += offers(name, showGroups(form));
                backToList(form);
            }
            dialogs.answerAllQuestions(kNo);
            dialogs.clearMessages();
            if (!openRecord(form, id, &TFrameBaseAdapterCadastro::SpeedButtonView))
                continue;
            viewed << name + u' ' + id;
            // Whatever were asked now would be answered "Sim": an offer made adds its rows.
            dialogs.answerAllQuestions(kYes);
            dialogs.clearMessages();
            demo.backend().clearRequests();
            QHash<const TFormBaseMetodoCadastro *, int> held;
            for (TFormBaseMetodoCadastro *child : viewedChildren(form))
                held.insert(child, rowsHeld(child));
            for (const QString &text : showGroupsDown(form))
                faults << name + u' ' + id + QStringLiteral(" viewed, ") + text;
            for (TFormBaseMetodoCadastro *child : viewedChildren(form))
                if (rowsHeld(child) != held.value(child))
                    faults << name + u' ' + id + QStringLiteral(" viewed: rows added to ")
                            + child->LabelTitleForm->text();
            for (const RecordedRequest &request : demo.backend().requests())
                if (request.method != "GET")
                    faults << name + u' ' + id + QStringLiteral(" viewed: sent ")
                            + QString::fromStdString(request.method) + u' '
                            + QString::fromStdString(request.path);
            dialogs.answerAllQuestions(kNo);
            backToList(form);
        }
        closeRegistration(form);
        dialogs.clearMessages();
    }
    // The drive reached the offers: the plan's agreements and the title's three lists are
    // offered to a new record and to a stored one opened to edit (the seed's plan 701 has no
    // agreement, its title 1240 no instalment, company or account).
    for (const QString &group : { QStringLiteral("TFormCadastroPlano / Convênios"),
                                  QStringLiteral("TFormCadastroTitulo / Parcelas"),
                                  QStringLiteral("TFormCadastroTitulo / Empresas"),
                                  QStringLiteral("TFormCadastroTitulo / Plano Contas") }) {
        EXPECT_TRUE(offeredToNew.contains(group)) << group.toStdString();
        EXPECT_TRUE(offeredToEdit.contains(group)) << group.toStdString();
    }
    EXPECT_TRUE(viewed.contains(QStringLiteral("TFormCadastroPlano 701")))
        << viewed.join(u',').toStdString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("TFormCadastroTitulo 1240")))
        << viewed.join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A control of a row that the clerk could type into, tick or choose from.
bool takesInput(const QWidget *AControl)
{
    if (!AControl->isEnabled())
        return false;
    if (qobject_cast<const QComboBox *>(AControl->parentWidget())
        || qobject_cast<const QAbstractSpinBox *>(AControl->parentWidget()))
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(AControl))
        return !edit->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(AControl))
        return !text->isReadOnly();
    if (qobject_cast<const TSpeedButton *>(AControl))
        return false;
    return qobject_cast<const QAbstractButton *>(AControl)
        || qobject_cast<const QComboBox *>(AControl)
        || qobject_cast<const QAbstractSpinBox *>(AControl);
}

// Every registration window, a stored record opened to view and every group shown, each child
// window's first row opened (to be seen) and its groups shown, down to the grandchildren: no row
// of any list of the record (the check-list of a plan's members among them) takes input, by any
// control. The record's "Editar", walked down the same way, gives the rows their input back: a
// member of a plan is ticked off and on again.
TEST_F(ViewedRecordTest, AViewedRecordsRowsTakeNoInputUntilItsEdit)
{
    QStringList faults;
    QStringList viewed;
    int rowControls = 0;
    int linkRows = 0;
    int linksTicked = 0;
    // The rows of the lists of the record AWindow shows, its child windows' too (a child's group
    // not shown keeps its widgets in its own window); its list of records (or, for a child, of
    // its parent's rows) is none.
    const auto recordRows = [](TFormBaseMetodoCadastro *AWindow) {
        QSet<TFrameBaseAdapter *> rows;
        QList<TFormBaseMetodoCadastro *> windows { AWindow };
        windows << viewedChildren(AWindow);
        for (TFormBaseMetodoCadastro *window : windows)
            for (TFrameBaseAdapter *row :
                 window->VertScrollBoxForm->findChildren<TFrameBaseAdapter *>())
                if (!AWindow->TabItemPesquisa->isAncestorOf(row))
                    rows << row;
        return rows;
    };
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistrationOf(name, registration);
        if (!form) {
            waitIdle();
            continue;
        }
        if (!openListed(form, &TFrameBaseAdapterCadastro::SpeedButtonView)) {
            closeRegistration(form);
            dialogs.clearMessages();
            continue;
        }
        viewed << name;
        const auto noInput = [&](TFormBaseMetodoCadastro *AWindow, const QString &AStep) {
            for (TFrameBaseAdapter *row : recordRows(AWindow)) {
                linkRows += qobject_cast<TPlanoDependenteContratoFrameAdapter *>(row) ? 1 : 0;
                for (QWidget *control : row->findChildren<QWidget *>()) {
                    if (qobject_cast<QAbstractButton *>(control)
                        && !qobject_cast<TSpeedButton *>(control))
                        ++rowControls;
                    if (takesInput(control))
                        faults << name + u' ' + AStep + QStringLiteral(": ")
                                + QString::fromLatin1(row->metaObject()->className())
                                + QStringLiteral(" / ") + control->objectName();
                }
            }
        };
        const auto tick = [&](TFormBaseMetodoCadastro *AWindow, const QString &AStep) {
            for (TFrameBaseAdapter *row : recordRows(AWindow)) {
                auto *link = qobject_cast<TPlanoDependenteContratoFrameAdapter *>(row);
                if (!link)
                    continue;
                const bool ticked = link->CheckBoxIsAtivo->isChecked();
                for (int click = 0; click < 2; ++click) {
                    link->CheckBoxIsAtivo->click();
                    waitIdle();
                }
                if (!link->CheckBoxIsAtivo->isEnabled()
                    || link->CheckBoxIsAtivo->isChecked() != ticked)
                    faults << name + u' ' + AStep + QStringLiteral(": a plan's member not ticked");
                else
                    ++linksTicked;
            }
        };
        noInput(form, QStringLiteral("viewed"));
        showGroupsDown(form, [&] { noInput(form, QStringLiteral("viewed")); });
        dialogs.clearMessages();

        // "Editar": each child row opened with its view button takes no input either, and its own
        // "Editar" gives it back: each plan's members ticked off and on again, as the clerk ticks
        // them. The rows left are given up.
        if (!form->SpeedButtonEditar->isHidden()) {
            form->SpeedButtonEditar->click();
            waitIdle();
            dialogs.clearMessages();
            dialogs.answerAllQuestions(kYes);
            const QString step = QStringLiteral("edited, its row viewed");
            showGroupsDown(
                form,
                [&] { tick(form, QStringLiteral("edited")); },
                [&](TFormBaseMetodoCadastro *AChild) { noInput(AChild, step); });
            dialogs.answerAllQuestions(kNo);
        }
        closeRegistration(form);
        dialogs.clearMessages();
    }
    // The drive reached the rows with input: the contract's plans with their members.
    EXPECT_TRUE(viewed.contains(QStringLiteral("TFormCadastroContrato")))
        << viewed.join(u',').toStdString();
    EXPECT_GT(rowControls, 0);
    EXPECT_GT(linkRows, 0);
    EXPECT_GT(linksTicked, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
