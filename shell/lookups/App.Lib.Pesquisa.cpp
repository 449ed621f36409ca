#include "App.Lib.Pesquisa.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Service.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Utils.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVariant>

#include <utility>

namespace {

const QString pesquisaNotFoundMessage = QStringLiteral("WARNING:Informações não localizadas.");

} // namespace

TPesquisaAhead::TPesquisaAhead(std::int64_t AIdFind,
                               const QString &AListaCodigo,
                               const QString &AValueFixFilter,
                               std::shared_ptr<TBasePresenter> APresenter,
                               TRead ARead)
    : m_idFind(AIdFind)
    , m_listaCodigo(AListaCodigo)
    , m_valueFixFilter(AValueFixFilter)
    , m_shared(std::make_shared<TShared>())
{
    m_shared->Result = std::make_shared<TResult>();
    // The presenter lives until the read has ended, and goes on the main thread.
    std::shared_ptr<TBasePresenter> presenter = std::move(APresenter);
    m_shared->Read = std::make_unique<TReadAhead>(
        [result = m_shared->Result, presenter = presenter.get(), read = std::move(ARead)] {
            try {
                result->Record = read(*presenter);
            } catch (...) {
                result->Failure = std::current_exception();
            }
            if (const TBaseService *service = presenter->Service())
                result->StatusCode = service->StatusCode();
        },
        presenter);
}

TPesquisaAhead::TPesquisaAhead(std::int64_t AIdFind,
                               const QString &AListaCodigo,
                               const QString &AValueFixFilter,
                               std::shared_ptr<TShared> AShared)
    : m_idFind(AIdFind)
    , m_listaCodigo(AListaCodigo)
    , m_valueFixFilter(AValueFixFilter)
    , m_shared(std::move(AShared))
{ }

TPesquisaAhead::TPesquisaAhead(std::int64_t AIdFind,
                               const QString &AListaCodigo,
                               const QString &AValueFixFilter,
                               TResult AResult)
    : TPesquisaAhead(AIdFind, AListaCodigo, AValueFixFilter, std::make_shared<TShared>())
{
    m_shared->Result = std::make_shared<TResult>(std::move(AResult));
}

TPesquisaAhead::~TPesquisaAhead() = default;

bool TPesquisaAhead::Fits(std::int64_t AIdFind,
                          const QString &AListaCodigo,
                          const QString &AValueFixFilter) const
{
    return AIdFind == m_idFind && AListaCodigo == m_listaCodigo
        && AValueFixFilter == m_valueFixFilter;
}

bool TPesquisaAhead::Reads(std::int64_t AIdFind, const QString &AValueFixFilter) const
{
    return AIdFind == m_idFind && AValueFixFilter == m_valueFixFilter;
}

void TPesquisaAhead::awaitRead()
{
    if (const std::unique_ptr<TReadAhead> read = std::move(m_shared->Read))
        read->Take();
}

TPesquisaAhead::TResult TPesquisaAhead::copyOfResult() const
{
    const TResult &result = *m_shared->Result;
    TResult copy;
    copy.Failure = result.Failure;
    copy.StatusCode = result.StatusCode;
    if (const TSerializeObject *record = result.Record.get()) {
        copy.Record = record->ClassInfo().Create();
        if (copy.Record)
            copy.Record->SetAsJson(record->AsJson());
    }
    return copy;
}

TPesquisaAhead::TResult TPesquisaAhead::Take()
{
    awaitRead();
    // Another holder of the read takes what it brought too.
    if (m_shared.use_count() > 1)
        return copyOfResult();
    return std::move(*m_shared->Result);
}

std::unique_ptr<TPesquisaAhead> TPesquisaAhead::Copy()
{
    awaitRead();
    return std::unique_ptr<TPesquisaAhead>(
        new TPesquisaAhead(m_idFind, m_listaCodigo, m_valueFixFilter, copyOfResult()));
}

std::function<void()> TPesquisaAhead::EndAwaiter() const
{
    return m_shared->Read ? m_shared->Read->EndAwaiter() : [] {};
}

