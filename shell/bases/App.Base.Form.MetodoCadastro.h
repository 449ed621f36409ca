#pragma once

#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Paginate.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCryptographicHash;
class QWidget;
class TButtonGrupoMenu;
class TEdit;
class TEditButton;
class TFrameBaseAdapter;
class TFormContainer;
class TFrameList;
class TItemControl;
class TLine;
class TMemTable;
class TTabControl;
class TTabItem;
class TToolBar;

// The skeleton of every registration window: a list tab where rows are searched and paged from
// the back end, and a record tab where one record is created, edited, viewed and saved through
// the one save procedure. The record tab is divided into groups (steps) chosen from a column of
// group buttons; a group is a scroll box of the window's own controls or a whole embedded child
// registration window. Child windows registered with RegisterSubCadastro are saved first, with
// the parent's save.
//
// A descendant creates its presenter in its SetInfoPresenter override (switching FIsComplexPost
// on for aggregates) and then calls this one; adds its bound controls in fillListControl after
// this one; adds its groups in changeListMenuGrupo; and creates and registers its child windows
// in FormCreate before calling the inherited one. The event handlers are not virtual: a
// descendant that wants another reaction rebinds the button's OnClick, so the save procedure's
// own calls always reach these versions. A record stored another way is stored so in saveRecord,
// which every road that stores it reaches.
class TFormBaseMetodoCadastro : public TFormBaseView
{
public:
    ~TFormBaseMetodoCadastro() override;

    // --- Components (beyond the view window's) ----------------------------------------------
    TTabControl *TabControlCadastro;
    TTabItem *TabItemPesquisa;
    TToolBar *ToolBarPesquisa;
    TSpeedButton *SpeedButtonNovo;
    TEdit *EditPesquisar;
    TEditButton *SearchEditButtonPesquisar;
    TEditButton *ClearEditButtonPesquisar;
    TRectangle *RectangleFooter;
    TLabel *Label1;
    TLabel *LabelQuantidadeRegistros;
    TRectangle *RectangleControlPage;
    TSpeedButton *SpeedButtonFirst;
    TSpeedButton *SpeedButtonLast;
    TSpeedButton *SpeedButtonNext;
    TSpeedButton *SpeedButtonPrior;
    TLabel *Label2;
    TLabel *LabelPaginacao;
    TLabel *Label3;
    TLabel *LabelRegistrosListados;
    TRectangle *RectangleBackgroundPesquisa;
    TVertScrollBox *VertScrollBoxDados;
    TTabItem *TabItemEdicao;
    TToolBar *ToolBarEdicao;
    TSpeedButton *SpeedButtonRetornar;
    TSpeedButton *SpeedButtonSalvar;
    TSpeedButton *SpeedButtonNovoEdicao;
    TSpeedButton *SpeedButtonEditar;
    TLayout *LayoutEdicao;
    TLayout *LayoutGrupos;
    TLine *Line1;
    TVertScrollBox *VertScrollBoxGrupos;
    TLayout *Layout4;
    TSpeedButton *SpeedButtonPriorPageEdicao;
    TSpeedButton *SpeedButtonNextPageEdicao;
    TLayout *LayoutControls;
    TLayout *LayoutTopEdicao;
    TRectangle *RectangleTopEdicao;
    TLabel *LabelTopText;
    TEdit *EditID;
    TLayout *LayoutInformacoesSuperiorDireito;
    TLabel *LabelID;
    TLabel *LabelInformacoesSuperiorDireito;
    TVertScrollBox *VertScrollBoxControls;

    // Paging state of the list.
    TPaginate Paginate;

