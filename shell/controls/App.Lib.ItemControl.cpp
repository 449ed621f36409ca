#include "App.Lib.ItemControl.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.PropertyText.h"
#include "App.Lib.Utils.h"
#include "CheckBox.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"
#include "ComboBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace {

const QString EmptyDateMask = QStringLiteral("__/__/____");

std::function<void()> &userActivityHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The binding of each bound control (main thread).
QHash<const QWidget *, TItemControl *> &bindingsOfControls()
{
    static QHash<const QWidget *, TItemControl *> bindings;
    return bindings;
}

TOpenFormCadastro &openFormHandler()
{
    static TOpenFormCadastro handler;
    return handler;
}

// The open lookup batches and the failures told in them.
struct TItemControlPesquisaBatches
{
    int Depth = 0;
    QSet<QString> Told;
};

TItemControlPesquisaBatches &itemControlPesquisaBatches()
{
    static TItemControlPesquisaBatches batches;
    return batches;
}

// The events of a control that a binding takes over; null where the control has none.
struct TControlEvents
{
    TNotifyEvent *Change = nullptr;
    TNotifyEvent *Enter = nullptr;
    TNotifyEvent *Exit = nullptr;
    TKeyEvent *KeyDown = nullptr;
    TNotifyEvent *Typing = nullptr;
    TNotifyEvent *MouseEnter = nullptr;
    TNotifyEvent *MouseLeave = nullptr;
};

template<class Base>
bool commonEvents(QWidget *control, TControlEvents &events)
{
    auto *typed = dynamic_cast<TControl<Base> *>(control);
    if (!typed)
        return false;
    events.Enter = &typed->OnEnter;
    events.Exit = &typed->OnExit;
    events.MouseEnter = &typed->OnMouseEnter;
    events.MouseLeave = &typed->OnMouseLeave;
    return true;
}

TControlEvents eventsOf(QWidget *control)
{
    TControlEvents events;
    if (!control)
        return events;
    commonEvents<QLineEdit>(control, events) || commonEvents<QPlainTextEdit>(control, events)
        || commonEvents<QCheckBox>(control, events) || commonEvents<QRadioButton>(control, events)
        || commonEvents<QComboBox>(control, events) || commonEvents<QWidget>(control, events)
        || commonEvents<QLabel>(control, events) || commonEvents<QToolButton>(control, events)
        || commonEvents<QScrollArea>(control, events);
    if (auto *edit = qobject_cast<TEdit *>(control)) {
        events.Change = &edit->OnChangeTracking;
        events.KeyDown = &edit->OnKeyDown;
        events.Typing = &edit->OnTyping;
    } else if (auto *memo = qobject_cast<TMemo *>(control)) {
        events.Change = &memo->OnChangeTracking;
        events.KeyDown = &memo->OnKeyDown;
    } else if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        events.Change = &dateEdit->OnChange;
        events.KeyDown = &dateEdit->OnKeyDown;
    } else if (auto *checkBox = qobject_cast<TCheckBox *>(control)) {
        events.Change = &checkBox->OnClick;
    } else if (auto *radioButton = qobject_cast<TRadioButton *>(control)) {
        events.Change = &radioButton->OnClick;
    }
    return events;
}

bool isChecked(const QWidget *control)
{
    if (const auto *checkBox = qobject_cast<const TCheckBox *>(control))
        return checkBox->isChecked();
    if (const auto *radioButton = qobject_cast<const TRadioButton *>(control))
        return radioButton->isChecked();
    return false;
}

void setChecked(QWidget *control, bool checked)
{
    if (auto *checkBox = qobject_cast<TCheckBox *>(control))
        checkBox->setChecked(checked);
    else if (auto *radioButton = qobject_cast<TRadioButton *>(control))
        radioButton->setChecked(checked);
}

bool isCheckable(const QWidget *control)
{
    return qobject_cast<const TCheckBox *>(control) || qobject_cast<const TRadioButton *>(control);
}

bool hasDigit(const QString &text)
{
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

// A date edit that shows no date: no text, or the blank mask.
bool dateEditEmpty(const TDateEdit *dateEdit)
{
    const QString text = dateEdit->text();
    return text.isEmpty() || text == EmptyDateMask;
}

// A number with decimals that an edit of the format would show as another number: every format
// but the amount, the weight and none keeps digits only, so "7,5" would show as "75".
bool itemControlHidesDecimals(TFormatterEdit AFormat, const TValue &AValue)
{
    const double *number = std::get_if<double>(&AValue);
    return number && std::isfinite(*number) && *number != std::trunc(*number)
        && AFormat != TFormatterEdit::Valor && AFormat != TFormatterEdit::Peso
        && AFormat != TFormatterEdit::Null;
}

} // namespace

TPesquisaBatch::TPesquisaBatch()
{
    ++itemControlPesquisaBatches().Depth;
}

TPesquisaBatch::~TPesquisaBatch()
{
    TItemControlPesquisaBatches &batches = itemControlPesquisaBatches();
    if (--batches.Depth == 0)
        batches.Told.clear();
}

bool TPesquisaBatch::ShowFailure(const QString &AMessage)
{
    TItemControlPesquisaBatches &batches = itemControlPesquisaBatches();
    if (batches.Depth == 0)
        return true;
    if (batches.Told.contains(AMessage))
        return false;
    batches.Told.insert(AMessage);
    return true;
}

TValueDefault TValueDefault::Today(int ADaysAfter)
{
    return TValueDefault([ADaysAfter] { return DateToStr(Date() + ADaysAfter); });
}

namespace {

// The first or the last day of the current month in the short date format.
QString itemControlDayOfThisMonth(bool ALast)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Date(), year, month, day);
    return DateToStr(EncodeDate(year, month, ALast ? DaysInAMonth(year, month) : 1));
}

} // namespace

TValueDefault TValueDefault::FirstDayOfMonth()
{
    return TValueDefault([] { return itemControlDayOfThisMonth(false); });
}

TValueDefault TValueDefault::LastDayOfMonth()
{
    return TValueDefault([] { return itemControlDayOfThisMonth(true); });
}

TValueDefault TValueDefault::NowAs(const QString &AFormat)
{
    return TValueDefault([AFormat] { return FormatDateTime(AFormat, Now()); });
}

struct TDefaultPesquisas::TEntry
{
    QString Key;
    std::shared_ptr<TPesquisaAhead> Read;
};

namespace {

thread_local TDefaultPesquisas *currentDefaultPesquisas = nullptr;

} // namespace

TDefaultPesquisas::TDefaultPesquisas() = default;
TDefaultPesquisas::~TDefaultPesquisas() = default;

QString TDefaultPesquisas::keyOf(const TItemControl &AItem, const QString &AText)
{
    return keyOf(AItem.ClassPesquisa(), AText, AItem.ValueFixFilter);
}

QString TDefaultPesquisas::keyOf(const QString &AClassPesquisa,
                                 const QString &AText,
                                 const QString &AValueFixFilter)
{
    return AClassPesquisa + u'\n' + AText.trimmed() + u'\n' + AValueFixFilter;
}

