#pragma once

#include "App.Base.Presenter.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Dto.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFormBasePesquisa;
class TFrameBaseAdapter;
class TMemTable;
class TReadAhead;
class TSerializeObject;

// A lookup's read of one record by id, sent before its turn so that the lookups of a form being
// filled read side by side: it runs at once on a worker, with a presenter of its own, and what
// it brought is taken on the main thread by the lookup of that record when its turn comes, which
// applies it as it applies its own read. Let go untaken, nothing of it is applied.
class TPesquisaAhead final
{
public:
    // What the lookup's find reads with a presenter of the entity.
    using TRead = std::function<std::unique_ptr<TSerializeObject>(TBasePresenter &APresenter)>;
    struct TResult
    {
        std::unique_ptr<TSerializeObject> Record;
        std::exception_ptr Failure;
        // The back end's answer to the read (404: no such record).
        int StatusCode = 0;
    };

    // Main thread.
    TPesquisaAhead(std::int64_t AIdFind,
                   const QString &AListaCodigo,
                   const QString &AValueFixFilter,
                   std::shared_ptr<TBasePresenter> APresenter,
                   TRead ARead);
    ~TPesquisaAhead();
    TPesquisaAhead(const TPesquisaAhead &) = delete;
    TPesquisaAhead &operator=(const TPesquisaAhead &) = delete;

    // Whether it is the read a lookup of these would make.
    bool
    Fits(std::int64_t AIdFind, const QString &AListaCodigo, const QString &AValueFixFilter) const;
    // Whether it reads record AIdFind with that filter, whatever the code beside it.
    bool Reads(std::int64_t AIdFind, const QString &AValueFixFilter) const;
    // Main thread, once: waits for the read to end and gives what it brought.
    TResult Take();
    // Main thread: waits for the read to end and gives a copy of what it brought, for another
    // lookup of the same record; this one keeps what it brought, for the next copy.
    std::unique_ptr<TPesquisaAhead> Copy();
    // Once the read has ended: it brought a record.
    bool Found() const;
    // Once the read has ended: the id of the record it brought; 0 for none (or not ended).
    std::int64_t FoundId() const;
    // A call for a worker that waits until the read has ended (TReadAhead::EndAwaiter).
    std::function<void()> EndAwaiter() const;

private:
    struct TShared;

public:
    // While one lives, the reads lookups send ahead are one step's (the lookups of a record being
    // filled, sent side by side): a lookup that would send the read another lookup of the step
    // sent already (the same lookup class, record, code and filter: two controls naming one
    // record) holds that read too, so that the record goes to the back end once in the step. Each
    // holder's Take waits for it at its own turn and applies what it brought (a copy while another
    // holder may still take it), and one whose filter an earlier turn changed reads anew; the read
    // is let go once every holder has gone untaken. What a later step reads, it reads anew. Main
    // thread; one lives only while a step sends its reads, which serves no event loop, so that
    // no other window's step meets it.
    class TStep final
    {
    public:
        TStep();
        ~TStep();
        TStep(const TStep &) = delete;
        TStep &operator=(const TStep &) = delete;

        // The read of the step a lookup of class AClassName would send for these, held once more;
        // null outside a step or when none was sent.
        static std::unique_ptr<TPesquisaAhead> Sent(const QString &AClassName,
                                                    std::int64_t AIdFind,
                                                    const QString &AListaCodigo,
                                                    const QString &AValueFixFilter);
        // A read a lookup of class AClassName sent, noted for the other lookups of the step as
        // long as a lookup holds it; nothing outside one.
        static void Keep(const QString &AClassName, const TPesquisaAhead &ARead);

    private:
        struct TSent
        {
            QString ClassName;
            std::int64_t IdFind = 0;
            QString ListaCodigo;
            QString ValueFixFilter;
            std::weak_ptr<TShared> Read;
        };
        TStep *m_outer;
        std::vector<TSent> m_sent;
    };

private:
    friend class TPesquisaLeitura;
    // The read, until a holder has waited for it, and what it brought; shared by its holders.
    struct TShared final
    {
        std::shared_ptr<TResult> Result;
        std::unique_ptr<TReadAhead> Read;
    };

    TPesquisaAhead(std::int64_t AIdFind,
                   const QString &AListaCodigo,
                   const QString &AValueFixFilter,
                   std::shared_ptr<TShared> AShared);
    // A read already in: what it brought is AResult.
    TPesquisaAhead(std::int64_t AIdFind,
                   const QString &AListaCodigo,
                   const QString &AValueFixFilter,
                   TResult AResult);
    // Waits for the read to end, when no holder has yet.
    void awaitRead();
    // What the read brought, the record copied.
    TResult copyOfResult() const;

    std::int64_t m_idFind;
    QString m_listaCodigo;
    QString m_valueFixFilter;
    std::shared_ptr<TShared> m_shared;
};

