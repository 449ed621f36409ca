#include "App.Base.Form.Cadastro.h"

#include "App.Base.Adapter.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Presenter.Aggregate.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.List.FillDados.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"

#include "AniIndicator.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Layouts.h"
#include "RestRequest.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

const QString kMessagePermission
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
constexpr TAlphaColor kColorLightGray = 0xFFD3D3D3;
const QString kStyleFiltroHidden = QStringLiteral("arrowdowntoolbutton");
const QString kStyleFiltroShown = QStringLiteral("arrowuptoolbutton");

void requirePermission(bool APermission)
{
    if (!APermission)
        throw Exception(kMessagePermission);
}

} // namespace

TFormBaseCadastro::TFormBaseCadastro(const QString &AClassName, QWidget *AParent)
    : TFormBaseMetodoCadastro(AClassName, AParent)
{
    SpeedButtonFiltro = new TSpeedButton(ToolBarPesquisa, QStringLiteral("SpeedButtonFiltro"));
    SpeedButtonFiltro->setWidth(40);
    SpeedButtonFiltro->setAlign(TAlignLayout::Left);
    SpeedButtonFiltro->setStyleLookup(kStyleFiltroHidden);
    SpeedButtonFiltro->OnClick = [this](QObject *Sender) { SpeedButtonFiltroClick(Sender); };

    ToolBarFiltros = new TToolBar(TabItemPesquisa, QStringLiteral("ToolBarFiltros"));
    ToolBarFiltros->setHeight(40);
    RectangleBackgroundFiltro
        = new TRectangle(ToolBarFiltros, QStringLiteral("RectangleBackgroundFiltro"));
    RectangleBackgroundFiltro->setAlign(TAlignLayout::Client);
    RectangleBackgroundFiltro->setFillColor(kColorLightGray);
    RectangleBackgroundFiltro->setStrokeColor(TAlphaColors::Null);

    SpeedButtonNovoEdicao->OnClick
        = [this](QObject *Sender) { SpeedButtonNovoEdicaoClick(Sender); };
}

TFormBaseCadastro::~TFormBaseCadastro()
{
    FListFillDados.reset();
}

void TFormBaseCadastro::FormCreate()
{
    TFormBaseMetodoCadastro::FormCreate();
    FListFillDados = std::make_unique<TListFillDados>();
    // Grandchildren after every child: their rows are tied to the child rows read before them.
    if (m_childLoadOrder.empty()) {
        for (const TChildForm &child : m_childForms) {
            if (!child.ParentForm)
                m_childLoadOrder.push_back(child.Form);
        }
    }
    for (TFormBaseSubCadastro *form : m_childLoadOrder)
        FListFillDados->AddFrameList(form->FrameList());
    for (const TChildForm &child : m_childForms) {
        if (child.ParentForm)
            FListFillDados->AddFrameList(child.Form->FrameList(),
                                         &child.ParentForm->DataSetSubCadastro());
    }
    FEnabledPanelFilter = false;
    ToolBarFiltros->setAlign(TAlignLayout::Top);
    ToolBarFiltros->setPositionY(0);
    ToolBarFiltros->setVisible(false);
    enablePanelFilter();
    SpeedButtonFiltro->setVisible(FEnabledPanelFilter);
    if (!FEnabledPanelFilter)
        return;
    // The listed rows answer the old filters: they go, and the user searches again.
    FPresenter->ProcChangeControlsFilter
        = [this](QObject *Sender) { ClearEditButtonPesquisarClick(Sender); };
    fillListFilterControl();
    FPresenter->PrepareFilters();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    ClearOnOpening(filtros, [&filtros] { filtros.Clear(); });
}

void TFormBaseCadastro::SpeedButtonFiltroClick(QObject *Sender)
{
    (void)Sender;
    if (!FEnabledPanelFilter)
        return;
    struct SuspendUpdates
    {
        QWidget *widget;
        ~SuspendUpdates() { widget->setUpdatesEnabled(true); }
    } suspended { TabItemPesquisa };
    TabItemPesquisa->setUpdatesEnabled(false);
    const bool show = !ToolBarFiltros->Visible();
    ToolBarFiltros->setVisible(show);
    // Top-aligned bars are stacked by position: the filter bar always comes first.
    ToolBarFiltros->setPositionY(0);
    ToolBarPesquisa->setPositionY(1000);
    SpeedButtonFiltro->setStyleLookup(show ? kStyleFiltroShown : kStyleFiltroHidden);
}

