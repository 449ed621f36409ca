/*
 * Helpers for the window side of the application, built around MessageSystem. MessageSystem turns
 * a prefixed text into a request through ParseMessage and shows it with TMessageDisplay, crossing
 * to the main thread first when needed. queueOnMainThread is the one path for deferred work, and
 * every Delayed operation uses it. Edits get a TFloatingLabel sibling that EntraEdit and SaiEdit
 * animate. The rest are text helpers, picture loading and report opening or printing, each of
 * which ends in a message to the person.
 */
#include "App.Lib.Utils.h"
#include "App.Base.Presenter.h"

#include "App.Lib.TableFill.h"

#include "App.Lib.Exception.h"
#include "App.Lib.Theme.h"

#include "Base64.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"
#include "Desktop.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "SysUtils.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStringDecoder>
#include <QTextCursor>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// ParseMessage cuts the shown text at this mark, so nothing after it is ever displayed.
const QString IduMark = QStringLiteral("IDU:");
// Text from this mark on, the mark included, becomes the request's FileLog and not part of the
// message body.
const QString FileLogMark = QStringLiteral("File Log:");
// Only an exact match of the whole message with this text or the next one sets IsInitializateApp;
// any extra text breaks the match.
const QString UtilsChangeUserQuestion = QStringLiteral("QUESTION:Deseja alterar o usuário logado?");
const QString ReloginWarning = QStringLiteral("WARNING:Logue com o usuário utilizado anteriormente "
                                              "e efetue o logout\r\npara logar com um novo "
                                              "usuário.");

// Guards the stop function installed through SetStopInactivityTimer, which MessageSystem copies
// out before using it.
std::mutex stopTimerMutex;
std::function<void()> stopInactivityTimer;
// Main thread.
std::uint64_t messagesShown = 0;

// Posts the procedure to the application object with a queued connection, so it always runs later
// from the event loop, even when called on the main thread. With no application object, the work
// is dropped silently.
void queueOnMainThread(const std::function<void()> &procedure)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [procedure] {
            // A failure of the procedure goes through the exception guard and does not escape into
            // the event loop.
            TDravikHandleException::Guard([&] {
                if (procedure)
                    procedure();
            });
        },
        Qt::QueuedConnection);
}

// Characters the original's Trim removes: every control character and the blank.
QString utilsTrimControl(const QString &text)
{
    // Example: "\t Ana \r\n" loses the tab, blanks, CR and LF at both ends and gives "Ana".
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

// The caption that floats over an edit. It lives beside the edit (so it can rise above it) and
// goes with it.
class TFloatingLabel final : public TLabel
{
public:
    // The label is created in the edit's parent, under the name "Label" plus the edit's name, and
    // floatingLabelOf finds it by that name. Once the edit is destroyed, the label deletes itself
    // later.
    TFloatingLabel(TEdit *edit, const QString &caption)
        : TLabel(edit->parentWidget(), QStringLiteral("Label") + edit->objectName())
        , m_edit(edit)
    {
        setText(caption);
        edit->installEventFilter(this);
        connect(edit, &QObject::destroyed, this, &QObject::deleteLater);
        place();
        setVisible(!edit->isHidden());
        raise();
    }

    // Runs two 100 ms animations side by side, one for the vertical offset and one for the font
    // size. Each step calls place, so the label's height follows the growing or shrinking font.
    void animate(double targetSize, double offsetY)
    {
        auto *move = new QVariantAnimation(this);
        move->setDuration(100);
        move->setStartValue(m_offsetY);
        move->setEndValue(offsetY);
        connect(move, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_offsetY = value.toDouble();
            place();
        });
        move->start(QAbstractAnimation::DeleteWhenStopped);

        auto *grow = new QVariantAnimation(this);
        grow->setDuration(100);
        grow->setStartValue(fontSize());
        grow->setEndValue(targetSize);
        connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            setFontSize(value.toDouble());
            place();
        });
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }

    double offsetY() const { return m_offsetY; }