void TDefaultPesquisas::Keep(const QString &AClassPesquisa,
                             const QString &AText,
                             const QString &AValueFixFilter,
                             std::unique_ptr<TPesquisaAhead> ARead)
{
    const QString key = keyOf(AClassPesquisa, AText, AValueFixFilter);
    std::erase_if(m_entries, [&key](const TEntry &AEntry) { return AEntry.Key == key; });
    if (ARead)
        m_entries.push_back({ key, std::move(ARead) });
}

void TDefaultPesquisas::SendAhead(TItemControl &AItem, const QString &AText)
{
    const QString key = keyOf(AItem, AText);
    if (std::any_of(m_entries.cbegin(), m_entries.cend(), [&key](const TEntry &AEntry) {
            return AEntry.Key == key;
        }))
        return;
    if (std::unique_ptr<TPesquisaAhead> read = AItem.SendPesquisaAheadOf(AText))
        m_entries.push_back({ key, std::move(read) });
}

std::int64_t TDefaultPesquisas::FoundId(const QString &AClassPesquisa,
                                        const QString &AText,
                                        const QString &AValueFixFilter) const
{
    const QString key = keyOf(AClassPesquisa, AText, AValueFixFilter);
    const auto entry = std::find_if(m_entries.cbegin(),
                                    m_entries.cend(),
                                    [&key](const TEntry &AEntry) { return AEntry.Key == key; });
    return entry == m_entries.cend() ? 0 : entry->Read->FoundId();
}

std::unique_ptr<TPesquisaAhead> TDefaultPesquisas::Take(TItemControl &AItem, const QString &AText)
{
    SendAhead(AItem, AText);
    const QString key = keyOf(AItem, AText);
    const auto entry = std::find_if(m_entries.begin(),
                                    m_entries.end(),
                                    [&key](const TEntry &AEntry) { return AEntry.Key == key; });
    if (entry == m_entries.end())
        return nullptr;
    // The wait serves the event loop: another entry may come or go meanwhile.
    const std::shared_ptr<TPesquisaAhead> read = entry->Read;
    std::unique_ptr<TPesquisaAhead> copy = read->Copy();
    if (!read->Found()) {
        const auto failed
            = std::find_if(m_entries.begin(), m_entries.end(), [&read](const TEntry &AEntry) {
                  return AEntry.Read == read;
              });
        if (failed != m_entries.end())
            m_entries.erase(failed);
    }
    return copy;
}

std::function<void()> TDefaultPesquisas::EndAwaiter() const
{
    std::vector<std::function<void()>> awaiters;
    awaiters.reserve(m_entries.size());
    for (const TEntry &entry : m_entries)
        awaiters.push_back(entry.Read->EndAwaiter());
    return [awaiters = std::move(awaiters)] {
        for (const std::function<void()> &await : awaiters)
            await();
    };
}

TDefaultPesquisas::TScope::TScope(TDefaultPesquisas &ADefaults)
    : m_before(std::exchange(currentDefaultPesquisas, &ADefaults))
{ }

TDefaultPesquisas::TScope::~TScope()
{
    currentDefaultPesquisas = m_before;
}

TDefaultPesquisas *TDefaultPesquisas::Current()
{
    return currentDefaultPesquisas;
}

// The control's own handlers, kept when it is bound and given back when the binding goes, and
// the buttons the binding added to it.
struct TItemControl::TKeptHandlers
{
    TNotifyEvent Change;
    TNotifyEvent Enter;
    TNotifyEvent Exit;
    TKeyEvent KeyDown;
    TNotifyEvent Typing;
    TNotifyEvent MouseEnter;
    TNotifyEvent MouseLeave;

    bool ChangeTaken = false;
    bool EnterTaken = false;
    bool ExitTaken = false;
    bool KeyDownTaken = false;
    bool TypingTaken = false;
    bool MouseTaken = false;

    QPointer<TEditButton> ClearButton;
    QPointer<TEditButton> SearchButton;
    QPointer<TSpeedButton> ButtonCadastro;
};

// A stored record's value, as SetValueStored gave it to the control.
struct TItemControl::TStoredValue
{
    TValue Value;
    QString Shown; // ShownValue then
    QString Text; // an edit's text then: left untouched, it is not formatted again
    int MaxLength = 0; // what may be typed into the edit, when a longer text is shown whole
};

TItemControl::TItemControl()
    : m_kept(std::make_unique<TKeptHandlers>())
    , m_alive(std::make_unique<QObject>())
{ }

TItemControl::~TItemControl()
{
    // Whatever still holds this binding lets go of it before any of it is undone.
    m_alive.reset();
    releaseControl();
}

TItemControlPointer::TItemControlPointer(TItemControl *AItemControl)
    : m_item(AItemControl)
    , m_alive(AItemControl ? AItemControl->m_alive.get() : nullptr)
{ }

void TItemControlPointer::OnGone(QObject *AContext, std::function<void()> AGone) const
{
    if (m_alive)
        QObject::connect(m_alive.data(), &QObject::destroyed, AContext, std::move(AGone));
}

void TItemControl::releaseControl()
{
    delete m_kept->ClearButton.data();
    delete m_kept->SearchButton.data();
    delete m_kept->ButtonCadastro.data();
    const TControlEvents events = eventsOf(m_control.data());
    if (events.Change && m_kept->ChangeTaken)
        *events.Change = m_kept->Change;
    if (events.Enter && m_kept->EnterTaken)
        *events.Enter = m_kept->Enter;
    if (events.Exit && m_kept->ExitTaken)
        *events.Exit = m_kept->Exit;
    if (events.KeyDown && m_kept->KeyDownTaken)
        *events.KeyDown = m_kept->KeyDown;
    if (events.Typing && m_kept->TypingTaken)
        *events.Typing = m_kept->Typing;
    if (events.MouseEnter && m_kept->MouseTaken) {
        *events.MouseEnter = m_kept->MouseEnter;
        *events.MouseLeave = m_kept->MouseLeave;
    }
    *m_kept = TKeptHandlers();
    // By the address it was bound at: a control destroyed before its binding leaves no entry
    // that a later control at the same address would find.
    const auto bound = bindingsOfControls().constFind(m_boundAt);
    if (bound != bindingsOfControls().cend() && bound.value() == this)
        bindingsOfControls().erase(bound);
    m_boundAt = nullptr;
    m_control = nullptr;
}

