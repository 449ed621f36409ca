/*
 * Implements the desktop services: Qt's file and print dialogs, printing through CUPS lp, opening
 * files and links with xdg-open, and clipboard text. Both kinds of print job go through runLp,
 * which limits each wait to PrintTimeoutMs and turns any failure into an Exception. OpenUrl runs
 * its opener on a detached thread and waits a bounded time for its answer.
 */
#include "Desktop.h"

#include "SysUtils.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QProcess>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Waits this long for the printing system to take a job.
constexpr int PrintTimeoutMs = 60000;

// The clerk reads the client's words, with the printing system's own account after them.
Exception printingFailed(const QString &ADetail)
{
    return Exception(QStringLiteral("ERROR:Falha na impressão: %1").arg(ADetail));
}

void runLp(const QStringList &arguments, const QByteArray &input)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(PrintTimeoutMs))
        throw printingFailed(lp.errorString());
    if (!input.isEmpty())
        lp.write(input);
    // Closing the write channel ends lp's standard input, so a raw job can finish instead of
    // waiting for more bytes.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(PrintTimeoutMs)) {
        // The job is killed before the error is raised so that no lp is left running; the short
        // wait collects it.
        lp.kill();
        lp.waitForFinished(1000);
        throw printingFailed(QStringLiteral("o sistema de impressão não respondeu."));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        // lp's own error text is preferred; without any, the exit code is reported.
        const QString detail = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw printingFailed(
            detail.isEmpty() ? QStringLiteral("o sistema de impressão terminou com o código %1.")
                                   .arg(lp.exitCode())
                             : detail);
    }
}

} // namespace

TFileDialogs::~TFileDialogs() = default;

QString TFileDialogs::OpenFileName(QWidget *parent,
                                   const QString &caption,
                                   const QString &folder,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString TFileDialogs::SaveFileName(QWidget *parent,
                                   const QString &caption,
                                   const QString &fileName,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

QString TFileDialogs::FolderName(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

TPrintDialogs::~TPrintDialogs() = default;

bool TPrintDialogs::Execute(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

TDesktopServices::~TDesktopServices() = default;

bool TDesktopServices::OpenUrl(const QUrl &url)
{
    // QDesktopServices::openUrl only tells that the opener started, not whether anything opened.
    struct TAnswer
    {
        std::mutex Mutex;
        std::condition_variable Given;
        std::optional<bool> Opened;
    };
    // Shared ownership lets the detached thread outlive this call: after a timeout it still writes
    // into the answer, which is freed when the thread ends.
    const auto answer = std::make_shared<TAnswer>();
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    // The opener is watched by a thread of its own that ends with it: one that goes on (running
    // the program that shows the file) is neither waited for here any longer nor ended.
    std::thread([answer, target] {
        QProcess opener;
        // The opener's streams go to the null device, so no pipe needs reading and its output is
        // dropped.
        opener.setStandardInputFile(QProcess::nullDevice());
        opener.setStandardOutputFile(QProcess::nullDevice());
        opener.setStandardErrorFile(QProcess::nullDevice());
        opener.start(QStringLiteral("xdg-open"), { target });
        // Opened only if the opener starts, exits normally and returns 0; only this thread waits,
        // so its waits are unbounded.
        const bool opened = opener.waitForStarted(-1) && opener.waitForFinished(-1)
            && opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0;
        {
            const std::lock_guard lock(answer->Mutex);
            answer->Opened = opened;
        }
        answer->Given.notify_all();
    }).detach();
    std::unique_lock lock(answer->Mutex);
    // The predicate also catches an answer given before the wait and any spurious wakeup. A
    // timeout without an answer counts as opened.
    if (!answer->Given.wait_for(lock, std::chrono::milliseconds(AnswerMs), [&answer] {
            return answer->Opened.has_value();
        }))
        return true;
    return *answer->Opened;
}

TPrinting::~TPrinting() = default;

void TPrinting::PrintFile(const QString &fileName)
{
    // The -- ends lp's options, so a file name beginning with a dash is still taken as a file.
    runLp({ QStringLiteral("--"), fileName }, {});
}

void TPrinting::PrintRaw(const QByteArray &bytes)
{
    // With no file name, lp reads the bytes from standard input.
    runLp({ QStringLiteral("-o"), QStringLiteral("raw") }, bytes);
}

TClipboard::~TClipboard() = default;

void TClipboard::SetText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString TClipboard::Text()
{
    return QGuiApplication::clipboard()->text();
}
