#pragma once

#include "Common.Lib.Formatter.Edit.h"
#include "DateTime.h"
#include "Events.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TBaseDto;
class TEdit;
class TItemControl;
class TLabel;
class TMemberInfo;
class TSerializeObject;
enum class TMemberKind : std::uint8_t;

// What a lookup tells its bound control: a record was found, or the lookup was cleared.
enum class TTypeEventProc { epSearch, epClear };

class TPesquisa;
class TPesquisaAhead;

// Told the outcome of a lookup: the record found (the lookup's own, valid during the call) with
// epSearch, or no record with epClear.
using TProcPesquisa = std::function<void(TBaseDto *ARecord, TTypeEventProc AEvent)>;
// Runs before a lookup, with the binding that starts it.
using TProcSearch = std::function<void(TItemControl *AItemControl)>;

// A bound control's default: a fixed text, or a text worked out each time the default is applied,
// so that a default read from the clock (today, the time now) is the day and time of the record
// started, not of the window's opening.
class TValueDefault final
{
public:
    using TText = std::function<QString()>;

    TValueDefault() = default;
    TValueDefault(const QString &AValue)
        : m_value(AValue)
    { }
    explicit TValueDefault(TText AText)
        : m_text(std::move(AText))
    { }

    // Today's date in the short date format, ADaysAfter days later.
    static TValueDefault Today(int ADaysAfter = 0);
    // The first and the last day of the current month in the short date format.
    static TValueDefault FirstDayOfMonth();
    static TValueDefault LastDayOfMonth();
    // The current date and time in that format (FormatDateTime: "hh:mm", "mm/yyyy").
    static TValueDefault NowAs(const QString &AFormat);

    // The text the default gives now.
    QString Value() const { return m_text ? m_text() : m_value; }
    // No default was given (a worked-out default always counts as given).
    bool isEmpty() const { return !m_text && m_value.isEmpty(); }
    void clear() { *this = {}; }

private:
    QString m_value;
    TText m_text;
};

// What a bound lookup edit hands its lookup class.
struct TPesquisaRequest
{
    QString ValueFixFilter;
    QString TitleFormPesquisa; // the caption label's text, trimmed
    std::int64_t IdFind = 0; // the chosen record's id; 0 finds by the edit's text
    // The call returns only once the lookup has ended or its search window shows for a choice:
    // a search by the typed text runs unseen first, and its answer is waited for.
    bool WaitOutcome = false;
    // Only sends the read of record IdFind ahead and hands it to the binding, for the lookup of
    // that record that comes next (KeepPesquisaAhead); nothing is shown or applied.
    bool ReadAhead = false;
    // With ReadAhead and IdFind 0: the text the read finds by, as if typed into the edit.
    QString Text;
    // Set: the lookup, its fixed filter given, is handed over here and does nothing more (the
    // binding is not touched), for a read of its record made elsewhere (TPesquisaLeitura).
    std::unique_ptr<TPesquisa> *Handed = nullptr;
};
// How a lookup class runs one lookup for a bound edit. Every lookup class (TPesquisa descendant)
// registers one in the class registry under its class name:
//
//     const TClassRegistration registration(QStringLiteral("TPesquisaPessoa"),
//                                           TPesquisaExecute([](TItemControl &item,
//                                                               const TPesquisaRequest &request) {
//                                               ...
//                                           }));
//
// It creates the lookup, runs it for the item and keeps it alive as long as its search window
// is open. A record that cannot be found raises.
using TPesquisaExecute
    = std::function<void(TItemControl &AItemControl, const TPesquisaRequest &ARequest)>;

// While one lives, a lookup whose request failed (the server down, an error reply) tells its
// message only when no lookup of the same batch told it already: clearing or filling a form
// looks up every bound lookup at once, and a server that is down is told once, not once a
// control. Batches nest; main thread only.
class TPesquisaBatch final
{
public:
    TPesquisaBatch();
    ~TPesquisaBatch();
    TPesquisaBatch(const TPesquisaBatch &) = delete;
    TPesquisaBatch &operator=(const TPesquisaBatch &) = delete;

    // Whether a lookup is to show this failure: always outside a batch, once inside one.
    static bool ShowFailure(const QString &AMessage);
};

class TItemControl;
class TPesquisaAhead;

