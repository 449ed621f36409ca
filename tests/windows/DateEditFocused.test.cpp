#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Utils.h"

#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"

#include "support/LiveWidgets.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QDate>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The date typed: never today's, which a date typed over today's and dropped would still show.
QDate dateFocusedTyped()
{
    const QDate date(2026, 12, 13);
    return date == QDate::currentDate() ? QDate(2025, 11, 14) : date;
}
const QString kDateFocusedTyped = dateFocusedTyped().toString(QStringLiteral("ddMMyyyy"));
const QString kDateFocusedShown = dateFocusedTyped().toString(QStringLiteral("dd/MM/yyyy"));

// The digits typed into a bound edit whose value fills its fixed-length format: of two values
// of the format, one that differs from the value shown. Empty for an edit that is no such one.
QString formattedTyped(const TItemControl &AItem, const QString &AShown)
{
    QStringList candidates;
    qsizetype whole = 0;
    switch (AItem.TypeFormat) {
    case TFormatterEdit::Time:
        whole = AShown.size() == 8 ? 8 : 5;
        candidates
            = whole == 8 ? QStringList { "094512", "101530" } : QStringList { "0945", "1015" };
        break;
    case TFormatterEdit::Competencia:
        whole = 7;
        candidates = { "042025", "052026" };
        break;
    case TFormatterEdit::DataNascimento:
        whole = 5;
        candidates = { "0409", "0510" };
        break;
    case TFormatterEdit::CEP:
        whole = 10;
        candidates = { "04567890", "01310100" };
        break;
    case TFormatterEdit::CPF:
        whole = 14;
        candidates = { "11144477735", "52998224725" };
        break;
    case TFormatterEdit::CNPJ:
    case TFormatterEdit::CNPJorCPF:
        whole = 18;
        candidates = { "11222333000181", "11444777000161" };
        break;
    case TFormatterEdit::Date:
        whole = 10;
        candidates = { "13122026", "14112025" };
        break;
    case TFormatterEdit::Personalizado: {
        const qsizetype digits = AItem.MaskCustom.count(u'#');
        if (digits == 0)
            return QString();
        whole = AItem.MaskCustom.size();
        candidates = { QString(digits, u'7'), QString(digits, u'8') };
        break;
    }
    default:
        return QString();
    }
    if (AShown.size() != whole)
        return QString();
    const QString mask
        = AItem.TypeFormat == TFormatterEdit::Personalizado ? AItem.MaskCustom : QString();
    for (const QString &typed : candidates)
        if (FormatTextByType(typed, AItem.TypeFormat, AItem.DecimalsPlaces, mask) != AShown)
            return typed;
    return QString();
}

// Runs the event loop until every call queued for the main thread so far has run (a window's
// DelayedSetFocus among them): a marker queued last has run.
void dateFocusedSettle()
{
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&ran] { return ran; }));
}