// A lookup class's read of one record by id (a system list's row: by its code) for a record
// that another read names, made on whatever thread its caller runs, as the lookup itself makes
// it: what it brought is handed over as a read already made, which the lookup of that record
// takes at its turn as it takes a read sent ahead (TDefaultPesquisas::Keep).
class TPesquisaLeitura final
{
public:
    // Main thread: the reader of the lookup class a bound edit names, with its fixed filter; null
    // when no such class is registered or it cannot read so.
    static std::unique_ptr<TPesquisaLeitura> Of(const QString &AClassPesquisa,
                                                const QString &AValueFixFilter = {});
    // Main thread.
    ~TPesquisaLeitura();
    TPesquisaLeitura(const TPesquisaLeitura &) = delete;
    TPesquisaLeitura &operator=(const TPesquisaLeitura &) = delete;

    // Any thread, one read at a time; its failure is in the read handed over.
    std::unique_ptr<TPesquisaAhead> Read(std::int64_t AIdFind, const QString &AListaCodigo = {});

private:
    explicit TPesquisaLeitura(std::unique_ptr<TPesquisa> APesquisa);
    std::unique_ptr<TPesquisa> m_pesquisa;
};

// Creates the search window of a lookup; an empty one creates a TFormBasePesquisa.
using TFormPesquisaClass = std::function<std::unique_ptr<TFormBasePesquisa>()>;

// The lookup controller: finds one record of an entity for a bound lookup edit, directly by the
// id typed into it (the system-list lookup: by code) or through the search window, and hands the
// record back to the binding (text, Id, caption, callback). One lookup serves one use.
//
// A lookup owns itself from Execute on and ends with Release, which takes effect once the event
// that released it has been handled (the lookup and its window may be released from inside
// the window's own buttons): hand it over with release() from the unique_ptr Create gives. It
// ends with the binding it serves too: a search window left open closes with the window whose
// edit opened it, and nothing is written into an edit that is gone.
//
// What the person types is taken as the search would offer it: a record found by an id (a system
// list: a code) typed into the edit is taken only when the search window would list it, so a
// descendant whose list leaves rows out refuses them here too (see IdTyped). A record the edit
// already holds (a stored record being shown) is found as it is.
//
// A descendant serves one entity: it passes its class name to the constructor, overrides
// instancePresenter, findObjectDto and fillFrameItem (creating a TFrameBaseAdapterPesquisa in
// the window's VertScrollBoxDados, then calling the base), and puts
// ZUNTA_REGISTER_PESQUISA(ClassName) in its .cpp so that bound edits find it by name.
class TPesquisa : public QObject
{
public:
    ~TPesquisa() override;

    template<class T, class... TArgs>
    static std::unique_ptr<T> Create(TArgs &&...AArgs)
    {
        auto pesquisa = std::make_unique<T>(std::forward<TArgs>(AArgs)...);
        static_cast<TPesquisa *>(pesquisa.get())->initializePesquisa();
        return pesquisa;
    }

    const QString &ClassName() const { return m_className; }
    void SetValueFixFilter(const QString &AValue) { FValueFixFilter = AValue; }
    void SetTitleFormPesquisa(const QString &AValue) { FTitleFormPesquisa = AValue; }
    TPesquisa *SetIdFind(std::int64_t AValue);
    TPesquisa *SetCodigoFind(const QString &AValue);

    // Runs one lookup for the binding (see the class comment for ownership). A direct find
    // releases the lookup and lets its failure reach the caller, after warning the person when
    // the edit sits on a window. A lookup that cannot start (its presenter is not available)
    // shows why, is released and lets the failure reach the caller.
    void Execute(TItemControl *AItemControl, const TFormPesquisaClass &AClassFormPesquisa = {});
    // What a bound edit's lookup class runs: the request's filter, title and id, then Execute.
    static void Start(std::unique_ptr<TPesquisa> APesquisa,
                      TItemControl &AItemControl,
                      const TPesquisaRequest &ARequest);

    // Ends the lookup once the current event has been handled; later calls do nothing.
    void Release();

    // Shows a failed read as itself, once however many lookups of a batch (a form being cleared
    // or filled) fail with it: a lookup's own, or one a pick's step (ProcPesquisa) makes and then
    // goes on without what it read. The end of a closed window's step (TStepOfClosedWindow) is
    // let through, never told: the caller's step ends with it.
    static void TellFailure(std::exception_ptr AFailure);

    // The search window while it exists; null before it is needed and after the lookup ended.
    TFormBasePesquisa *FormPesquisa() const { return FFormPesquisa.get(); }

protected:
    explicit TPesquisa(const QString &AClassName);