bool TPesquisaAhead::Found() const
{
    // The back end answers an unknown record with a JSON error text, which reads as a record
    // without an id: that is no record.
    const TSerializeObject *record = m_shared->Result->Record.get();
    return !m_shared->Read && !m_shared->Result->Failure && record
        && record->ClassInfo().InheritsFrom(TBaseDto::StaticClassInfo())
        && static_cast<const TBaseDto *>(record)->Id != 0;
}

std::int64_t TPesquisaAhead::FoundId() const
{
    return Found() ? static_cast<const TBaseDto *>(m_shared->Result->Record.get())->Id : 0;
}

namespace {

thread_local TPesquisaAhead::TStep *currentPesquisaAheadStep = nullptr;

} // namespace

TPesquisaAhead::TStep::TStep()
    : m_outer(std::exchange(currentPesquisaAheadStep, this))
{ }

TPesquisaAhead::TStep::~TStep()
{
    currentPesquisaAheadStep = m_outer;
}

std::unique_ptr<TPesquisaAhead> TPesquisaAhead::TStep::Sent(const QString &AClassName,
                                                            std::int64_t AIdFind,
                                                            const QString &AListaCodigo,
                                                            const QString &AValueFixFilter)
{
    const TStep *step = currentPesquisaAheadStep;
    if (!step)
        return nullptr;
    for (const TSent &sent : step->m_sent)
        if (sent.ClassName == AClassName && sent.IdFind == AIdFind
            && sent.ListaCodigo == AListaCodigo && sent.ValueFixFilter == AValueFixFilter)
            if (std::shared_ptr<TShared> read = sent.Read.lock())
                return std::unique_ptr<TPesquisaAhead>(
                    new TPesquisaAhead(AIdFind, AListaCodigo, AValueFixFilter, std::move(read)));
    return nullptr;
}

void TPesquisaAhead::TStep::Keep(const QString &AClassName, const TPesquisaAhead &ARead)
{
    if (TStep *step = currentPesquisaAheadStep)
        step->m_sent.push_back({ AClassName,
                                 ARead.m_idFind,
                                 ARead.m_listaCodigo,
                                 ARead.m_valueFixFilter,
                                 ARead.m_shared });
}

std::unique_ptr<TPesquisaLeitura> TPesquisaLeitura::Of(const QString &AClassPesquisa,
                                                       const QString &AValueFixFilter)
{
    const auto execute = TClassRegistry::FindFactory<TPesquisaExecute>(AClassPesquisa);
    if (!execute)
        return nullptr;
    std::unique_ptr<TPesquisa> pesquisa;
    try {
        TItemControl nenhum;
        TPesquisaRequest request;
        request.ValueFixFilter = AValueFixFilter;
        request.Handed = &pesquisa;
        execute(nenhum, request);
        // The presenter is made here, on the main thread, as the lookup makes it before it reads.
        if (pesquisa)
            pesquisa->instancePresenter();
    } catch (...) {
        // A class that cannot serve: its lookup at its turn tells why.
        return nullptr;
    }
    if (!pesquisa || !pesquisa->Presenter())
        return nullptr;
    return std::unique_ptr<TPesquisaLeitura>(new TPesquisaLeitura(std::move(pesquisa)));
}

TPesquisaLeitura::TPesquisaLeitura(std::unique_ptr<TPesquisa> APesquisa)
    : m_pesquisa(std::move(APesquisa))
{ }

TPesquisaLeitura::~TPesquisaLeitura() = default;

std::unique_ptr<TPesquisaAhead> TPesquisaLeitura::Read(std::int64_t AIdFind,
                                                       const QString &AListaCodigo)
{
    TPesquisa &pesquisa = *m_pesquisa;
    pesquisa.FIdFind = AIdFind;
    pesquisa.FListaCodigo = AListaCodigo;
    TPesquisaAhead::TResult result;
    try {
        const TPesquisaAhead::TRead read = pesquisa.idReader();
        if (!read)
            throw Exception(pesquisaNotFoundMessage);
        result.Record = read(*pesquisa.Presenter());
    } catch (...) {
        result.Failure = std::current_exception();
    }
    if (const TBaseService *service = pesquisa.Presenter()->Service())
        result.StatusCode = service->StatusCode();
    return std::unique_ptr<TPesquisaAhead>(
        new TPesquisaAhead(AIdFind, AListaCodigo, pesquisa.FValueFixFilter, std::move(result)));
}