protected:
    // Keeps the label on the edit: it follows the edit's moves and resizes and its showing and
    // hiding. On show it is raised again so the edit does not cover it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                place();
                break;
            case QEvent::ShowToParent:
                show();
                raise();
                break;
            case QEvent::HideToParent:
                hide();
                break;
            default:
                break;
            }
        }
        return TLabel::eventFilter(watched, event);
    }

private:
    // A QPointer guards m_edit, so once the edit is gone, place does nothing. The width matches
    // the edit, and the height is the label's own size hint.
    void place()
    {
        if (!m_edit)
            return;
        const QRect edit = m_edit->geometry();
        setGeometry(
            edit.x(), edit.y() + int(std::lround(m_offsetY)), edit.width(), sizeHint().height());
    }

    QPointer<QWidget> m_edit;
    // The caption's top relative to the edit's top: 3 inside the edit, -16 above it.
    double m_offsetY = 3;
};

// The result is null when the edit has no parent, or when the child with that name is a plain
// TLabel and not a floating one.
TFloatingLabel *floatingLabelOf(TEdit *edit)
{
    if (!edit || !edit->parentWidget())
        return nullptr;
    return dynamic_cast<TFloatingLabel *>(edit->parentWidget()->findChild<TLabel *>(
        QStringLiteral("Label") + edit->objectName(), Qt::FindDirectChildrenOnly));
}

// A caption stays where it is while the edit holds text. Both directions animate to a font size of
// 14; only the offset and the colour differ.
void moveFloatingLabel(TEdit *edit, double offsetY, TAlphaColor color)
{
    if (!edit || !edit->text().isEmpty())
        return;
    TFloatingLabel *label = floatingLabelOf(edit);
    if (!label)
        return;
    label->animate(14, offsetY);
    label->setFontColor(color);
}

// A stateless UTF-8 decode is tried first. If any byte sequence is invalid, the whole file is read
// as Windows-1252 instead.
QString decodeReport(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return FromWindows1252(bytes);
}

} // namespace

// Example: "ERROR:Falha File Log: c:\x.log" yields FileLog "File Log: c:\x.log" and text
// "ERROR:Falha ". That text starts with no known prefix, so it is an error, and removing "ERROR:"
// leaves "Falha ".
TMessageRequest TAppUtils::ParseMessage(const QString &message, const QString &titleForm)
{
    TMessageRequest request;
    request.Message = message;
    request.TitleForm = titleForm;

    QString text = message;
    const qsizetype idu = text.indexOf(IduMark);
    const qsizetype fileLog = text.indexOf(FileLogMark);
    if (idu >= 0)
        text.truncate(idu);
    if (fileLog >= 0) {
        // With "IDU:" before "File Log:" the log text comes out empty.
        request.FileLog = fileLog < text.size() ? text.mid(fileLog) : QString();
        request.FileLog = utilsTrimControl(request.FileLog).remove(QStringLiteral("\r\n"));
        if (fileLog < text.size())
            text.truncate(fileLog);
    }

    // The kind depends only on how the text starts, and anything else is an error. The removals
    // below, however, delete every occurrence of each prefix anywhere in the text.
    if (text.startsWith(QStringLiteral("WARNING:")))
        request.Kind = TMessageType::mtInformation;
    else if (text.startsWith(QStringLiteral("QUESTION:")))
        request.Kind = TMessageType::mtQuestion;
    else if (text.startsWith(QStringLiteral("SUCCESS")))
        request.Kind = TMessageType::mtSuccess;
    else
        request.Kind = TMessageType::mtError;

    text.remove(QStringLiteral("WARNING:"));
    text.remove(QStringLiteral("QUESTION:"));
    text.remove(QStringLiteral("ERROR:"));
    text.remove(QStringLiteral("SUCCESS"));
    request.Text = text;
    // The comparison uses the original message, not the cut text.
    request.IsInitializateApp = message == UtilsChangeUserQuestion || message == ReloginWarning;
    return request;
}