void TItemControl::SetControl(QWidget *AControl)
{
    if (m_control == AControl)
        return;
    releaseControl();
    m_control = AControl;
    m_boundAt = AControl;
    if (AControl)
        bindingsOfControls().insert(AControl, this);
    // The date edit names its title when its reading refuses a date typed in part (a binding
    // without a title leaves the caption the window gave it).
    if (auto *dateEdit = qobject_cast<TDateEdit *>(AControl); dateEdit && !TitleControl.isEmpty())
        dateEdit->setCaption(TitleControl);
    const TControlEvents events = eventsOf(AControl);
    if (events.Enter)
        m_kept->Enter = *events.Enter;
    if (events.Exit)
        m_kept->Exit = *events.Exit;
    if (events.KeyDown)
        m_kept->KeyDown = *events.KeyDown;
    if (events.Typing)
        m_kept->Typing = *events.Typing;
    if (events.MouseEnter) {
        m_kept->MouseEnter = *events.MouseEnter;
        m_kept->MouseLeave = *events.MouseLeave;
    }
    if (events.Change) {
        m_kept->Change = *events.Change;
        m_kept->ChangeTaken = true;
        *events.Change
            = [this](QObject *sender) { TDravikHandleException::Guard([&] { changed(sender); }); };
    }
    placeButtonCadastro();
}

void TItemControl::ConnectHandlers()
{
    QWidget *control = m_control.data();
    const TControlEvents events = eventsOf(control);
    if (events.MouseEnter) {
        m_kept->MouseTaken = true;
        *events.MouseEnter = [this](QObject *sender) {
            TDravikHandleException::Guard([&] { ProcMouseEnter(sender); });
        };
        *events.MouseLeave = [this](QObject *sender) {
            TDravikHandleException::Guard([&] { ProcMouseLeave(sender); });
        };
    }
    auto keyDown = [this](void (TItemControl::*handler)(
                       QObject *, int &, QChar &, Qt::KeyboardModifiers)) {
        return [this,
                handler](QObject *sender, int &key, QChar &keyChar, Qt::KeyboardModifiers shift) {
            TDravikHandleException::Guard([&] { (this->*handler)(sender, key, keyChar, shift); });
        };
    };
    watchClerksChanges();
    if (qobject_cast<TDateEdit *>(control)) {
        m_kept->KeyDownTaken = true;
        *events.KeyDown = keyDown(&TItemControl::ProcKeyDownDateEdit);
        return;
    }
    auto *edit = qobject_cast<TEdit *>(control);
    if (!edit && !qobject_cast<TMemo *>(control))
        return;
    m_kept->EnterTaken = m_kept->ExitTaken = m_kept->KeyDownTaken = true;
    *events.Enter
        = [this](QObject *sender) { TDravikHandleException::Guard([&] { ProcEnter(sender); }); };
    *events.Exit
        = [this](QObject *sender) { TDravikHandleException::Guard([&] { ProcExit(sender); }); };
    *events.KeyDown = keyDown(&TItemControl::ProcKeyDown);
    if (edit && TypeFormat != TFormatterEdit::Null) {
        m_kept->TypingTaken = true;
        *events.Typing = [this](QObject *sender) {
            TDravikHandleException::Guard([&] { ProcTyping(sender); });
        };
    }
}

void TItemControl::watchClerksChanges()
{
    QWidget *control = m_control.data();
    const auto setByClerk = [this, control] {
        if (m_control.data() != control)
            return;
        m_setByClerk = true;
        m_clerksShown = shownValue();
    };
    // A write of the window's own over what the clerk set ends it being his: the next pick
    // proposes again. The clerk's own change tells its signal too (before or after this one) and
    // leaves what it shows as his; the edit's own rewrites of his text (rewriteClerks) keep it.
    const auto changedByAnyone = [this, control] {
        // The record found for the code he typed is shown before the lookup takes its id: his
        // choice shown as that record.
        const bool recordOfTyped = IsPesquisa() && Id == 0;
        if (m_control.data() == control && m_setByClerk && !m_rewritingClerks && !recordOfTyped
            && shownValue() != m_clerksShown)
            m_setByClerk = false;
    };
    // Each kind by the signal only the clerk's own input sends; what the window's code writes
    // sends none of them.
    if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        QObject::connect(dateEdit, &TDateEdit::edited, m_alive.get(), setByClerk);
        QObject::connect(dateEdit, &QLineEdit::textChanged, m_alive.get(), changedByAnyone);
    } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
        QObject::connect(line, &QLineEdit::textEdited, m_alive.get(), setByClerk);
        QObject::connect(line, &QLineEdit::textChanged, m_alive.get(), changedByAnyone);
    } else if (auto *memo = qobject_cast<TMemo *>(control)) {
        QObject::connect(memo, &TMemo::edited, m_alive.get(), setByClerk);
        QObject::connect(memo, &QPlainTextEdit::textChanged, m_alive.get(), changedByAnyone);
    } else if (auto *radioButton = qobject_cast<TRadioButton *>(control)) {
        QObject::connect(radioButton, &TRadioButton::edited, m_alive.get(), setByClerk);
        QObject::connect(radioButton, &QAbstractButton::toggled, m_alive.get(), changedByAnyone);
    } else if (auto *checkBox = qobject_cast<TCheckBox *>(control)) {
        QObject::connect(checkBox, &QCheckBox::clicked, m_alive.get(), setByClerk);
        QObject::connect(checkBox, &QAbstractButton::toggled, m_alive.get(), changedByAnyone);
    }
}

QString TItemControl::shownValue() const
{
    QWidget *control = m_control.data();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->QLineEdit::text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

void TItemControl::rewriteClerks(const std::function<void()> &ARewrite)
{
    {
        const QScopedValueRollback<bool> rewriting(m_rewritingClerks, true);
        ARewrite();
    }
    if (m_setByClerk)
        m_clerksShown = shownValue();
}

void TItemControl::AddClearButton()
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (!edit || m_kept->ClearButton)
        return;
    m_kept->ClearButton = edit->addButton(TEditButtonKind::Clear,
                                          QStringLiteral("ClearEditButton") + edit->objectName());
    // A default id is no text to search by: the clear button leaves the lookup empty.
    m_kept->ClearButton->OnClick = [this](QObject *sender) {
        TDravikHandleException::Guard([&] {
            if (IsPesquisa() && DefaultIsId)
                clearTo(QString());
            else
                Clear(sender);
        });
    };
}

void TItemControl::ApplyUpperCase()
{
    if (!IsUpper)
        return;
    if (auto *edit = qobject_cast<TEdit *>(m_control.data()))
        edit->setCharCase(upperCase() ? TEditCharCase::UpperCase : TEditCharCase::Normal);
}

bool TItemControl::HasExitHandler() const
{
    const TControlEvents events = eventsOf(m_control.data());
    return events.Exit && *events.Exit;
}

void TItemControl::SetClassPesquisa(const QString &AClassName)
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (!edit) {
        m_classPesquisa.clear();
        return;
    }
    m_classPesquisa = AClassName;
    if (AClassName.isEmpty()) {
        delete m_kept->SearchButton.data();
        return;
    }
    if (m_kept->SearchButton)
        return;
    m_kept->SearchButton = edit->addButton(TEditButtonKind::Search,
                                           QStringLiteral("SearchEditButton") + edit->objectName());
    m_kept->SearchButton->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([&] { runPesquisa(false, true); }); };
}