TPesquisa::TPesquisa(const QString &AClassName)
    : m_className(AClassName)
{ }

TPesquisa::~TPesquisa()
{
    if (TApplicationZunta *application = TApplicationZunta::FindInstance()) {
        // A lookup that found directly, or whose window never showed or already left it, has
        // not the side area: another lookup's window may be showing there.
        if (FFormPesquisa && FFormPesquisa->Shown() && !m_sideAreaLeft)
            application->DesableLayoutApoio();
        if (application->OpenedPesquisa == this)
            application->OpenedPesquisa = nullptr;
    }
}

TPesquisa *TPesquisa::SetIdFind(std::int64_t AValue)
{
    FIdFind = AValue;
    return this;
}

TPesquisa *TPesquisa::SetCodigoFind(const QString &AValue)
{
    FListaCodigo = AValue;
    return this;
}

void TPesquisa::SetPresenter(std::unique_ptr<TBasePresenter> AValue)
{
    FPresenter = std::move(AValue);
    if (FFormPesquisa)
        FFormPesquisa->SetPresenter(FPresenter);
}

bool TPesquisa::isPesquisaLista() const
{
    return m_className.toUpper() == QStringLiteral("TPESQUISALISTA");
}

void TPesquisa::Start(std::unique_ptr<TPesquisa> APesquisa,
                      TItemControl &AItemControl,
                      const TPesquisaRequest &ARequest)
{
    APesquisa->SetValueFixFilter(ARequest.ValueFixFilter);
    if (ARequest.Handed) {
        *ARequest.Handed = std::move(APesquisa);
        return;
    }
    APesquisa->SetTitleFormPesquisa(ARequest.TitleFormPesquisa);
    if (ARequest.IdFind != 0)
        APesquisa->SetIdFind(ARequest.IdFind);
    if (ARequest.ReadAhead) {
        // The lookup itself ends here: the one at the read's turn takes what it brings.
        APesquisa->sendAhead(AItemControl, ARequest.Text);
        return;
    }
    // From here the lookup owns itself and ends with Release.
    const QPointer<TPesquisa> pesquisa(APesquisa.release());
    pesquisa->Execute(&AItemControl);
    if (!ARequest.WaitOutcome || !pesquisa || pesquisa->m_released || !pesquisa->FFormPesquisa)
        return;
    // The unseen search answers on the event loop, which runs here under a busy sign (the step's,
    // else one over the window the clerk acts in, whose close it takes) until the lookup has ended
    // (picked, found nothing) or shows its window, and the search's load has told its failure if
    // it had one. The lookup and its window may be freed meanwhile:
    // only the guarded pointer and the load's token are read.
    const std::weak_ptr<const void> search = pesquisa->FFormPesquisa->LastSearch();
    const auto searching = [&pesquisa] {
        return pesquisa && !pesquisa->m_released && pesquisa->FFormPesquisa
            && pesquisa->FFormPesquisa->SearchingUnseen();
    };
    TFormBase::WaitUnderBusySign([&searching, &search] {
        TFormBase::NoteMainThreadWait("TPesquisa::Start");
        const TFormBase::TNestedWait waiting;
        while (searching() || !search.expired())
            QCoreApplication::processEvents(waiting.Flags() | QEventLoop::WaitForMoreEvents);
    });
    // The window of a busy step closed meanwhile: the step goes no further.
    TFormBase::TNestedWait::Stop();
}

void TPesquisa::Release()
{
    if (m_released)
        return;
    m_released = true;
    // What the edit's leaving left unjudged is judged by this lookup's outcome.
    if (TItemControl *item = FItemControl.data())
        item->PesquisaAnswered(m_ticket);
    deleteLater();
}

