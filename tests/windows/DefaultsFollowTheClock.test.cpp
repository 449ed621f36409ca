#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"

#include "DateTime.h"

#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The defaults of the bound controls within AWhere, as they would be applied now: one line per
// control, named by its path of object names.
QStringList defaultsWithin(const QWidget *AWhere)
{
    QStringList defaults;
    for (const QWidget *control : AWhere->findChildren<QWidget *>()) {
        const TItemControl *item = TItemControl::Of(control);
        if (!item || item->ValueDefault.isEmpty())
            continue;
        QStringList path;
        for (const QObject *at = control; at && at != AWhere; at = at->parent())
            path.prepend(at->objectName());
        defaults << path.join(u'/') + QStringLiteral(" = ") + item->ValueDefault.Value();
    }
    return defaults;
}

// The window opened as its menu item opens it, AMoved run once it has bound its controls, and the
// defaults of its controls (docked ones included) then; the window is closed again.
QStringList defaultsOfWindow(TFormPrincipalTeste &APrincipal,
                             const QString &AName,
                             const std::function<void()> &AMoved)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    QStringList defaults;
    application.OpenForm(nullptr, AName);
    waitIdle();
    if (TFormBaseView *form = application.FormOpened(AName)) {
        AMoved();
        defaults << defaultsWithin(&APrincipal);
        if (!APrincipal.isAncestorOf(form))
            defaults << defaultsWithin(form);
        form->ExecuteProcCloseForm();
        waitIdle();
    } else if (std::unique_ptr<TFormBase> janela { TFormBase::CreateForm(AName) }) {
        AMoved();
        defaults << defaultsWithin(janela.get());
    }
    FlushDeletes();
    for (QString &line : defaults)
        line.prepend(AName + u'/');
    defaults.sort();
    return defaults;
}

// A window opened before midnight and left open proposes on a record started after it what a
// window opened after it proposes: no default of any registered window is the day, month, year or
// time of its opening.
class DefaultsFollowTheClockTest : public MainWindowDrive
{
protected:
    const TDateTime vespera = EncodeDateTime(2030, 12, 31, 23, 59, 30, 0);
    const TDateTime depois = EncodeDateTime(2031, 1, 1, 0, 1, 0, 0);
    TFixedClock relogio { depois };
};

TEST_F(DefaultsFollowTheClockTest, AWindowLeftOpenPastMidnightProposesWhatANewOneDoes)
{
    const QStringList janelas = RegisteredWindowNames();
    ASSERT_FALSE(janelas.isEmpty());

    QStringList velhos;
    int comRelogio = 0;
    for (const QString &nome : janelas) {
        relogio.Set(depois);
        const QStringList novos = defaultsOfWindow(*principal, nome, [] {});
        relogio.Set(vespera);
        const QStringList deixados
            = defaultsOfWindow(*principal, nome, [this] { relogio.Set(depois); });
        for (const QString &linha : deixados)
            if (!novos.contains(linha))
                velhos << linha;
        for (const QString &linha : novos)
            comRelogio += linha.contains(QStringLiteral("2031")) ? 1 : 0;
    }
    EXPECT_TRUE(velhos.isEmpty()) << velhos.join(u'\n').toStdString();
    // The walk reached defaults read from the clock.
    EXPECT_GT(comRelogio, 0);
}

} // namespace