// The records a registration window's lookups take as their defaults (a lookup cleared to its
// default, or given a code by the window's own step), each read once for the window: the reads of
// a new record's defaults go out side by side ahead of their turn (SendAhead), and a lookup of a
// default made while a scope of the window lives takes the record read for it, the same default
// of another control, of a child or of a later new record (the one after a save) included. Each
// lookup still applies its record at its own turn, in the order of the window's steps; one whose
// filter an earlier step changed finds no read that fits and reads at its turn. A read that
// failed or found nothing is not kept: the next lookup of it reads again. Main thread.
class TDefaultPesquisas final
{
public:
    TDefaultPesquisas();
    ~TDefaultPesquisas();
    TDefaultPesquisas(const TDefaultPesquisas &) = delete;
    TDefaultPesquisas &operator=(const TDefaultPesquisas &) = delete;

    // Sends the read of AText for AItem's lookup when none was sent or kept for the window.
    void SendAhead(TItemControl &AItem, const QString &AText);
    // What AItem's lookup of AText takes now: the read kept or sent for the window (waited for
    // here), or a new one; null when its lookup class cannot send it (it reads as ever).
    std::unique_ptr<TPesquisaAhead> Take(TItemControl &AItem, const QString &AText);
    // A read made elsewhere (TPesquisaLeitura), kept as the read of AText for the lookups of
    // class AClassPesquisa with that fixed filter, in place of any kept before.
    void Keep(const QString &AClassPesquisa,
              const QString &AText,
              const QString &AValueFixFilter,
              std::unique_ptr<TPesquisaAhead> ARead);
    // The id of the record kept as the read of AText for those lookups, once it has ended and
    // found one; 0 otherwise.
    std::int64_t FoundId(const QString &AClassPesquisa,
                         const QString &AText,
                         const QString &AValueFixFilter) const;
    // A call for a worker that waits until every read sent so far has ended, so that the
    // lookups that take them then wait for none (see TReadAhead::EndAwaiter).
    std::function<void()> EndAwaiter() const;

    // While one lives, the lookups of defaults go through ADefaults (see Current), and are one
    // batch (a server that is down is told once for the window's step). Scopes nest.
    class TScope final
    {
    public:
        explicit TScope(TDefaultPesquisas &ADefaults);
        ~TScope();
        TScope(const TScope &) = delete;
        TScope &operator=(const TScope &) = delete;

    private:
        TDefaultPesquisas *m_before;
        TPesquisaBatch m_batch;
    };
    // The defaults of the innermost scope; null outside any.
    static TDefaultPesquisas *Current();

private:
    struct TEntry;
    static QString keyOf(const TItemControl &AItem, const QString &AText);
    static QString
    keyOf(const QString &AClassPesquisa, const QString &AText, const QString &AValueFixFilter);
    std::vector<TEntry> m_entries;
};

// Opens a registration window by class name for a bound lookup edit (the window hands the id it
// saves back to the binding) and returns the window.
using TOpenFormCadastro
    = std::function<QWidget *(const QString &AFormClassName, TItemControl *AItemControl)>;

class TItemControlPointer;

// Ties one control of a window to one property of a record or filter object, found by name at
// run time: the name comes from the control's object name (EditNome binds Nome). It reads and
// writes the control's value as text, tells whether it is empty, builds the report filter text,
// formats typed text by its TFormatterEdit kind and drives a lookup of another record from an
// edit. Windows create the bindings in their control-registration step through a
// TManagerControl, which owns them and prepares the controls.
//
// Binding order: TitleControl, SetControl, the flags, CaptionControl, then SetClassPesquisa and
// SetFormClassCadastro (both need the control).
class TItemControl final
{
public:
    TItemControl();
    // Gives the control back its own handlers and frees the buttons the binding added to it.
    ~TItemControl();
    TItemControl(const TItemControl &) = delete;
    TItemControl &operator=(const TItemControl &) = delete;