void TPesquisa::Execute(TItemControl *AItemControl, const TFormPesquisaClass &AClassFormPesquisa)
{
    try {
        const bool lista = isPesquisaLista();
        FItemControl = AItemControl;
        if (AItemControl) {
            m_ticket = AItemControl->PesquisaTicket();
            // Until the record is read or the unseen search has answered (a window shown for
            // a choice has answered: the clerk chooses there).
            const QPointer<TPesquisa> self(this);
            AItemControl->AwaitPesquisaAnswer(m_ticket, [self] {
                return self && !self->m_released
                    && !(self->FFormPesquisa && self->FFormPesquisa->Shown());
            });
        }
        // A search window left open closes with the window of the edit it serves; a find under
        // way sees the edit gone and writes nothing.
        FItemControl.OnGone(this, [this] {
            if (!m_finding)
                Release();
        });
        QWidget *control = AItemControl ? AItemControl->Control() : nullptr;
        const auto *edit = qobject_cast<const TEdit *>(control);
        const QString text
            = edit ? edit->text() : (control ? control->property("text").toString() : QString());
        const bool codigoPersonalizado = AItemControl && AItemControl->CodigoPersonalizado;
        if (lista) {
            FListaCodigo = listaCodigoOf(text);
            m_idTyped = FIdFind == 0 && !FListaCodigo.isEmpty();
        } else if (FIdFind == 0) {
            const std::int64_t id = TUtils::StrEmptyToInt64(text.trimmed());
            // Eleven characters or more are a text (a document number), never an id.
            if (id != 0 && text.size() <= 10 && !codigoPersonalizado) {
                FIdFind = id;
                m_idTyped = true;
            }
        }
        const bool window = (!lista && FIdFind == 0) || codigoPersonalizado
            || (lista && FListaCodigo.isEmpty() && FIdFind == 0);
        if (window) {
            openFormPesquisa(text.trimmed(), AClassFormPesquisa);
            return;
        }
        instancePresenter();
    } catch (...) {
        // The binding that started the lookup leaves telling the person to the lookup.
        TDravikHandleException::Handle(std::current_exception());
        Release();
        throw;
    }
    // Releases the lookup itself on a failure.
    fillItemControl();
    Release();
}

QString TPesquisa::listaCodigoOf(const QString &AText)
{
    const QString trimmed = AText.trimmed();
    return !AText.isEmpty() && trimmed.size() <= 2 ? trimmed : QString();
}

void TPesquisa::sendAhead(TItemControl &AItemControl, const QString &AText)
{
    QWidget *control = AItemControl.Control();
    const auto *edit = qobject_cast<const TEdit *>(control);
    const QString text = !AText.isNull()
        ? AText
        : (edit ? edit->text() : (control ? control->property("text").toString() : QString()));
    // What Execute would find by: a system list's code, or the id the text names (a code of a
    // custom form is a search, never sent ahead).
    if (isPesquisaLista()) {
        FListaCodigo = listaCodigoOf(text);
    } else if (FIdFind == 0 && !AText.isNull() && !AItemControl.CodigoPersonalizado) {
        const std::int64_t id = TUtils::StrEmptyToInt64(text.trimmed());
        if (id != 0 && text.size() <= 10)
            FIdFind = id;
    }
    if (FIdFind == 0 && FListaCodigo.isEmpty())
        return;
    FItemControl = &AItemControl;
    TPesquisaAhead::TRead read = idReader();
    if (!read)
        return;
    // Another control of the step names the same record: its read is taken.
    if (std::unique_ptr<TPesquisaAhead> sent
        = TPesquisaAhead::TStep::Sent(m_className, FIdFind, FListaCodigo, FValueFixFilter)) {
        AItemControl.KeepPesquisaAhead(std::move(sent));
        return;
    }
    instancePresenter();
    auto ahead = std::make_unique<TPesquisaAhead>(
        FIdFind, FListaCodigo, FValueFixFilter, std::move(FPresenter), std::move(read));
    TPesquisaAhead::TStep::Keep(m_className, *ahead);
    AItemControl.KeepPesquisaAhead(std::move(ahead));
}

