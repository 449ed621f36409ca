/*
 * Lists one contract's members under a chosen plan as check-box rows and prints documents for the
 * ticked ones: PVC cards, an agreement guide, proposal or certificate documents, or a change of
 * members printed through the contract report window. The caller sets the contract and the
 * document flags through chained setters, then calls Execute, which wires the frame list. Choosing
 * a plan reloads the rows, and the plan is preset when the contract has exactly one. The selection
 * (FSelecao) and the ids last listed (FListados) are shared by the list callbacks, the row check
 * boxes and gerar. gerar checks the plan and the selection, checks card validity for card kinds,
 * asks the report presenter under a busy sign, previews, and closes the window for card kinds.
 */
#include "App.Form.Report.Filter.DependenteContrato.h"

#include "App.Form.FilterReport.Contrato.h"
#include "App.Presenter.Report.DependenteContrato.h"

#include "App.Presenter.DependenteContrato.h"
#include "App.View.Sub.EmissaoCartao.h"
#include "Common.FilterClass.Contrato.h"

#include "App.Service.Plano.h"
#include "Common.Dto.Plano.h"

#include "App.Lib.Adapter.Frame.Checkbox.h"
#include "App.Lib.Application.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SysUtils.h"
#include "FormatSettings.h"

#include <QSpinBox>

ZUNTA_REGISTER_FORM(TFormReportFilterDependenteContrato)