// A worker thread blocks until the main thread has shown the message and then returns its answer.
// With no application object, it returns OK without showing anything.
int TAppUtils::MessageSystem(const QString &message, const QString &titleForm)
{
    if (!TUtils::OnMainThread()) {
        int result = mrOk;
        if (QCoreApplication *application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [&] { result = MessageSystem(message, titleForm); },
                Qt::BlockingQueuedConnection);
        }
        return result;
    }
    ++messagesShown;
    const TMessageRequest request = ParseMessage(message, titleForm);
    if (request.IsInitializateApp) {
        std::function<void()> stop;
        {
            // The stop function is copied under the lock and called after the lock is released. A
            // stop function that calls SetStopInactivityTimer would otherwise deadlock on the
            // non-recursive mutex.
            std::lock_guard lock(stopTimerMutex);
            stop = stopInactivityTimer;
        }
        if (stop)
            stop();
    }
    return TMessageDisplay::Current().Show(request);
}

std::uint64_t TAppUtils::MessagesShown()
{
    return messagesShown;
}

void TAppUtils::UtilsException(const QString &text)
{
    throw Exception(text);
}

// Off the main thread, only the failure's message text is carried over and handled later from the
// event loop; the exception itself stays on the worker.
void TAppUtils::HandleTerminateThread(std::exception_ptr failure)
{
    if (!failure)
        return;
    if (TUtils::OnMainThread()) {
        TDravikHandleException::Handle(failure);
        return;
    }
    const QString message = TDravikHandleException::MessageOf(failure);
    queueOnMainThread([message] { TDravikHandleException::Handle(message); });
}

void TAppUtils::SetStopInactivityTimer(std::function<void()> stop)
{
    std::lock_guard lock(stopTimerMutex);
    stopInactivityTimer = std::move(stop);
}

// All three Delayed variants do the same thing: queue on the main thread.
void TAppUtils::DelayedExecute(const std::function<void()> &procedure)
{
    queueOnMainThread(procedure);
}

void TAppUtils::DelayedQueueExecute(const std::function<void()> &procedure)
{
    queueOnMainThread(procedure);
}

void TAppUtils::DelayedCurrentThreadExecute(const std::function<void()> &procedure)
{
    queueOnMainThread(procedure);
}

void TAppUtils::DelayedSetFocus(QWidget *control)
{
    // The QPointer skips a control deleted before the queued call runs.
    QPointer<QWidget> target(control);
    queueOnMainThread([target] {
        if (target && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
    });
}

void TAppUtils::ClearVertScroll(TVertScrollBox *scrollBox)
{
    if (!scrollBox)
        return;
    // Freed once the current event has been handled: the control that asked may be one of them.
    for (QWidget *control : scrollBox->controls()) {
        // Each control is hidden and unparented at once, so it leaves the box now while being
        // freed only later.
        control->hide();
        control->setParent(nullptr);
        control->deleteLater();
    }
}

void TAppUtils::EntraEdit(TEdit *edit)
{
    moveFloatingLabel(edit, -16, TThemeApp::Instance().ColorApp().SecondaryColor);
}

void TAppUtils::SaiEdit(TEdit *edit)
{
    moveFloatingLabel(edit, 3, TThemeApp::Instance().ColorApp().PrimaryColor);
}

// Example: "  Maria Silva" gives "Maria"; a single word comes back whole.
QString TAppUtils::FirstName(const QString &text)
{
    const QString trimmed = utilsTrimControl(text);
    const qsizetype blank = trimmed.indexOf(u' ');
    return blank < 0 ? trimmed : trimmed.left(blank);
}

QString TAppUtils::RemoveProposition(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QString();
    // Example: "JOSE  DA SILVA" collapses to "JOSE DA SILVA", then " DA " becomes one blank,
    // giving "JOSE SILVA".
    QString result = TUtils::RemoveDupeSpace(text);
    for (const char16_t *word : { u"DE", u"DO", u"DA", u"POR", u"DOS", u"DAS" })
        result.replace(u' ' + QString::fromUtf16(word) + u' ', QStringLiteral(" "));
    return result;
}

QString TAppUtils::ResultWords(const QString &value, int countWords)
{
    if (countWords < 0)
        return QString();
    // Example: "Ana  Maria Souza" with a count of 2 gives "Ana Maria". A blank value splits into
    // one empty word and comes back empty.
    const QStringList words = TUtils::RemoveDupeSpace(value).trimmed().split(u' ');
    const qsizetype count = countWords == 0 ? 1 : std::min<qsizetype>(countWords, words.size());
    return words.mid(0, count).join(u' ');
}

QString TAppUtils::RemoveCharENTER(const QString &text)
{
    QString result = text;
    result.remove(QStringLiteral("\r\n"));
    result.remove(QStringLiteral("\r\n"));
    return result;
}

QString TAppUtils::Idade(TDateTime dataNascimento)
{
    if (dataNascimento.Value() <= 0)
        return QString();
    constexpr double MSecsPerYear = 365.25 * MSecsPerDay;
    // TDateTime values count days, so the difference times MSecsPerDay gives milliseconds. Because
    // of fabs, a date in the future also counts as elapsed years. Example: 10000 days divided by
    // 365.25 gives 27.38, which yields "27 ANO(S)".
    const double milliseconds
        = std::round(std::fabs(Now().Value() - dataNascimento.Value()) * MSecsPerDay);
    const auto years = static_cast<long long>(milliseconds / std::round(MSecsPerYear));
    return QString::number(years) + QStringLiteral(" ANO(S)");
}

double TAppUtils::GetScreenScale()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 1.0;
}

