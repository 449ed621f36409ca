#pragma once

#include <QString>

class TEdit;

// A credential the back end keeps encoded (EncodeText) in a record whose edit shows it plain. The
// text read is kept beside what the edit shows: a credential nobody changed goes back exactly as
// it was stored, also one the decoder does not give back the same way (bits it drops, a symbol it
// stops at, blanks around it); only a changed one is encoded anew.
class TStoredCredential
{
public:
    // AStored, the record's encoded text (empty for a new record), shown decoded in AEdit, whole
    // also when longer than the AMaxLength characters the edit takes typed.
    void Show(TEdit &AEdit, const QString &AStored, int AMaxLength);
    // What the edit shows while it holds the credential as read.
    const QString &Plain() const { return m_plain; }
    // The text to send for APlain, the plain text the edit shows now: the stored text while it is
    // the one shown, else the encoding of APlain (which refuses a character it cannot carry).
    QString ToSend(const QString &APlain) const;

private:
    QString m_stored;
    QString m_plain;
};