    std::int64_t Id = 0; // the record chosen in a lookup edit; 0 for none
    QString TitleControl;
    bool IsRequired = false;
    bool NotClear = false; // clearing the form leaves the control alone
    int MaxLength = 0; // of an edit's or memo's text; 0 is no limit
    bool IsUpper = false;
    QPointer<TLabel> CaptionControl;
    QString MaskCustom; // the mask of Personalizado
    TFormatterEdit TypeFormat = TFormatterEdit::Null;
    QString ValueFixFilter; // handed to the lookup (a system list: the list's type)
    bool IgnoreSave = false; // not copied into the record; never fails the required check
    int DecimalsPlaces = 0; // of Valor and Peso
    QString OtherInfo; // extra text a lookup leaves (a system-list code)
    TValueDefault ValueDefault; // applied when the control is cleared
    bool DefaultIsId = false; // ValueDefault is a record's id: the clear button leaves it out
    TProcPesquisa ProcPesquisa;
    TNotifyEvent ProcChange; // the control's value changed
    TProcSearch ProcBeforeSearch;
    // ProcBeforeSearch only warns: it changes nothing the lookup reads, so the lookup's read may go
    // ahead of it (a record's filling sends it with the others) and the step still runs at its
    // turn. Any other step before the search may change what is read: its lookup reads at its
    // turn.
    bool BeforeSearchOnlyWarns = false;
    bool IsFillForm = false; // a record is being copied in: defaults are not applied
    bool CodigoPersonalizado = false; // a number typed into a lookup edit is a code, not an id

    // The bound control: TEdit, TMemo, TDateEdit, TCheckBox or TRadioButton (any other is bound
    // by name only). Keeps the control's own handlers, which run after the binding's, and puts
    // the change handler in place.
    QWidget *Control() const { return m_control.data(); }
    void SetControl(QWidget *AControl);

    // The lookup class by name; makes an edit a lookup edit with a search button inside it.
    // Dropped for any other control, or before the control is set.
    const QString &ClassPesquisa() const { return m_classPesquisa; }
    void SetClassPesquisa(const QString &AClassName);
    // An edit is a lookup edit.
    bool IsPesquisa() const;

    // The registration window opened by the button beside a lookup edit, by class name; the
    // button is placed once, right of the edit.
    const QString &FormClassCadastro() const { return m_formClassCadastro; }
    void SetFormClassCadastro(const QString &AFormClassName);

    // The control stays disabled.
    bool DesactiveEnabled() const { return m_desactiveEnabled; }
    void SetDesactiveEnabled(bool AValue);

    // The control's own visibility; setting it shows or hides the caption label too.
    bool Visible() const;
    void SetVisible(bool AValue);
    // Shown and enabled, its parent too: a control the person can fill. The checks of a save pass
    // over the others, and a value there that does not read refuses nothing.
    bool WithinReach() const;

    // The control's value as text: a lookup's id ("0" for none), an edit's text without its
    // mask (upper-cased when the edit turns typed letters to upper case), a date edit's date as a
    // regional short date ("0" for none; what it shows when it holds no whole valid date, which no
    // date property takes), "-1" or "0" for a check box or radio button, a memo's text.
    QString ValueControl() const;
    // The control's value as a number: an amount, weight or quantity exactly as its edit shows it
    // and as a save stores it (ValueByType with the binding's format and decimals: "50,00" and
    // "1.234,56" as shown, "50.00" or "0.0125" as typed, before the edit is left); any other
    // control's ValueControl read tolerantly. Empty is 0. An edit holding no valid value
    // (HoldsInvalidValue: points that read no number, an amount the field cannot hold) raises
    // ErrorMessage(). Every reader of a money or quantity edit reads it here (or through
    // ValueFloat of the control), never its text; a handler that runs while the clerk types asks
    // HoldsInvalidValue first.
    double ValueFloat() const;
    // The control's value (ValueControl) as a whole number the way a whole-number property of
    // that size takes it (TPropertyText::ReadWholeNumber): blanks are 0; "123456-7", "CH1234" or
    // a number past the range raise ErrorMessage(). Every whole number read from an edit is read
    // here.
    std::int32_t ValueInteger() const;
    std::int64_t ValueInt64() const;
    // What a save reads that the window reads itself: ValueInteger, and a date edit's date, as
    // they are within the person's reach (a value that does not read raises ErrorMessage()); out
    // of reach a value that does not read is none (0, the empty date), never a refusal naming a
    // field the person cannot see.
    std::int32_t ValueIntegerToSave() const;
    TDateTime ValueDateToSave() const;
    // The binding of a control, the last one made; null for a control no binding holds.
    static TItemControl *Of(const QWidget *AControl);
    // An edit takes the text and is formatted as on leaving; a lookup with a non-zero id looks
    // that record up; a date edit takes the date or is emptied; a check box or radio button is
    // checked as the text reads as a boolean; a memo takes the text. A date or boolean that does
    // not read raises EConvertError.
    void SetValueControl(const QString &AValue);
    // A stored record's property into the control (the manager's copy of a record): the control
    // takes the text as SetValueControl takes it, and the property's value is kept. As long as
    // the control shows what it showed then, a save takes that value (PutStoredValue), never the
    // control's form of it read back: a latitude stays whole behind the four decimals shown, a
    // code keeps its letters' case, a time its seconds. A number with decimals in an edit that
    // keeps digits only shows as the number it is ("7,5", never "75"), and stays so when the
    // edit is entered and left untouched; a text longer than may be typed is shown whole. A
    // lookup takes the id as SetValueControl does and keeps nothing: it reads the id of the
    // record it found.
    void SetValueStored(const TSerializeObject &AObject,
                        const TMemberInfo &AProperty,
                        const QString &AText);
    // The value SetValueStored kept, into the object's property, when the control still shows
    // what it showed then; false, and nothing written, once it shows anything else (typed, set
    // by the window) or was cleared.
    bool PutStoredValue(TSerializeObject &AObject, const TMemberInfo &AProperty) const;
    // What the control shows, to tell a change by: ValueControl, with an edit's text beside it
    // (but not an amount's or weight's text, which entering the edit rewrites).
    QString ShownValue() const;
    // A default as a person types it: a lookup edit takes the text and looks it up as typed (a
    // system list reads a short text as a row's code, never as an id), then it is left as on
    // exit. Any other control takes the value as SetValueControl does.
    void SetValueTyped(const QString &AValue);
    // A value the window's own step proposes as it opens, as SetValueControl takes it: a lookup
    // takes the read of it sent ahead for the window (TDefaultPesquisas), when one was.
    void SetValueSentAhead(const QString &AValue);
    // Within a scope of the window's defaults (TDefaultPesquisas::Current), the read of AText
    // sent ahead for this edit's lookup, or a new one, kept for the lookup that comes next;
    // nothing outside one.
    void KeepDefaultAhead(const QString &AText);

