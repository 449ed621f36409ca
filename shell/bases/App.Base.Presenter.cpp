#include "App.Base.Presenter.h"

#include "App.Base.Form.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.TableFill.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.JSON.Table.h"
#include "Common.Lib.Utils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include "Common.Base.Dto.h"
#include "Common.Interf.Entity.h"
#include "JsonValue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// A typed amount read as the lists write one: "." between groups of three digits, "," before
// the decimals ("1.500,00", "1500", "1,5"). Nothing for any other text: "1.5" is no amount a
// list shows.
std::optional<double> amountAsListed(const QString &AText)
{
    static const QRegularExpression listed(
        QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    if (!listed.match(AText).hasMatch())
        return std::nullopt;
    QString plain = AText;
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

const QString IdRegistroField = QStringLiteral("ID_REGISTRO");
const QString IdRegistroFKField = QStringLiteral("ID_REGISTRO_FK");
const QString IdDisplayFormat = QStringLiteral("0000000000");
const QString NotFoundMessage = QStringLiteral("WARNING:Informações não localizadas.");
// Rows are put into the table for about one frame before the event loop runs again.
constexpr qint64 FillSliceMs = 16;

// The id of a record read back, when the object carries one.
std::optional<std::int64_t> idOfRecord(const TSerializeObject &ARecord)
{
    if (const auto *entity = dynamic_cast<const IEntity *>(&ARecord))
        return entity->GetId();
    if (const auto *dto = dynamic_cast<const TBaseDto *>(&ARecord))
        return dto->Id;
    return std::nullopt;
}

// The plain members of a record read back into a body of the same name rules: no nested object,
// no list and not the whole JSON, so a body's child lists stay the ones its save builds.
void copyPlainMembers(const TSerializeObject &ASource, TSerializeObject &ADest)
{
    const TClassInfo &source = ASource.ClassInfo();
    for (const TMemberInfo *property : ADest.ClassInfo().Properties()) {
        if (property->IsObject() || !property->IsField() || !property->CanWrite())
            continue;
        const TMemberInfo *from = source.FindProperty(property->Name());
        if (from && !from->IsObject())
            property->SetValue(ADest, from->GetValue(ASource));
    }
}

// The message a reply carries in its "message" member, when it has one.
QString replyMessage(const TBaseService *AService)
{
    if (!AService)
        return QString();
    const TJsonValue message = AService->ResponseJson().Value("message");
    return message.IsString() ? message.AsString().trimmed() : QString();
}

// "TListaSistemaPresenter" → "lista_sistema".
QString tableNameOfClass(const QString &AClassName)
{
    QString name = AClassName;
    const qsizetype presenter = name.indexOf(QStringLiteral("Presenter"));
    if (presenter >= 0)
        name.remove(presenter, 9);
    name.remove(0, 1);
    return TUtils::convertClassPropToTableField(name);
}

// Puts the table's filter switch back as it was, also when the work in between fails.
class TFilteredGuard final
{
public:
    explicit TFilteredGuard(TMemTable &ATable)
        : m_table(ATable)
        , m_wasFiltered(ATable.Filtered())
    {
        m_table.SetFiltered(false);
    }
    ~TFilteredGuard()
    {
        if (m_table.Filtered() != m_wasFiltered)
            m_table.SetFiltered(m_wasFiltered);
    }
    TFilteredGuard(const TFilteredGuard &) = delete;
    TFilteredGuard &operator=(const TFilteredGuard &) = delete;

private:
    TMemTable &m_table;
    bool m_wasFiltered;
};

} // namespace

TBasePresenter::TBasePresenter(const QString &AClassName)
    : m_className(AClassName)
    , m_managerControls(std::make_unique<TManagerControl>())
    , m_managerFilterControls(std::make_unique<TManagerControl>())
    , m_dataSetInfo(std::make_unique<TMemTable>(tableNameOfClass(AClassName)))
{ }

// In this order, not the members' reverse order: the entity goes before the control managers.
TBasePresenter::~TBasePresenter()
{
    m_entity.reset();
    m_managerControls.reset();
    m_managerFilterControls.reset();
    m_dataSetInfo.reset();
    m_service.reset();
    m_filterClass.reset();
}

void TBasePresenter::Initialize()
{
    Q_ASSERT(!m_initialized);
    m_initialized = true;
    CreateFieldsDataSet();
    setDateDisplay();
    m_entity = CreateEntity();
    m_service = CreateService();
    m_filterClass = CreateFilterClass();
}

std::unique_ptr<TBasePresenter> TBasePresenter::CreatePresenter(const QString &AClassName)
{
    const auto factory = TClassRegistry::FindFactory<TPresenterFactory>(AClassName);
    return factory ? factory() : nullptr;
}

void TBasePresenter::SetEntity(std::unique_ptr<TBaseEntity> AEntity)
{
    m_entity = std::move(AEntity);
}

void TBasePresenter::SetService(std::unique_ptr<TBaseService> AService)
{
    m_service = std::move(AService);
}

void TBasePresenter::SetFilterClass(std::unique_ptr<TBaseFilterClass> AFilterClass)
{
    m_filterClass = std::move(AFilterClass);
}

void TBasePresenter::SetProcFillListControl(TProcBase AProc)
{
    m_managerControls->SetProcFillListControl(std::move(AProc));
}

void TBasePresenter::SetProcAfterFillListControl(TProcBase AProc)
{
    m_managerControls->ProcAfterFillListControl = std::move(AProc);
}

const std::vector<std::unique_ptr<TItemControl>> &TBasePresenter::ListControlsFill() const
{
    return m_managerControls->ListControlsFill();
}

const std::vector<std::unique_ptr<TItemControl>> &TBasePresenter::ListFilterControlsFill() const
{
    return m_managerFilterControls->ListControlsFill();
}

void TBasePresenter::ClearFilters()
{
    PrepareFilters();
    m_managerFilterControls->Clear();
}

void TBasePresenter::PrepareFilters()
{
    // The window's procedure as it stands when a filter changes (none once the window has gone).
    if (ProcChangeControlsFilter)
        m_managerFilterControls->ProcChangeControlsFilter = [this](QObject *ASender) {
            if (ProcChangeControlsFilter && !m_confirmingFilters)
                ProcChangeControlsFilter(ASender);
        };
    m_managerFilterControls->setPropertiesControls();
}

void TBasePresenter::ConfirmFilters()
{
    const QScopedValueRollback<bool> confirming(m_confirmingFilters, true);
    m_managerFilterControls->ConfirmPesquisas();
}

void TBasePresenter::ClearListControls()
{
    m_managerControls->ClearListControls();
}

void TBasePresenter::EnabledControls()
{
    m_managerControls->EnabledControls(IsViewForm);
}

bool TBasePresenter::ValidControls()
{
    return m_managerControls->ValidControls();
}

TItemControl *TBasePresenter::FindItemControl(const QString &AComponentName) const
{
    return m_managerControls->FindItemControl(AComponentName);
}

TItemControl *TBasePresenter::ItemControl(const QString &AComponentName) const
{
    return m_managerControls->ItemControl(AComponentName);
}

TItemControl *TBasePresenter::FindItemFilterControl(const QString &AComponentName) const
{
    return m_managerFilterControls->FindItemControl(AComponentName);
}

void TBasePresenter::SetInfoControlsToEntity()
{
    m_entity.reset();
    m_entity = CreateEntity();
    if (!m_entity)
        return;
    // An edited record starts from the record as it was read, so that what no control carries
    // (an order set elsewhere, a link made by the back end) is sent back as it was.
    if (m_loaded) {
        copyPlainMembers(*m_loaded, *m_entity);
        m_managerControls->SetObjectFromValueControl(*m_entity);
        const std::optional<std::int64_t> id = idOfRecord(*m_entity);
        if (!id || id == idOfRecord(*m_loaded)) {
            if (ProcAfterControlsToEntity)
                ProcAfterControlsToEntity();
            return;
        }
        // The controls hold another record than the one read: it starts blank.
        m_entity = CreateEntity();
    }
    m_managerControls->SetObjectFromValueControl(*m_entity);
    if (ProcAfterControlsToEntity)
        ProcAfterControlsToEntity();
}

void TBasePresenter::findById(std::int64_t AId)
{
    m_loaded.reset();
    m_entity.reset();
    m_entity = CreateEntity();
    std::unique_ptr<TSerializeObject> found = getById(AId);
    if (found) {
        // A JSON error object converts into a record without id; shown and saved it would be
        // posted as a new record.
        const std::optional<std::int64_t> id = idOfRecord(*found);
        if (id && *id <= 0) {
            const QString message = replyMessage(m_service.get());
            throw Exception(message.isEmpty() ? NotFoundMessage : message);
        }
        TUtils::CopyInfoObject(found.get(), m_entity.get());
        m_loaded = std::move(found);
    }
    if (!m_entity)
        throw Exception(QStringLiteral("WARNING:Não foi possível carregar as informações."));
    IdRegistro = AId;
    runOnMainThread([this] {
        const auto fill = [this] {
            m_managerControls->SetValueControlFromObject(
                *m_entity, IsViewForm, ProcAfterFillForm, false);
        };
        if (ProcFillForm)
            ProcFillForm(fill);
        else
            fill();
    });
}

void TBasePresenter::View(std::int64_t AId)
{
    IsViewForm = true;
    findById(AId);
}

void TBasePresenter::Edit(std::int64_t AId)
{
    IsViewForm = false;
    findById(AId);
}

void TBasePresenter::Post()
{
    SetInfoControlsToEntity();
    std::unique_ptr<TSerializeObject> saved;
    if (postsToBackEnd()) {
        // The rows listed may hold what is saved now: the next read of the same search answers
        // afresh, also when it finds nothing (304).
        m_loadedRequestKey.clear();
        runOffMainThread([this, &saved] { saved = PostService(); });
    } else {
        saved = PostService();
    }
    if (saved)
        TUtils::CopyInfoObject(saved.get(), m_entity.get());
}

void TBasePresenter::PostComplex()
{
    SetInfoControlsToEntity();
    m_loadedRequestKey.clear();
    const std::unique_ptr<TSerializeObject> saved = PostComplexService();
    m_entity.reset();
    m_entity = CreateEntity();
    if (saved)
        TUtils::CopyInfoObject(saved.get(), m_entity.get());
}

void TBasePresenter::DetachWindowCallbacks()
{
    ProcReloadDados = nullptr;
    ProcAfterFillForm = nullptr;
    ProcFillForm = nullptr;
    ProcAfterControlsToEntity = nullptr;
    ProcAfterFindByFilter = nullptr;
    ProcChangeControlsFilter = nullptr;
}

bool TBasePresenter::Delete(std::int64_t AId)
{
    if (AId == 0)
        throw Exception(Format(QStringLiteral("WARNING:Campo %s não está preenchido corretamente."),
                               { QStringLiteral("ID") }));
    return deleteItems(TListInt64 { AId });
}

bool TBasePresenter::deleteItems(const TListInt64 &)
{
    // The rows listed may hold what is removed now: the next read of the same search answers
    // afresh, also when it finds nothing (304) and the rows would otherwise stay.
    m_loadedRequestKey.clear();
    return false;
}

void TBasePresenter::Clear(bool AClearDataSet, bool AClearManagerControls, bool)
{
    m_entity.reset();
    m_entity = CreateEntity();
    if (AClearDataSet) {
        TMemTable &table = *m_dataSetInfo;
        if (table.Active()) {
            table.SetFiltered(false);
            table.SetFilter(QString());
            table.EmptyDataSet();
        } else {
            table.CreateDataSet();
        }
        m_loadedRequestKey.clear();
    }
    if (AClearManagerControls)
        m_managerControls->Clear();
    IdRegistro = 0;
    m_loaded.reset();
    afterClear();
}

void TBasePresenter::findByFilterToDataSet()
{
    runOnMainThread([this] {
        if (!m_dataSetInfo->Active())
            m_dataSetInfo->CreateDataSet();
    });
    m_requestKey = ListRequestKey();
}

void TBasePresenter::endListRequest()
{
    m_requestKey.reset();
}

void TBasePresenter::findByFilterToDataSet(const TClassInfo &ARowClass)
{
    if (!m_managerFilterControls->ListControlsFill().empty() && m_filterClass)
        runOnMainThread([this] {
            // The row list has looked up the filters typed and not confirmed before the read; one
            // still unconfirmed refuses the search, never sent as no choice with the typed text.
            m_managerFilterControls->SetObjectFilterFromValueControl(*m_filterClass, true);
        });
    m_requestKey.reset();
    beforeFindByFilter();
    const QString requestKey = ListRequestKey();
    // The rows go from the reply straight into records, read here on the calling thread; only
    // handing them to the table goes to the main thread.
    std::unique_ptr<TJsonToRecordMap> map;
    runOnMainThread([&] { map = std::make_unique<TJsonToRecordMap>(ARowClass, *m_dataSetInfo); });
    auto readPage = [&](int APage) -> std::optional<TJsonToRecordMap::TPage> {
        const std::optional<TJsonValue> rows = m_service->findPageByFilter(
            TextSearch, ValueFixFilter, APage, Paginate.Limit, m_filterClass.get());
        if (!rows)
            return std::nullopt;
        return map->Read(*rows);
    };
    const bool whole = readsEveryPage();
    std::optional<TJsonToRecordMap::TPage> page = readPage(whole ? 1 : Paginate.Page);
    // A list that must be whole reads every further page the first reply announces, up to an
    // empty page and within the bound of pages.
    if (page && whole) {
        const int pages = m_service->TotalPages();
        bool lastEmpty = page->Rows.Count() == 0;
        for (int next = 2; TBaseService::ReadsNextPage(next, pages, lastEmpty); ++next) {
            std::optional<TJsonToRecordMap::TPage> more = readPage(next);
            if (!more)
                break;
            lastEmpty = more->Rows.Count() == 0;
            TJsonToRecordMap::Join(*page, *more);
        }
    }
    TReadAhead::WaitForTurn();
    // A 304 for another request than the one the table holds: those rows are not this
    // search's answer, and the back end answers 304 to a search that found nothing. The key of
    // the rows held is the main thread's (a save or a clear empties it while this reads).
    if (!page) {
        bool staleRows = false;
        runOnMainThread([&] { staleRows = requestKey != m_loadedRequestKey; });
        if (staleRows)
            page = map->EmptyPage();
    }
    if (page) {
        // A large page asked for (up to thousands of rows) or a list read whole: handed over in
        // one step they would hold the main thread for a long moment.
        TTableFill fill(*m_dataSetInfo, *page);
        while (!fill.Done())
            runOnMainThread([&fill] { fill.Slice(FillSliceMs); });
        runOnMainThread([this, &requestKey] {
            markRowsAsRead();
            m_loadedRequestKey = requestKey;
        });
        if (ProcAfterFindByFilter)
            runOnMainThread(
                [this] { TAppUtils::DelayedCurrentThreadExecute(ProcAfterFindByFilter); });
    }
    afterFillDataSet();
}

void TBasePresenter::fillObjectsDataSetInfo(const std::vector<const TSerializeObject *> *AObjects)
{
    const std::optional<QString> request = std::exchange(m_requestKey, std::nullopt);
    TReadAhead::WaitForTurn();
    // No list for another request than the one whose rows the table holds: those rows belong to
    // another parent or search, and must not pass for this one's. The key of the rows held is
    // the main thread's, as in findByFilterToDataSet.
    const std::vector<const TSerializeObject *> none;
    if (!AObjects && request) {
        bool staleRows = false;
        runOnMainThread([&] { staleRows = *request != m_loadedRequestKey; });
        if (staleRows)
            AObjects = &none;
    }
    if (AObjects) {
        // Rows from a list handed in directly answer no request of this presenter.
        const auto rowsRead = [this, &request] {
            markRowsAsRead();
            m_loadedRequestKey = request.value_or(QString());
        };
        if (TUtils::OnMainThread()) {
            TAppUtils::fillObjectsToDataSet(AObjects, *m_dataSetInfo, ProcAfterFindByFilter);
            rowsRead();
        } else {
            // A large page asked for (up to thousands of rows) or a list read whole: copied in one
            // step they would hold the main thread for a long moment.
            TTableFill fill(*m_dataSetInfo, *AObjects);
            while (!fill.Done())
                runOnMainThread([&fill] { fill.Slice(FillSliceMs); });
            runOnMainThread(rowsRead);
            if (ProcAfterFindByFilter)
                runOnMainThread(
                    [this] { TAppUtils::DelayedCurrentThreadExecute(ProcAfterFindByFilter); });
        }
    }
    afterFillDataSet();
}

void TBasePresenter::markRowsAsRead()
{
    // Only a table a save reads is marked (by its window): rows read from the back end are the
    // record as it stands, not work to save.
    if (m_dataSetInfo->IsMarked())
        m_dataSetInfo->MarkUnchanged();
}

QString TBasePresenter::ListRequestKey() const
{
    // Page 0 is read as the first page.
    return QStringList { QString::number(IdPrincipal),
                         TextSearch,
                         ValueFixFilter,
                         QString::number(std::max(Paginate.Page, 1)),
                         QString::number(Paginate.Limit),
                         TBaseService::GetFilterBody(m_filterClass.get()),
                         listRequestParameters() }
        .join(QChar(0));
}

QString TBasePresenter::listRequestParameters() const
{
    return QString();
}

QString TBasePresenter::SearchFilter()
{
    TMemTable &table = *m_dataSetInfo;
    if (!table.Active())
        return QString();
    if (TextSearch.isEmpty()) {
        table.SetFiltered(false);
        table.SetFilter(QString());
        SetFilterDefault();
        return table.Filter();
    }
    const QString text = TextSearch.trimmed();
    QStringList conditions;
    for (const QString &name : GetFieldsSearch().split(QLatin1Char(';'))) {
        const TField *field = table.FindField(name);
        if (!field)
            continue;
        switch (field->DataType()) {
        case TFieldType::String:
        case TFieldType::Memo:
            conditions << field->FieldName() + QStringLiteral(" like ")
                    + QuotedFilterText(QLatin1Char('%') + text + QLatin1Char('%'));
            break;
        case TFieldType::Integer:
        case TFieldType::LargeInt: {
            // Ids are 64-bit columns: a typed id of any size finds its row.
            std::int64_t value = 0;
            if (TryStrToInt64(TextSearch, value))
                conditions << field->FieldName() + QStringLiteral(" like ")
                        + QuotedFilterText(QLatin1Char('%') + text + QLatin1Char('%'));
            break;
        }
        case TFieldType::Float: {
            // The number as parsed, never the typed text, reaches the filter.
            if (const std::optional<double> value = amountAsListed(text))
                conditions << field->FieldName() + QStringLiteral(" = ")
                        + FloatToStrInvariant(*value);
            break;
        }
        case TFieldType::DateTime: {
            TDateTime value;
            if (!TryStrToDateTime(text, value))
                break;
            const auto literal = [](TDateTime AValue) {
                return QuotedFilterText(
                    FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AValue));
            };
            // A day typed without a time is the whole day: a row of 14:32 is found too.
            if (!text.contains(QLatin1Char(':'))) {
                const TDateTime day = DateOf(value);
                conditions << QStringLiteral("(") + field->FieldName() + QStringLiteral(" >= ")
                        + literal(day) + QStringLiteral(" and ") + field->FieldName()
                        + QStringLiteral(" < ") + literal(TDateTime(day.Value() + 1.0))
                        + QStringLiteral(")");
            } else {
                conditions << field->FieldName() + QStringLiteral(" = ") + literal(value);
            }
            break;
        }
        default:
            break;
        }
    }
    if (conditions.isEmpty())
        return QStringLiteral("1 = 0");
    return conditions.join(QStringLiteral(" or "));
}

