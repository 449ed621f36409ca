/*
 * Constructors give each button its name and default size and turn Qt's clicked signal into
 * OnClick; a radio button first emits edited on every button the click could have changed.
 */
#include "CheckBox.h"

#include <QButtonGroup>

TCheckBox::TCheckBox(QWidget *parent, const QString &name)
    : TControl<QCheckBox>(parent)
{
    setObjectName(name);
    resize(120, 19);
    connect(this, &QCheckBox::clicked, this, [this] { RunEvent(OnClick, this); });
}

TRadioButton::TRadioButton(QWidget *parent, const QString &name)
    : TControl<QRadioButton>(parent)
{
    setObjectName(name);
    resize(120, 19);
    connect(this, &QRadioButton::clicked, this, [this] {
        // The click checked this button and unchecked the one checked before.
        QList<TRadioButton *> buttons;
        // Those are the buttons of its QButtonGroup or, for an ungrouped auto-exclusive button,
        // its ungrouped auto-exclusive radio siblings.
        if (group()) {
            for (QAbstractButton *button : group()->buttons())
                if (auto *radio = qobject_cast<TRadioButton *>(button))
                    buttons << radio;
        } else if (autoExclusive() && parentWidget()) {
            for (auto *radio :
                 parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly))
                if (radio->autoExclusive() && !radio->group())
                    buttons << radio;
        }
        // A button in neither set still reports its own edit.
        if (!buttons.contains(this))
            buttons << this;
        for (TRadioButton *radio : buttons)
            emit radio->edited();
        RunEvent(OnClick, this);
    });
}
