/*
 * Helpers for the actions a service-order window runs: the cancellation dialogue, a modal view of
 * the order's electronic charges, and printing one document through the service-order report
 * window. Each view is held by a unique_ptr and freed when its scope ends, even when a call
 * throws. Nothing here posts anything; the caller posts the DTO that the dialogue filled.
 */
#include "App.Lib.OrdemServico.Acoes.h"

#include "App.View.Sub.OrdemServico.JustificativaCancelamento.h"

#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.FilterClass.OrdemServico.h"

#include "Memo.h"
#include "SysUtils.h"

#include <algorithm>
#include <memory>

bool JustificativaInformada(const QString &AJustificativa)
{
    // Any character with a code above the space (U+0020) counts. "  \t\r\n" gives false and " x "
    // gives true.
    return std::any_of(AJustificativa.cbegin(), AJustificativa.cend(), [](QChar AChar) {
        return AChar.unicode() > u' ';
    });
}

bool PerguntarCancelamentoOrdemServico(TCancelamentoOrdemServicoDto &ACancelamento,
                                       bool AContemFinanceiro)
{
    // Any answer other than mrYes stops here, before the justification view is created.
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("cancelamento da O.S") }))
        != mrYes)
        return false;
    QString justificativa;
    {
        // The inner block frees the view before the text is checked. The callback holds the memo
        // pointer and the local by reference, and both are used only while the view lives.
        const std::unique_ptr<TFormSubViewJustificativaCancelamentoOrdemServico> view(
            TFormBase::Create<TFormSubViewJustificativaCancelamentoOrdemServico>());
        TMemo *memo = view->MemoJustificativa;
        // The text is copied only when the view invokes this callback. If the view closes without
        // invoking it, justificativa stays empty and the check below fails.
        view->ProcInserirJustificativa = [memo, &justificativa] { justificativa = memo->text(); };
        ShowViewModal(*view);
    }
    if (!JustificativaInformada(justificativa)) {
        TAppUtils::MessageSystem(
            QStringLiteral("ERROR:Para cancelar a ordem de serviço é necessário informar a "
                           "justificativa."));
        return false;
    }
    ACancelamento.Justificativa = justificativa;
    // The && short-circuits, so the financial question is asked only for an order with payment
    // lines. Otherwise CancelarFinanceiro is false without asking.
    ACancelamento.CancelarFinanceiro = AContemFinanceiro
        && TAppUtils::MessageSystem(
               QStringLiteral("QUESTION:Verificamos que a ordem de serviço contém "
                              "financeiro.\r\nDeseja cancelar o financeiro?"))
            == mrYes;
    return true;
}

void VisualizarBoletosOrdemServico(std::int64_t AIdOrdemServico)
{
    const std::unique_ptr<TFormSubViewCobrancaEletronica> view(
        TFormBase::Create<TFormSubViewCobrancaEletronica>());
    // The id is set on the view before Execute, and both calls come before the view is shown.
    view->SetIdOrdemServico(AIdOrdemServico).Execute();
    ShowViewModal(*view);
}

void ImprimirDocumentoOrdemServico(std::int64_t AIdOrdemServico,
                                   const QString &AResource,
                                   const QString &AMostrarServicos)
{
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
        QStringLiteral("TFormOrdemServicoFilterReport"), false);
    // Any filter of another class raises here, before anything is printed.
    auto *filter = dynamic_cast<TOrdemServicoFilterClass *>(&report->ReportFilter());
    if (!filter)
        throw Exception(QStringLiteral("ERROR:O filtro do relatório não é o da ordem de serviço."));
    const QString id = QString::number(AIdOrdemServico);
    // For order 42 the filter becomes "42#42", a range from the order to itself.
    filter->IdOrdemServico = id + u'#' + id;
    // An empty AMostrarServicos (the default) leaves the filter's own value.
    if (!AMostrarServicos.isEmpty())
        filter->MostrarServicos = AMostrarServicos;
    report->PrintReportByResource(AResource);
}