TFormReportFilterDependenteContrato::TFormReportFilterDependenteContrato(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormReportFilterDependenteContrato"), AParent)
{
    setWindowTitle(QStringLiteral("Filtro de Dependentes para Impressão"));
    resize(900, 620);

    // The plan filter sits at the top. Its lookup is bound in fillListControl, which the presenter
    // calls back, so it has no item control until then.
    RectangleFilterPlano
        = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleFilterPlano"));
    RectangleFilterPlano->setAlign(TAlignLayout::Top);
    RectangleFilterPlano->setHeight(64);
    RectangleFilterPlano->setMargins(8, 8, 8, 0);
    RectangleFilterPlano->setStrokeColor(TAlphaColors::Null);
    const TPlacement placePlano(RectangleFilterPlano, 18, 30);
    placePlano.Field(LabelFilterPlano, EditFilterPlano, u"FilterPlano", 12, 6, 520);

    // The agreement, speciality and service lookups stay hidden until SetIsGuiaConvenio(true)
    // shows them. Their ids are read only when the guide is printed.
    LayoutConvenio = new TLayout(LayoutControlsForm, QStringLiteral("LayoutConvenio"));
    LayoutConvenio->setAlign(TAlignLayout::Top);
    LayoutConvenio->setHeight(64);
    LayoutConvenio->setMargins(8, 4, 8, 0);
    const TPlacement placeConvenio(LayoutConvenio, 18, 30);
    placeConvenio.Field(LabelFilterConvenio, EditFilterConvenio, u"FilterConvenio", 12, 6, 270);
    placeConvenio.Field(
        LabelFilterEspecialidade, EditFilterEspecialidade, u"FilterEspecialidade", 296, 6, 270);
    placeConvenio.Field(LabelFilterServico, EditFilterServico, u"FilterServico", 580, 6, 270);
    LayoutConvenio->setVisible(false);

    // "Gerar" goes into the bottom bar. That bar (its parent) becomes Layout1, where the report
    // title, the used-label count and the output choice are placed.
    RectangleGerar
        = AddBottomButton(QStringLiteral("Gerar"), QStringLiteral("Gerar"), LabelGerar, [this] {
              RectangleGerarClick();
          });
    Layout1 = dynamic_cast<TLayout *>(RectangleGerar->parentWidget());

    LabelRelatorio = new TLabel(Layout1, QStringLiteral("LabelRelatorio"));
    LabelRelatorio->setPosition(16, 6);
    LabelRelatorio->setSize(360, 24);

    // Holds the count of labels already used on the sheet, 0 to 30. FormCreate hides it, and only
    // SetIsCartaoPvcModelo1 shows it. Each change of the spin writes FQuantBranco.
    Layout4 = new TLayout(Layout1, QStringLiteral("Layout4"));
    Layout4->setGeometry(16, 32, 360, 30);
    LabelQuantEtiquetasBranco = new TLabel(Layout4, QStringLiteral("LabelQuantEtiquetasBranco"));
    LabelQuantEtiquetasBranco->setText(QStringLiteral("Quant. de Etiquetas ja usadas na folha"));
    LabelQuantEtiquetasBranco->setGeometry(0, 4, 260, 22);
    SpinQuantBranco = new QSpinBox(Layout4);
    SpinQuantBranco->setObjectName(QStringLiteral("SpinQuantBranco"));
    SpinQuantBranco->setRange(0, 30);
    SpinQuantBranco->setGeometry(266, 2, 70, 26);
    connect(SpinQuantBranco, &QSpinBox::valueChanged, this, [this] { SpinQuantBrancoChange(); });

    // "Visualização" starts checked, and FormCreate hides "Impressão". gerar does not read either
    // button.
    RadioButtonImpressao = new TRadioButton(Layout1, QStringLiteral("RadioButtonImpressao"));
    RadioButtonImpressao->setText(QStringLiteral("Impressão"));
    RadioButtonImpressao->setGeometry(400, 20, 110, 26);
    RadioButtonVisualizacao = new TRadioButton(Layout1, QStringLiteral("RadioButtonVisualizacao"));
    RadioButtonVisualizacao->setText(QStringLiteral("Visualização"));
    RadioButtonVisualizacao->setGeometry(520, 20, 120, 26);
    RadioButtonVisualizacao->setChecked(true);

    LayoutVertScroll = new TLayout(LayoutControlsForm, QStringLiteral("LayoutVertScroll"));
    LayoutVertScroll->setAlign(TAlignLayout::Client);
    LayoutVertScroll->setMargins(8, 8, 8, 0);
    VertScrollBoxDependente
        = new TVertScrollBox(LayoutVertScroll, QStringLiteral("VertScrollBoxDependente"));
    VertScrollBoxDependente->setAlign(TAlignLayout::Client);

    // Raised above the layouts built here so the frame list, which is handed this indicator in
    // Execute, can show it over the rows.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

// The frame list, whose callbacks capture this window and its presenter, is released before
// ReleasePrincipal.
TFormReportFilterDependenteContrato::~TFormReportFilterDependenteContrato()
{
    FFrameList.reset();
    ReleasePrincipal();
}

TFormReportFilterDependenteContrato *TFormReportFilterDependenteContrato::New()
{
    return TFormBase::Create<TFormReportFilterDependenteContrato>();
}

// The base FormCreate runs first, then the list and both presenters are made. fillListControl is
// only registered as the presenter's callback here, not called.
void TFormReportFilterDependenteContrato::FormCreate()
{
    TFormBaseView::FormCreate();
    FFrameList = std::make_unique<TFrameList>();
    FPresenter = TBasePresenter::Create<TDependenteContratoPresenter>();
    FPresenterReport = TBasePresenterReport::Create<TDependenteContratoPresenterReport>();
    RadioButtonImpressao->setVisible(false);
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    Layout4->setVisible(false);
}

// Binds the plan lookup and the three guide lookups. A plan search that returns a record passes
// its id to planoPesquisado. Any other event passes 0, which clears the presenter without touching
// FIdPlano.
void TFormReportFilterDependenteContrato::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditFilterPlano, QStringLiteral("Plano"))
        .Upper()
        .Caption(LabelFilterPlano)
        .Lookup(QStringLiteral("TPesquisaPlano"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            planoPesquisado(AEvent == TTypeEventProc::epSearch && ARecord ? ARecord->Id : 0);
        });
    // The guide's ids are read from the lookups when it is printed: an emptied lookup, or one
    // whose typed code found nothing, holds none.
    const auto idDe = [this](std::int64_t TDependenteContratoPresenter::*AField) {
        // idDe builds a handler for one presenter field. For example, &IdConvenio: a search with a
        // record writes that record's Id into FPresenter->IdConvenio, and any other event calls
        // Clear(true, false) on the presenter.
        return [this, AField](TBaseDto *ARecord, TTypeEventProc AEvent) {
            if (AEvent == TTypeEventProc::epSearch && ARecord)
                (*FPresenter).*AField = ARecord->Id;
            else
                FPresenter->Clear(true, false);
        };
    };
    // Each of the three guide lookups writes to its own presenter field through idDe. gerar still
    // reads the chosen ids from the item controls.
    manager.Bind(EditFilterConvenio, QStringLiteral("Convenio"))
        .Upper()
        .Caption(LabelFilterConvenio)
        .Lookup(QStringLiteral("TPesquisaConvenio"))
        .OnPesquisa(idDe(&TDependenteContratoPresenter::IdConvenio));
    manager.Bind(EditFilterEspecialidade, QStringLiteral("Especialidade"))
        .Upper()
        .Caption(LabelFilterEspecialidade)
        .Lookup(QStringLiteral("TPesquisaEspecialidade"))
        .OnPesquisa(idDe(&TDependenteContratoPresenter::IdEspecialidade));
    manager.Bind(EditFilterServico, QStringLiteral("Serviço"))
        .Upper()
        .Caption(LabelFilterServico)
        .Lookup(QStringLiteral("TPesquisaServico"))
        .OnPesquisa(idDe(&TDependenteContratoPresenter::IdServico));
}