    // The property name: the control's object name without its class name less the "T"
    // (EditNome gives Nome), without "Filter" for a filter control, with "Id" in front for a
    // lookup unless the name begins with "LISTA".
    QString GetRttiPropName(bool AContainFilter) const;

    // An edit or memo without text (or only blanks), a date edit without a date; never a check
    // box or radio.
    bool IsEmpty() const;
    // A value no property can take, required or not: a date edit holding digits that make no
    // whole valid date; an edit whose text makes no whole value of its format as leaving it shows
    // it (ValidTextByType: a time, date, competence or day and month typed in part or impossible,
    // an amount whose points read no number or that does not fit the edit). Never raises: the
    // question for handlers that run while the clerk types. (A whole number that does not read is
    // known only against its property: the manager refuses it when it copies the controls into
    // the record.)
    bool HoldsInvalidValue() const;
    // A lookup edit whose text is not its chosen record's: typed and not confirmed with Enter,
    // or left by a lookup that found nothing.
    bool IsPesquisaPending() const;
    // Looks a pending lookup's text up as Enter does and waits for the outcome; true when the
    // edit then holds a chosen record (or no text). A search window left open for the person to
    // choose in gives false. The record found is taken with its id and text only: the pick
    // reaction runs without proposing (PickProposes).
    bool ConfirmPesquisa();
    // Tells ProcPesquisa the lookup's outcome: the record found (epSearch) or none (epClear).
    void TellPesquisa(TBaseDto *ARecord, TTypeEventProc AEvent);
    // Asked by a pick reaction told of no record (epClear): the lookup lost its record to a text
    // that stands in its edit (the clerk typing another over it, another record being chosen), not
    // to an emptied edit. What the reaction empties with the lookup, the clerk's own values among
    // it, waits for the record chosen next.
    bool IsTypedOver() const;
    // Asked by a pick reaction (ProcPesquisa) while it runs: whether the outcome is the clerk's
    // own act on the lookup (a record chosen with Enter, the search button or a row of the
    // search window; the lookup cleared or typed into), so that the reaction may propose values
    // for other controls (a price, a date, a person) or take its proposals back. A record a save
    // confirms for a text typed without Enter, and one a stored record copies in, give the
    // lookup its id and text and nothing else: the reaction keeps what it derives from the
    // record (a kind, a base value, what it shows), and leaves every value the clerk may have
    // set since as it is. True outside a pick reaction.
    static bool PickProposes();
    // A value a pick reaction proposes into this control (ASet writes it), while the pick is the
    // clerk's own (PickProposes). It never goes over a value the clerk set since the last
    // proposal into the control: a control the clerk changed since (typed or pasted into, a date
    // picked or emptied, ticked, a radio of its group clicked, a record chosen with Enter or the
    // search button) holds the clerk's value, also one that reads as the proposal. What the
    // window's code writes (SetValueControl, a reaction to a tick, a clear, a proposal) is no
    // change of the clerk's and never stops the next proposal, whatever it shows. With none made
    // since the control was cleared or given a stored record, it is made whatever the control
    // shows and the clerk did not change, or, with AFirstOnlyIntoEmpty, only into an empty
    // control. True when made.
    bool Propose(const std::function<void()> &ASet, bool AFirstOnlyIntoEmpty = false);
    // A pick reaction taking its proposal back (its lookup cleared, or typed over): AClear empties
    // the control (or gives it its blank value) while the pick is the clerk's own, a proposal was
    // made and the clerk did not change the control since; a value he set since stays.
    // True when taken back.
    bool TakeBackProposal(const std::function<void()> &AClear);
    // The same through the control's binding; a control bound to nothing is written as asked.
    static bool
    Propose(QWidget *AControl, const std::function<void()> &ASet, bool AFirstOnlyIntoEmpty = false);
    static bool TakeBackProposal(QWidget *AControl, const std::function<void()> &AClear);
    // "WARNING:O campo %s não possui um valor válido." with the title.
    QString ErrorMessage() const;
    // Raises ErrorMessage() for a value that is to go nowhere: one no property takes
    // (HoldsInvalidValue), or a lookup's text that names no record (IsPesquisaPending), which
    // would go as no choice.
    void RequireValidValue() const;
    // The record chosen in a lookup edit, as a filter or a print sends it: 0 when the edit is
    // empty or was emptied; a text that names no record raises (RequireValidValue).
    std::int64_t ChosenId() const;
    // The report filter text: value, "#" and display text; empty for an empty control.
    QString ValueFilterReport() const;