void TFormBaseCadastro::SpeedButtonNovoEdicaoClick(QObject *Sender)
{
    // A new record refused anyway is refused before the question, and changes nothing.
    if (!FPermissionInserir) {
        TDravikHandleException::Handle(kMessagePermission);
        return;
    }
    // A stored record is left for a blank one without a word only when nothing of it waits for
    // a save.
    if ((TUtils::StrEmptyToInt64(EditID->text()) == 0 || holdsUnsavedWork()) && !confirmDiscard())
        return;
    TFormBaseMetodoCadastro::SpeedButtonNovoEdicaoClick(Sender);
}

void TFormBaseCadastro::HideEdicao()
{
    TabItemEdicao->setTabVisible(false);
    SpeedButtonNovo->setVisible(false);
    SpeedButtonNovoEdicao->setVisible(false);
    SpeedButtonEditar->setVisible(false);
    SpeedButtonSalvar->setVisible(false);
    SpeedButtonRetornar->setVisible(false);
}

std::int64_t TFormBaseCadastro::idOfSender(QObject *Sender)
{
    if (const auto *frame = qobject_cast<TFrameBaseAdapter *>(Sender))
        return StrToInt64(frame->TagString);
    return 0;
}

void TFormBaseCadastro::executeNovo(QObject *Sender)
{
    (void)Sender;
    const QScopedValueRollback<bool> replacing(FIsReplacingRecord, true);
    TDravikHandleException::Guard([this] {
        // Checked before anything changes: a refused "Novo" runs none of the window's steps.
        requirePermission(FPermissionInserir);
        beforeNovo();
        // The defaults of the window and its children go out side by side; each is applied at
        // its turn, and a wait for them shows the busy sign.
        const TBusySign busy(*this);
        const TDefaultPesquisas::TScope defaults(defaultPesquisas());
        sendDefaultsAhead();
        SetIsViewForm(false);
        SetIsRegistroFechado(false);
        // The list's table stays with the rows the list tab still shows.
        clearForm(false);
        changeTab(1);
        FPresenter->IsViewForm = false;
        enableControls();
        afterNovo();
        // The blank record with the window's own steps is what nobody has touched yet.
        keepShownValues();
    });
}

void TFormBaseCadastro::executeEditar(QObject *Sender)
{
    // A record still opening: a row clicked before its busy screen came up is left alone, so two
    // readings never share the presenter nor the record's id.
    if (m_loadingRegistro)
        return;
    TDravikHandleException::Guard([this, Sender] {
        requirePermission(FPermissionEditar);
        if (!IsViewForm() && Sender)
            FIdRegistro = idOfSender(Sender);
        beforeAbrirRegistro(Sender);
        SetIsViewForm(false);
        SetIsRegistroFechado(false);
        fillCadastroOfBuscarRegistro(true, Sender);
    });
}

void TFormBaseCadastro::executeRemover(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        requirePermission(FPermissionRemover);
        // The removal waits under the window's busy sign, its rows not offered meanwhile: a close
        // taken then closes the window, and the list is not read again.
        const TBusySign busy(*this, { VertScrollBoxDados });
        FPresenter->Delete(idOfSender(Sender));
    });
}

void TFormBaseCadastro::executeVisualizar(QObject *Sender)
{
    if (m_loadingRegistro)
        return;
    TDravikHandleException::Guard([this, Sender] {
        requirePermission(FPermissionVisualizar);
        if (Sender)
            FIdRegistro = idOfSender(Sender);
        beforeAbrirRegistro(Sender);
        SetIsViewForm(true);
        SetIsRegistroFechado(false);
        fillCadastroOfBuscarRegistro(true, Sender);
    });
}

