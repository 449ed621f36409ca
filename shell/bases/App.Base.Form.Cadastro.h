#pragma once

#include "App.Base.Form.MetodoCadastro.h"

#include <functional>
#include <memory>
#include <vector>

class TFormBaseSubCadastro;
class TRestCallGate;
class TListFillDados;
class TVertScrollBox;

// Base of every main registration window: opened from a menu by class name or from a lookup
// (lookup mode), it lists one entity's records page by page from the back end and reads a chosen
// record on a worker thread behind the wait overlay. Each record operation first checks its own
// permission of the window. The record's child lists are loaded by FListFillDados once the
// record is in the controls; descendants add them with AddFrameList after the inherited
// FormCreate.
//
// An aggregate window (whose presenter is a TBaseAggregatePresenter) declares each child window
// once, in FormCreate before the inherited one, with AddChildForm (a grandchild window, which
// its parent child window registers and shows, with AddNestedChildForm); the base then connects
// their presenters to the presenter's declared children, loads their rows with the record,
// shows each as a group after the window's own groups and clears them with the record. The
// presenter declares the same children once (TBaseAggregatePresenter::Child).
//
// A window with a filter bar sets FEnabledPanelFilter in its enablePanelFilter override and
// registers its filter controls (placed on ToolBarFiltros) in fillListFilterControl; any change
// of a filter control then empties the listed rows and the search text, and the user searches
// again (a lookup typed there and looked up by the search itself is that search's filter, not a
// change: TBasePresenter::ConfirmFilters).
class TFormBaseCadastro : public TFormBaseMetodoCadastro
{
public:
    ~TFormBaseCadastro() override;
    // A record still being read leaves its wait with the window.
    void CloseForm() override;

    // --- Components (beyond the skeleton's) -------------------------------------------------
    TSpeedButton *SpeedButtonFiltro;
    TToolBar *ToolBarFiltros;
    TRectangle *RectangleBackgroundFiltro;

    TListFillDados &ListFillDados() const { return *FListFillDados; }
    bool EnabledPanelFilter() const { return FEnabledPanelFilter; }

    // --- Event handlers ----------------------------------------------------------------------
    // Shows or hides the filter bar, always above the search bar; nothing without a filter bar.
    void SpeedButtonFiltroClick(QObject *Sender);
    // A new record from the record tab; a record not saved yet (no id), or a stored one with
    // work not saved, is only thrown away after the user has confirmed it.
    void SpeedButtonNovoEdicaoClick(QObject *Sender);

    void executeNovo(QObject *Sender) override;
    void executeEditar(QObject *Sender) override;
    void executeRemover(QObject *Sender) override;
    void executeVisualizar(QObject *Sender) override;
    // Reads FIdRegistro on a worker thread; the record tab shows when it has ended. A failed
    // read shows its message and goes back to the list (in lookup mode, where there is no list,
    // the window closes): the record tab is never left holding the cleared controls, whose save
    // would post a blank record. The sender is not used.
    void fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender) override;
    void afterFillForm() override;
    void reloadDados() override;
    void fillPaginate() override;
    // The presenter's children connected to the child windows' presenters, and the aggregate
    // save on, when the window has child windows.
    void SetInfoPresenter() override;
    // Every child window cleared with its rows and its row list, grandchildren first.
    void afterClearForm() override;
    // A record read is running.
    bool IsLoadingRegistro() const { return m_loadingRegistro; }
    bool IsReadingRecord() const override { return m_loadingRegistro; }
    bool IsRecordReadClosed() const override { return m_closedWhileLoading; }
    // When a record is about to be read (main thread): sends at once, beside the record's read,
    // the reads that need nothing but its id (AId above 0), each applied later at its own turn
    // of the load; the base sends the child lists' reads. A window adds its own reads of that
    // kind and calls the base.
    virtual void readAheadRegistro(std::int64_t AId);
    // Once the load has ended, or its window is closed: what it sent ahead and did not take is
    // let go, nothing of it applied. A window that reads ahead its own reads lets them go here
    // and calls the base.
    virtual void dropReadAheadRegistro();

    // --- Virtual operations ------------------------------------------------------------------
    // A window with a filter bar sets FEnabledPanelFilter here.
    virtual void enablePanelFilter() { }
    // Registers the filter controls in the presenter's filter list; runs only with a filter bar.
    virtual void fillListFilterControl() { }