bool TItemControl::IsPesquisa() const
{
    return !m_classPesquisa.isEmpty() && qobject_cast<TEdit *>(m_control.data());
}

void TItemControl::SetFormClassCadastro(const QString &AFormClassName)
{
    m_formClassCadastro = AFormClassName;
    placeButtonCadastro();
}

void TItemControl::placeButtonCadastro()
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (m_formClassCadastro.isEmpty() || !edit || m_kept->ButtonCadastro)
        return;
    auto *button = new TSpeedButton(edit->parentWidget(),
                                    QStringLiteral("SpeedButtonCadastro") + edit->objectName());
    button->setStyleLookup(QStringLiteral("composetoolbutton"));
    button->setGeometry(edit->x() + edit->width() + 8, edit->y(), edit->height(), edit->height());
    button->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([&] { ClickButtonCadastro(); }); };
    m_kept->ButtonCadastro = button;
}

void TItemControl::SetDesactiveEnabled(bool AValue)
{
    m_desactiveEnabled = AValue;
    if (m_control)
        m_control->setEnabled(!AValue);
    ApplyUpperCase();
}

bool TItemControl::Visible() const
{
    const QWidget *control = m_control.data();
    return control
        && !(control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

namespace {

// The widget's own flags, as the forms set them, whatever its parent shows.
bool ownVisibleAndEnabled(const QWidget *AWidget)
{
    return !AWidget
        || (!(AWidget->isHidden() && AWidget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            && !AWidget->testAttribute(Qt::WA_ForceDisabled));
}

} // namespace

bool TItemControl::WithinReach() const
{
    const QWidget *control = m_control.data();
    return control && ownVisibleAndEnabled(control)
        && ownVisibleAndEnabled(control->parentWidget());
}

void TItemControl::SetVisible(bool AValue)
{
    if (m_control)
        m_control->setVisible(AValue);
    if (CaptionControl)
        CaptionControl->setVisible(AValue);
}

QString TItemControl::ValueControl() const
{
    QWidget *control = m_control.data();
    QString value;
    if (auto *edit = qobject_cast<TEdit *>(control)) {
        value = IsPesquisa() ? QString::number(Id)
                             : RemoveMaskByType(edit->text(), TypeFormat, DecimalsPlaces);
        if (upperCase())
            value = value.toUpper();
    } else if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        // A date typed in part gives its text, which no date property takes; the change check
        // still sees it.
        if (dateEdit->holdsInvalidDate())
            value = dateEdit->displayText();
        else if (dateEditEmpty(dateEdit) || dateEdit->date() == 0.0)
            value = QStringLiteral("0");
        else
            value = DateToStr(dateEdit->date());
    } else if (isCheckable(control)) {
        value = isChecked(control) ? QStringLiteral("-1") : QStringLiteral("0");
    } else if (auto *memo = qobject_cast<TMemo *>(control)) {
        value = memo->text();
    }
    return value;
}

double TItemControl::ValueFloat() const
{
    if (const auto *edit = qobject_cast<const TEdit *>(m_control.data()); edit && !IsPesquisa()) {
        if (HoldsInvalidValue())
            throw Exception(ErrorMessage());
        return ValueByType(edit->text(), TypeFormat, DecimalsPlaces);
    }
    return TUtils::StrEmptyToFloat(ValueControl());
}

std::int64_t TItemControl::wholeNumber(TMemberKind AKind) const
{
    std::int64_t value = 0;
    if (!TPropertyText::ReadWholeNumber(ValueControl(), AKind, value))
        throw Exception(ErrorMessage());
    return value;
}

std::int32_t TItemControl::ValueInteger() const
{
    return std::int32_t(wholeNumber(TMemberKind::Int32));
}

std::int64_t TItemControl::ValueInt64() const
{
    return wholeNumber(TMemberKind::Int64);
}

std::int32_t TItemControl::ValueIntegerToSave() const
{
    std::int64_t value = 0;
    if (!WithinReach()
        && !TPropertyText::ReadWholeNumber(ValueControl(), TMemberKind::Int32, value))
        return 0;
    return ValueInteger();
}

TDateTime TItemControl::ValueDateToSave() const
{
    const auto *dateEdit = qobject_cast<const TDateEdit *>(m_control.data());
    if (!dateEdit || (dateEdit->holdsInvalidDate() && !WithinReach()))
        return TDateTime();
    return dateEdit->date();
}

TItemControl *TItemControl::Of(const QWidget *AControl)
{
    TItemControl *item = bindingsOfControls().value(AControl);
    return item && item->Control() == AControl ? item : nullptr;
}

double ValueFloat(const QWidget *AControl)
{
    if (const TItemControl *item = TItemControl::Of(AControl))
        return item->ValueFloat();
    const auto *edit = qobject_cast<const TEdit *>(AControl);
    return edit ? ValueByType(edit->text(), TFormatterEdit::Valor, 2) : 0;
}

std::int32_t ValueInteger(const QWidget *AControl, const QString &ATitle)
{
    if (const TItemControl *item = TItemControl::Of(AControl))
        return item->ValueInteger();
    const auto *edit = qobject_cast<const TEdit *>(AControl);
    std::int64_t value = 0;
    if (!edit || !TPropertyText::ReadWholeNumber(edit->text(), TMemberKind::Int32, value))
        throw Exception(
            Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."), { ATitle }));
    return std::int32_t(value);
}

bool HoldsInvalidValue(const QWidget *AControl)
{
    const TItemControl *item = TItemControl::Of(AControl);
    return item && item->HoldsInvalidValue();
}

void TItemControl::SetValueControl(const QString &AValue)
{
    QWidget *control = m_control.data();
    if (auto *edit = qobject_cast<TEdit *>(control)) {
        if (!IsPesquisa()) {
            // An amount goes in as it is shown: a stored number written long ("4,44…E-16") is
            // never cut at the edit's length first.
            const bool amount
                = TypeFormat == TFormatterEdit::Valor || TypeFormat == TFormatterEdit::Peso;
            edit->setText(amount && hasDigit(AValue)
                              ? FormatTextByType(AValue, TypeFormat, DecimalsPlaces)
                              : AValue);
            ProcExit(edit);
            selectForTyping(*edit);
            return;
        }
        std::int64_t id = 0;
        if (!TryStrToInt64(AValue.trimmed(), id) || id == 0) {
            if (IsFillForm)
                edit->clear();
            return;
        }
        resetPesquisa();
        Id = id;
        // The value is an id: it is found directly, whatever CodigoPersonalizado says.
        const bool codigoPersonalizado = CodigoPersonalizado;
        CodigoPersonalizado = false;
        ClickSearch();
        CodigoPersonalizado = codigoPersonalizado;
        ProcExit(edit);
    } else if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        const TDateTime date
            = AValue.isEmpty() ? TDateTime() : TPropertyText::TextToDateTime(AValue);
        if (date == 0.0)
            dateEdit->setIsEmpty(true);
        else
            dateEdit->setDate(date);
    } else if (isCheckable(control)) {
        setChecked(control, StrToBool(AValue));
    } else if (auto *memo = qobject_cast<TMemo *>(control)) {
        memo->setText(AValue);
    }
}

void TItemControl::SetValueStored(const TSerializeObject &AObject,
                                  const TMemberInfo &AProperty,
                                  const QString &AText)
{
    forgetStoredValue();
    m_proposalMade = false;
    m_setByClerk = false;
    // A lookup gives the id of the record it found, whole; one it could not find is no choice.
    if (IsPesquisa()) {
        SetValueControl(AText);
        return;
    }
    TValue value = AProperty.GetValue(AObject);
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    // Shown as the text it is: leaving the edit as the copy leaves it formats nothing.
    if (edit && itemControlHidesDecimals(TypeFormat, value))
        m_stored.reset(new TStoredValue { value, QString(), AText, 0 });
    // Shown whole, as the credentials are: never cut at what may be typed.
    const int maxLength = edit ? edit->maxLength() : 0;
    if (maxLength > 0)
        edit->setMaxLength(0);
    SetValueControl(AText);
    if (maxLength > 0 && edit->maxLength() == 0)
        edit->setMaxLength(std::max<int>(maxLength, edit->text().size()));
    m_stored.reset(new TStoredValue {
        std::move(value), ShownValue(), edit ? edit->text() : QString(), maxLength });
}

void TItemControl::forgetStoredValue()
{
    if (!m_stored)
        return;
    // The edit takes back the length that may be typed into it.
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (edit && m_stored->MaxLength > 0 && edit->maxLength() > m_stored->MaxLength)
        edit->setMaxLength(m_stored->MaxLength);
    m_stored.reset();
}

bool TItemControl::PutStoredValue(TSerializeObject &AObject, const TMemberInfo &AProperty) const
{
    if (!m_stored || ShownValue() != m_stored->Shown)
        return false;
    AProperty.SetValue(AObject, m_stored->Value);
    return true;
}

QString TItemControl::ShownValue() const
{
    QString value = ValueControl();
    // A lookup's text beside its record, a date typed in part.
    const auto *edit = qobject_cast<const QLineEdit *>(m_control.data());
    if (edit && TypeFormat != TFormatterEdit::Valor && TypeFormat != TFormatterEdit::Peso)
        value += u'\n' + edit->text();
    return value;
}

void TItemControl::SetValueTyped(const QString &AValue)
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (!edit || !IsPesquisa()) {
        SetValueControl(AValue);
        return;
    }
    edit->setText(AValue);
    // An unchanged text sends no change: the earlier choice is dropped here instead.
    resetPesquisa();
    // A code the window's own step gives while it clears is a default of the window.
    KeepDefaultAhead(AValue);
    ClickSearch();
    ProcExit(edit);
}

void TItemControl::SetValueSentAhead(const QString &AValue)
{
    KeepDefaultAhead(AValue);
    SetValueControl(AValue);
}

void TItemControl::KeepDefaultAhead(const QString &AText)
{
    if (TDefaultPesquisas *defaults = TDefaultPesquisas::Current())
        KeepPesquisaAhead(defaults->Take(*this, AText));
}

QString TItemControl::GetRttiPropName(bool AContainFilter) const
{
    if (!m_control)
        return QString();
    QString name = m_control->objectName();
    const QString className = QString::fromLatin1(m_control->metaObject()->className()).mid(1);
    const qsizetype at = className.isEmpty() ? -1 : name.indexOf(className);
    if (at >= 0)
        name.remove(at, className.size());
    if (AContainFilter)
        name.remove(QStringLiteral("Filter"));
    if (IsPesquisa() && !name.toUpper().startsWith(QStringLiteral("LISTA")))
        name.prepend(QStringLiteral("Id"));
    return name;
}

bool TItemControl::IsEmpty() const
{
    QWidget *control = m_control.data();
    // Blanks alone are no value: saved, they would become an empty text.
    if (auto *edit = qobject_cast<TEdit *>(control))
        return edit->text().trimmed().isEmpty();
    if (auto *memo = qobject_cast<TMemo *>(control))
        return memo->text().trimmed().isEmpty();
    if (auto *dateEdit = qobject_cast<TDateEdit *>(control))
        return dateEditEmpty(dateEdit);
    return false;
}

bool TItemControl::HoldsInvalidValue() const
{
    if (const auto *dateEdit = qobject_cast<const TDateEdit *>(m_control.data()))
        return dateEdit->holdsInvalidDate();
    const auto *edit = qobject_cast<const TEdit *>(m_control.data());
    return edit && !IsPesquisa()
        && !ValidTextByType(edit->text(), TypeFormat, DecimalsPlaces, edit->maxLength());
}

bool TItemControl::IsPesquisaPending() const
{
    const auto *edit = qobject_cast<const TEdit *>(m_control.data());
    return edit && IsPesquisa() && Id == 0 && !edit->text().trimmed().isEmpty();
}

bool TItemControl::ConfirmPesquisa()
{
    if (!IsPesquisaPending())
        return true;
    {
        const QScopedValueRollback<bool> confirming(m_confirming, true);
        runPesquisa(true);
    }
    return !IsPesquisaPending();
}

namespace {

// What the pick reaction running now may do (TItemControl::PickProposes).
bool pickProposes = true;

} // namespace

void TItemControl::TellPesquisa(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    // The record a lookup the clerk started lands on is his choice, also the one proposed.
    if (AEvent == TTypeEventProc::epSearch && m_pesquisaByClerk && !m_confirming && !IsFillForm)
        m_setByClerk = true;
    if (!ProcPesquisa)
        return;
    // The reactions a reaction sets off (a lookup it proposes) are told as their own.
    const QScopedValueRollback<bool> proposes(pickProposes, !m_confirming && !IsFillForm);
    ProcPesquisa(ARecord, AEvent);
}

bool TItemControl::IsTypedOver() const
{
    const auto *edit = qobject_cast<const QLineEdit *>(m_control.data());
    return IsPesquisa() && Id == 0 && edit && !edit->text().trimmed().isEmpty();
}

bool TItemControl::PickProposes()
{
    return pickProposes;
}

bool TItemControl::Propose(const std::function<void()> &ASet, bool AFirstOnlyIntoEmpty)
{
    if (!pickProposes)
        return false;
    // Only the clerk's own input holds the control: what the window wrote into it since the last
    // proposal (a reaction to a tick, a clear) is no value of his, whatever it shows.
    const bool free = IsEmpty() || (!m_setByClerk && (m_proposalMade || !AFirstOnlyIntoEmpty));
    if (!free)
        return false;
    ASet();
    m_proposalMade = true;
    m_setByClerk = false;
    return true;
}

bool TItemControl::TakeBackProposal(const std::function<void()> &AClear)
{
    if (!pickProposes || !m_proposalMade || m_setByClerk)
        return false;
    AClear();
    m_proposalMade = true;
    return true;
}

bool TItemControl::Propose(QWidget *AControl,
                           const std::function<void()> &ASet,
                           bool AFirstOnlyIntoEmpty)
{
    if (TItemControl *item = Of(AControl))
        return item->Propose(ASet, AFirstOnlyIntoEmpty);
    if (!pickProposes)
        return false;
    ASet();
    return true;
}

bool TItemControl::TakeBackProposal(QWidget *AControl, const std::function<void()> &AClear)
{
    if (TItemControl *item = Of(AControl))
        return item->TakeBackProposal(AClear);
    if (!pickProposes)
        return false;
    AClear();
    return true;
}

QString TItemControl::ErrorMessage() const
{
    return Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."),
                  { TitleControl });
}

