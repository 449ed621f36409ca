/*
 * Builds captions and controls under one parent widget and sets their positions and sizes, so
 * callers give only a point, a width and a name.
 */
#include "App.Lib.Placement.h"

#include "Align.h"
#include "Label.h"

TPlacement::TPlacement(QWidget *AParent, int ACaptionToControl, int AControlHeight)
    : m_parent(AParent)
    , m_captionToControl(ACaptionToControl)
    , m_controlHeight(AControlHeight)
{ }

TLabel *TPlacement::Caption(const QString &AName, int x, int y, const QString &AText) const
{
    auto *label = new TLabel(m_parent, AName);
    label->setText(AText);
    label->setPosition(x, y);
    label->setAutoSize(true);
    return label;
}

QString TPlacement::captionName(const QString &AText)
{
    QString name = AText.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

QString TPlacement::controlName(const char *AClassName, QStringView AName)
{
    // Drops the class name's first character before the given name: class "TEdit" with "Codigo"
    // gives "EditCodigo".
    return QString::fromLatin1(AClassName).mid(1) + AName.toString();
}

void TPlacement::place(QWidget *AControl, int x, int y, int AWidth, int AHeight) const
{
    SetPosition(AControl, QPoint(x, y));
    // A height of 0 or less takes the placement's control height, so fields below captions line
    // up.
    SetSize(AControl, QSize(AWidth, AHeight > 0 ? AHeight : m_controlHeight));
}