void TAppUtils::InsertTextAtCursor(QObject *component, const QString &text)
{
    // The whole text is rebuilt and set again, and the cursor is fetched afresh afterwards because
    // setting the text replaces it. Example: "abcdef" with "cd" selected and "X" inserted becomes
    // "abXef", with the caret at 3.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(component)) {
        QTextCursor cursor = memo->textCursor();
        const int start = cursor.selectionStart();
        const QString old = memo->toPlainText();
        const QString replaced = old.left(start) + text + old.mid(cursor.selectionEnd());
        if (auto *tmemo = qobject_cast<TMemo *>(memo))
            tmemo->setText(replaced);
        else
            memo->setPlainText(replaced);
        memo->setFocus(Qt::OtherFocusReason);
        cursor = memo->textCursor();
        cursor.setPosition(start + int(text.size()));
        memo->setTextCursor(cursor);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(component)) {
        // Without a selection, the insertion point is the caret and nothing is replaced.
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
        const QString old = edit->text();
        const QString replaced = old.left(start) + text + old.mid(start + length);
        if (auto *tedit = qobject_cast<TEdit *>(edit))
            tedit->setText(replaced);
        else
            edit->setText(replaced);
        edit->setFocus(Qt::OtherFocusReason);
        edit->setCursorPosition(start + int(text.size()));
    }
}