void TPesquisa::openFormPesquisa(const QString &AText, const TFormPesquisaClass &AClassFormPesquisa)
{
    if (!FFormPesquisa) {
        FFormPesquisa = AClassFormPesquisa
            ? AClassFormPesquisa()
            : std::unique_ptr<TFormBasePesquisa>(TFormBase::Create<TFormBasePesquisa>());
    }
    instancePresenter();
    FFormPesquisa->SetPresenter(FPresenter);
    FFormPesquisa->LabelTitleForm->setText(FTitleFormPesquisa);
    FFormPesquisa->SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        fillFrameItem(ADataSet, AFrame);
    });
    FFormPesquisa->SetProcBeforeFillFrame([this] { beforeFillFrame(); });
    FFormPesquisa->SetProcAnswerAwaited([this] { return answerAwaited(); });
    FFormPesquisa->SpeedButtonClose->OnClick = [this](QObject *) { closePesquisa(); };
    FFormPesquisa->EditPesquisar->setText(AText);
    TApplicationZunta::GetInstance().OpenedPesquisa = this;
    FFormPesquisa->Execute();
}

void TPesquisa::fillFrameItem(TMemTable &DataSet, TFrameBaseAdapter *&Frame)
{
    if (!Frame)
        return;
    Frame->LabelID->setText(DataSet.FieldByName(QStringLiteral("ID"))->DisplayText());
    if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(Frame))
        row->ProcSelect = [this](TFrameBaseAdapter *AFrame) { selectFrameItem(AFrame); };
}

bool TPesquisa::answeredNotFound() const
{
    // The back end answered that it has no such record; any other failure (no answer, an error
    // reply, a reply that cannot be read) says nothing about the record.
    const TBaseService *service = FPresenter ? FPresenter->Service() : nullptr;
    return service && service->StatusCode() == 404;
}

void TPesquisa::fillItemControl()
{
    const QScopedValueRollback<bool> finding(m_finding, true);
    // Only the back end's answer that the record does not exist, or a read that brought none, is
    // "not found": any other failure, the pick's own steps' (ProcPesquisa reading more) included,
    // is told as itself.
    bool notFound = false;
    // The answer was found awaited and is being written into the edit (which moves its ticket on).
    bool taken = false;
    try {
        // The read sent ahead for this very lookup (a form being filled), else its own.
        std::unique_ptr<TPesquisaAhead> ahead
            = FItemControl ? FItemControl->TakePesquisaAhead() : nullptr;
        if (ahead && !ahead->Fits(FIdFind, FListaCodigo, FValueFixFilter))
            ahead.reset();
        if (ahead) {
            TPesquisaAhead::TResult read = ahead->Take();
            if (read.Failure) {
                notFound = read.StatusCode == 404;
                std::rethrow_exception(read.Failure);
            }
            storeReadRecord(std::move(read.Record));
        } else {
            try {
                // The read runs off the main thread, which keeps its windows painting meanwhile.
                TBasePresenter::runOffMainThread([this] { findObjectDto(); });
            } catch (...) {
                notFound = answeredNotFound();
                throw;
            }
        }
        // The clerk moved on while it read: the record is for a choice left behind.
        if (!answerAwaited())
            return;
        taken = true;
        if (!FObjectDto) {
            notFound = true;
            TAppUtils::UtilsException(pesquisaNotFoundMessage);
        }
        // The edit's window closed while the record was read: nothing is written into it.
        TItemControl *item = FItemControl.data();
        if (!item)
            return;
        if (m_otherInfo)
            item->OtherInfo = *m_otherInfo;
        QWidget *control = item->Control();
        if (auto *edit = qobject_cast<TEdit *>(control))
            edit->setText(FValueDescricao);
        else if (control && control->metaObject()->indexOfProperty("text") >= 0)
            control->setProperty("text", FValueDescricao);
        item->Id = FObjectDto->Id;
        afterFindObjectDto();

        TLabel *caption = item->CaptionControl.data();
        QString captionText;
        if (isPesquisaLista()) {
            captionText = item->TitleControl + QStringLiteral(" - Código: ") + item->OtherInfo;
        } else {
            if (FInfoRetorno.isEmpty()) {
                FInfoRetorno = item->TitleControl + QStringLiteral(" - ID: ")
                    + QString::number(FObjectDto->Id);
            } else {
                FInfoRetorno = item->TitleControl + QStringLiteral(" - ") + FInfoRetorno;
            }
            captionText = FInfoRetorno;
        }
        if (caption) {
            caption->setText(captionText);
            const QFontMetrics metrics(caption->font());
            caption->setWidth(metrics.horizontalAdvance(captionText) + 10);
        }
        item->TellPesquisa(FObjectDto.get(), TTypeEventProc::epSearch);
    } catch (const TStepOfClosedWindow &) {
        // Its window closed while it read: whatever the back end answered, even that it has no
        // such record, is told to nobody.
        Release();
        throw;
    } catch (...) {
        // What the edit no longer awaits tells it nothing: a record not found for a choice left
        // behind is no news; a failure to read is told all the same.
        const bool awaited = taken || answerAwaited();
        QWidget *control = FItemControl ? FItemControl->Control() : nullptr;
        if (!notFound && awaited && FItemControl)
            FItemControl->SetPesquisaUnanswered();
        const bool tell = awaited || !notFound;
        const bool onWindow = control && control->parentWidget();
        m_failureTold = !tell || onWindow;
        // Released once told, also when the telling lets a closed window's stop through.
        const auto release = qScopeGuard([this] { Release(); });
        if (tell && onWindow) {
            if (notFound)
                TDravikHandleException::Handle(pesquisaNotFoundMessage);
            else
                TellFailure(std::current_exception());
        }
        throw;
    }
}