// Every registered window driven as a clerk drives it: in each state a clerk reaches (the list, a
// stored record, a new one, and group by group a child window's new row after its "+" and its
// first stored row), each date edit within reach gets the focus as the window gives it (its own
// first focus, or TAppUtils::DelayedSetFocus) and takes a date typed at once: it shows and reads
// that date, whether it was empty, showed a date (today's) or was the window's first control.
// Waits on the window's state, never on the clock.
class DateEditFocusedTest : public MainWindowDrive
{
protected:
    // Nothing is confirmed while the windows are walked; a question asked while a date is typed
    // (a date the clerk changes on purpose) is answered yes.
    DateEditFocusedTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        dialogs.onMessage([this](const TMessageRequest &) { return m_typing ? kYes : 0; });
    }

    // How a date edit got the focus and what it held: each way tried once per edit. A formatted
    // edit is walked over a whole value of its format.
    enum Way { ByTheWindow, OverEmpty, OverADate, FormattedByTheWindow, OverAWholeValue };

    // The focus as the window gives it, then the date typed at once.
    void typeDate(TDateEdit *AEdit, bool AFocusedByTheWindow, const QString &AWhere)
    {
        if (!AEdit->isVisible() || !AEdit->isEnabled() || AEdit->isReadOnly())
            return;
        const Way way = AFocusedByTheWindow ? ByTheWindow
            : AEdit->isEmpty()              ? OverEmpty
                                            : OverADate;
        if (m_tried.contains(AEdit, way))
            return;
        m_tried.insert(AEdit, way);
        const QString where = AWhere + QStringLiteral(" / ") + AEdit->objectName();
        QPointer<TDateEdit> edit(AEdit);
        if (!AFocusedByTheWindow) {
            TAppUtils::DelayedSetFocus(AEdit);
            dateFocusedSettle();
            if (!edit || !edit->hasFocus()) {
                m_faltas << where + QStringLiteral(": never took the focus");
                return;
            }
        }
        const QString before = edit->displayText();
        dialogs.clearMessages();
        m_typing = true;
        typeText(edit, kDateFocusedTyped);
        waitIdle();
        m_typing = false;
        ++m_ways[way];
        if (!edit)
            return;
        // A window's own rule may answer the date typed (a message): that edit is the rule's.
        const bool answered = !dialogs.messageTexts().isEmpty();
        if (answered)
            m_answered << where + QStringLiteral(": ") + dialogs.messageTexts().join(u'|');
        const TItemControl *item = TItemControl::Of(edit);
        const bool read = !edit->holdsInvalidDate()
            && edit->date() == QDateToDateTime(dateFocusedTyped())
            && (!item || item->ValueControl() == kDateFocusedShown);
        if (!answered && (edit->displayText() != kDateFocusedShown || !read))
            m_faltas << where + QStringLiteral(" over \"") + before + QStringLiteral("\" shows \"")
                    + edit->displayText() + u'"';
        // What it held comes back, told as a date set by code is.
        m_typing = true;
        TDateTime held;
        if (before == QStringLiteral("__/__/____"))
            edit->setIsEmpty(true);
        else if (TryStrToDate(before, held))
            edit->setDate(held);
        else
            edit->setText(before);
        waitIdle();
        m_typing = false;
        dialogs.clearMessages();
    }

    // A bound edit whose value fills its fixed-length format (a time, a competence, a postal
    // code...), given the focus as the window gives it, takes a value of its format typed at once.
    void typeFormatted(TEdit *AEdit, bool AFocusedByTheWindow, const QString &AWhere)
    {
        if (!AEdit->isVisible() || !AEdit->isEnabled() || AEdit->isReadOnly())
            return;
        const TItemControl *item = TItemControl::Of(AEdit);
        const QString typed = item ? formattedTyped(*item, AEdit->text()) : QString();
        if (typed.isEmpty())
            return;
        const Way way = AFocusedByTheWindow ? FormattedByTheWindow : OverAWholeValue;
        if (m_tried.contains(AEdit, way))
            return;
        m_tried.insert(AEdit, way);
        const TFormatterEdit format = item->TypeFormat;
        const QString expected = FormatTextByType(
            typed,
            format,
            item->DecimalsPlaces,
            format == TFormatterEdit::Personalizado ? item->MaskCustom : QString());
        const QString where = AWhere + QStringLiteral(" / ") + AEdit->objectName();
        QPointer<TEdit> edit(AEdit);
        if (!AFocusedByTheWindow) {
            TAppUtils::DelayedSetFocus(AEdit);
            dateFocusedSettle();
            if (!edit || !edit->hasFocus()) {
                m_faltas << where + QStringLiteral(": never took the focus");
                return;
            }
        }
        const QString before = edit->text();
        dialogs.clearMessages();
        m_typing = true;
        typeText(edit, typed);
        waitIdle();
        m_typing = false;
        ++m_ways[way];
        m_formats.insert(int(format));
        if (!edit)
            return;
        const bool answered = !dialogs.messageTexts().isEmpty();
        if (answered)
            m_answered << where + QStringLiteral(": ") + dialogs.messageTexts().join(u'|');
        if (!answered && edit->text() != expected)
            m_faltas << where + QStringLiteral(" over \"") + before + QStringLiteral("\" shows \"")
                    + edit->text() + QStringLiteral("\", not \"") + expected + u'"';
        // What it held comes back, set as the window sets a value.
        m_typing = true;
        if (TItemControl *binding = TItemControl::Of(edit))
            binding->SetValueControl(before);
        waitIdle();
        m_typing = false;
        dialogs.clearMessages();
    }

    // The date and formatted edits within reach under AIn: the one the window focused first, then
    // the others.
    void typeDates(QWidget *AIn, const QString &AWhere)
    {
        dateFocusedSettle();
        QPointer<QWidget> in(AIn);
        QWidget *focused = QApplication::focusWidget();
        if (focused && in && in->isAncestorOf(focused)) {
            if (auto *first = qobject_cast<TDateEdit *>(focused))
                typeDate(first, true, AWhere);
            else if (auto *edit = qobject_cast<TEdit *>(focused))
                typeFormatted(edit, true, AWhere);
        }
        if (!in)
            return;
        for (const QPointer<TDateEdit> &edit : datesUnder(in))
            if (edit && in)
                typeDate(edit, false, AWhere);
        if (!in)
            return;
        QList<QPointer<TEdit>> edits;
        for (TEdit *edit : in->findChildren<TEdit *>())
            edits << edit;
        for (const QPointer<TEdit> &edit : edits)
            if (edit && in)
                typeFormatted(edit, false, AWhere);
    }

    static QList<QPointer<TDateEdit>> datesUnder(QWidget *AIn)
    {
        QList<QPointer<TDateEdit>> edits;
        for (TDateEdit *edit : AIn->findChildren<TDateEdit *>())
            edits << edit;
        return edits;
    }

    // A registration window's record (AIn is where it shows), then each group: a child window's
    // new row after its "+", and its first stored row, walked the same way and left.
    void walkRecord(TFormBaseMetodoCadastro *AForm, QWidget *AIn, const QString &AWhere, int ALevel)
    {
        QPointer<TFormBaseMetodoCadastro> guard(AForm);
        typeDates(AIn, AWhere);
        for (std::size_t i = 0; guard && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *grupo = AForm->ListMenuGrupo()[i].get();
            const QString where = AWhere + QStringLiteral(" / ") + grupo->Text();
            grupo->Click();
            waitIdle();
            dialogs.clearMessages();
            auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
            if (!filho || filho == AForm) {
                typeDates(AIn, where);
                continue;
            }
            QPointer<TFormBaseMetodoCadastro> child(filho);
            if (!filho->IsListTabActive()) {
                // A child of one record shows it at once.
                walkRecord(filho, AIn, where, ALevel + 1);
                continue;
            }
            if (ALevel > 3)
                continue;
            if (IsClickable(filho->SpeedButtonNovo)) {
                filho->SpeedButtonNovo->click();
                waitIdle();
                dialogs.clearMessages();
                if (child && !child->IsListTabActive()) {
                    walkRecord(filho, AIn, where + QStringLiteral(" (+)"), ALevel + 1);
                    leaveRow(child);
                }
            }
            if (!child)
                continue;
            if (TFrameBaseAdapterCadastro *row = FirstEditableRow(child->VertScrollBoxDados)) {
                row->SpeedButtonEdit->click();
                waitIdle();
                dialogs.clearMessages();
                if (child && !child->IsListTabActive()) {
                    walkRecord(filho, AIn, where, ALevel + 1);
                    leaveRow(child);
                }
            }
        }
    }

    void leaveRow(const QPointer<TFormBaseMetodoCadastro> &AChild)
    {
        if (AChild && !AChild->IsListTabActive() && IsClickable(AChild->SpeedButtonRetornar)) {
            AChild->SpeedButtonRetornar->click();
            waitIdle();
        }
        dialogs.clearMessages();
    }

    void walkRegistration(TFormBaseMetodoCadastro *AForm, QWidget *AIn, const QString &AName)
    {
        QPointer<TFormBaseMetodoCadastro> form(AForm);
        typeDates(AIn, AName + QStringLiteral(" (lista)"));
        if (!form)
            return;
        if (IsClickable(form->SpeedButtonNovo)) {
            form->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (form && !form->IsListTabActive()) {
                walkRecord(form, AIn, AName + QStringLiteral(" (+)"), 1);
                leaveRow(form);
            }
        }
        if (!form)
            return;
        SearchUntilAnyRow(form);
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados)) {
            row->SpeedButtonEdit->click();
            waitIdle();
            dialogs.clearMessages();
            if (form && !form->IsListTabActive())
                walkRecord(form, AIn, AName, 1);
        }
    }

    bool m_typing = false;
    LiveWidgets m_tried;
    QSet<int> m_formats; // the formats of the formatted edits typed into
    QStringList m_faltas;
    QStringList m_answered;
    std::map<int, int> m_ways;
};