// Theme colours and fonts come from the application theme. "Gerar" is passed to
// AddPermissionVisualizar before it is styled.
void TFormReportFilterDependenteContrato::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionVisualizar(RectangleGerar);
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &colors = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    RectangleFilterPlano->setFillColor(colors.BackgroundColor);
    RectangleGerar->setFillColor(colors.PrimaryColor);
    LabelRelatorio->setTextFont(fonts.TertiaryFont());
    LabelRelatorio->setFontColor(colors.TextPrimaryColor);
    LabelQuantEtiquetasBranco->setTextFont(fonts.PrimaryFont());
    for (TRadioButton *radio : { RadioButtonImpressao, RadioButtonVisualizacao }) {
        radio->setTextFont(fonts.PrimaryFont());
        radio->setFontColor(colors.TextPrimaryColor);
    }
}

// Found by the plan edit's object name. Callers check for null, which is what they get before
// fillListControl has bound the edit.
TItemControl *TFormReportFilterDependenteContrato::ItemPlano() const
{
    return FPresenter->FindItemControl(EditFilterPlano->objectName());
}

// Gives 0 when the edit has no item control, the same value an unchosen guide field would be
// printed with.
std::int64_t TFormReportFilterDependenteContrato::escolhido(const TEdit *AEdit) const
{
    const TItemControl *item = FPresenter->FindItemControl(AEdit->objectName());
    return item ? item->ChosenId() : 0;
}

// Any of the four card models sends gerar down the card path: validity check, PVC print, receipt
// question and closing the window.
bool TFormReportFilterDependenteContrato::isCartao() const
{
    return FIsCartaoPvcModelo1 || FIsCartaoPvcModelo2 || FIsCartaoPvcModelo3 || FIsCartaoPvcModelo4;
}

// The contract id becomes the plan lookup's fixed filter value; then the contract's single plan,
// if there is one, is proposed.
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIdContrato(std::int64_t AIdContrato)
{
    FIdContrato = AIdContrato;
    if (TItemControl *plano = ItemPlano())
        plano->ValueFixFilter = QString::number(AIdContrato);
    preselecionarPlano();
    return *this;
}