void TBasePresenter::SetInfoIdRegistroFK(TMemTable *ADataSet, const QString &ANameFieldFK)
{
    TMemTable &table = *m_dataSetInfo;
    const TFilteredGuard filtered(table);
    if (!ADataSet || !table.Active() || !ADataSet->Active() || ADataSet->IsEmpty()
        || table.IsEmpty())
        return;
    TField *parentKey = table.FieldByName(ANameFieldFK);
    table.First();
    while (!table.Eof()) {
        if (ADataSet->Locate(QStringLiteral("ID"), TFieldValue(parentKey->AsLargeInt()))) {
            table.Edit();
            table.FieldByName(IdRegistroFKField)
                ->SetAsLargeInt(ADataSet->FieldByName(IdRegistroField)->AsLargeInt());
            table.Post();
        }
        table.Next();
    }
}

void TBasePresenter::SetObjectFromDataSet(TSerializeObject *AObject, TMemTable *ADataSet)
{
    if (!AObject || !ADataSet || !ADataSet->Active() || ADataSet->IsEmpty())
        return;
    for (const TMemberInfo *property : AObject->ClassInfo().Properties()) {
        if (property->IsObject() || !property->CanWrite())
            continue;
        const TField *field
            = ADataSet->FindField(TUtils::convertClassPropToTableField(property->Name()));
        if (field)
            TUtils::setValueToPropertyObject(*AObject, *property, field->Value());
    }
}