void TFormBaseCadastro::fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender)
{
    (void)Sender;
    // The presenter's table is the list's: it keeps the rows the list tab still shows, each
    // there to scroll to and open, until the person searches again.
    (void)AClearDataSet;
    // The read runs on the worker; clearing, filling the controls and the child lists on the
    // main thread, in the order of buscarRegistro.
    const QPointer<TFormBaseCadastro> self = this;
    const std::int64_t id = FIdRegistro;
    auto overlay = std::make_shared<std::unique_ptr<TFormContainer>>();
    // Taken on the main thread: the worker never touches the window, which may close meanwhile.
    auto reader = std::make_shared<std::function<void()>>();
    auto recordRead = std::make_shared<TRestCallGate>();
    m_loadingRegistro = true;
    m_closedWhileLoading = false;
    m_loadOverlay = overlay;
    m_recordRead = recordRead;
    TUtils::CustomThread(
        [self, overlay, reader, id] {
            if (!self)
                return;
            *overlay = self->beginWait();
            // The wait is the window's own: its close is still taken.
            (*overlay)->LetClickThrough(self->SpeedButtonClose);
            // Clearing the controls may read (a lookup given its default) and wait for it here:
            // under the window's busy sign, a close taken then keeps the window until the step
            // has stopped at that wait, and nothing of the load follows.
            try {
                const TBusySign busy(self->topWindow());
                self->beforeBuscarRegistro(id, false);
                self->readAheadRegistro(id);
                *reader = self->registroReader(id);
            } catch (const TStepOfClosedWindow &) {
                *reader = nullptr;
            }
        },
        [reader, recordRead] {
            if (!*reader)
                return;
            // A call the window's close comes before is never sent: the window takes nothing of
            // it.
            const TRestCallGate::TScope gate(recordRead);
            try {
                (*reader)();
            } catch (const TRestCallGate::TRefused &) { }
        },
        [self, overlay](bool AIsError) {
            // A window closed while its record was read takes nothing of it.
            if (!self || self->m_closedWhileLoading) {
                if (self) {
                    self->dropReadAheadRegistro();
                    self->m_loadingRegistro = false;
                    self->endWait(*overlay);
                }
                overlay->reset();
                return;
            }
            std::exception_ptr failure;
            bool loaded = !AIsError;
            if (loaded) {
                try {
                    self->afterBuscarRegistro();
                } catch (...) {
                    failure = std::current_exception();
                    loaded = false;
                }
            }
            // A read sent ahead that the load did not take (it failed first) reaches nothing.
            self->dropReadAheadRegistro();
            self->FIsFillForm = false;
            self->m_loadingRegistro = false;
            self->endWait(*overlay);
            if (loaded) {
                self->changeTab(1);
                self->LayoutEdicao->update();
                self->keepShownValues();
            } else {
                self->abandonFailedLoad();
            }
            if (failure)
                std::rethrow_exception(failure);
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [self](const QString &message) {
            // The read of a window that has gone is nobody's to report.
            if (self)
                TAppUtils::UtilsException(message);
        });
}

void TFormBaseCadastro::CloseForm()
{
    m_closedWhileLoading = m_loadingRegistro;
    if (m_loadingRegistro && m_recordRead)
        m_recordRead->Close();
    // The reads sent ahead with a record still loading, and those its lookups sent, are let go at
    // once: one still waiting for a connection sends nothing, whenever the reads before it come
    // in.
    if (m_loadingRegistro) {
        dropReadAheadRegistro();
        FPresenter->ManagerControls().DropPesquisasAhead();
    }
    if (const auto overlay = m_loadOverlay.lock(); overlay && *overlay) {
        // Off the screen at once; freed once the click that closes the window, which may have
        // come through it, has been handled.
        TFormContainer *wait = overlay->release();
        wait->CloseForm();
        wait->deleteLater();
        ShowBusyIndicator(false);
    }
    TFormBaseMetodoCadastro::CloseForm();
}

void TFormBaseCadastro::readAheadRegistro(std::int64_t AId)
{
    if (AId > 0)
        FListFillDados->ReadAhead(AId);
}

void TFormBaseCadastro::dropReadAheadRegistro()
{
    FListFillDados->DropReadAhead();
}

void TFormBaseCadastro::abandonFailedLoad()
{
    // The controls were cleared before the read: left on the record tab they would be saved as
    // a new record, or over the record that was asked for.
    if (FIsOpenedForPesquisa) {
        ExecuteProcCloseForm();
        return;
    }
    changeTab(0);
}

void TFormBaseCadastro::afterFillForm()
{
    FListFillDados->SetIdPrincipal(TUtils::StrEmptyToInt64(EditID->text()));
    FListFillDados->Execute();
    TFormBaseMetodoCadastro::afterFillForm();
}

void TFormBaseCadastro::reloadDados()
{
    reloadListRows();
}

void TFormBaseCadastro::fillPaginate()
{
    fillPaginateOfPresenter();
}

void TFormBaseCadastro::addChildForm(TFormBaseSubCadastro *AForm,
                                     const QString &ACaption,
                                     TFormBaseSubCadastro *AParentForm)
{
    m_childForms.push_back({ AForm, ACaption, AParentForm, nullptr, nullptr });
    if (!AParentForm)
        RegisterSubCadastro(AForm);
}

void TFormBaseCadastro::AddNestedChildForm(TFormBaseSubCadastro *AForm,
                                           TFormBaseSubCadastro *AParentForm)
{
    addChildForm(AForm, QString(), AParentForm);
}

void TFormBaseCadastro::SetChildFormShow(TFormBaseSubCadastro *AForm,
                                         std::function<void()> AProcShow)
{
    for (TChildForm &child : m_childForms) {
        if (child.Form == AForm)
            child.ProcShow = std::move(AProcShow);
    }
}

void TFormBaseCadastro::SetChildFormOffer(TFormBaseSubCadastro *AForm,
                                          std::function<void()> AProcOffer)
{
    for (TChildForm &child : m_childForms) {
        if (child.Form == AForm)
            child.ProcOffer = std::move(AProcOffer);
    }
}

void TFormBaseCadastro::SetChildFormsLoadOrder(std::vector<TFormBaseSubCadastro *> AForms)
{
    Q_ASSERT(std::all_of(AForms.begin(), AForms.end(), [this](TFormBaseSubCadastro *AForm) {
        return std::any_of(
            m_childForms.begin(), m_childForms.end(), [AForm](const TChildForm &AChild) {
                return AChild.Form == AForm && !AChild.ParentForm;
            });
    }));
    m_childLoadOrder = std::move(AForms);
}

void TFormBaseCadastro::SetInfoPresenter()
{
    TFormBaseMetodoCadastro::SetInfoPresenter();
    if (m_childForms.empty())
        return;
    SetIsComplexPost(true);
    auto *aggregate = dynamic_cast<TBaseAggregatePresenter *>(FPresenter.get());
    Q_ASSERT(aggregate);
    if (!aggregate)
        return;
    std::vector<TBaseSubCadastroPresenter *> presenters;
    for (const TChildForm &child : m_childForms)
        presenters.push_back(child.Form->PresenterSubCadastro());
    aggregate->ConnectChildren(presenters);
}

TFormBaseCadastro::TGroup TFormBaseCadastro::TGroup::Child(TFormBaseSubCadastro *AForm,
                                                           bool AIsOnlyRecno,
                                                           bool AChildExecuteNewWhileNoRecords)
{
    TGroup group;
    group.Form = AForm;
    group.IsOnlyRecno = AIsOnlyRecno;
    group.ChildExecuteNewWhileNoRecords = AChildExecuteNewWhileNoRecords;
    return group;
}

TFormBaseCadastro::TGroup TFormBaseCadastro::TGroup::Own(const QString &AText,
                                                         TVertScrollBox *AOriginVertScroll,
                                                         QWidget *AControlFocus,
                                                         std::function<void()> AProcShow)
{
    TGroup group;
    group.Text = AText;
    group.OriginVertScroll = AOriginVertScroll;
    group.ControlFocus = AControlFocus;
    group.ProcShow = std::move(AProcShow);
    return group;
}

void TFormBaseCadastro::SetGroupsOrder(std::vector<TGroup> AGroups)
{
    m_groupsOrder = std::move(AGroups);
}

void TFormBaseCadastro::addChildFormGroups()
{
    std::vector<TGroup> groups = m_groupsOrder;
    if (groups.empty()) {
        for (const TChildForm &child : m_childForms) {
            if (!child.ParentForm)
                groups.push_back(TGroup::Child(child.Form));
        }
    }
    for (const TGroup &group : groups) {
        if (!group.Form) {
            AddMenuGrupo(group.Text,
                         group.OriginVertScroll,
                         group.ControlFocus,
                         group.ProcShow,
                         nullptr,
                         false);
            continue;
        }
        const auto child
            = std::find_if(m_childForms.begin(), m_childForms.end(), [&group](const TChildForm &c) {
                  return c.Form == group.Form && !c.ParentForm;
              });
        Q_ASSERT(child != m_childForms.end());
        if (child == m_childForms.end())
            continue;
        AddSubCadastro(child->Caption,
                       child->Form,
                       child->ProcShow,
                       group.IsOnlyRecno,
                       group.ChildExecuteNewWhileNoRecords,
                       child->ProcOffer);
    }
}

void TFormBaseCadastro::afterClearForm()
{
    TFormBaseMetodoCadastro::afterClearForm();
    for (auto child = m_childForms.rbegin(); child != m_childForms.rend(); ++child) {
        if (child->ParentForm)
            child->Form->ClearSubForm(true, true);
    }
    for (const TChildForm &child : m_childForms) {
        if (!child.ParentForm)
            child.Form->ClearSubForm(true, true);
    }
}