protected:
    explicit TFormBaseCadastro(const QString &AClassName, QWidget *AParent = nullptr);

    void FormCreate() override;
    // The child windows' groups, in their order of declaration or in SetGroupsOrder's.
    void addChildFormGroups() final;
    // For list-only windows: the record tab and every button that leads to it are hidden.
    void HideEdicao();

    // A child window of the aggregate, created with the arguments given and this window as its
    // parent: registered (saved first with this one), its presenter connected, its rows loaded
    // with the record, shown as the group ACaption and cleared with the record, all in the order
    // of declaration.
    template<class TForm, class... TArgs>
    TForm *AddChildForm(const QString &ACaption, TArgs &&...AArgs)
    {
        TForm *form = TFormBase::Create<TForm>(std::forward<TArgs>(AArgs)..., this);
        addChildForm(form, ACaption, nullptr);
        return form;
    }
    // A grandchild window, which AParentForm registers and shows: its presenter connected, its
    // rows loaded after every child window's, tied to AParentForm's rows, and cleared with the
    // record before the child windows.
    void AddNestedChildForm(TFormBaseSubCadastro *AForm, TFormBaseSubCadastro *AParentForm);
    // What runs when the group of that child window is shown; it only shows.
    void SetChildFormShow(TFormBaseSubCadastro *AForm, std::function<void()> AProcShow);
    // What the group of that child window offers to add to its list (a question that fills
    // it), run after its show only while the list tab shows no row and the record can be
    // changed (AddMenuGrupo): a record only shown is offered nothing.
    void SetChildFormOffer(TFormBaseSubCadastro *AForm, std::function<void()> AProcOffer);
    // For a window whose child lists are read in another order than their groups show: the
    // child windows in the order their rows load (grandchildren still load last).
    void SetChildFormsLoadOrder(std::vector<TFormBaseSubCadastro *> AForms);

    // One group shown after changeListMenuGrupo's, for a window that orders them itself.
    struct TGroup
    {
        // A child window's group (the window declared with AddChildForm), taken as
        // AddSubCadastro takes it.
        static TGroup Child(TFormBaseSubCadastro *AForm,
                            bool AIsOnlyRecno = false,
                            bool AChildExecuteNewWhileNoRecords = false);
        // A group of the window's own controls, taken as AddMenuGrupo takes it.
        static TGroup Own(const QString &AText,
                          TVertScrollBox *AOriginVertScroll,
                          QWidget *AControlFocus,
                          std::function<void()> AProcShow = nullptr);

        TFormBaseSubCadastro *Form = nullptr;
        bool IsOnlyRecno = false;
        bool ChildExecuteNewWhileNoRecords = false;
        QString Text;
        TVertScrollBox *OriginVertScroll = nullptr;
        QWidget *ControlFocus = nullptr;
        std::function<void()> ProcShow;
    };
    // For a window whose groups after changeListMenuGrupo's show in another order than its
    // child windows' declaration, or with groups of its own among them: every such group, in
    // order, each child window once (before the inherited FormCreate).
    void SetGroupsOrder(std::vector<TGroup> AGroups);

    std::unique_ptr<TListFillDados> FListFillDados;
    bool FEnabledPanelFilter = false;

private:
    struct TChildForm
    {
        TFormBaseSubCadastro *Form;
        QString Caption;
        // Null for a child window, the child window for a grandchild.
        TFormBaseSubCadastro *ParentForm;
        std::function<void()> ProcShow;
        std::function<void()> ProcOffer;
    };
    void addChildForm(TFormBaseSubCadastro *AForm,
                      const QString &ACaption,
                      TFormBaseSubCadastro *AParentForm);

    std::vector<TChildForm> m_childForms;
    std::vector<TFormBaseSubCadastro *> m_childLoadOrder;
    std::vector<TGroup> m_groupsOrder;
    // The id carried by a row frame (its tag text); 0 for no sender.
    static std::int64_t idOfSender(QObject *Sender);
    // After a failed record read: back to the list, or closed in lookup mode. Nothing of the
    // window may be touched after it.
    void abandonFailedLoad();

    bool m_loadingRegistro = false;
    // The window was closed while its record was read: the read's end applies nothing.
    bool m_closedWhileLoading = false;
    // The wait over the window while its record is read; the load holds it.
    std::weak_ptr<std::unique_ptr<TFormContainer>> m_loadOverlay;
    // The record's read of the load under way: closed, it sends nothing not already on its way.
    std::shared_ptr<TRestCallGate> m_recordRead;
};