std::unique_ptr<TBaseFilterClass> TBasePresenter::CreateFilterClass()
{
    return nullptr;
}

void TBasePresenter::SetFilterDefault() { }

std::unique_ptr<TSerializeObject> TBasePresenter::getById(std::int64_t)
{
    return nullptr;
}

std::unique_ptr<TSerializeObject> TBasePresenter::PostService()
{
    return nullptr;
}

std::unique_ptr<TSerializeObject> TBasePresenter::PostComplexService()
{
    return nullptr;
}

bool TBasePresenter::postsToBackEnd() const
{
    return true;
}

void TBasePresenter::afterClear() { }

void TBasePresenter::CreateFieldsDataSet()
{
    TMemTable &table = *m_dataSetInfo;
    table.AddField(QStringLiteral("ID"), TFieldType::LargeInt)->SetDisplayFormat(IdDisplayFormat);
    TField *idRegistro = table.AddField(IdRegistroField, TFieldType::AutoInc);
    idRegistro->SetDisplayFormat(IdDisplayFormat);
    idRegistro->SetVisible(false);
    // 64-bit like every other key, so a parent key never overflows.
    table.AddField(IdRegistroFKField, TFieldType::LargeInt)->SetDisplayFormat(IdDisplayFormat);
}

void TBasePresenter::afterFillDataSet() { }

