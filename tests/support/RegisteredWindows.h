#pragma once

#include "App.Base.Form.h"
#include "Common.Base.ClassInfo.h"

#include <QStringList>

// The class names of every window the program registers, sorted: what the main window can open
// by name from a menu row.
inline QStringList RegisteredWindowNames()
{
    QStringList names;
    for (const QString &name : TClassRegistry::RegisteredNames())
        if (TClassRegistry::FindFactory<TFormFactory>(name))
            names << name;
    names.sort();
    return names;
}