TEST_F(DateEditFocusedTest,
       EveryDateAndFixedFormatEditOfEveryWindowTakesAValueTypedAtOnceAsTheWindowFocusesIt)
{
    const QStringList janelas = RegisteredWindowNames();
    ASSERT_FALSE(janelas.isEmpty());
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const QString &nome : janelas) {
        application.OpenForm(nullptr, nome);
        waitIdle();
        dialogs.clearMessages();
        QPointer<TFormBaseView> form = application.FormOpened(nome);
        if (!form) {
            // A window that is not docked (a dialog, a sub view) is driven on its own.
            std::unique_ptr<TFormBase> janela(TFormBase::CreateForm(nome));
            if (!janela)
                continue;
            janela->show();
            QApplication::setActiveWindow(janela.get());
            waitIdle();
            dialogs.clearMessages();
            typeDates(janela.get(), nome);
            janela.reset();
            FlushDeletes();
            QApplication::setActiveWindow(principal.get());
            dialogs.clearMessages();
            continue;
        }
        QWidget *in = form->RectanglePrincipal ? static_cast<QWidget *>(form->RectanglePrincipal)
                                               : form.data();
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form.data()))
            walkRegistration(cadastro, in, nome);
        else
            typeDates(in, nome);
        if (form)
            form->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
        dialogs.clearMessages();
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The walk reached every way in: the window's own first focus, an empty date, a shown one.
    for (const Way way : { ByTheWindow, OverEmpty, OverADate, OverAWholeValue })
        EXPECT_GT(m_ways[way], 0) << int(way);
    // Among the formatted edits: a stored time ("Hora Inicial", "Hora de Cobrança"...).
    EXPECT_TRUE(m_formats.contains(int(TFormatterEdit::Time)));
    RecordProperty("datesTyped", m_tried.count());
    RecordProperty("answeredByTheirWindow", m_answered.join(u',').toStdString());
}