void TItemControl::RequireValidValue() const
{
    if (HoldsInvalidValue() || IsPesquisaPending())
        throw Exception(ErrorMessage());
}

std::int64_t TItemControl::ChosenId() const
{
    RequireValidValue();
    return IsPesquisa() ? Id : 0;
}

QString TItemControl::ValueFilterReport() const
{
    if (IsEmpty())
        return QString();
    QWidget *control = m_control.data();
    const QString value = ValueControl();
    // A part still being typed is shown as leaving the edit shows it.
    if (auto *edit = qobject_cast<TEdit *>(control))
        return value + u'#'
            + (IsPesquisa() ? edit->text() : PartsAsShown(edit->text(), TypeFormat));
    if (auto *memo = qobject_cast<TMemo *>(control))
        return value + u'#' + memo->text();
    if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        const QString date = FormatDateTime(QStringLiteral("mm-dd-yyyy"), dateEdit->date());
        return date + u'#' + date;
    }
    if (isCheckable(control)) {
        const QString shown = value == u"-1" ? QStringLiteral("Sim") : QStringLiteral("Não");
        return value.toUpper() + u'#' + shown.toUpper();
    }
    return value + u'#' + value;
}

void TItemControl::Clear(QObject *)
{
    clearTo(IsFillForm ? QString() : ValueDefault.Value());
}

