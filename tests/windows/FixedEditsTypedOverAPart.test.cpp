#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Lib.Formatter.Edit.h"

#include "Edit.h"

#include "support/LiveWidgets.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace {

// A whole value of a fixed-format kind typed in turn, and the value shown once its first part is
// typed over with one digit and with two.
struct FixedValue
{
    QString Typed;
    QString Shown;
    QString OneDigit;
    QString TwoDigits;
};

std::optional<FixedValue> fixedValue(TFormatterEdit AType)
{
    switch (AType) {
    case TFormatterEdit::Date:
        return FixedValue { "05032025", "05/03/2025", "01/03/2025", "12/03/2025" };
    case TFormatterEdit::Time:
        return FixedValue { "0830", "08:30", "01:30", "12:30" };
    case TFormatterEdit::Competencia:
        return FixedValue { "052026", "05/2026", "01/2026", "12/2026" };
    case TFormatterEdit::DataNascimento:
        return FixedValue { "0503", "05/03", "01/03", "12/03" };
    default:
        return std::nullopt;
    }
}

// Every registered window driven as a clerk drives it, against the stand-in back end: in each
// window (a registration window's stored record and, group by group, a stored or new row of each
// child window), each bound plain edit of a date, time, competence or day and month within reach
// is given a whole value, then its first part is selected and typed over, with two digits and
// with one: the edit reads, and on leaving shows, the whole value with that part replaced.
class FixedEditsTypedOverAPartTest : public MainWindowDrive
{
protected:
    // Nothing is confirmed: no question starts a long action or drops a record.
    FixedEditsTypedOverAPartTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    // Selects the first part of the value AEdit shows and types ADigits over it.
    void typeOverFirstPart(TEdit *AEdit, const FixedValue &AValue, const QString &ADigits)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(AEdit, &in);
        AEdit->selectAll();
        typeText(AEdit, AValue.Typed);
        AEdit->setSelection(0, 2);
        typeText(AEdit, ADigits);
    }

    void leave(TEdit *AEdit)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(AEdit, &out);
        waitIdle();
    }

    void typeEach(const std::vector<TItemControl *> &AItems, const QString &AWhere)
    {
        for (TItemControl *item : AItems) {
            auto *edit = qobject_cast<TEdit *>(item->Control());
            const std::optional<FixedValue> value = fixedValue(item->TypeFormat);
            if (!value || !edit || item->IsPesquisa() || !edit->isVisible() || !edit->isEnabled()
                || edit->isReadOnly() || m_typed.contains(edit))
                continue;
            m_typed.insert(edit);
            const QString where = AWhere + QStringLiteral(" / ") + edit->objectName();
            const QString before = edit->text();
            QPointer<TEdit> guard(edit);
            for (const QString &digits : { QStringLiteral("12"), QStringLiteral("1") }) {
                const QString &expected = digits.size() == 2 ? value->TwoDigits : value->OneDigit;
                dialogs.clearMessages();
                typeOverFirstPart(edit, *value, digits);
                const QString read = item->ValueControl();
                leave(edit);
                // A window's own rule may answer what is typed: that edit is the rule's.
                if (!dialogs.messageTexts().isEmpty()) {
                    m_answered << where + QStringLiteral(": ") + dialogs.messageTexts().join(u'|');
                    break;
                }
                if (!guard)
                    break;
                const QString stored = RemoveMaskByType(expected, item->TypeFormat);
                if (edit->text() != expected || read != stored)
                    m_faltas << where + QStringLiteral(" \"") + digits
                            + QStringLiteral("\" over the first part of \"") + value->Shown
                            + QStringLiteral("\" shows \"") + edit->text()
                            + QStringLiteral("\", read \"") + read + u'"';
            }
            ++m_kinds[item->TypeFormat];
            dialogs.clearMessages();
            if (guard) {
                edit->setText(before);
                leave(edit);
            }
            dialogs.clearMessages();
        }
    }

    // A registration window's record, then each group: a child window's first stored row (a new
    // one when it lists none), walked the same way, and left.
    void walkRecord(TFormBaseMetodoCadastro *AForm, const QString &AWhere, int ALevel)
    {
        QPointer<TFormBaseMetodoCadastro> guard(AForm);
        const auto items = [&] {
            std::vector<TItemControl *> bound;
            for (const auto &item : AForm->Presenter()->ManagerControls().ListControlsFill())
                bound.push_back(item.get());
            return bound;
        };
        typeEach(items(), AWhere);
        for (std::size_t i = 0; guard && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *grupo = AForm->ListMenuGrupo()[i].get();
            const QString where = AWhere + QStringLiteral(" / ") + grupo->Text();
            grupo->Click();
            waitIdle();
            dialogs.clearMessages();
            auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
            if (!filho || filho == AForm) {
                typeEach(items(), where);
                continue;
            }
            QPointer<TFormBaseMetodoCadastro> child(filho);
            if (!filho->IsListTabActive() || ALevel > 3)
                continue;
            if (TFrameBaseAdapterCadastro *row = FirstEditableRow(filho->VertScrollBoxDados))
                row->SpeedButtonEdit->click();
            else if (IsClickable(filho->SpeedButtonNovo))
                filho->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (!child || child->IsListTabActive())
                continue;
            walkRecord(filho, where, ALevel + 1);
            if (child && !child->IsListTabActive() && IsClickable(child->SpeedButtonRetornar)) {
                child->SpeedButtonRetornar->click();
                waitIdle();
            }
            dialogs.clearMessages();
        }
    }

    void walkRegistration(TFormBaseMetodoCadastro *AForm, const QString &AName)
    {
        SearchUntilAnyRow(AForm);
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados))
            row->SpeedButtonEdit->click();
        else if (IsClickable(AForm->SpeedButtonNovo))
            AForm->SpeedButtonNovo->click();
        waitIdle();
        dialogs.clearMessages();
        if (!AForm->IsListTabActive())
            walkRecord(AForm, AName, 1);
    }

    // A view's bound edits, found in it and, docked, in the main window's part it moved there.
    void walkView(QWidget *AView, QWidget *APanel, const QString &AName)
    {
        std::vector<TItemControl *> items;
        for (QWidget *root : { AView, APanel })
            if (root)
                for (TEdit *edit : root->findChildren<TEdit *>())
                    if (TItemControl *item = TItemControl::Of(edit);
                        item && std::find(items.cbegin(), items.cend(), item) == items.cend())
                        items.push_back(item);
        typeEach(items, AName);
    }

    QStringList m_faltas;
    LiveWidgets m_typed;
    QStringList m_answered;
    std::map<TFormatterEdit, int> m_kinds;
};

TEST_F(FixedEditsTypedOverAPartTest, EveryFixedFormatEditTypedOverItsFirstPartShowsThatPartReplaced)
{
    driveEveryRegisteredWindow([this](TFormBaseMetodoCadastro *AForm,
                                      const QString &AName) { walkRegistration(AForm, AName); },
                               [this](QWidget *AView, QWidget *APanel, const QString &AName) {
                                   walkView(AView, APanel, AName);
                               });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The walk reached every kind.
    for (const TFormatterEdit kind : { TFormatterEdit::Time,
                                       TFormatterEdit::Date,
                                       TFormatterEdit::Competencia,
                                       TFormatterEdit::DataNascimento })
        EXPECT_GT(m_kinds[kind], 0) << int(kind);
    RecordProperty("editsTyped", m_typed.count());
    RecordProperty("answeredByTheirWindow", m_answered.join(u',').toStdString());
}

} // namespace