    // --- Properties --------------------------------------------------------------------------
    // Enters lookup mode for that control (not owned; the window that holds it may close
    // first, and then a save hands it nothing); null only forgets the stored one.
    void SetItemControlPesquisa(TItemControl *AItemControl) override;
    // Work not saved on the record tab is given up for the lookup only when the person confirms.
    bool MayReopenForLookup() override;
    void TakeFilledAsShown() override;
    // The registration window that the control's last ClickButtonCadastro opened is still open
    // (not saved nor left since): a lookup that would open it again for the same key finds the
    // work already under way there.
    static bool IsCadastroAberto(const TItemControl &AItemControl);
    bool IsOnlyRecno() const { return FIsOnlyRecno; }
    void SetIsOnlyRecno(bool AValue) { FIsOnlyRecno = AValue; }
    QWidget *ControlFocus() const { return FControlFocus.data(); }
    void SetControlFocus(QWidget *AValue) { FControlFocus = AValue; }
    void SetIsReturn(bool AValue) { FIsReturn = AValue; }
    bool ExecuteNewOnlyInThis() const { return FExecuteNewOnlyInThis; }
    void SetExecuteNewOnlyInThis(bool AValue) { FExecuteNewOnlyInThis = AValue; }
    TFrameList *FrameList() const { return FFrameList.get(); }
    TBasePresenter *Presenter() const { return FPresenter.get(); }
    std::int64_t IdRegistro() const { return FIdRegistro; }
    bool IsViewForm() const { return FIsViewForm; }
    // The record is only shown: viewed, closed, or a child row of a record that the window it
    // is saved with only shows. Nothing of it is started, saved or removed.
    bool IsReadOnly() const;
    // A save succeeded since the record tab was entered and nothing was changed since: no bound
    // control of this window or of a child window saved with it, no child row stored or removed.
    bool IsSaved() const { return FIsSaved && !changedSinceSave(); }
    // The record tab holds a new record that nobody has changed since it was opened or cleared
    // (the blank record an only-one-record group keeps ready), and no child row was stored or
    // removed for it.
    bool isUntouchedNewRecord() const;
    // The clerk closed the window while its record was being saved: it goes once the record is
    // stored, and stays when the save stores nothing (SpeedButtonCloseClick).
    bool IsClosingOnceStored() const { return m_closeOnceStored; }
    bool IsSubForm() const { return FIsSubForm; }
    bool IsRegisteredSubForm() const { return FIsRegisteredSubForm; }
    const std::vector<std::unique_ptr<TButtonGrupoMenu>> &ListMenuGrupo() const
    {
        return FListMenuGrupo;
    }
    TButtonGrupoMenu *ActiveMenuGrupo() const { return FActiveMenuGrupo; }

    void SetIsComplexPost(bool AValue) { FIsComplexPost = AValue; }
    // The record's mode: its lists' rows, and those of its child windows' lists, follow it.
    void SetIsRegistroFechado(bool AValue);
    void SetIsSubForm(bool AValue) { FIsSubForm = AValue; }
    void SetIsViewForm(bool AValue);
    void SetPresenter(std::unique_ptr<TBasePresenter> AValue);
    void SetIdRegistro(std::int64_t AValue) { FIdRegistro = AValue; }
    void SetIsFillForm(bool AValue) { FIsFillForm = AValue; }

    // --- Overrides ---------------------------------------------------------------------------
    void CloseForm() override;
    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