bool TPesquisa::answerAwaited() const
{
    const TItemControl *item = FItemControl.data();
    return item && item->AwaitsPesquisa(m_ticket);
}

void TPesquisa::TellFailure(std::exception_ptr AFailure)
{
    // A closed window's step is no failure: it goes on ending the step, and what its caller
    // would do after a failure told (go on without the read) never reaches the closed window.
    if (!AFailure)
        return;
    TDravikHandleException::PassStepOfClosedWindow(AFailure);
    const QString text = ExceptionMessage(AFailure, QString());
    // Told by its text for the person: a transport failure's detail may differ.
    if (TPesquisaBatch::ShowFailure(text.left(text.indexOf(QStringLiteral("IDU:")))))
        TDravikHandleException::Handle(AFailure);
}

void TPesquisa::leaveSideArea()
{
    if (!FFormPesquisa || !FFormPesquisa->Shown() || std::exchange(m_sideAreaLeft, true))
        return;
    if (TApplicationZunta *application = TApplicationZunta::FindInstance())
        application->DesableLayoutApoio();
    // Hidden itself too: a window another lookup shows there before this one has gone shows
    // alone.
    FFormPesquisa->RectanglePrincipal->setVisible(false);
    QWidget *control = FItemControl ? FItemControl->Control() : nullptr;
    if (control && control->parentWidget() && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

void TPesquisa::selectFrameItem(TFrameBaseAdapter *AFrame)
{
    // A row the search offered, not a typed id.
    m_idTyped = false;
    // Picked by the clerk in the window shown, the row is a choice of now, for the edit as it is
    // now (back in it); the unseen search's own pick answers the edit as it was when the search
    // started.
    if (FFormPesquisa && FFormPesquisa->Shown() && FItemControl) {
        leaveSideArea();
        m_ticket = FItemControl->PesquisaTicket();
    }
    FIdFind = TUtils::StrEmptyToInt64(AFrame->TagString);
    m_failureTold = false;
    try {
        fillItemControl();
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // Told once, by the lookup: the row's button has no caller that would tell it again.
        if (!m_failureTold)
            throw;
    }
    Release();
}

void TPesquisa::closePesquisa()
{
    leaveSideArea();
    Release();
}