    // Empties the control and applies ValueDefault (unless a record is being filled); a lookup
    // forgets its record.
    void Clear(QObject *Sender = nullptr);
    // Runs the lookup of a lookup edit. Its failures end here: the edit takes the focus back
    // later when it sits on a window, and is cleared otherwise.
    void ClickSearch();
    // What a lookup tells its binding when its request got no answer it could read (the server
    // down, an error reply) rather than "not found": the caption is not marked as not found,
    // since nothing says so. A change of the text forgets it.
    void SetPesquisaUnanswered() { m_pesquisaUnanswered = true; }
    // Sends the read of record AId that the next lookup of this edit makes (as filling a form
    // does) ahead of its turn, when its lookup class can; the lookup takes it at its turn. A read
    // of that record already kept for the edit (sent as soon as another read named it) stays, and
    // none goes again.
    void SendPesquisaAhead(std::int64_t AId);
    // The read a lookup of AText (as if typed into the edit: a system list's code, another
    // lookup's id) would make, sent at once and handed over; null when the lookup class cannot
    // send it ahead, or runs a step of its own before it that may change what it reads (one that
    // only warns does not, BeforeSearchOnlyWarns).
    std::unique_ptr<TPesquisaAhead> SendPesquisaAheadOf(const QString &AText);
    // What a lookup's answer is for: the edit as the lookup found it and the record its window
    // held then. Taken when a lookup starts; its answer is taken only while AwaitsPesquisa says
    // the edit still waits for it.
    struct TPesquisaTicket
    {
        std::uint64_t Generation = 0;
        QString Text;
    };
    TPesquisaTicket PesquisaTicket() const;
    // The edit still waits for the lookup that took the ticket: nothing was typed into it or
    // chosen for it since (no other lookup started, no clear, no value set), and its window's
    // record is the same (no record read in, no new one, no return to the list).
    bool AwaitsPesquisa(const TPesquisaTicket &ATicket) const;
    // The lookup that took the ticket answers later: its read or its unseen search is under way
    // while AUnderWay says so. Leaving the edit meanwhile judges nothing of its text (see
    // ProcExit): the answer does (PesquisaAnswered).
    void AwaitPesquisaAnswer(const TPesquisaTicket &ATicket, std::function<bool()> AUnderWay);
    // The lookup that took the ticket has ended. When the edit was left while it still awaited
    // that answer, and nothing was typed or chosen since, it is judged now as leaving it judges
    // (a record found has its caption already), unless it has the focus again: leaving it will.
    void PesquisaAnswered(const TPesquisaTicket &ATicket);
    // The record the edit's window shows goes (another read in, a new one, the list shown again):
    // a lookup's answer still on its way is for none of them.
    void DropPesquisaAnswers() { ++m_pesquisaGeneration; }
    // A lookup class's read sent ahead, kept for the lookup that takes it; a read kept before
    // and not taken is let go.
    void KeepPesquisaAhead(std::unique_ptr<TPesquisaAhead> AAhead);
    std::unique_ptr<TPesquisaAhead> TakePesquisaAhead();
    // Opens FormClassCadastro and hands the window to the procedure when one is given; what the
    // procedure fills in there is shown as the window's own, not taken for the person's input.
    void ClickButtonCadastro(const std::function<void(QWidget *AForm)> &AProc = {});
    // The registration window the last ClickButtonCadastro opened; null once it is gone.
    QWidget *FormCadastro() const { return m_formCadastro.data(); }