    // --- Event handlers ----------------------------------------------------------------------
    void SpeedButtonCloseClick(QObject *Sender);
    void SpeedButtonFirstClick(QObject *Sender);
    void SpeedButtonNextClick(QObject *Sender);
    void SpeedButtonPriorClick(QObject *Sender);
    void SpeedButtonLastClick(QObject *Sender);
    void SearchEditButtonPesquisarClick(QObject *Sender);
    void ClearEditButtonPesquisarClick(QObject *Sender);
    void
    EditPesquisarKeyDown(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void EditPesquisarChangeTracking(QObject *Sender);
    void EditIDChange(QObject *Sender);
    void SpeedButtonRetornarClick(QObject *Sender);
    // The one save procedure. Its failures are shown, or, while a parent saves this window,
    // raised again titled "<Form:" + title + ">".
    void SpeedButtonSalvarClick(QObject *Sender);
    void SpeedButtonNovoClick(QObject *Sender);
    void SpeedButtonNovoEdicaoClick(QObject *Sender);
    void SpeedButtonEditarClick(QObject *Sender);
    void SpeedButtonNextPageEdicaoClick(QObject *Sender);
    void SpeedButtonPriorPageEdicaoClick(QObject *Sender);

    // --- Child windows -----------------------------------------------------------------------
    // Saves this window as part of its parent's save: only when its record tab is showing a row
    // being edited or a new row somebody touched.
    void saveSubCadastro();
    // The child window's open row goes with its parent's save.
    bool savedWithParent() const;
    // The fields of this window's record and of each child's row that goes with it, children
    // first; a refusal raises (or answers false) before anything is stored.
    bool validControlsWithChildren();
    void SetIsRegisteredSubForm(bool AValue) { FIsRegisteredSubForm = AValue; }
    // A group of this window's own controls (AForm null) or of a child window. A group of own
    // controls shown as they stand needs only its text, scroll box and first control.
    // AProcShow runs each time the group is shown and only shows. What the group offers to add
    // to AForm's list (a new row started while it has none, AProcOffer: a question that fills
    // it) runs after it, only while AForm shows its list and holds no row (hidden ones count),
    // and never on a record only shown.
    void AddMenuGrupo(const QString &AText,
                      TVertScrollBox *AOriginVertScroll,
                      QWidget *AControlFocus,
                      std::function<void()> AProcShow = nullptr,
                      TFormBaseMetodoCadastro *AForm = nullptr,
                      bool AChildExecuteNewWhileNoRecords = false,
                      std::function<void()> AProcOffer = nullptr);
    // A child window shown as a group titled AText; its own title becomes AText in upper case.
    void AddSubCadastro(const QString &AText,
                        TFormBaseMetodoCadastro *AForm,
                        std::function<void()> AProcShow,
                        bool AIsOnlyRecno,
                        bool AChildExecuteNewWhileNoRecords,
                        std::function<void()> AProcOffer = nullptr);
    // A child window saved, first, with this window (not owned). A second registration of the
    // same window shows an error and changes nothing.
    void RegisterSubCadastro(TFormBaseMetodoCadastro *AForm);
    const std::vector<QPointer<TFormBaseMetodoCadastro>> &ListSubCadastros() const
    {
        return FListSubCadastros;
    }

    // 0 = the list tab, 1 = the record tab.
    void changeTab(int ATab);
    bool IsListTabActive() const;
    // Whether a pick reaction running now proposes values for the record open (a price, a
    // date): a record not stored yet, and a lookup the clerk chose (TItemControl::PickProposes).
    bool proposesForNewRecord() const;
    // A stored record is being read into the window (a main registration window's load).
    virtual bool IsReadingRecord() const { return false; }
    // The window was closed while its stored record was being read.
    virtual bool IsRecordReadClosed() const { return false; }

    // --- Virtual operations ------------------------------------------------------------------
    virtual void executeNovo(QObject *Sender) = 0;
    virtual void executeEditar(QObject *Sender) = 0;
    virtual void executeRemover(QObject *Sender) = 0;
    virtual void executeVisualizar(QObject *Sender) = 0;
    virtual void fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender) = 0;
    virtual void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame);
    // Fills AFrame, a row that left the sight of a long list, with the table's current record as
    // fillFrameItem fills a new row; false when it cannot, and a new row is built (the default).
    virtual bool refillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *AFrame);
    virtual void fillListControl();
    virtual void afterFillForm() { }
    virtual void afterFillListControl() { }
    // The window's own rule on which of its bound controls take typing, beyond what their
    // bindings keep disabled. The base runs it after each time it enables the record's controls
    // (a record read, a new record, the mode of the parent's record followed): a window keeps its
    // whole rule here, sets each control through enableByRule, and runs the rule again itself
    // where what it reads changes (a handler of a control it reads).
    virtual void afterEnabledControls() { }
    virtual void beforeChangeTab() { }
    virtual void afterChangeTab();
    virtual void SetInfoPresenter();
    virtual void fillTopText() { }
    virtual void afterFormCreate() { }
    virtual void setModeOnlyRecno();
    // A one-record child whose blank record waited for its permissions makes it now.
    void permissionsTaken() override;
    virtual void reloadDados() = 0;
    virtual void fillPaginate();
    virtual void changeListMenuGrupo() { }
    virtual void executeFillDados();
    // The save's own checks beyond the required controls, run after them and before the save
    // changes anything of the window (beforeSave, marks, removal lists, its tables): a check
    // that refuses raises its message here and leaves the window as it was.
    virtual void checkSave() { }
    virtual void beforeSave() { }
    virtual void afterSave() { }
    // A window's own steps of starting a new record, run only once the base let it start (its
    // permission given): before the record tab is cleared, and after it shows the blank record
    // (which is then what nobody has touched yet). A refused "Novo" runs neither.
    virtual void beforeNovo() { }
    virtual void afterNovo() { }
    // A window's own steps of opening a record to edit or to view (Sender: the row, or the
    // button that asked), run only once the base let it open, before the record is read.
    virtual void beforeAbrirRegistro(QObject *Sender) { (void)Sender; }
    virtual void afterSearch() { }
    virtual void returnListSubForm();
    virtual void removeFrame(TFrameBaseAdapter *AFrame);
    virtual void editFrame(TFrameBaseAdapter *AFrame);
    virtual void viewFrame(TFrameBaseAdapter *AFrame);
    virtual void afterClearForm();

