#include "App.Lib.StoredCredential.h"

#include "Common.Lib.Crypt.h"

#include "Edit.h"

#include <algorithm>

void TStoredCredential::Show(TEdit &AEdit, const QString &AStored, int AMaxLength)
{
    m_stored = AStored;
    m_plain = DecodeText(AStored.trimmed());
    AEdit.setMaxLength(0);
    AEdit.setText(m_plain);
    // A stored text longer than what may be typed is still shown whole.
    if (AMaxLength > 0)
        AEdit.setMaxLength(std::max<int>(AMaxLength, m_plain.size()));
}

QString TStoredCredential::ToSend(const QString &APlain) const
{
    if (!m_stored.isEmpty() && APlain == m_plain)
        return m_stored;
    return EncodeText(APlain);
}