    // The handlers the manager puts on the control; each runs the control's own after its work.
    void ProcEnter(QObject *Sender);
    void ProcExit(QObject *Sender);
    void ProcKeyDown(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void
    ProcKeyDownDateEdit(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void ProcTyping(QObject *Sender);
    void ProcMouseEnter(QObject *Sender);
    void ProcMouseLeave(QObject *Sender);

    // The manager's set-up: pointer handlers on every control, key-down on a date edit, enter,
    // exit and key-down on edits and memos, typing on edits of a format other than Null (an
    // amount's typed point or comma is read as it shows before the control's own typing handler
    // runs). Failures inside them are shown, never thrown into Qt.
    void ConnectHandlers();
    // The manager's set-up: the button inside an edit that clears the binding (added once).
    void AddClearButton();
    // The manager's set-up, and again when DesactiveEnabled changes: with IsUpper, an edit the
    // person can type into turns typed letters to upper case; one kept disabled shows what it
    // holds as it is.
    void ApplyUpperCase();
    // The control has a leave handler (its own or the binding's).
    bool HasExitHandler() const;

    // What the binding reports to the application object, which installs these: user activity
    // (restarts the inactivity lock) and the opening of registration windows. Until then a
    // binding reports nothing and opens no window.
    static void SetUserActivity(std::function<void()> AUserActivity);
    static void SetOpenFormCadastro(TOpenFormCadastro AOpenForm);

private:
    friend class TItemControlPointer;
    struct TKeptHandlers;
    struct TStoredValue;

    void releaseControl();
    // The read ARequest (made a read ahead here) asks of the lookup class, handed over; null when
    // it cannot be sent ahead.
    std::unique_ptr<TPesquisaAhead> sendPesquisaAhead(TPesquisaRequest ARequest);
    void changed(QObject *Sender);
    void resetPesquisa();
    // Empties the control and gives it ADefault when that is not empty.
    void clearTo(const QString &ADefault);
    // An answer of the edit's own lookup is on its way (AwaitPesquisaAnswer), for the edit as
    // it stands.
    bool awaitsOwnAnswer() const;
    // What leaving a lookup edit tells: a text with no record, or a record with no text, is
    // marked as not found on the caption, unless the lookup got no answer.
    void judgeLeftPesquisa();
    // Runs the lookup; false when it failed (the person was told). AByClerk: the clerk started
    // it (the search button, Enter), and the record it lands on is his choice.
    bool runPesquisa(bool AWaitOutcome, bool AByClerk = false);
    // Notes every change the clerk makes to the control (Propose).
    void watchClerksChanges();
    // What the control shows, to tell the clerk's own change from a write over it.
    QString shownValue() const;
    // Sets the clerk's text again in another form (formatted, a point shown as typed): whether it
    // is his stays as it was.
    void rewriteClerks(const std::function<void()> &ARewrite);
    void formatEdit(const QString &AMask);
    // The edit's text takes no character typed after it: it fills the edit's maximum length, or
    // is a whole value of a fixed-length format.
    bool takesNoMoreTyping(const TEdit &AEdit) const;
    // With the focus in the edit (entered, or given a value while it has it), a text that takes
    // no more typing is selected, so that a value typed at once replaces it.
    void selectForTyping(TEdit &AEdit) const;
    std::int64_t wholeNumber(TMemberKind AKind) const;
    // An amount edit's typed point as its decimal comma, and back (see changed); true when the
    // text was set again.
    bool decimalPointTyped(TEdit *AEdit);
    // The comma at AAt, shown for a typed point, shown as that point again: a separator typed
    // after it makes it a thousands point ("1,234" and "," typed is "1.234,").
    void showTypedPoint(TEdit *AEdit, qsizetype AAt);
    void placeButtonCadastro();
    void widenCaption();
    static void userActivity();
    // Drops what SetValueStored kept; the edit takes back its maximum length.
    void forgetStoredValue();
    // IsUpper, for an edit the person can type into.
    bool upperCase() const { return IsUpper && !m_desactiveEnabled; }

    QPointer<QWidget> m_control;
    // The control's address in the table of bindings, kept when the control is destroyed first.
    const QWidget *m_boundAt = nullptr;
    QString m_classPesquisa;
    QString m_formClassCadastro;
    QPointer<QWidget> m_formCadastro;
    bool m_desactiveEnabled = false;
    bool m_pesquisaUnanswered = false;
    // A save is confirming the text typed (ConfirmPesquisa).
    bool m_confirming = false;
    // Moves on with every new lookup, choice, clear or record of the window (PesquisaTicket).
    std::uint64_t m_pesquisaGeneration = 0;
    // The lookup whose answer is on its way (AwaitPesquisaAnswer) and whether it still is; the
    // edit was left meanwhile, its judgement waiting for the answer.
    std::optional<TPesquisaTicket> m_awaitedAnswer;
    std::function<bool()> m_answerUnderWay;
    bool m_leftWhileAwaited = false;
    // The comma of the amount being typed stands for a typed point: once the digits after it make
    // it a thousands point, it shows as one again.
    bool m_commaFromPoint = false;
    // The text being typed is set again as it reads (a typed point shown as the comma, or back):
    // the key's own change tells it.
    bool m_rewritingTyped = false;
    std::unique_ptr<TKeptHandlers> m_kept;
    std::unique_ptr<TPesquisaAhead> m_pesquisaAhead;
    // What SetValueStored kept; none before a record was copied in and after a clear.
    std::unique_ptr<TStoredValue> m_stored;
    // A pick proposed into the control, or took its proposal back, since it was cleared or given
    // a stored record (Propose).
    bool m_proposalMade = false;
    // The clerk changed the control since the last proposal or take-back (typed or pasted into
    // it, picked a date, ticked it, chose a record): what it shows is the clerk's, also when it
    // reads as the proposal did. Nothing the window's code writes sets it.
    bool m_setByClerk = false;
    // What the control showed after the clerk's last change (m_setByClerk).
    QString m_clerksShown;
    // The clerk's text is being set again in another form (rewriteClerks).
    bool m_rewritingClerks = false;
    // The lookup running last was started by the clerk (runPesquisa).
    bool m_pesquisaByClerk = false;
    // Destroyed first with the binding: what TItemControlPointer watches.
    std::unique_ptr<QObject> m_alive;
};

// A binding held by what does not own it and outlives an event-loop turn (a lookup serving it, a
// registration window opened for it): it reads null once the binding is gone with its window, so
// nothing is written into a closed window.
class TItemControlPointer final
{
public:
    TItemControlPointer() = default;
    TItemControlPointer(TItemControl *AItemControl);

    TItemControl *data() const { return m_alive ? m_item : nullptr; }
    TItemControl *operator->() const { return data(); }
    TItemControl &operator*() const { return *data(); }
    explicit operator bool() const { return data() != nullptr; }

    // Runs AGone (within AContext's life) when the binding goes; nothing for no binding.
    void OnGone(QObject *AContext, std::function<void()> AGone) const;

private:
    TItemControl *m_item = nullptr;
    QPointer<QObject> m_alive;
};

// The number a money, weight or quantity control holds, read by its binding
// (TItemControl::ValueFloat, which refuses a value the edit cannot hold); an edit no binding holds
// reads as an amount of two decimals.
double ValueFloat(const QWidget *AControl);
// The whole number a control holds, read by its binding (TItemControl::ValueInteger); an edit no
// binding holds reads its text the same way and its refusal names ATitle.
std::int32_t ValueInteger(const QWidget *AControl, const QString &ATitle);
// Whether the control's binding holds a value no property takes (TItemControl::HoldsInvalidValue);
// false for a control no binding holds. A handler that runs while the clerk types asks this before
// it reads the control.
bool HoldsInvalidValue(const QWidget *AControl);