void TItemControl::clearTo(const QString &ADefault)
{
    forgetStoredValue();
    m_proposalMade = false;
    m_setByClerk = false;
    QWidget *control = m_control.data();
    if (auto *edit = qobject_cast<TEdit *>(control)) {
        edit->clear();
        if (!ADefault.isEmpty())
            edit->setText(ADefault);
        selectForTyping(*edit);
    } else if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
        dateEdit->setDate(Date());
        dateEdit->setIsEmpty(true);
        if (!ADefault.isEmpty()) {
            const TDateTime date = TPropertyText::TextToDateTime(ADefault);
            if (date != 0.0)
                dateEdit->setDate(date);
        }
    } else if (isCheckable(control)) {
        setChecked(control, false);
        if (!ADefault.isEmpty())
            setChecked(control, StrToBool(ADefault));
    } else if (auto *memo = qobject_cast<TMemo *>(control)) {
        memo->clear();
        if (!ADefault.isEmpty())
            memo->setText(ADefault);
    }
    if (IsPesquisa())
        resetPesquisa();
}

void TItemControl::resetPesquisa()
{
    DropPesquisaAnswers();
    // Another text or choice: leaving the edit judges that one.
    m_leftWhileAwaited = false;
    Id = 0;
    if (CaptionControl)
        CaptionControl->setText(TitleControl);
    // What a save's confirmation writes into the edit is the found record's own text: the
    // record follows at once, and nothing was cleared.
    if (!m_confirming)
        TellPesquisa(nullptr, TTypeEventProc::epClear);
}

void TItemControl::ClickSearch()
{
    runPesquisa(false);
}

bool TItemControl::runPesquisa(bool AWaitOutcome, bool AByClerk)
{
    if (!IsPesquisa())
        return false;
    m_pesquisaByClerk = AByClerk;
    if (ProcBeforeSearch)
        ProcBeforeSearch(this);
    m_pesquisaUnanswered = false;
    // An answer of an earlier lookup of the edit still on its way is for a choice left behind.
    DropPesquisaAnswers();
    bool failed = false;
    try {
        const auto execute = TClassRegistry::FindFactory<TPesquisaExecute>(m_classPesquisa);
        if (execute) {
            TPesquisaRequest request;
            request.ValueFixFilter = ValueFixFilter;
            request.TitleFormPesquisa
                = CaptionControl ? CaptionControl->text().trimmed() : QString();
            request.IdFind = Id;
            request.WaitOutcome = AWaitOutcome;
            execute(*this, request);
        } else {
            failed = true;
            TDravikHandleException::Handle(Format(
                QStringLiteral("ERROR:A pesquisa %s não está disponível."), { m_classPesquisa }));
        }
    } catch (...) {
        // Its window closed while it read: the step that waited ends, the value left unjudged.
        TDravikHandleException::PassStepOfClosedWindow();
        // The lookup has already told the person what went wrong.
        failed = true;
    }
    if (!failed)
        return true;
    // The edit is left for the person to correct, or emptied when it sits on no window.
    QWidget *control = m_control.data();
    if (control && control->parentWidget())
        TAppUtils::DelayedSetFocus(control);
    else
        Clear(control);
    return false;
}

void TItemControl::SendPesquisaAhead(std::int64_t AId)
{
    if (AId != 0 && m_pesquisaAhead && m_pesquisaAhead->Reads(AId, ValueFixFilter))
        return;
    m_pesquisaAhead.reset();
    if (AId == 0)
        return;
    TPesquisaRequest request;
    request.IdFind = AId;
    m_pesquisaAhead = sendPesquisaAhead(std::move(request));
}

std::unique_ptr<TPesquisaAhead> TItemControl::SendPesquisaAheadOf(const QString &AText)
{
    if (AText.trimmed().isEmpty())
        return nullptr;
    TPesquisaRequest request;
    request.Text = AText;
    return sendPesquisaAhead(std::move(request));
}

std::unique_ptr<TPesquisaAhead> TItemControl::sendPesquisaAhead(TPesquisaRequest ARequest)
{
    // Only an edit's lookup reads ahead; one with a step of its own before it runs may change
    // what it reads, unless the step only warns.
    if (!IsPesquisa() || (ProcBeforeSearch && !BeforeSearchOnlyWarns)
        || !qobject_cast<TEdit *>(m_control.data()))
        return nullptr;
    const auto execute = TClassRegistry::FindFactory<TPesquisaExecute>(m_classPesquisa);
    if (!execute)
        return nullptr;
    // The lookup class hands the read to the edit; it is taken back at once, and what the edit
    // kept for its next lookup stays.
    std::unique_ptr<TPesquisaAhead> kept = std::move(m_pesquisaAhead);
    ARequest.ValueFixFilter = ValueFixFilter;
    ARequest.ReadAhead = true;
    try {
        execute(*this, ARequest);
    } catch (...) {
        // Nothing is sent ahead; the lookup at its turn reads and tells what went wrong.
        m_pesquisaAhead.reset();
    }
    return std::exchange(m_pesquisaAhead, std::move(kept));
}