// Without a plan item nothing is read. The read and the apply step share the result through a
// shared pointer, and the read captures no pointer to the window.
void TFormReportFilterDependenteContrato::preselecionarPlano()
{
    if (!ItemPlano())
        return;
    // The contract's plans are read once the window shows, under its busy sign and with its
    // close taken; the read holds nothing of the window.
    auto planos = std::make_shared<std::optional<TObjectList<TPlanoDto>>>();
    TOpeningStep leitura;
    // Reads page 1 of up to 100 plans filtered by the contract id. The id is copied as text now,
    // so a later SetIdContrato does not alter this read.
    leitura.Read = [planos, contrato = QString::number(FIdContrato)] {
        TPlanoService service;
        *planos = service.findByFilter<TPlanoDto>(QString(), contrato, 1, 100);
    };
    // The item control is looked up again, because the window may have lost it between the read
    // and this step.
    leitura.Apply = [this, planos](std::exception_ptr AFailure) {
        TItemControl *plano = ItemPlano();
        if (!plano)
            return;
        if (AFailure) {
            // Only a proposal: a read that failed is told, and the clerk chooses the plan.
            plano->Clear();
            std::rethrow_exception(AFailure);
        }
        // Only exactly one plan is proposed. A contract with plans 7 and 9 gives size 2, and
        // nothing is set. An empty result also sets nothing.
        if (!*planos || (*planos)->size() != 1)
            return;
        // The lookup reads the one plan by its id: a wait under the busy sign, whose close is
        // taken and ends the step.
        const TBusySign busy(*this);
        plano->SetValueControl(QString::number((**planos)[0]->Id));
    };
    ReadOnOpening(std::move(leitura));
}

// A nonzero id is stored and the rows are reloaded. A zero id clears the presenter but keeps the
// previous FIdPlano for printing. After any event, the fixed filter value is set back to the
// contract id.
void TFormReportFilterDependenteContrato::planoPesquisado(std::int64_t AIdPlano)
{
    if (AIdPlano != 0) {
        FIdPlano = AIdPlano;
        recarregarDependentes();
    } else {
        FPresenter->Clear(true, false);
    }
    if (TItemControl *plano = ItemPlano())
        plano->ValueFixFilter = QString::number(FIdContrato);
}

// Reads from the first page, 100 rows per page. The contract and plan are captured by value, so
// the presenter gets the values current when this call was made.
void TFormReportFilterDependenteContrato::recarregarDependentes()
{
    // A plan chosen before Execute is listed once the list is wired.
    if (!FExecutado)
        return;
    // A plan without members says so by itself; a failed read shows its own text, never that the
    // plan has no members. Read for the plan chosen now: the read of one chosen before may still
    // be on its worker.
    FFrameList->fillFromFirstPage(
        100, QString(), [contrato = FIdContrato, plano = FIdPlano](TBasePresenter &APresenter) {
            auto &membros = static_cast<TDependenteContratoPresenter &>(APresenter);
            membros.IdPrincipal = contrato;
            membros.IdPlano = plano;
        });
}

