#include "App.Presenter.ReciboAvulso.h"

#include "App.Base.Form.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Service.Municipio.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"
#include "Common.Dto.Empresa.h"
#include "Common.Entity.Municipio.h"
#include "SysUtils.h"

#include <memory>

ZUNTA_REGISTER_PRESENTER(TReciboAvulsoPresenter)

namespace {
const QString kReportFormReciboAvulso = QStringLiteral("TFormCobrancaFilterReport");
}

TReciboAvulsoPresenter::TReciboAvulsoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TReciboAvulsoPresenter"),
                           { { "ID_PESSOA", 0, "0000000000" },
                             { "PESSOA", 200 },
                             { "ID_MUNICIPIO", 0, "0000000000" },
                             { "MUNICIPIO", 100 },
                             { "DESCRICAO", 200 },
                             { "LISTA_TIPO_RECIBO", 0, "0000000000" },
                             { "TIPO_RECIBO", 100 },
                             { "DATA_CADASTRO", 0, "dd/mm/yyyy hh:nn:ss" },
                             { "DATA", 0, "dd/mm/yyyy" },
                             { "ID_OWNER", 0, "0000000000" },
                             { "USUARIO", 200 },
                             { "ID_EMPRESA", 0, "0000000000" },
                             { "EMPRESA", 200 },
                             { "VALOR", 0, ",0.00" } })
{
    // A receipt is for money received: none of 0,00 or less is issued. An empty value is the
    // required field's own refusal.
    ManagerControls().ProcConsistSave = [this](QStringList &AErrors) {
        const TItemControl *valor = ManagerControls().FindItemControl(QStringLiteral("EditValor"));
        if (valor && !valor->IsEmpty() && Centavos(valor->ValueFloat()) <= 0)
            AErrors.append(AvisoValorNegativo(QStringLiteral("valor"), true));
    };
}

std::int64_t TReciboAvulsoPresenter::GetIdMunicipioEmpresaLogado()
{
    const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
    if (idEmpresa == 0)
        return 0;
    TMunicipioService service;
    try {
        // Read as the window is made: its creation waits under the busy sign of the window the
        // clerk acts in, whose close ends it.
        std::unique_ptr<TMunicipioEntity> municipio;
        TBasePresenter::runOffMainThread([&] { municipio = service.FindByIdEmpresa(idEmpresa); });
        return municipio ? municipio->Id : 0;
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // Only a proposal: a company the back end knows no town of proposes none, and a read
        // that failed is told; the clerk chooses the town either way.
        if (service.StatusCode() != 404)
            TDravikHandleException::Handle(std::current_exception());
        return 0;
    }
}

void TReciboAvulsoPresenter::PrintReportReciboAvulso(std::int64_t AId)
{
    const auto report
        = CreateViewByClassName<IFormCobrancaFilterReport>(kReportFormReciboAvulso, false);
    TBaseFilterClass &filter = report->ReportFilter();
    const TMemberInfo *idRecibo = filter.ClassInfo().FindProperty(u"IdReciboAvulso");
    if (!idRecibo)
        throw Exception(QStringLiteral("ERROR:O filtro do relatório não possui IdReciboAvulso."));
    const QString id = QString::number(AId);
    idRecibo->SetValue(filter, TValue(id + u'#' + id));
    report->PrintReportByResource(QStringLiteral("recibo-avulso"));
}