TItemControl::TPesquisaTicket TItemControl::PesquisaTicket() const
{
    const auto *edit = qobject_cast<const TEdit *>(m_control.data());
    return { m_pesquisaGeneration, edit ? edit->text() : QString() };
}

bool TItemControl::AwaitsPesquisa(const TPesquisaTicket &ATicket) const
{
    const auto *edit = qobject_cast<const TEdit *>(m_control.data());
    return ATicket.Generation == m_pesquisaGeneration
        && (edit ? edit->text() : QString()) == ATicket.Text;
}

void TItemControl::AwaitPesquisaAnswer(const TPesquisaTicket &ATicket,
                                       std::function<bool()> AUnderWay)
{
    // A judgement still waiting (the edit left, a save confirming its text with a lookup of its
    // own) waits for this answer in its turn.
    m_awaitedAnswer = ATicket;
    m_answerUnderWay = std::move(AUnderWay);
}

bool TItemControl::awaitsOwnAnswer() const
{
    return m_awaitedAnswer && AwaitsPesquisa(*m_awaitedAnswer) && m_answerUnderWay
        && m_answerUnderWay();
}

void TItemControl::PesquisaAnswered(const TPesquisaTicket &ATicket)
{
    if (!m_awaitedAnswer || m_awaitedAnswer->Generation != ATicket.Generation)
        return;
    m_awaitedAnswer.reset();
    m_answerUnderWay = nullptr;
    const bool left = std::exchange(m_leftWhileAwaited, false);
    // Typed into or chosen since: that is judged when the edit is left again.
    const QWidget *control = m_control.data();
    if (left && AwaitsPesquisa(ATicket) && control && !control->hasFocus())
        judgeLeftPesquisa();
}

void TItemControl::KeepPesquisaAhead(std::unique_ptr<TPesquisaAhead> AAhead)
{
    m_pesquisaAhead = std::move(AAhead);
}

std::unique_ptr<TPesquisaAhead> TItemControl::TakePesquisaAhead()
{
    return std::move(m_pesquisaAhead);
}

void TItemControl::ClickButtonCadastro(const std::function<void(QWidget *AForm)> &AProc)
{
    const TOpenFormCadastro &open = openFormHandler();
    if (!open) {
        throw Exception(Format(QStringLiteral("ERROR:O formulário %s não está disponível."),
                               { m_formClassCadastro }));
    }
    const QPointer<QWidget> form = open(m_formClassCadastro, this);
    m_formCadastro = form;
    if (!AProc)
        return;
    AProc(form);
    // What the owner filled in is not the person's input: it is filled in again, never lost.
    if (auto *view = dynamic_cast<TFormBaseView *>(form.data()))
        view->TakeFilledAsShown();
}

void TItemControl::changed(QObject *Sender)
{
    if (m_rewritingTyped)
        return;
    // The text set again runs this handler once more, with the text the edit reads.
    if (auto *edit = qobject_cast<TEdit *>(m_control.data()); edit && decimalPointTyped(edit))
        return;
    m_pesquisaUnanswered = false;
    if (ProcChange)
        ProcChange(m_control.data());
    if (IsPesquisa())
        resetPesquisa();
    if (m_kept->Change)
        m_kept->Change(Sender);
}

bool TItemControl::decimalPointTyped(TEdit *AEdit)
{
    if (TypeFormat != TFormatterEdit::Valor)
        return false;
    const QString text = AEdit->text();
    // The text as typed: a comma shown for a typed point is that point again, and is shown as
    // the comma only while the point reads as one (three digits after "1." make it a thousands
    // point, a fourth makes it the comma again; "4.62" stays 4,62 in a field of one decimal).
    QString typed = text;
    if (m_commaFromPoint && text.count(u',') == 1)
        typed[text.indexOf(u',')] = u'.';
    const QString shown = DecimalPointAsComma(typed, DecimalsPlaces);
    m_commaFromPoint = shown != typed;
    if (shown == text)
        return false;
    // Still the clerk's typing: the edit's own change (leaving, Enter) comes when it is finished.
    const int caret = AEdit->cursorPosition();
    rewriteClerks([&] { AEdit->setTypedText(shown); });
    AEdit->setCursorPosition(caret);
    return true;
}

void TItemControl::showTypedPoint(TEdit *AEdit, qsizetype AAt)
{
    const bool selected = AEdit->hasSelectedText();
    const int start = AEdit->selectionStart();
    const int length = int(AEdit->selectedText().size());
    const int caret = AEdit->cursorPosition();
    QString text = AEdit->text();
    text[AAt] = u'.';
    m_commaFromPoint = false;
    // It reads the number the comma read: no change to tell.
    m_rewritingTyped = true;
    rewriteClerks([&] { AEdit->setTypedText(text); });
    m_rewritingTyped = false;
    if (selected)
        AEdit->setSelection(start, length);
    else
        AEdit->setCursorPosition(caret);
}

void TItemControl::ProcEnter(QObject *Sender)
{
    m_commaFromPoint = false;
    // Back in the edit: leaving it again judges it.
    m_leftWhileAwaited = false;
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (edit && TypeFormat == TFormatterEdit::Valor) {
        edit->setTextAlign(TTextAlign::Leading);
        rewriteClerks([&] { edit->setText(QString(edit->text()).remove(u'.')); });
        edit->selectAll();
    } else if (edit) {
        // However the edit got the focus (the window's own, Tab); a click places the caret itself
        // afterwards.
        selectForTyping(*edit);
    }
    if (m_kept->Enter)
        m_kept->Enter(Sender);
}

void TItemControl::selectForTyping(TEdit &AEdit) const
{
    // A value typed at once replaces the one shown, which would drop it.
    if (AEdit.hasFocus() && takesNoMoreTyping(AEdit))
        AEdit.selectAll();
}

bool TItemControl::takesNoMoreTyping(const TEdit &AEdit) const
{
    const QString text = AEdit.text();
    if (text.isEmpty())
        return false;
    if (AEdit.maxLength() > 0 && text.size() >= AEdit.maxLength())
        return true;
    if (TypeFormat == TFormatterEdit::Null || TypeFormat == TFormatterEdit::Valor
        || TypeFormat == TFormatterEdit::Peso)
        return false;
    // A value of a fixed-length format shown whole (a time, a competence, a day and month, a
    // tax id, a postal code, a masked number): a digit typed after it is dropped by the format.
    const QString mask = TypeFormat == TFormatterEdit::Personalizado ? MaskCustom : QString();
    return FormatTextByType(text + u'0', TypeFormat, DecimalsPlaces, mask) == text;
}