// The road of the report: a service order's item, "+" under "Deslocamento": the new trip's blank
// "Data" has the focus, and the date typed at once is the trip's date, kept with the trip.
TEST_F(DateEditFocusedTest, ATripsDateTypedAtOnceAfterItsPlusIsTheTripsDate)
{
    TFormBaseMetodoCadastro *janela = openRegistration(QStringLiteral("TFormCadastroOrdemServico"));
    auto *form = dynamic_cast<TFormCadastroOrdemServico *>(janela);
    ASSERT_TRUE(form);
    SearchUntilEditableRow(form);
    TFrameBaseAdapterCadastro *ordem = FirstEditableRow(form->VertScrollBoxDados);
    ASSERT_TRUE(ordem);
    ordem->SpeedButtonEdit->click();
    waitIdle();
    const auto showGroup = [](TFormBaseMetodoCadastro *AForm, const QString &ATitle) {
        for (const auto &button : AForm->ListMenuGrupo())
            if (button->Text() == ATitle) {
                button->Click();
                waitIdle();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(showGroup(form, QStringLiteral("Serviços")));
    ASSERT_TRUE(showGroup(form->FormServicos, QStringLiteral("Itens do Serviço")));
    TFrameBaseAdapterCadastro *item = FirstEditableRow(form->FormItens->VertScrollBoxDados);
    ASSERT_TRUE(item) << "the seed's order lists its item";
    item->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(showGroup(form->FormItens, QStringLiteral("Deslocamento")));
    TFormSubCadastroDeslocamentoOrdemServico *viagens = form->FormDeslocamentos;
    const int antes = viagens->DataSetSubCadastro().RecordCount();
    dialogs.clearMessages();
    viagens->SpeedButtonNovo->click();
    waitIdle();
    ASSERT_TRUE(waitFor([&] { return viagens->DateEditData->hasFocus(); }))
        << "the window focuses the trip's date";
    EXPECT_EQ(viagens->DateEditData->displayText(), QStringLiteral("__/__/____"));

    typeText(viagens->DateEditData, kDateFocusedTyped);
    EXPECT_EQ(viagens->DateEditData->displayText(), kDateFocusedShown);
    EXPECT_EQ(viagens->Presenter()->ItemControl(QStringLiteral("DateEditData"))->ValueControl(),
              kDateFocusedShown);
    viagens->Presenter()
        ->FindItemControl(QStringLiteral("EditColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    viagens->SpeedButtonSalvar->click();
    waitIdle();
    TMemTable &tabela = viagens->DataSetSubCadastro();
    ASSERT_EQ(tabela.RecordCount(), antes + 1) << dialogs.messageTexts().join(u'|').toStdString();
    tabela.Last();
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("DATA"))->AsDateTime(),
              QDateToDateTime(dateFocusedTyped()));
    closeRegistration(form);
}

} // namespace
