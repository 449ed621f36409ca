#pragma once

#include "Common.Base.Types.h"

#include <QString>
#include <QStringList>

#include <functional>

// An action that posts (a settlement, a transfer, a price update, a cancellation ...) whose POST
// went out and got no reply (EPostOutcomeUnknown): the back end may have done it, or not. The
// doubt is kept for the session under the action's identity, what it does and what it acts on,
// whichever window sends it; the same action's next press first reads back what it acts on,
// where a read tells whether it was done, or asks the clerk, and sends nothing unless the clerk
// confirms. The same action on another subject (another contract, other instalments) is another
// action. The doubts are the application's: they go with TApplicationZunta::ResetInstance.
//
// A window calls Liberar on the main thread once the action's own checks and questions have
// passed, then sends the POST through Enviar (on its worker or through Executar).
class TAcaoSemResposta
{
public:
    // What a read of the subject tells of the attempt in doubt.
    enum class TLeitura {
        Feita, // it was done: nothing is sent again
        NaoFeita, // it was not done: sent again without a question
        Incerta, // the read cannot tell: the clerk is asked
    };
    using TLeitor = std::function<TLeitura()>;

    // ANome names the action for the clerk as the action's own question does ("a transferência
    // de saldo"); ASujeito is what it acts on, as the caller writes it (ids, the body it sends
    // but for its free texts). Both make the identity.
    TAcaoSemResposta(const QString &ANome, const QString &ASujeito);
    // An action on records each of which it may have done in doubt (instalments settled): every
    // id is a subject of its own, so an attempt in doubt holds the same action on any of its
    // records, made with fewer or more records than that attempt.
    TAcaoSemResposta(const QString &ANome, const TListInt64 &AIds);

    // Main thread, before anything is changed or sent: whether to send. True when the action is
    // in no doubt. In doubt, ALeitor (when given; it runs off the main thread, the window
    // painting meanwhile, and touches no widget) reads the subject back: done, the clerk is told
    // so, the doubt is forgotten, AJaFeita runs (what the window does after a success, such as
    // reading its list again) and false; not done, the doubt is forgotten and true; otherwise,
    // or without a read, the question naming the doubt, true only for "Sim". A failed read
    // raises and keeps the doubt.
    bool Liberar(const TLeitor &ALeitor = {}, const std::function<void()> &AJaFeita = {}) const;
    // Any thread: APost sends the action. An unknown outcome is remembered and raised on; a
    // success forgets the doubt; any other failure leaves it as it was.
    void Enviar(const std::function<void()> &APost) const;
    // Enviar for a post that shows its own refusal and returns whether the back end took the
    // action: a refusal so returned leaves the doubt as it was. Returns what APost returned.
    bool EnviarAceita(const std::function<bool()> &APost) const;
    // Liberar, then EnviarAceita off the main thread (the window painting meanwhile), for an
    // action sent from the main thread. False when nothing was sent or the back end refused it.
    bool Executar(const std::function<bool()> &APost, const TLeitor &ALeitor = {}) const;

    // The subject of an action on records: their ids, in order and once each.
    static QString SujeitoDeIds(TListInt64 AIds);
    // Forgets every doubt: the session is over.
    static void EsquecerTodas();

private:
    QString m_nome;
    QStringList m_chaves;
};