void TItemControl::ProcExit(QObject *Sender)
{
    m_commaFromPoint = false;
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (edit && TypeFormat == TFormatterEdit::Valor)
        edit->setTextAlign(TTextAlign::Trailing);
    // A stored value left as the record gave it keeps the form it was shown in.
    const bool untouched = edit && m_stored && edit->text() == m_stored->Text;
    if (TypeFormat != TFormatterEdit::Null && !untouched)
        formatEdit(TypeFormat == TFormatterEdit::Personalizado ? MaskCustom : QString());
    // The text of a lookup whose answer is still on its way is judged by that answer.
    m_leftWhileAwaited = awaitsOwnAnswer();
    if (!m_leftWhileAwaited)
        judgeLeftPesquisa();
    if (m_kept->Exit)
        m_kept->Exit(Sender);
}

void TItemControl::judgeLeftPesquisa()
{
    const auto *edit = qobject_cast<const TEdit *>(m_control.data());
    // A lookup whose request got no answer found nothing out: its caption is left as it is.
    if (edit && IsPesquisa() && CaptionControl && !m_pesquisaUnanswered
        && ((!edit->text().isEmpty() && Id == 0) || (edit->text().isEmpty() && Id != 0))) {
        CaptionControl->setText(TitleControl + QStringLiteral(" - INFORMAÇÃO NÃO LOCALIZADA"));
        widenCaption();
    }
}

void TItemControl::ProcKeyDown(QObject *Sender,
                               int &Key,
                               QChar &KeyChar,
                               Qt::KeyboardModifiers Shift)
{
    userActivity();
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (edit && TypeFormat == TFormatterEdit::Valor && Key == 0 && !KeyChar.isNull()) {
        // The key replaces the selection: judged by the text left beside it (the whole amount
        // is selected on entering, so "-50" or ",5" typed over it keeps its sign or comma).
        QString text = edit->text();
        int at = edit->cursorPosition();
        // The comma shown for a typed point (decimalPointTyped), in the text and beside the key.
        const qsizetype commaAt
            = m_commaFromPoint && text.count(u',') == 1 ? text.indexOf(u',') : -1;
        qsizetype pointAt = commaAt;
        if (edit->hasSelectedText()) {
            at = edit->selectionStart();
            const qsizetype length = edit->selectedText().size();
            text.remove(at, length);
            pointAt = pointAt >= at + length ? pointAt - length : pointAt >= at ? -1 : pointAt;
        }
        bool accepted = KeyChar >= u'0' && KeyChar <= u'9';
        if (accepted) {
            // A digit after the comma the clerk typed is taken while the field keeps it: a
            // decimal past them would be dropped from the amount. (After a point shown as the
            // comma more digits may still make it a thousands point.)
            QString typed = text;
            if (pointAt >= 0)
                typed[pointAt] = u'.';
            const qsizetype comma = typed.indexOf(u',');
            accepted = comma < 0 || at <= comma
                || typed.size() - comma - 1 < std::max(DecimalsPlaces, 0);
        } else if (KeyChar == u',' || KeyChar == u'.') {
            // Judged by the amount as typed: a point before the comma is a thousands point or
            // the decimal comma of "100.50", and a separator is taken only where the amount still
            // reads with it ("1.234," at any decimals; never "1.23," nor "1.2.").
            QString typed = text;
            if (pointAt >= 0)
                typed[pointAt] = u'.';
            const bool fits = edit->maxLength() == 0 || text.size() < edit->maxLength();
            accepted = fits && !typed.contains(u',')
                && ValidTextByType(typed.insert(at, KeyChar), TypeFormat, DecimalsPlaces);
            // The point shown as the comma is a thousands point again before the key goes in.
            if (accepted && pointAt >= 0)
                showTypedPoint(edit, commaAt);
        } else if (KeyChar == u'-') {
            accepted = !text.contains(u'-') && at == 0;
        }
        if (!accepted)
            KeyChar = QChar();
    }
    if (IsPesquisa() && Key == vkReturn) {
        runPesquisa(false, true);
        Key = 0;
        KeyChar = QChar();
    }
    if (m_kept->KeyDown)
        m_kept->KeyDown(Sender, Key, KeyChar, Shift);
}

void TItemControl::ProcKeyDownDateEdit(QObject *Sender,
                                       int &Key,
                                       QChar &KeyChar,
                                       Qt::KeyboardModifiers Shift)
{
    userActivity();
    if (m_kept->KeyDown)
        m_kept->KeyDown(Sender, Key, KeyChar, Shift);
}

void TItemControl::ProcTyping(QObject *Sender)
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    // A part of a date or time still being typed shows as it stands until the caret leaves it.
    const bool partBeingTyped
        = edit && PartBeingTyped(edit->text(), TypeFormat, edit->cursorPosition());
    if (edit && TypeFormat == TFormatterEdit::Valor) {
        // The typed point or comma is read as the amount shows it before the edit's own typing
        // handler reads the number; the key's change, which follows, tells the change once.
        m_rewritingTyped = true;
        decimalPointTyped(edit);
        m_rewritingTyped = false;
    } else if (edit && TypeFormat != TFormatterEdit::Null && !partBeingTyped) {
        const qsizetype before = edit->text().size();
        const int caret = edit->cursorPosition();
        formatEdit(TypeFormat == TFormatterEdit::Personalizado ? MaskCustom : QString());
        const qsizetype after = edit->text().size();
        const int moved = after > before ? caret + int(after - before) : caret;
        edit->setCursorPosition(std::min(moved, int(after)));
    }
    if (m_kept->Typing)
        m_kept->Typing(Sender);
}

void TItemControl::ProcMouseEnter(QObject *Sender)
{
    userActivity();
    if (m_kept->MouseEnter)
        m_kept->MouseEnter(Sender);
}

void TItemControl::ProcMouseLeave(QObject *Sender)
{
    userActivity();
    if (m_kept->MouseLeave)
        m_kept->MouseLeave(Sender);
}

void TItemControl::formatEdit(const QString &AMask)
{
    auto *edit = qobject_cast<TEdit *>(m_control.data());
    if (!edit)
        return;
    // A lone sign or comma left in an amount or weight reads as zero instead of failing in the
    // middle of the person's typing or on leaving the edit.
    // The value formatted is the one typed: still the clerk's when it was.
    rewriteClerks([&] {
        if ((TypeFormat == TFormatterEdit::Valor || TypeFormat == TFormatterEdit::Peso)
            && !hasDigit(edit->text()))
            edit->clear();
        FormatEditByType(edit, TypeFormat, DecimalsPlaces, AMask);
    });
}

void TItemControl::widenCaption()
{
    if (!CaptionControl)
        return;
    const QFontMetrics metrics(CaptionControl->font());
    CaptionControl->setWidth(metrics.horizontalAdvance(CaptionControl->text()) + 10);
}

void TItemControl::userActivity()
{
    if (userActivityHandler())
        userActivityHandler()();
}

void TItemControl::SetUserActivity(std::function<void()> AUserActivity)
{
    userActivityHandler() = std::move(AUserActivity);
}

void TItemControl::SetOpenFormCadastro(TOpenFormCadastro AOpenForm)
{
    openFormHandler() = std::move(AOpenForm);
}
