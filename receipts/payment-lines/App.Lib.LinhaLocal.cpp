/*
 * Reads ID_REGISTRO from the current record of the row's table and hands it to the frame in three
 * forms: as its id, as its tag text and as label text.
 */
#include "App.Lib.LinhaLocal.h"

#include "App.Base.Adapter.h"

#include "Label.h"
#include "MemTable.h"

#include <QLatin1Char>

#include <cstdint>
#include <cstdlib>

void MostrarIdRegistro(TFrameBaseAdapter &AFrame, const TMemTable &ADataSet)
{
    // Read as a 64-bit value, so ids of local rows keep their negative sign here.
    const std::int64_t idRegistro
        = ADataSet.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    AFrame.SetIdRegistro(idRegistro);
    // The tag keeps the sign, so a local row stays distinct from a stored row with the same
    // magnitude.
    AFrame.TagString = QString::number(idRegistro);
    // llabs drops the sign and arg pads to width 10 with '0', so -42 shows as 0000000042.
    AFrame.LabelID->setText(
        QStringLiteral("%1").arg(std::llabs(idRegistro), 10, 10, QLatin1Char('0')));
}