// These setters return the interface so calls can be chained. Most only store a flag that gerar
// reads. Model 1 also shows the used-label count, and the guide also shows its lookups.
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsContratoProprio(bool AValue)
{
    FIsContratoProprio = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsPropostaAdesao(bool AValue)
{
    FIsPropostaAdesao = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsContratoLGPD(bool AValue)
{
    FIsContratoLGPD = AValue;
    return *this;
}
// Only model 1 shows the count, yet FQuantBranco is passed to PrintCartaoPvc for every card model.
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsCartaoPvcModelo1(bool AValue)
{
    FIsCartaoPvcModelo1 = AValue;
    Layout4->setVisible(AValue);
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsCartaoPvcModelo2(bool AValue)
{
    FIsCartaoPvcModelo2 = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsCartaoPvcModelo3(bool AValue)
{
    FIsCartaoPvcModelo3 = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsCartaoPvcModelo4(bool AValue)
{
    FIsCartaoPvcModelo4 = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetCertificadoSeguro(bool AValue)
{
    FIsCertificadoSeguro = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsCertificadoMapfre(bool AValue)
{
    FIsCertificadoMapfre = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsPropostaOrCertificado(bool AValue)
{
    FIsPropostaOrCertificado = AValue;
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsFilterFaixaEtaria(bool AValue)
{
    FIsFilterFaixaEtaria = AValue;
    return *this;
}
// Besides its lookups, the guide changes how the selection behaves: newly listed rows are not
// ticked, and checkBoxClick allows one ticked member.
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsGuiaConvenio(bool AValue)
{
    FIsGuiaConvenio = AValue;
    LayoutConvenio->setVisible(AValue);
    return *this;
}
IFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetIsAlteracaoDependentes(bool AValue)
{
    FIsAlteracaoDependentes = AValue;
    return *this;
}
// Sets the stored count only, not the spin. A later change of the spin overwrites it.
TFormReportFilterDependenteContrato &TFormReportFilterDependenteContrato::SetQuantBranco(int AValue)
{
    FQuantBranco = AValue;
    return *this;
}
TFormReportFilterDependenteContrato &
TFormReportFilterDependenteContrato::SetTipoRelatorio(const QString &AValue)
{
    LabelRelatorio->setText(AValue);
    return *this;
}

// The list is fully wired before FExecutado is set. A plan chosen earlier, such as the single plan
// proposed on opening, is then listed here once.
void TFormReportFilterDependenteContrato::Execute(const QString &ATitulo)
{
    SetTipoRelatorio(ATitulo);
    FPresenter->IsFilterByPlano = true;
    TFrameList &lista = *FFrameList;
    lista.SetLoading(AniIndicatorLoading);
    lista.SetVertScroll(VertScrollBoxDependente);
    lista.SetPresenter(FPresenter);
    // Example: listed before {1,2}, selection {1}, now listed {2,3}. Row 3 is new and joins; row 2
    // stays as it was (unticked); row 1 leaves through KeepListed. The selection becomes {3}.
    lista.SetProcBeforeFillFrame([this] {
        // The selection follows the rows listed: members newly listed join it (except for the
        // guide, one member picked by hand), members no longer listed leave it.
        TMemTable &table = FPresenter->DataSetInfo();
        QStringList listados;
        ForEachViewRow(table,
                       [&] { listados << table.FieldByName(QStringLiteral("ID"))->AsString(); });
        if (!FIsGuiaConvenio)
            for (const QString &id : listados)
                if (!FListados.contains(id))
                    FSelecao.Add(id);
        FSelecao.KeepListed(listados);
        FListados = listados;
    });
    // Each row is built by fillFrameItem, which ticks it from the selection.
    lista.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        fillFrameItem(ADataSet, AFrame);
    });
    // For the window's own contract, the scroll box is hidden. Its rows still feed the selection
    // in the step before filling, so gerar prints every listed member.
    lista.SetProcFillPaginate([this] {
        // A read that failed lists no member, and none of the list before it stays selected:
        // "Gerar" prints only members the window shows. Listed again, they join as new rows do.
        if (!FFrameList->IsRead()) {
            FSelecao.Clear();
            FListados.clear();
        }
        VertScrollBoxDependente->setVisible(!FIsContratoProprio);
    });
    lista.SetIsFillIds(true);
    FExecutado = true;
    if (FIdPlano != 0)
        recarregarDependentes();
}

// Each row is a check-box frame tagged with the member id. For card kinds it shows the card
// validity date, and a date of 0 is shown as not informed.
void TFormReportFilterDependenteContrato::fillFrameItem(TMemTable &ADataSet,
                                                        TFrameBaseAdapter *&AFrame)
{
    auto *frame = new TFrameAdapterCheckBox(VertScrollBoxDependente);
    const QString id = ADataSet.FieldByName(QStringLiteral("ID"))->AsString();
    frame->TagString = id;
    frame->LabelDescricao->setText(ADataSet.FieldByName(QStringLiteral("PESSOA"))->AsString());
    if (isCartao()) {
        const TDateTime validade
            = ADataSet.FieldByName(QStringLiteral("DATA_VALIDADE_CARTAO"))->AsDateTime();
        frame->LabelTitleInformacaoAdicional->setText(
            QStringLiteral("Data de validade do cartão: ")
            + (validade == 0 ? QStringLiteral("Não informado") : DateToStr(validade)));
    } else {
        frame->LabelTitleInformacaoAdicional->setText(QString());
    }
    // Ticked from the selection, so a row rebuilt by a later page or reload keeps its state.
    frame->CheckBoxSelecionar->setChecked(FSelecao.Contains(id));
    frame->ProcCheckBoxClick = [this](TFrameBaseAdapter *ARow) { checkBoxClick(ARow); };
    AFrame = frame;
}

// Keeps the selection in step with the row's check box. For the guide, ticking a second member is
// undone. Example: selection {5}, tick 8: row 8 is unticked and the selection stays {5}. Unticking
// 5 first lets 8 be ticked.
void TFormReportFilterDependenteContrato::checkBoxClick(TFrameBaseAdapter *AFrame)
{
    auto *frame = qobject_cast<TFrameAdapterCheckBox *>(AFrame);
    if (!frame)
        return;
    const QString id = frame->TagString;
    const bool marcado = frame->CheckBoxSelecionar->isChecked();
    if (FIsGuiaConvenio && marcado && !FSelecao.IsEmpty() && !FSelecao.Contains(id)) {
        // One member per guide.
        frame->CheckBoxSelecionar->setChecked(false);
        return;
    }
    if (marcado)
        FSelecao.Add(id);
    else
        FSelecao.Remove(id);
}

void TFormReportFilterDependenteContrato::SpinQuantBrancoChange()
{
    FQuantBranco = SpinQuantBranco->value();
}

// gerar runs inside the exception guard, so what it throws is handled there rather than leaving
// the click.
void TFormReportFilterDependenteContrato::RectangleGerarClick()
{
    TDravikHandleException::Guard([this] { gerar(); });
}

void TFormReportFilterDependenteContrato::imprimirAlteracaoDependentes()
{
    // The contract report window is owned here and destroyed when this method returns.
    std::unique_ptr<TFormContratoFilterReport> report(
        TFormBase::Create<TFormContratoFilterReport>());
    auto &filter = static_cast<TContratoFilterClass &>(report->ReportFilter());
    const QString contrato = QString::number(FIdContrato);
    // The contract id twice, joined by '#'. For contract 42 this gives "42#42".
    filter.IdContrato = contrato + u'#' + contrato;
    // The member list is replaced by the selected ids, converted to integers, before printing by
    // the resource name.
    filter.ListaDependenteContratos->clear();
    for (const QString &id : FSelecao.Ids())
        filter.ListaDependenteContratos->push_back(id.toLongLong());
    report->PrintReportByResource(QStringLiteral("alteracao-dependentes"));
}

// Starts true. The view's success callback sets it to true and its error callback to false. Any
// exception shows a warning and gives false.
bool TFormReportFilterDependenteContrato::validadeCartao(const QStringList &AIds)
{
    bool passou = true;
    try {
        std::unique_ptr<TFormSubViewEmissaoCartao> view(TFormSubViewEmissaoCartao::New());
        view->SetIds(AIds)
            .SetProcSucessoValidadeCartao([&passou] { passou = true; })
            .SetProcErroValidadeCartao([&passou] { passou = false; })
            .Execute();
        // The view is shown modally, so passou holds its outcome once the call returns.
        ShowViewModal(*view, false, true);
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TAppUtils::MessageSystem(QStringLiteral("WARNING:Preencha corretamente as informações.\r\n")
                                 + TDravikHandleException::MessageOf(std::current_exception()));
        passou = false;
    }
    return passou;
}

void TFormReportFilterDependenteContrato::gerar()
{
    // A plan is required. An item with no value or the value "0" stops here with a warning.
    TItemControl *plano = ItemPlano();
    if (!plano || plano->ValueControl() == u"0" || plano->ValueControl().isEmpty()) {
        TAppUtils::MessageSystem(
            Format(QStringLiteral("WARNING:Preencha o filtro %s para prosseguir."),
                   { QStringLiteral("plano") }));
        return;
    }
    const QString semDependente = Format(
        QStringLiteral("WARNING:Não é possível realizar a pesquisa sem um filtro de %s ativo."),
        { QStringLiteral("dependente") });
    // While the members of the plan are still being read none is listed: those ticked under the
    // plan chosen before are never printed, and the window stays for the members to come.
    if (!FFrameList->IsRead() && !FFrameList->LastFill().expired()) {
        TAppUtils::MessageSystem(semDependente);
        return;
    }
    // A change of members takes its own path: it prints the selection as it stands, without the
    // guide, card, busy-sign or preview steps below.
    if (FIsAlteracaoDependentes) {
        imprimirAlteracaoDependentes();
        return;
    }
    // The guide's agreement, speciality and service as their lookups hold them now.
    std::int64_t idConvenio = 0;
    std::int64_t idEspecialidade = 0;
    std::int64_t idServico = 0;
    // Read only for the guide. Every other kind passes zeros, which the guide call is the only one
    // to receive.
    if (FIsGuiaConvenio) {
        idConvenio = escolhido(EditFilterConvenio);
        idEspecialidade = escolhido(EditFilterEspecialidade);
        idServico = escolhido(EditFilterServico);
    }
    // Copied: the validity view and the filter object hold it while the window may change. After
    // a failed read no member is listed.
    const QStringList ids = FFrameList->IsRead() ? FSelecao.Ids() : QStringList();
    const bool cartao = isCartao();
    // An empty selection only warns. Card kinds also close the window, as every card path below
    // does.
    if (ids.isEmpty()) {
        TAppUtils::MessageSystem(semDependente);
        // Closed as its close button closes it: hosted, the container ends.
        if (cartao)
            ExecuteProcCloseForm();
        return;
    }
    // Cards that fail the validity check close the window without printing anything.
    if (cartao && !validadeCartao(ids)) {
        ExecuteProcCloseForm();
        return;
    }
    TDependenteContratoPresenterReport &report = *FPresenterReport;
    // Each document is asked for under the busy sign, "Gerar" not offered meanwhile; a close
    // pressed meanwhile ends the step as the sign goes, before anything opens.
    {
        // The busy sign ends with this block, so the preview below runs without it and with
        // "Gerar" offered again.
        const TBusySign busy(*this, { RectangleGerar });
        if (cartao) {
            report.PrintCartaoPvc(FIdPlano,
                                  FIdContrato,
                                  FQuantBranco,
                                  ids,
                                  FIsCartaoPvcModelo1,
                                  FIsCartaoPvcModelo2,
                                  FIsCartaoPvcModelo3,
                                  FIsCartaoPvcModelo4);
        } else if (FIsGuiaConvenio) {
            report.PrintGuiaConvenio(
                FIdPlano, FIdContrato, idConvenio, idEspecialidade, idServico, ids, true);
        } else {
            report.PrintPropostaAdesaoCertificado(FIdPlano,
                                                  FIdContrato,
                                                  ids,
                                                  FIsContratoProprio,
                                                  FIsContratoLGPD,
                                                  FIsPropostaAdesao,
                                                  FIsCertificadoSeguro,
                                                  FIsFilterFaixaEtaria,
                                                  FIsCertificadoMapfre,
                                                  FIsPropostaOrCertificado);
        }
    }
    // When the presenter flags an error, the preview and the receipt are skipped. Card windows
    // still close below.
    if (!report.IsError) {
        report.Preview();
        // The card receipt is asked for only after the card preview, and only printed on "yes",
        // under its own busy sign and followed by its own preview.
        if (cartao
            && TAppUtils::MessageSystem(
                   Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                          { QStringLiteral("impressão do recibo dos cartões") }))
                == mrYes) {
            {
                const TBusySign recibo(*this, { RectangleGerar });
                report.PrintReciboCartao(ids);
            }
            if (!report.IsError)
                report.Preview();
        }
    }
    // Every card path that reaches here closes the window, whether the print succeeded, failed or
    // the receipt was declined.
    if (cartao)
        ExecuteProcCloseForm();
}