    // Called at the end of Create.
    virtual void initializePesquisa() { }
    // Creates the entity's presenter, hands it over with SetPresenter and sets it up.
    virtual void instancePresenter() = 0;
    // Fetches the record FIdFind (a system list: or FListaCodigo) and stores it with
    // SetObjectDto, its text with SetValueDescricao; stores nothing when there is none. Runs on
    // a worker while the main thread waits: it touches no widget.
    virtual void findObjectDto() = 0;
    // The read findObjectDto makes of record FIdFind, on the presenter it is given, for a lookup
    // that can send it ahead (with storeReadRecord to keep what it brought); none by default.
    virtual TPesquisaAhead::TRead idReader() const { return {}; }
    // Keeps a record read by idReader as findObjectDto keeps its own; main thread.
    virtual void storeReadRecord(std::unique_ptr<TSerializeObject> ARecord) { (void)ARecord; }
    // The row of the data set's current record: descendants create it, fill LabelDescricao and
    // call this, which fills LabelID and the select procedure.
    virtual void fillFrameItem(TMemTable &DataSet, TFrameBaseAdapter *&Frame);
    // After the record's id was given to the binding.
    virtual void afterFindObjectDto() { }
    // On the main thread, after the search window read a page into the presenter's table and
    // before it builds the page's rows.
    virtual void beforeFillFrame() { }

    TBasePresenter *Presenter() const { return FPresenter.get(); }
    // Also hands the presenter to the search window when there is one, which shares it.
    void SetPresenter(std::unique_ptr<TBasePresenter> AValue);
    TBaseDto *ObjectDto() const { return FObjectDto.get(); }
    void SetObjectDto(std::unique_ptr<TBaseDto> AValue) { FObjectDto = std::move(AValue); }
    void SetValueDescricao(const QString &AValue) { FValueDescricao = AValue; }
    void SetInfoRetorno(const QString &AValue) { FInfoRetorno = AValue; }
    // The text the binding's OtherInfo takes with the record (none leaves it alone): kept by
    // findObjectDto, which runs off the main thread, and handed to the binding with the record.
    void SetOtherInfo(const QString &AValue) { m_otherInfo = AValue; }
    // The record is being found by the id (a system list: the code) the person typed into the
    // edit, not by the record the edit holds nor by a row chosen in the search window: it is a
    // new choice, taken only as the search would offer it.
    bool IdTyped() const { return m_idTyped; }

    std::int64_t FIdFind = 0;
    QString FListaCodigo;
    TItemControlPointer FItemControl; // not owned; null once its window is gone
    QString FValueDescricao;
    QString FTitleFormPesquisa;
    QString FValueFixFilter;
    QString FInfoRetorno;

private:
    friend class TPesquisaLeitura;
    bool isPesquisaLista() const;
    // The code a system-list lookup finds by: the edit's text of two characters at most.
    static QString listaCodigoOf(const QString &AText);
    // The read of the request's record (by the request's text when it has one, else by the
    // edit's) sent ahead and handed to the binding (see ReadAhead).
    void sendAhead(TItemControl &AItemControl, const QString &AText);
    // The last failed find was the back end's answer that the record does not exist.
    bool answeredNotFound() const;
    void openFormPesquisa(const QString &AText, const TFormPesquisaClass &AClassFormPesquisa);
    // Writes the record found into the edit, when the edit still awaits it (answerAwaited).
    // A failure is told here (when the edit sits on a window) and then raised.
    void fillItemControl();
    // A row of the search picked: its failure has been told by fillItemControl and ends here.
    void selectFrameItem(TFrameBaseAdapter *AFrame);
    // The edit and its window's record are still as the lookup found them when it started (or
    // when the clerk picked a row in the window shown): its answer is theirs.
    bool answerAwaited() const;
    void closePesquisa();
    // The search window shown steps aside once the clerk chose in it or closed it: the form is
    // his screen again (the read of his choice waits under its busy sign, which its close ends)
    // and the focus is back in the edit the search served, where keys typed at once go.
    void leaveSideArea();

    QString m_className;
    bool m_released = false;
    // The search window shown has left the side area (leaveSideArea).
    bool m_sideAreaLeft = false;
    bool m_idTyped = false;
    // Set when fillItemControl told its failure (or had nothing to tell).
    bool m_failureTold = false;
    // What the lookup answers: the edit and record as they were when it started.
    TItemControl::TPesquisaTicket m_ticket;
    // A record is being found and handed to the binding (see Execute).
    bool m_finding = false;
    std::optional<QString> m_otherInfo;
    // Destroyed in reverse order: the window, then the record, then the presenter.
    std::shared_ptr<TBasePresenter> FPresenter;
    std::unique_ptr<TBaseDto> FObjectDto;
    std::unique_ptr<TFormBasePesquisa> FFormPesquisa;
};

// In a lookup's .cpp: bound edits whose ClassPesquisa is the class name run it.
#define ZUNTA_REGISTER_PESQUISA(ClassName)                                                         \
    namespace {                                                                                    \
    const TClassRegistration zuntaPesquisaRegistration##ClassName(                                 \
        QStringLiteral(#ClassName),                                                                \
        TPesquisaExecute([](TItemControl &AItemControl, const TPesquisaRequest &ARequest) {        \
            TPesquisa::Start(TPesquisa::Create<ClassName>(), AItemControl, ARequest);              \
        }));                                                                                       \
    }