protected:
    explicit TFormBaseMetodoCadastro(const QString &AClassName, QWidget *AParent = nullptr);

    void FormCreate() override;

    // The groups the base adds after changeListMenuGrupo's (an aggregate's child windows).
    virtual void addChildFormGroups() { }
    // Runs a search with the current page and limit.
    void executePesquisa();
    // For a window whose rows the presenter lists from the back end: the list read again, kept
    // at its current row (a reloadDados).
    void reloadListRows();
    // For the same windows: the counters of the list the presenter read last, then this base's
    // fillPaginate (a fillPaginate).
    void fillPaginateOfPresenter();
    // The save's first step: each registered child window's open record is saved into its
    // rows (a failure raises, titled with the child's title). For a save of the window's own
    // that stores its record another way.
    void saveSubCadastros();
    // Clears the record tab: first group, a fresh entity, the controls emptied. The lookups'
    // defaults are the window's (defaultPesquisas): each read once for the window.
    void clearForm(bool AClearDataSet);
    // The window this one is part of: its topmost parent, or itself.
    TFormBaseMetodoCadastro &topWindow();
    // The defaults of the lookups of the window this one is part of (its topmost parent's).
    TDefaultPesquisas &defaultPesquisas();
    TDefaultPesquisas &openingDefaults() override { return defaultPesquisas(); }
    // Sends ahead, side by side, the reads of the defaults that clearing this window and every
    // child registered with it (and theirs) looks up and that were not read for the window yet:
    // for a new record, before it is cleared.
    void sendDefaultsAhead();
    // This window's part of sendDefaultsAhead: its bound lookups' defaults; a window whose own
    // step gives a lookup a code on clearing sends that read too.
    virtual void sendOwnDefaultsAhead(TDefaultPesquisas &ADefaults);
    // Loads the record into the record tab on the calling (main) thread.
    void buscarRegistro(std::int64_t AId, bool AClearDataSet);
    // The parts of buscarRegistro around the presenter's read, for a load split between the
    // main thread (before, after) and a worker (the read).
    void beforeBuscarRegistro(std::int64_t AId, bool AClearDataSet);
    void readRegistro(std::int64_t AId);
    // The read of readRegistro, taken on the main thread for a worker to run: it keeps the
    // presenter alive and touches nothing of the window, which may close meanwhile.
    std::function<void()> registroReader(std::int64_t AId) const;
    void afterBuscarRegistro();
    // The record's bound controls enabled for the mode it is in now (each as its binding allows),
    // then the window's rule (afterEnabledControls): every enabling of the record goes through
    // here, so none undoes the rule.
    void enableControls();
    // AControl, a bound control of this window, takes typing when the window's rule allows it
    // and the base does: the record can be changed and the binding does not keep it disabled.
    void enableByRule(QWidget *AControl, bool AAllowed);
    bool confirmSave();
    // The wait overlay over the window and its loading indicator, while a request runs; the
    // overlay is the caller's until it hands it back to endWait.
    std::unique_ptr<TFormContainer> beginWait();
    void endWait(std::unique_ptr<TFormContainer> &AOverlay);
    // The enabling procedure of one list load (the row list runs it before and after the load):
    // the window's close button and controls disabled and the footer hidden while it runs.
    std::function<void()> changeEnabledControls();
    // The buttons of the record tab, the rows of its lists and the child windows follow the
    // record's mode.
    void updateButtonsEdicao();
    // Every row of a list of this window (and of a child window's group shown in it) takes the mode
    // of the container it stands in (TFrameList::RowsReadOnlyAt).
    void applyRowsMode();
    void SetInfoFrameList();
    // Groups.
    void clickMenuGrupo(TButtonGrupoMenu *AButton);
    // Every offer of a shown group passes here (AddMenuGrupo).
    void offerOnShow(const TButtonGrupoMenu &AButton, const std::function<void()> &AOffer);
    void updatePageEdicaoButtons(int AIndex);
    void setLinesMenuGrupo();
    void selectFirstMenuGrupo();
    static void executeNewWhileNoRecords(TFormBaseMetodoCadastro *AForm);

    bool FIsSubForm = false;
    bool FIsActiveSave = false;
    bool FIsRegisteredSubForm = false;
    bool FIsSavedSubForm = false;
    std::vector<QPointer<TFormBaseMetodoCadastro>> FListSubCadastros;
    std::int64_t FIdRegistro = 0;
    TButtonGrupoMenu *FActiveMenuGrupo = nullptr;
    std::unique_ptr<TFrameList> FFrameList;
    bool FIsComplexPost = false;
    // The lookup edit this window was opened for, and whether it was: the edit reads null once
    // its window has closed, while this one stays in lookup mode.
    TItemControlPointer FItemControlPesquisa;
    bool FIsOpenedForPesquisa = false;
    bool FIsClosingForm = false;
    // The record shown is being replaced by a blank one ("Novo" under way): its discard was
    // settled before, so a close meanwhile asks nothing about it.
    bool FIsReplacingRecord = false;
    bool FIsOnlyRecno = false;
    bool FIsNewRecord = false;
    bool FIsSaved = false;
    // The last save of this new record timed out after it was sent: it may be stored already,
    // so the next save of it asks first. Gone with a successful save and with the record.
    bool FIsNewRecordMaybeStored = false;
    // Kept with the list too: a fill still running reads through it after the window has gone.
    std::shared_ptr<TBasePresenter> FPresenter;
    QPointer<QWidget> FControlFocus;
    std::vector<std::unique_ptr<TButtonGrupoMenu>> FListMenuGrupo;
    bool FIsFillForm = false;
    bool FIsReturn = true;
    bool FExecuteNewOnlyInThis = false;
    // The paging strip of the list tab, on Paginate.
    TPaginateControl FPaginateControl { Paginate };

    // What the bound controls hold now is what the window showed last (the record read, the
    // blank record, the record as saved): later input is told from it. Child rows stored or
    // removed since are forgotten too.
    void keepShownValues();
    // A row of this child window stored or removed by the person: the record of the window it is
    // saved with has changed.
    void rowStoredOrRemoved();
    // The window it is saved with shows its record read-only: this one's rows follow it.
    bool parentReadOnly() const;
    // The record this child shows takes its parent's mode now (controls enabled or not).
    void followParentMode();
    // The record tab holds work the save would send and nothing has stored yet: a bound control
    // changed since the record was shown or saved, a child row stored or removed, a child row
    // typed and left open, a value the window keeps beside its controls (heldValues), a row or
    // an id of any table or list the save reads (the presenter's SaveSources: the window's own
    // tables too). Whatever is about to drop the record asks first.
    bool holdsUnsavedWork() const;
    // "The information typed will be lost": false when the person answers Não.
    static bool confirmDiscard();
    // What the save sends that no bound control holds (a picture chosen or removed), as texts
    // compared like the bound controls' values; a window that keeps such values lists them.
    virtual QStringList heldValues() const { return {}; }

    // The rule of every record a window saved with another holds open: the tables of the window
    // it is saved with are the truth. Before the record is saved (by that window's save or by its
    // own), it follows what another road of that window did to them meanwhile: a row changed
    // there gives the record what the clerk did not type, and a row removed there closes the
    // record, nothing of it written back (false). Nothing to follow by default.
    virtual bool followParentTables() { return true; }
    // The save procedure's steps 1 to 12; SpeedButtonSalvarClick wraps its failures. Every road
    // that stores the record runs it (the window's ✓, a return or close that asks to save, the
    // save of the window it is saved with): a window whose record is stored another way
    // overrides it, and its own fields' check (validOwnControls) with it.
    virtual void saveRecord(QObject *Sender);
    // This window's own fields as its save checks them, after its children's
    // (validControlsWithChildren).
    virtual bool validOwnControls();
    // Run whenever the window takes what it shows as shown (keepShownValues): a window that
    // follows its parent's tables keeps here what it follows them from.
    virtual void keepShownRow() { }
    // The bound controls nobody changed since the record was shown, and that ATake accepts, take
    // AEntity's values as a record read gives them; what they show now counts as shown. The
    // controls the clerk changed keep the clerk's values.
    void takeUntouchedFrom(const TSerializeObject &AEntity,
                           const std::function<bool(const TItemControl &)> &ATake);
    // A child window: its record tab holds input not in the parent's rows yet.
    bool hasUnsavedInput() const;

