#pragma once

#include "App.Base.Adapter.h"
#include "App.Base.Form.View.h"
#include "App.Lib.ItemControl.h"

#include "Edit.h"

#include "FakeBackend.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a clerk sees of a window and what went out, to compare two runs of one script.

// The window's controls, where they show (a docked window's are in the main window, a hosted
// one's in the layer hosting it).
inline QList<QWidget *> WindowParts(QWidget &AWindow)
{
    QList<QWidget *> parts = AWindow.findChildren<QWidget *>();
    auto *view = dynamic_cast<TFormBaseView *>(&AWindow);
    if (view && view->RectanglePrincipal && !view->isAncestorOf(view->RectanglePrincipal))
        parts << view->RectanglePrincipal->findChildren<QWidget *>();
    if (view && view->LayoutBackground && !view->isAncestorOf(view->LayoutBackground)
        && !(view->RectanglePrincipal
             && view->RectanglePrincipal->isAncestorOf(view->LayoutBackground)))
        parts << view->LayoutBackground->findChildren<QWidget *>();
    return parts;
}

// Whether AWidget lies in a list's row: a row is built as the list comes into sight, at its own
// pace.
inline bool InListRow(const QWidget *AWidget)
{
    for (const QWidget *widget = AWidget; widget; widget = widget->parentWidget())
        if (dynamic_cast<const TFrameBaseAdapter *>(widget))
            return true;
    return false;
}

// The text of each edit and memo of the window that shows ("EditNome=MARIA"), with the record a
// lookup edit holds (" #12"); with AAll, its other text boxes (dates, numbers), check boxes and
// lists too, but for the controls of a list's rows.
inline QStringList WindowFields(QWidget &AWindow, bool AAll = false)
{
    QStringList fields;
    for (QWidget *widget : WindowParts(AWindow)) {
        if (!widget->isVisible() || (AAll && InListRow(widget)))
            continue;
        QString field = widget->objectName() + QStringLiteral("=");
        if (auto *edit = qobject_cast<TEdit *>(widget)) {
            field += edit->text();
            if (const TItemControl *item = TItemControl::Of(edit))
                field += QStringLiteral(" #") + QString::number(item->Id);
        } else if (auto *line = qobject_cast<QLineEdit *>(widget);
                   AAll && line && !qobject_cast<QComboBox *>(widget->parentWidget())) {
            field += line->text();
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
            field += memo->toPlainText();
        } else if (auto *box = qobject_cast<QAbstractButton *>(widget);
                   AAll && box && box->isCheckable()) {
            field += box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        } else if (auto *list = qobject_cast<QComboBox *>(widget); AAll && list) {
            field += list->currentText();
        } else {
            continue;
        }
        fields << field;
    }
    return fields;
}

// Each request the back end recorded, as "METHOD path name=value ...", sorted.
inline QStringList RecordedRequests(FakeBackend &ABackend)
{
    QStringList requests;
    for (const RecordedRequest &pedido : ABackend.requests()) {
        QString request = QString::fromStdString(pedido.method + " " + pedido.path);
        for (const auto &[name, value] : pedido.query)
            request += QStringLiteral(" ") + QString::fromStdString(name + "=" + value);
        requests << request;
    }
    requests.sort();
    return requests;
}