bool TAppUtils::IsPictureFileName(const QString &fileName)
{
    // A folder named "fotos.png" makes no picture of what it holds: the reading refuses it.
    for (const char *extension : { ".jpg", ".jpeg", ".png" })
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

QImage TAppUtils::ChosenPicture(const QString &fileName)
{
    if (!IsPictureFileName(fileName)) {
        MessageSystem(QStringLiteral(
            "WARNING:Extensão de arquivo inválido.\r\nFormatos aceitos: .jpg, .jpeg e .png"));
        return QImage();
    }
    // loadFromData judges the format from the bytes, so a well-named file with other contents
    // still fails here.
    QImage picture;
    QFile file(fileName);
    // The image reader's own text ("Unsupported image format") is no text for the clerk.
    if (!file.open(QIODevice::ReadOnly) || !picture.loadFromData(file.readAll())) {
        MessageSystem(QStringLiteral("WARNING:Não foi possível abrir a imagem escolhida.\r\n")
                      + fileName);
        return QImage();
    }
    return picture;
}

void TAppUtils::LoadQRCodeToImage(const QString &base64, TImage *image)
{
    if (!image)
        return;
    // Base64 is plain ASCII, so the Latin-1 bytes are the encoded text itself. The failure's
    // "ERROR:" prefix makes MessageSystem show it as an error.
    const QByteArray bytes = DecodeBase64(base64.toLatin1());
    if (!image->loadFromData(bytes))
        throw Exception(QStringLiteral("ERROR:A imagem recebida não é válida."));
}

const QString &TAppUtils::ReportOpenedMessage()
{
    // The text starts with "SUCCESS", so ParseMessage shows it as a success. Removing "SUCCESS"
    // then leaves "O relatório se encontra aberto…".
    static const QString text = QStringLiteral(
        "SUCCESSO relatório se encontra aberto em um programa externo.\r\nAo finalizar esse "
        "programa, clique em [OK].");
    return text;
}

QString TAppUtils::ReportNotOpenedMessage(const QString &fileName)
{
    const QFileInfo file(fileName);
    // The first argument is the folder with native separators, the second the bare file name.
    return QStringLiteral("WARNING:Nenhum programa externo abriu o relatório.\r\nO arquivo "
                          "foi mantido na pasta \"temp\" (%1) com o nome %2.")
        .arg(QDir::toNativeSeparators(file.absolutePath()), file.fileName());
}

bool TAppUtils::OpenWithDesktop(const QUrl &url)
{
    // opened starts false and is only set by the desktop opener's answer.
    bool opened = false;
    TBasePresenter::runOffMainThread(
        [&opened, &url] { opened = TDesktopServices::Current().OpenUrl(url); });
    return opened;
}

bool TAppUtils::OpenFile(const QString &fileName)
{
    // On failure, the person is told where the file was kept before false is returned.
    if (!OpenWithDesktop(QUrl::fromLocalFile(fileName))) {
        MessageSystem(ReportNotOpenedMessage(fileName));
        return false;
    }
    MessageSystem(ReportOpenedMessage());
    return true;
}

void TAppUtils::PrintFileTXT(const QString &fileName)
{
    QFile file(fileName);
    // An open failure is raised as an error whose text includes the file name and the system's
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("ERROR:Não foi possível abrir o arquivo \"%1\". %2")
                            .arg(fileName, file.errorString()));
    QString text = decodeReport(file.readAll());
    file.close();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A final line end leaves one empty piece after the split, and it is dropped here. Example:
    // "a\r\nb\r\n" gives lines a and b, then "a\r\nb\r\n" followed by six more "\r\n".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QString output;
    for (const QString &line : std::as_const(lines))
        output += line + QStringLiteral("\r\n");
    for (int i = 0; i < 6; ++i)
        output += QStringLiteral("\r\n");
    TPrinting::Current().PrintRaw(ToWindows1252(output));
    MessageSystem(ReportOpenedMessage());
}

void TEditHelper::AddFloatingLabel(TEdit *edit, const QString &caption)
{
    // The caption lives in the edit's parent, so an edit without one gets no caption.
    if (!edit || !edit->parentWidget())
        return;
    const TThemeApp &theme = TThemeApp::Instance();
    // The label's parent owns it, and it deletes itself once the edit is destroyed.
    auto *label = new TFloatingLabel(edit, caption);
    label->setTextFont(theme.FontApp().PrimaryFont());
    label->setFontColor(theme.ColorApp().PrimaryColor);
}

void TAppUtils::fillObjectsToDataSet(const std::vector<const TSerializeObject *> *objects,
                                     TMemTable &dataSet,
                                     std::function<void()> procAfterFindByFilter)
{
    // No objects means the table is left alone and no callback is queued.
    if (!objects)
        return;
    TTableFill(dataSet, *objects).All();
    // The callback is queued rather than called, so it runs on the main thread after the fill,
    // even when the fill ran on a worker.
    if (procAfterFindByFilter)
        DelayedCurrentThreadExecute(procAfterFindByFilter);
}