private:
    // The blank record of a one-record child, made once its permissions are in.
    void novoOnlyRecno();
    bool m_novoOnPermissions = false;
    // The bound controls' values, in binding order, as the person sees them: a lookup's record and
    // text, a date edit's text also when it holds no whole date; then the window's heldValues.
    QStringList boundValues() const;
    // Since the save: a bound control changed, a child row stored or removed, or a child window
    // holds input of its own.
    bool changedSinceSave() const;
    // A child row stored or removed by the person: this window's record and every one above it
    // have changed.
    void noteRowsChanged();
    // A save answered without a readable record: the warning; a plain record posted with its id
    // stays as it is, an aggregate posted with its id is read back (its new children have ids
    // now), one posted without an id (a new record, also one copied from a stored record) is
    // left for the list, searched again.
    void afterUnreadableSave(const QString &AMessage, bool APostedAsNew);
    // The record stored, the window goes: a window opened for a lookup hands it the record
    // first.
    void closeAfterSave();
    // A save the back end did not answer in time once it was sent: the clerk is told that its
    // outcome is unknown; a stored record is taken as after an unreadable reply, a new one stays
    // as typed, to be searched for before it is saved again.
    void afterSaveOutcomeUnknown(bool APostedAsNew);
    int indexOfMenuGrupo(const TButtonGrupoMenu *AButton) const;
    // Tells this window's lists, and its child windows' (down to the last), the mode of their rows
    // as it is now: the record tab's rows take the record's (IsReadOnly), the rows of the other
    // lists (a child window's list of its parent's rows) the parent's (parentReadOnly). Runs
    // whenever anything these depend on changes; the lists read it as they build rows.
    void markRowsMode();
    // The list's rows go, with their counts, when its search changes (the text typed or cleared,
    // a filter changed): the person searches again.
    void clearListRows();

    // The rows of every child window's table, whole (hidden ones too), as one digest.
    QByteArray rowsFingerprint() const;
    void addRowsFingerprint(QCryptographicHash &AHash) const;

    // The save's tables (marked as they stood) and lists (as texts, here) are told from what
    // they were when the values were kept.
    static QStringList sourceLists(const TSaveSources &ASources);
    bool sourcesChanged() const;

    QStringList m_shownValues;
    QByteArray m_shownRows;
    // The record's own saves under way: this window's save procedure, the topmost window's (a
    // child row's own ✓ is a step of the window like any other). A close meanwhile is answered
    // by that save (SpeedButtonCloseClick).
    int m_recordSavesUnderWay = 0;
    // The record's post is out: a close meanwhile asks nothing.
    bool m_recordPostOut = false;
    // The clerk closed the window during the record's own save: it goes once the record is
    // stored; a save that stores nothing keeps it.
    bool m_closeOnceStored = false;
    // A close answered "Sim" during another step asked for the record's save once that step has
    // ended: a second close meanwhile is answered by it, and "Não" to it withdraws it.
    bool m_saveOnceStepEnds = false;
    QStringList m_shownLists;
    bool m_rowsChanged = false;
    // Only through SetIsViewForm and SetIsRegistroFechado, which tell the lists (markRowsMode).
    bool FIsViewForm = false;
    bool FIsRegistroFechado = false;
    // The window this one is registered with as a child saved with it.
    QPointer<TFormBaseMetodoCadastro> m_parentCadastro;
    // The lookups' defaults read for the window, when it is the topmost (defaultPesquisas).
    std::unique_ptr<TDefaultPesquisas> m_defaultPesquisas;
    // The scroll box of everything the window shows, marked with the mode of the rows of its
    // lists outside the record tab (markRowsMode).
    QPointer<QWidget> m_formBox;
    // The record tab, marked with the mode of its record's rows; it goes with the scroll box,
    // which may go before the window (shown in a group of a window freed first).
    QPointer<QWidget> m_recordTab;
    // Its "+" hidden while that window's record is only shown.
    bool m_novoHiddenForParent = false;
};
