/*
 * Base window for list-only screens that reverse a cash movement. FormCreate hides the record tab
 * and creates the single reversal presenter. The filter helpers place the type, period and payee
 * filters on the bar and bind them to the list presenter. estornarMovimentacaoFinanceira shows the
 * reversal dialog and passes through the unanswered-action guard. It then posts on a worker behind
 * the wait overlay and, on success, shows the message and searches again if the window still
 * exists.
 */
#include "App.Base.View.EstornoMovimentacao.h"

#include "App.Base.Adapter.h"
#include "App.Lib.FormContainer.h"
#include "App.Presenter.EstornoMovimentacaoFinanceira.h"
#include "App.View.Sub.EstornoMovimentacaoFinanceira.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <QDate>
#include <QPointer>

TFormBaseViewEstornoMovimentacao::TFormBaseViewEstornoMovimentacao(const QString &AClassName,
                                                                   QWidget *AParent)
    : TFormBaseCadastro(AClassName, AParent)
{ }

TFormBaseViewEstornoMovimentacao::~TFormBaseViewEstornoMovimentacao() = default;

void TFormBaseViewEstornoMovimentacao::FormCreate()
{
    // The base creation runs first, so the record tab exists when HideEdicao hides it.
    TFormBaseCadastro::FormCreate();
    HideEdicao();
    // Created once; every reversal this window makes reuses it and its dialog binding.
    FEstornoPresenter = TBasePresenter::Create<TEstornoMovimentacaoFinanceiraPresenter>();
}

void TFormBaseViewEstornoMovimentacao::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

void TFormBaseViewEstornoMovimentacao::requireMovimentar() const
{
    // Throws rather than returning a flag, so the caller stops at this call.
    if (!FPermissionMovimentar)
        throw Exception(QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."));
}

std::int64_t TFormBaseViewEstornoMovimentacao::idMovimentacaoOf(const TFrameBaseAdapter *AFrame)
{
    // The row's TagString holds the movement id as decimal text.
    return StrToInt64(AFrame->TagString);
}

void TFormBaseViewEstornoMovimentacao::estornarMovimentacaoFinanceira(std::int64_t AIdMovimentacao)
{
    // Read inside the scope below, before the dialog is freed with it.
    bool estornar = false;
    {
        const std::unique_ptr<TFormSubViewEstornoMovimentacaoFinanceira> dialog(
            TFormBase::Create<TFormSubViewEstornoMovimentacaoFinanceira>());
        // The dialog gets the movement id and the shared presenter as a plain pointer; the window
        // keeps owning the presenter.
        dialog->SetIdMovimentacaoFinanceira(AIdMovimentacao);
        dialog->SetPresenter(FEstornoPresenter.get());
        dialog->SetInformacao(QString());
        {
            // The container lives in an inner scope, so it is destroyed before the dialog it
            // shows.
            const std::unique_ptr<TFormContainer> container = TFormContainer::New();
            container->SetFormView(dialog.get(), false);
            container->Execute();
        }
        // Read after Execute returned, that is, once the dialog has closed.
        estornar = dialog->IsEstornar();
    }
    if (!estornar)
        return;
    // The same reversal whose reply never came is asked about before it goes again.
    if (!FEstornoPresenter->AcaoEstorno().Liberar())
        return;
    // The worker holds the presenter until it ends: the window may close meanwhile.
    const std::shared_ptr<TEstornoMovimentacaoFinanceiraPresenter> presenter = FEstornoPresenter;
    // The QPointer turns null if the window is destroyed before the worker ends, so the callback
    // skips the search instead of using a freed window.
    const QPointer<TFormBaseViewEstornoMovimentacao> self(this);
    // A refusal is shown by the long action once the overlay has gone; the list stays.
    RunLongAction([presenter] { presenter->PostEstorno(); },
                  [self] {
                      // The success message comes before the new search.
                      TAppUtils::MessageSystem(
                          QStringLiteral("SUCCESSOperação realizada com sucesso."));
                      if (self)
                          self->SearchEditButtonPesquisarClick(nullptr);
                  });
}

TPlacement TFormBaseViewEstornoMovimentacao::placeFiltrosPeriodo(int AHeight)
{
    // Fields sit on one line at y 8, each 10 apart: type at 16 is 220 wide and ends at 236, so the
    // start date stands at 246. That one is 140 wide, which puts the end date at 396, and the
    // payee at 546.
    ToolBarFiltros->setHeight(AHeight);
    const TPlacement filtros(ToolBarFiltros, 20, 30);
    filtros.Field(LabelFilterListaTipoTitulo,
                  EditFilterListaTipoTitulo,
                  u"FilterListaTipoTitulo",
                  16,
                  8,
                  220);
    filtros.Field(
        LabelFilterDataInicial, DateEditFilterDataInicial, u"FilterDataInicial", 246, 8, 140);
    filtros.Field(LabelFilterDataFinal, DateEditFilterDataFinal, u"FilterDataFinal", 396, 8, 140);
    filtros.Field(LabelFilterPessoa, EditFilterPessoa, u"FilterPessoa", 546, 8, 300);
    // Returned so the caller can place its own filters on the same bar.
    return filtros;
}

void TFormBaseViewEstornoMovimentacao::bindFiltrosPeriodo(const TValueDefault &AInicio)
{
    // Bound on the list presenter's filter manager, not on the reversal presenter.
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    filters.Bind(EditFilterListaTipoTitulo, QStringLiteral("Tipo Título"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterListaTipoTitulo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_TITULO"));
    // The period runs from the caller's AInicio to the last day of the current month.
    filters.Bind(DateEditFilterDataInicial, QStringLiteral("Data Inicial"))
        .IgnoreSave()
        .Default(AInicio)
        .Caption(LabelFilterDataInicial);
    filters.Bind(DateEditFilterDataFinal, QStringLiteral("Data Final"))
        .IgnoreSave()
        .Default(TValueDefault::LastDayOfMonth())
        .Caption(LabelFilterDataFinal);
    filters.Bind(EditFilterPessoa, QStringLiteral("Favorecido"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"));
}

void TFormBaseViewEstornoMovimentacao::bindFiltroEmpresa()
{
    // Same chain as the other text filters, but with 100 characters and the company lookup.
    FPresenter->ManagerFilterControls()
        .Bind(EditFilterEmpresa, QStringLiteral("Empresa"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
}
