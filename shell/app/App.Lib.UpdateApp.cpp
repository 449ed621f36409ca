#include "App.Lib.UpdateApp.h"

#include "App.Base.Presenter.h"
#include "App.ServiceUpdate.Update.h"
#include "App.View.UpdateApp.h"

#include "AppPaths.h"
#include "ExecutableFile.h"
#include "FileDate.h"
#include "IniFile.h"
#include "Label.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

const QString &updateSection()
{
    static const QString name = QStringLiteral("API-UPDATE");
    return name;
}

void defaultRestart(const QString &AExecutable)
{
    if (!QProcess::startDetached(AExecutable,
                                 QCoreApplication::instance() ? QCoreApplication::arguments().mid(1)
                                                              : QStringList(),
                                 QFileInfo(AExecutable).absolutePath()))
        throw Exception(QStringLiteral("ERROR:Não foi possível reiniciar o sistema atualizado."));
    std::exit(0);
}

TUpdateApp::TRestartProc &restartProc()
{
    static TUpdateApp::TRestartProc proc = defaultRestart;
    return proc;
}

} // namespace

const QString &TUpdateApp::ExecutableName()
{
    static const QString name = QStringLiteral("ZuntaApp");
    return name;
}

const QString &TUpdateApp::WorkingBuildSuffix()
{
    static const QString suffix = QStringLiteral(".anterior");
    return suffix;
}

void TUpdateApp::SetRestartProc(TRestartProc AProc)
{
    restartProc() = AProc ? std::move(AProc) : TRestartProc(defaultRestart);
}

TUpdateApp::TUpdateApp() = default;

TUpdateApp::~TUpdateApp()
{
    fecharJanela();
}

bool TUpdateApp::VerificaAtualizacoes()
{
    const TIniFile ini(ExecutableFolder() + QStringLiteral("zunta_conf.ini"));
    if (!ini.Exists() || !ini.SectionExists(updateSection()))
        return false;
    FPathLocal = ExecutableFolder();
    FHost = ini.ReadString(updateSection(), QStringLiteral("Host"));
    FPort = ini.ReadString(updateSection(), QStringLiteral("Port"));
    FBaseURI = ini.ReadString(updateSection(), QStringLiteral("Base_URI"));
    FPathServer = ini.ReadString(updateSection(), QStringLiteral("Path"));
    if (FHost.isEmpty() && FPathServer.isEmpty())
        return false;

    informar(QStringLiteral(
        "Por favor, aguarde enquanto é verificado se existe alguma atualização do sistema."));
    const QString local = FPathLocal + ExecutableName();
    if (!QFile::exists(local)) {
        fecharJanela();
        return false;
    }
    FDateFileLocal = FileAge(local);
    // The published build is looked for on a worker (across the network, from a folder or from
    // the server), the screen painting meanwhile.
    TBasePresenter::runOffMainThread([this] {
        if (!FPathServer.isEmpty()) {
            const QString published = QDir(FPathServer).filePath(ExecutableName());
            FDateFileServer = QFile::exists(published) ? FileAge(published) : FDateFileLocal;
        } else {
            VerificaDataServidor();
        }
    });

    // Any difference, older or newer: the published build is the one to run.
    if (!SameSecond(FDateFileLocal, FDateFileServer)) {
        informar(QStringLiteral("Atualizando o sistema, por favor, aguarde."));
        if (AtualizarExecutavel())
            return true;
    }
    fecharJanela();
    return false;
}

void TUpdateApp::VerificaDataServidor()
{
    if (FHost.isEmpty() || FPort.isEmpty() || FBaseURI.isEmpty()) {
        FDateFileServer = FDateFileLocal;
        return;
    }
    TUpdateAppService service;
    FDateFileServer = service.ExecuteUpdate(FDateFileLocal);
}

bool TUpdateApp::AtualizarExecutavel()
{
    const QString temp = FPathLocal + QStringLiteral("temp/");
    const QString novo = temp + ExecutableName();
    if (!FPathServer.isEmpty()) {
        QDir().mkpath(temp);
        // Over any leftover of an earlier attempt: only the published build may be installed.
        bool copiado = false;
        TBasePresenter::runOffMainThread([this, &novo, &copiado] {
            copiado = CopyFileKeepingDate(QDir(FPathServer).filePath(ExecutableName()), novo);
        });
        if (!copiado)
            throw Exception(QStringLiteral("ERROR:Não foi possível copiar a atualização."));
    }
    // What is not a program this machine can run (a page, an error text, a build for another
    // machine, a cut copy) never takes the working build's place.
    if (!IsExecutableForThisMachine(novo)) {
        QFile::remove(novo);
        return false;
    }
    QFile::setPermissions(
        novo, QFile::permissions(novo) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    const QString local = FPathLocal + ExecutableName();
    // The working build stays at hand, under a second name, until the new one has started.
    const QString anterior = novo + WorkingBuildSuffix();
    QFile::remove(anterior);
    if (::link(QFile::encodeName(local).constData(), QFile::encodeName(anterior).constData()) != 0
        && !QFile::copy(local, anterior)) {
        QFile::remove(novo);
        return false;
    }
    // The running program keeps its own file open; rename(2) swaps the name atomically.
    if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(local).constData())
        != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(anterior);
        throw Exception(
            QStringLiteral("ERROR:Não foi possível aplicar a atualização (%1).").arg(reason));
    }
    const QStringList leftovers = QDir(temp).entryList({ QStringLiteral("*.tmp") }, QDir::Files);
    for (const QString &name : leftovers)
        QFile::remove(temp + name);
    fecharJanela();
    try {
        restartProc()(local);
    } catch (...) {
        // A build that cannot be started leaves the working one in place.
        std::rename(QFile::encodeName(anterior).constData(), QFile::encodeName(local).constData());
        throw;
    }
    QFile::remove(anterior);
    return true;
}

void TUpdateApp::informar(const QString &AText)
{
    // The window needs a widget application; a program without one checks silently.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (!m_janela) {
        m_janela = std::make_unique<TFormViewUpdateApp>();
        m_janela->show();
    }
    m_janela->LabelInformativo->setText(AText);
    QCoreApplication::processEvents();
}

void TUpdateApp::fecharJanela()
{
    if (!m_janela)
        return;
    m_janela->close();
    m_janela.reset();
}
