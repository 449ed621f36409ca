/*
 * Shows failures to the user. Handle takes off the "<Form:" title tag with SplitTitleTag, turns
 * known back-end database texts into user texts with TranslateDatabaseText and shows the result
 * through TAppUtils::MessageSystem under that title. Guard and GuardPart run an action and catch
 * whatever it throws. A TStepOfClosedWindow is thrown on from a part of a step or a nested frame,
 * and every other failure is shown. InstallApplicationHandler sends the application's caught
 * failures through the same Handle.
 */
#include "App.Lib.Exception.h"

#include "App.Lib.Utils.h"
#include "Events.h"
#include "SysUtils.h"

namespace {

const QString FormTag = QStringLiteral("<Form:");

} // namespace

TDravikHandleException::TTagged TDravikHandleException::SplitTitleTag(const QString &text)
{
    TTagged result { QString(), text };
    QString rest = text;
    // Each closed tag found replaces the title and message, so the last tag wins: "<Form:A> x
    // <Form:B> y" gives title "B" and message "y".
    for (;;) {
        const qsizetype tag = rest.indexOf(FormTag);
        if (tag < 0)
            break;
        const qsizetype close = rest.indexOf(u'>', tag + FormTag.size());
        // A tag that is never closed is no tag: the text stays as it is.
        if (close < 0)
            break;
        result.Title = rest.mid(tag + FormTag.size(), close - tag - FormTag.size()).trimmed();
        rest = rest.mid(close + 1).trimmed();
        // Set only once a tag is closed, so the text before the first tag is dropped, and without
        // a tag Message keeps the whole text.
        result.Message = rest;
    }
    return result;
}

QString TDravikHandleException::TranslateDatabaseText(const QString &message)
{
    if (message.contains(QStringLiteral("duplicate key value violates")))
        return QStringLiteral("WARNING:A informação não pode ser duplicada.");
    // Both texts must appear; a foreign-key violation without "delete" passes through unchanged.
    if (message.contains(QStringLiteral("violates foreign key constraint"))
        && message.contains(QStringLiteral("delete"))) {
        return Format(QStringLiteral("WARNING:Não foi possível remover os itens.\r\n%s."),
                      { QStringLiteral("WARNING:Registro(s) já utilizado(s) no sistema.") });
    }
    if (message.contains(QStringLiteral("null value in column"))) {
        QString column;
        // The column is the first quoted name, with underscores made spaces: null value in column
        // "data_nasc" gives "data nasc". An unclosed quote takes the rest of the text, and no
        // quote leaves it empty.
        const qsizetype open = message.indexOf(u'"');
        if (open >= 0) {
            const qsizetype close = message.indexOf(u'"', open + 1);
            column = close >= 0 ? message.mid(open + 1, close - open - 1) : message.mid(open + 1);
        }
        column.replace(u'_', u' ');
        return Format(QStringLiteral("WARNING:O campo %s não pode conter valor zerado ou vazio."),
                      { column });
    }
    return message;
}

int TDravikHandleException::Handle(const QString &message)
{
    const TTagged tagged = SplitTitleTag(message);
    return TAppUtils::MessageSystem(TranslateDatabaseText(tagged.Message), tagged.Title);
}

QString TDravikHandleException::MessageOf(std::exception_ptr failure)
{
    // No failure yields an empty text.
    if (!failure)
        return QString();
    return ExceptionMessage(failure, QStringLiteral("ERROR:Falha desconhecida."));
}

bool TDravikHandleException::IsStepOfClosedWindow(std::exception_ptr failure)
{
    if (!failure)
        return false;
    try {
        // Rethrowing is the only way to test the type an exception_ptr holds.
        std::rethrow_exception(failure);
    } catch (const TStepOfClosedWindow &) {
        return true;
    } catch (...) {
        return false;
    }
}

void TDravikHandleException::PassStepOfClosedWindow(std::exception_ptr failure)
{
    if (IsStepOfClosedWindow(failure))
        std::rethrow_exception(failure);
}

int TDravikHandleException::Handle(std::exception_ptr failure)
{
    // A closed window's step ends silently, answered as if acknowledged.
    if (IsStepOfClosedWindow(failure))
        return mrOk;
    return Handle(MessageOf(failure));
}

void TDravikHandleException::Guard(const std::function<void()> &action)
{
    guard(action, false);
}

void TDravikHandleException::GuardPart(const std::function<void()> &action)
{
    guard(action, true);
}

void TDravikHandleException::guard(const std::function<void()> &action, bool withinStep)
{
    // Lives for the whole action, so guards nested inside it see that this frame is not the
    // outermost.
    const TGuardedFrame frame;
    try {
        action();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // Nested: the guarded frame around this one ends the step, and no Qt frame lies between.
        if (withinStep || !frame.Outermost())
            PassStepOfClosedWindow(failure);
        try {
            Handle(failure);
        } catch (...) {
            // Showing failed too: the platform's net writes it to the log.
            HandleApplicationException(failure);
        }
    }
}

void TDravikHandleException::InstallApplicationHandler()
{
    SetApplicationExceptionHandler([](std::exception_ptr failure) { Handle(failure); });
}
