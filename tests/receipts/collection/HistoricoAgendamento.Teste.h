#pragma once

#include "App.Base.Form.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "Common.Base.ClassInfo.h"
#include "Common.FilterClass.Cobranca.h"

#include "Align.h"

#include "support/MenuPrintChoice.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// What the collection windows' tests share about the holder's scheduling history: the popup of
// a row's side button and a stand-in of the billing report window.

struct THistoricoImpresso
{
    QString Recurso;
    QString IdPessoa;
    bool operator==(const THistoricoImpresso &) const = default;
};

inline std::vector<THistoricoImpresso> &historicosImpressos()
{
    static std::vector<THistoricoImpresso> impressos;
    return impressos;
}

// The billing report window as a test registers it under its class name: it records each print.
class TFormCobrancaFilterReportHistoricoTeste final : public TFormBase,
                                                      public IFormCobrancaFilterReport
{
public:
    explicit TFormCobrancaFilterReportHistoricoTeste(QWidget *AParent)
        : TFormBase(QStringLiteral("TFormCobrancaFilterReport"), AParent)
    { }
    bool IgnorePermission() override { return true; }
    TBaseFilterClass &ReportFilter() override { return m_filter; }
    void PrintReportByResource(const QString &AResource) override
    {
        historicosImpressos().push_back({ AResource, m_filter.IdPessoa });
    }

private:
    TCobrancaFilterClass m_filter;
};

// The stand-in registered for as long as the object lives.
inline TClassRegistration registrarRelatorioHistoricoTeste()
{
    historicosImpressos().clear();
    return TClassRegistration(QStringLiteral("TFormCobrancaFilterReport"),
                              TFormFactory([](QWidget *AParent) -> TFormBase * {
                                  return TFormBase::Create<TFormCobrancaFilterReportHistoricoTeste>(
                                      AParent);
                              }));
}

// The side popup open now; null when none is.
inline TFormMenuPrint *menuHistoricoAberto()
{
    TFormMenuPrint *menu = openMenuPrint();
    return menu;
}

// The popup's buttons, headings marked "# ".
inline QStringList textosMenuHistorico(const TFormMenuPrint &AMenu)
{
    QStringList textos;
    for (TSimpleButton *button : AMenu.Buttons())
        textos << (button->IsTitleButton() ? QStringLiteral("# ") : QString()) + button->Text();
    return textos;
}

// Clicks the popup's button of that caption as the person does.
inline void escolherNoMenuHistorico(const QString &ACaption)
{
    TFormMenuPrint *menu = menuHistoricoAberto();
    ASSERT_NE(menu, nullptr);
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == ACaption) {
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            waitIdle();
            return;
        }
    FAIL() << "no choice " << ACaption.toStdString();
}

// Closes any popup left open.
inline void fecharMenusHistorico()
{
    while (TFormMenuPrint *menu = menuHistoricoAberto()) {
        menu->CloseForm();
        FlushDeletes();
    }
}