void TBasePresenter::beforeFindByFilter() { }

QString TBasePresenter::GetFieldsSearch()
{
    return QString();
}

void TBasePresenter::setDateDisplay()
{
    TMemTable &table = *m_dataSetInfo;
    for (int index = 0; index < table.FieldCount(); ++index) {
        TField *field = table.Fields(index);
        if (field->DataType() == TFieldType::DateTime)
            field->SetZeroDateAsEmpty(true);
    }
}

namespace {

// The main thread serves its events until the step has ended on a worker.
void waitOnWorker(const std::function<void()> &AStep)
{
    // A step whose window was closed while it waited before sends nothing more.
    TFormBase::TNestedWait::Stop();
    TFormBase::NoteMainThreadWait("runOffMainThread");
    const TFormBase::TNestedWait waiting;
    // Shared with the worker, which tells through it that the step has ended.
    struct TStepEnd
    {
        std::mutex Mutex;
        std::condition_variable Changed;
        bool Ended = false;
        std::exception_ptr Failure;
    };
    const auto end = std::make_shared<TStepEnd>();
    QEventLoop loop;
    // On a thread of the workers' pool: starting and ending a thread of its own for each step
    // took longer than many a step.
    TUtils::RunOnPooledThread([&AStep, &loop, end] {
        std::exception_ptr failure;
        try {
            AStep();
        } catch (...) {
            failure = std::current_exception();
        }
        // Told the loop before the end: the loop lives until the end is seen.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        {
            const std::lock_guard lock(end->Mutex);
            end->Failure = failure;
            end->Ended = true;
        }
        end->Changed.notify_all();
    });
    loop.exec(waiting.Flags());
    // The loop also ends when the application quits: the step is still waited for.
    {
        std::unique_lock lock(end->Mutex);
        end->Changed.wait(lock, [&end] { return end->Ended; });
    }
    // Closed meanwhile: what the step brought reaches nothing and says nothing.
    TFormBase::TNestedWait::Stop();
    if (end->Failure)
        std::rethrow_exception(end->Failure);
}

} // namespace

void TBasePresenter::runOffMainThread(const std::function<void()> &AStep)
{
    // On a worker, or with no event loop to keep serving, the step runs where it is.
    if (!TUtils::OnMainThread()) {
        AStep();
        return;
    }
    TFormBase::WaitUnderBusySign([&AStep] { waitOnWorker(AStep); });
}

void TBasePresenter::runOnMainThread(const std::function<void()> &AStep)
{
    QCoreApplication *application = QCoreApplication::instance();
    // Without an application there is no other thread to hand the step to.
    if (!application || TUtils::OnMainThread()) {
        AStep();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        application,
        [&] {
            try {
                AStep();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}
