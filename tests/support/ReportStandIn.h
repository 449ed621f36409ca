#pragma once

#include "App.Base.Form.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "Common.Base.ClassInfo.h"
#include "Common.FilterClass.Cobranca.h"
#include "Common.Lib.JSON.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

// A report window registered under a report window's class name while it lives, for tests of
// the windows that print through one by code: it downloads nothing and records each report it
// was asked for, with the billing filter as the caller filled it.
//
//     ReportStandIn contrato("TFormContratoFilterReport");
//     ... the code prints ...
//     EXPECT_EQ(contrato.prints().at(0).Filter.value("idContrato"), "7#7");
class ReportStandIn
{
public:
    struct Print
    {
        QString Resource;
        QJsonObject Filter; // the filter's JSON members
    };

    explicit ReportStandIn(const QString &AClassName)
        : m_prints(std::make_shared<std::vector<Print>>())
        , m_registration(AClassName,
                         TFormFactory([AClassName, prints = m_prints](QWidget *AParent) {
                             return static_cast<TFormBase *>(
                                 TFormBase::Create<Window>(AParent, AClassName, prints));
                         }))
    { }

    const std::vector<Print> &prints() const { return *m_prints; }

private:
    class Window final : public TFormBase, public IFormCobrancaFilterReport
    {
    public:
        Window(QWidget *AParent,
               const QString &AClassName,
               std::shared_ptr<std::vector<Print>> APrints)
            : TFormBase(AClassName, AParent)
            , m_prints(std::move(APrints))
        { }
        bool IgnorePermission() override { return true; }
        TBaseFilterClass &ReportFilter() override { return m_filter; }
        void PrintReportByResource(const QString &AResource) override
        {
            m_prints->push_back(
                { AResource,
                  QJsonDocument::fromJson(TDravikJson::ObjectToJson(m_filter).toUtf8()).object() });
        }

    private:
        std::shared_ptr<std::vector<Print>> m_prints;
        TCobrancaFilterClass m_filter;
    };

    std::shared_ptr<std::vector<Print>> m_prints;
    TClassRegistration m_registration;
};
