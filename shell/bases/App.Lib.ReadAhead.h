#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A read sent before its turn, so that the reads of a window that need no reply of one another
// go out together instead of one after the other: the read starts at once on a worker (eleven at
// most reach the back end at a time, one connection each), and what it brings
// reaches what the main thread shows only at its turn, when the caller takes it, so the reads
// apply in the order they would have run one by one.
//
// The read is the same code that runs at its turn; once its reply is in, and before it touches
// anything the main thread shows, it calls WaitForTurn, which waits for Take. A read abandoned
// (the object goes, or Abandon) ends at WaitForTurn without applying anything; whatever it keeps
// alive (AKeep) is let go on the main thread once it has ended.
//
// A read names what it reads through (AReader: its presenter, whose service and request it uses):
// a read let go may still be waiting for its reply, so a new read through the same reader waits
// until every one let go has ended (WaitForDroppedReads) before it starts.
class TReadAhead final
{
public:
    // Reads sent ahead that reach the back end at once. One request at a time travels on a
    // connection, so each needs one of its own: these, with the read the step itself waits for
    // (a record's), are the twelve connections the process keeps open between steps
    // (platform/RestRequest), so a step that reads that wide opens none anew the next time. A
    // record's reads that need only its id (the contract's ten) all go out with it.
    static constexpr int MaxAtOnce = 11;

    // Main thread. When no worker can start (the program is closing), the read runs at Take.
    explicit TReadAhead(std::function<void()> ARead,
                        std::shared_ptr<void> AKeep = {},
                        const void *AReader = nullptr);
    // Abandons a read not taken.
    ~TReadAhead();
    TReadAhead(const TReadAhead &) = delete;
    TReadAhead &operator=(const TReadAhead &) = delete;

    // Main thread, at the read's turn: lets it apply and serves the event loop without user input
    // until it has ended; its failure reaches the caller. Once only.
    void Take();
    // Lets the read go unapplied and serves the event loop without user input until it has ended,
    // so that nothing of it runs any more; for a caller that reads again in its place.
    void AbandonAndWait();
    // A call that waits until the read has ended, whether taken or not, for a worker that waits
    // for it off the main thread (which takes it then without a wait); it returns at once for a
    // read that runs at its turn. Callable on any thread but the main one, also once this is gone.
    std::function<void()> EndAwaiter() const;

    // Called on the worker by the code of the read, once its reply is in and before it applies
    // it; returns at once on any other thread. Waits for the read's turn; a read abandoned leaves
    // here with an exception that only TReadAhead catches.
    static void WaitForTurn();

    // Main thread: serves the event loop without user input until every read through AReader
    // that was let go unapplied has ended, under the busy sign of the step (else one over the
    // window the clerk acts in, whose close it takes). A read through that reader that is not
    // sent ahead (one that runs at its turn) calls it first too.
    static void WaitForDroppedReads(const void *AReader);
    // Main thread: a read through AReader let go unapplied has not ended yet.
    static bool DroppedReadRunning(const void *AReader);

    // Main thread, as a window's close ends the step waiting under its busy signs (the first of
    // them standing above ASignsBelow others): the reads that step is taking and that have not
    // started yet (they wait for a slot) are let go, so nothing of them is sent; each Take ends
    // the step (TStepOfClosedWindow).
    static void LetGoUnstartedTakes(std::size_t ASignsBelow);

    struct TState;

private:
    std::shared_ptr<TState> m_state;
    std::function<void()> m_readLater;
    const void *m_reader = nullptr;
    bool m_onWorker = false;
};

// A value read ahead: the read runs at once on a worker and its result waits for Take, which gives
// it, or the read's failure, on the main thread. The read touches nothing the main thread uses;
// abandoned, its result is dropped.
template<class T>
class TValueReadAhead final
{
public:
    explicit TValueReadAhead(std::function<T()> ARead)
        : m_value(std::make_shared<std::optional<T>>())
        , m_read([value = m_value, read = std::move(ARead)] { *value = read(); })
    { }

    // Main thread, once.
    T Take()
    {
        m_read.Take();
        return std::move(**m_value);
    }
    // As TReadAhead::EndAwaiter: a worker waits there for the read, which Take then gives at once.
    std::function<void()> EndAwaiter() const { return m_read.EndAwaiter(); }

private:
    std::shared_ptr<std::optional<T>> m_value;
    TReadAhead m_read;
};
