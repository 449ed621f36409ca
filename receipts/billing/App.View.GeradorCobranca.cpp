/*
 * The charge generation window: competence, day, contract, portfolio and plan fields, four hidden
 * flag boxes, a description, two generate buttons and a list of portfolios added in bulk. The
 * constructor lays out the widgets; FormCreate makes the presenters and wires the portfolio list;
 * fillListControl binds the fields through the presenter's manager. A generation is validated and
 * confirmed, its body is built on the main thread, the post runs as a long action, and
 * concluirGeracao shows the contracts not generated and offers the booklet print.
 * FCarteirasPedidas and the portfolio field's enabled state decide whether bulk portfolios or a
 * single portfolio narrow the generation.
 */
#include "App.View.GeradorCobranca.h"

#include "App.Adapter.Frame.GeradorCobranca.h"
#include "App.Presenter.GeradorCobranca.h"
#include "Common.ComplexPost.GeradorCobranca.h"

#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "App.Presenter.Carteira.h"
#include "Common.Dto.Contrato.h"

#include "App.Lib.Application.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.PainelView.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

ZUNTA_REGISTER_FORM(TFormViewGeradorCobranca)

namespace {

// The prefix-less texts fill Format's %s in the questions; only kNaoLocalizadas carries its own
// prefix, as it is shown or raised directly.
const QString kGeracao = QStringLiteral("cobranças para o(s) contrato(s)");
const QString kImpressaoCarne = QStringLiteral("impressão do carnê do período selecionado");
const QString kInclusaoCarteiras = QStringLiteral("inclusão das carteiras na geração de parcelas");
const QString kRemocaoCarteiras = QStringLiteral("remoção das carteiras na geração de parcelas");
const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");
// Resolved by CreateViewByClassName only when the booklet is printed.
const QString kCobrancaFilterReport = QStringLiteral("TFormCobrancaFilterReport");

TRectangle *geradorCobrancaBotao(QWidget *AParent,
                                 const QString &AName,
                                 const QString &ACaption,
                                 TLabel *&ALabel,
                                 const QRect &AGeometry)
{
    // NewBotaoView creates the caption label and hands it back through ALabel; the fill colour
    // then replaces the default.
    TRectangle *button = NewBotaoView(AParent, AName, ACaption, ALabel, AGeometry, 16);
    button->setFillColor(0xFF3594C5);
    return button;
}

// "mm-dd-yyyy#mm-dd-yyyy" of one day, as the booklet's period travels.
QString geradorCobrancaPeriodo(TDateTime ADia)
{
    const QString dia = FormatDateTime(QStringLiteral("mm-dd-yyyy"), ADia);
    // Both halves are the same day, so the filter's from#to range covers that one day.
    return dia + u'#' + dia;
}

// The first day of a competence "mmyyyy" (month first) that passed the competence check.
TDateTime geradorCobrancaPrimeiroDia(const QString &ACompetencia)
{
    // Characters 0–1 are the month and characters 2–5 the year, so "mmyyyy" gives day 1 of that
    // month.
    return EncodeDate(ACompetencia.mid(2, 4).toInt(), ACompetencia.left(2).toInt(), 1);
}

} // namespace

TFormViewGeradorCobranca::TFormViewGeradorCobranca(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormViewGeradorCobranca"), AParent)
    , FCarteiraFrameList(std::make_unique<TFrameList>())
{
    setWindowTitle(QStringLiteral("Gerador de Cobrança"));
    resize(1100, 560);

    Rectangle1 = NewPainelView(LayoutControlsForm, QSize(1040, 440));

    const TPlacement place(Rectangle1, 18, 30);
    place.Field(LabelCompetenciaInicial, EditCompetenciaInicial, u"CompetenciaInicial", 16, 8, 150);
    place.Field(LabelCompetenciaFinal, EditCompetenciaFinal, u"CompetenciaFinal", 182, 8, 150);
    place.Field(LabelDiaInicial, EditDiaInicial, u"DiaInicial", 348, 8, 110);
    place.Field(LabelDiaFinal, EditDiaFinal, u"DiaFinal", 474, 8, 110);
    place.Field(LabelContrato, EditContrato, u"Contrato", 16, 66, 569);
    place.Field(LabelCarteira, EditCarteira, u"Carteira", 16, 124, 569);
    place.Field(LabelPlano, EditPlano, u"Plano", 16, 182, 569);
    // The four flag boxes share one spot because FormCreate hides them. Never seen, they keep the
    // True default bound in fillListControl, and montarGeracao reads that default.
    place.Control(
        CheckBoxIsGenerateValoresParcelaPlano, u"IsGenerateValoresParcelaPlano", 16, 0, 10);
    place.Control(
        CheckBoxIsGenerateValoresDependentePlano, u"IsGenerateValoresDependentePlano", 16, 0, 10);
    place.Control(
        CheckBoxIsGenerateValoresServicoContrato, u"IsGenerateValoresServicoContrato", 16, 0, 10);
    place.Control(CheckBoxIsGenerateValoresDependenteContrato,
                  u"IsGenerateValoresDependenteContrato",
                  16,
                  0,
                  10);
    LabelDescricaoCobranca = place.Caption(QStringLiteral("LabelDescricaoCobranca"), 16, 240);
    place.Control(MemoDescricaoCobranca, u"DescricaoCobranca", 16, 258, 569, 90);

    RectangleGerarValoresAtualizados
        = geradorCobrancaBotao(Rectangle1,
                               QStringLiteral("GerarValoresAtualizados"),
                               QStringLiteral("Gerar Com Valores Atualizados"),
                               LabelGerarValoresAtualizados,
                               QRect(16, 368, 280, 51));
    RectangleGerar = geradorCobrancaBotao(Rectangle1,
                                          QStringLiteral("Gerar"),
                                          QStringLiteral("Gerar Receitas"),
                                          LabelGerar,
                                          QRect(405, 368, 180, 51));
    // Both buttons share one handler; RectangleGerarClick tells them apart by the sender.
    RectangleGerar->OnClick = [this](QObject *ASender) { RectangleGerarClick(ASender); };
    RectangleGerarValoresAtualizados->OnClick
        = [this](QObject *ASender) { RectangleGerarClick(ASender); };

    LabelCarteiras = place.Caption(
        QStringLiteral("LabelCarteiras"), 610, 14, QStringLiteral("Incluir Carteiras"));
    SpeedButtonAdicionarCarteiras
        = new TSpeedButton(Rectangle1, QStringLiteral("SpeedButtonAdicionarCarteiras"));
    SpeedButtonAdicionarCarteiras->setGeometry(950, 4, 34, 34);
    // The add and clear buttons sit above the portfolio list, at its right edge.
    SpeedButtonAdicionarCarteiras->setStyleLookup(QStringLiteral("addtoolbutton"));
    SpeedButtonAdicionarCarteiras->OnClick
        = [this](QObject *) { SpeedButtonAdicionarCarteirasClick(); };
    SpeedButtonRemoverCarteiras
        = new TSpeedButton(Rectangle1, QStringLiteral("SpeedButtonRemoverCarteiras"));
    SpeedButtonRemoverCarteiras->setGeometry(988, 4, 34, 34);
    SpeedButtonRemoverCarteiras->setStyleLookup(QStringLiteral("cleareditbutton"));
    SpeedButtonRemoverCarteiras->OnClick
        = [this](QObject *) { SpeedButtonRemoverCarteirasClick(); };
    // Hosts the scroll box that FCarteiraFrameList fills. Whether it is visible inside Rectangle1
    // also decides, in liberarCampoCarteira, whether the single portfolio field may be enabled
    // again.
    RectangleCarteiras = new TRectangle(Rectangle1, QStringLiteral("RectangleCarteiras"));
    RectangleCarteiras->setGeometry(610, 42, 412, 190);
    RectangleCarteiras->setFillColor(TAlphaColors::White);
    RectangleCarteiras->setStrokeColor(0xFFD0D0D0);
    VertScrollBoxCarteiras
        = new TVertScrollBox(RectangleCarteiras, QStringLiteral("VertScrollBoxCarteiras"));
    VertScrollBoxCarteiras->setAlign(TAlignLayout::Client);

    LabelTitleContratosNaoGerados
        = place.Caption(QStringLiteral("LabelTitleContratosNaoGerados"),
                        610,
                        244,
                        QStringLiteral("ATENÇÃO!! CONTRATOS NÃO GERADOS"));
    // The title and the memo stay hidden until a generation reports contracts it left out.
    LabelTitleContratosNaoGerados->setFontColor(0xFFC0392B);
    place.Control(MemoContratosNaoGerados, u"ContratosNaoGerados", 610, 262, 412, 157);

    // Raised above the panel so that it is not covered; hidden until the portfolio list, which
    // gets it in FormCreate, shows it during a read.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormViewGeradorCobranca::~TFormViewGeradorCobranca()
{
    // The frame list holds a share of the portfolio presenter and its rows' callbacks point into
    // this window, so it goes before both presenters are released.
    ReleasePrincipal();
    FCarteiraFrameList.reset();
    FCarteiraPresenter.reset();
    FPresenter.reset();
}

void TFormViewGeradorCobranca::FormCreate()
{
    TFormBaseView::FormCreate();
    FPresenter = TBasePresenter::Create<TGeradorCobrancaPresenter>();
    // The binding in fillListControl runs through this callback.
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    // The defaults: both competences show the current month, the four flags are on.
    FPresenter->ManagerControls().Clear();
    // Hidden, the flags are never changed by the clerk and always go as their bound default.
    for (TCheckBox *flag : { CheckBoxIsGenerateValoresParcelaPlano,
                             CheckBoxIsGenerateValoresDependentePlano,
                             CheckBoxIsGenerateValoresServicoContrato,
                             CheckBoxIsGenerateValoresDependenteContrato })
        flag->setVisible(false);
    LabelTitleContratosNaoGerados->setVisible(false);
    MemoContratosNaoGerados->setVisible(false);

    FCarteiraPresenter = TBasePresenter::Create<TCarteiraPresenter>();
    FCarteiraFrameList->SetVertScroll(VertScrollBoxCarteiras);
    // The list and the window share one presenter, so the table montarGeracao reads is the one the
    // list fills.
    FCarteiraFrameList->SetPresenter(std::shared_ptr<TBasePresenter>(FCarteiraPresenter));
    FCarteiraFrameList->SetProcFillFrameItem(
        [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            fillFrameCarteira(ADataSet, AFrame);
        });
    FCarteiraFrameList->SetIsFillIds(true);
    // A read that brought no portfolio (failed or found none) leaves none listed: the single
    // portfolio can be chosen again.
    FCarteiraFrameList->SetProcFillPaginate([this] {
        if (FCarteiraFrameList->RowsHeld() == 0)
            liberarCampoCarteira();
    });
    FCarteiraFrameList->SetLoading(AniIndicatorLoading);
}

void TFormViewGeradorCobranca::fillListControl()
{
    // One value taken at binding time serves as the default of both competences.
    const TValueDefault mesAtual = TValueDefault::NowAs(QStringLiteral("mm/yyyy"));
    TManagerControl &manager = FPresenter->ManagerControls();
    // Only the initial competence is required; an empty final one is accepted here and turns off
    // the booklet flag in montarGeracao.
    manager.Bind(EditCompetenciaInicial, QStringLiteral("Competência Inicial"))
        .Required()
        .Format(TFormatterEdit::Competencia)
        .Upper()
        .MaxLength(7)
        .Default(mesAtual)
        .Caption(LabelCompetenciaInicial);
    manager.Bind(EditCompetenciaFinal, QStringLiteral("Competência Final"))
        .Format(TFormatterEdit::Competencia)
        .Upper()
        .MaxLength(7)
        .Default(mesAtual)
        .Caption(LabelCompetenciaFinal);
    manager.Bind(EditContrato, QStringLiteral("Contrato"))
        .Upper()
        .Caption(LabelContrato)
        .Lookup(QStringLiteral("TPesquisaContrato"))
        .CodigoPersonalizado()
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *contrato = dynamic_cast<const TContratoDto *>(ARecord);
            // Holds the holder of the contract a search found. Any other event, or a record that
            // is not a contract, resets it to 0. It is later passed to the booklet print as
            // IdPessoa.
            FIdPessoa = AEvent == TTypeEventProc::epSearch && contrato ? contrato->IdTitular : 0;
        });
    manager.Bind(EditCarteira, QStringLiteral("Carteira"))
        .Upper()
        .Caption(LabelCarteira)
        .Lookup(QStringLiteral("TPesquisaCarteira"));
    manager.Bind(EditPlano, QStringLiteral("Plano Ativo em Contrato(s)"))
        .Upper()
        .Caption(LabelPlano)
        .Lookup(QStringLiteral("TPesquisaPlano"), QStringLiteral("PLA"));
    manager
        .Bind(CheckBoxIsGenerateValoresParcelaPlano,
              QStringLiteral("Gerar valores das parcelas do plano"))
        .Default(QStringLiteral("True"));
    manager
        .Bind(CheckBoxIsGenerateValoresDependentePlano,
              QStringLiteral("Gerar valores de dependentes das parcelas do plano"))
        .Default(QStringLiteral("True"));
    manager
        .Bind(CheckBoxIsGenerateValoresServicoContrato,
              QStringLiteral("Gerar valores dos serviços do contrato"))
        .Default(QStringLiteral("True"));
    manager
        .Bind(CheckBoxIsGenerateValoresDependenteContrato,
              QStringLiteral("Gerar valores dos dependentes do contrato"))
        .Default(QStringLiteral("True"));
    // Two-digit masks; montarGeracao reads the days as integers.
    manager.Bind(EditDiaInicial, QStringLiteral("Dia Inicial"))
        .Upper()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .MaxLength(2)
        .Caption(LabelDiaInicial);
    manager.Bind(EditDiaFinal, QStringLiteral("Dia Final"))
        .Upper()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .MaxLength(2)
        .Caption(LabelDiaFinal);
    manager.Bind(MemoDescricaoCobranca, QStringLiteral("Descrição"))
        .MaxLength(500)
        .Caption(LabelDescricaoCobranca);
}

void TFormViewGeradorCobranca::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // The plain generation needs the Movimentar permission and the one with updated values needs
    // the first extra permission.
    AddPermissionMovimentar(RectangleGerar);
    AddPermissionExtra1(RectangleGerarValoresAtualizados);
    Rectangle1->setFillColor(
        TApplicationZunta::GetInstance().ThemeApp().ColorApp().BackgroundColor);
}

void TFormViewGeradorCobranca::SetFocusedPrincipalComponent()
{
    EditCompetenciaInicial->setFocus();
}

// Opens the window locked on one contract. The contract is looked up at opening, the narrowing
// fields are locked and the bulk portfolio area is hidden. Hiding that area is what keeps
// liberarCampoCarteira from enabling the portfolio field again.
void TFormViewGeradorCobranca::ExecuteAndDisableControl(std::int64_t AIdContrato)
{
    // The contract is looked up as the window opens, under its busy sign.
    TItemControl *contrato = FPresenter->FindItemControl(EditContrato->objectName());
    LookUpOnOpening(*contrato, AIdContrato, [this, contrato, AIdContrato] {
        // The fixed contract is what FContratoDaView.Verificar checks before each generation.
        FContratoDaView.Fixar(*contrato, AIdContrato);
    });
    for (TEdit *edit : { EditContrato, EditPlano, EditCarteira, EditDiaInicial, EditDiaFinal })
        FPresenter->ItemControl(edit->objectName())->SetDesactiveEnabled(true);
    LabelCarteiras->setVisible(false);
    RectangleCarteiras->setVisible(false);
    SpeedButtonAdicionarCarteiras->setVisible(false);
    SpeedButtonRemoverCarteiras->setVisible(false);
}

// Built on the main thread from the controls, so the worker only sees the body. An id of 0 or less
// is not sent, and an empty list narrows nothing.
std::unique_ptr<TGeradorCobrancaComplexPost>
TFormViewGeradorCobranca::montarGeracao(bool AValoresAtualizados) const
{
    const QString inicial
        = FPresenter->ItemControl(EditCompetenciaInicial->objectName())->ValueControl();
    const QString final
        = FPresenter->ItemControl(EditCompetenciaFinal->objectName())->ValueControl();
    auto body = std::make_unique<TGeradorCobrancaComplexPost>();
    // Every month of the period, in order; a final month before the initial one raises.
    *body->PeriodoCompetencia
        = TCancelamentoFinanceiroPresenter::PeriodoCompetencia(inicial, final);
    body->IsGenerateValoresParcelaPlano = CheckBoxIsGenerateValoresParcelaPlano->isChecked();
    body->IsGenerateValoresDependentePlano = CheckBoxIsGenerateValoresDependentePlano->isChecked();
    body->IsGenerateValoresServicoContrato = CheckBoxIsGenerateValoresServicoContrato->isChecked();
    body->IsGenerateValoresDependenteContrato
        = CheckBoxIsGenerateValoresDependenteContrato->isChecked();
    body->GerarComValoresAtualizados = AValoresAtualizados;
    const auto idOf
        = [this](TEdit *AEdit) { return FPresenter->ItemControl(AEdit->objectName())->Id; };
    if (idOf(EditContrato) > 0)
        body->Contratos->push_back(idOf(EditContrato));
    if (idOf(EditPlano) > 0)
        body->Planos->push_back(idOf(EditPlano));
    if (idOf(EditCarteira) > 0)
        body->Carteiras->push_back(idOf(EditCarteira));
    // Bulk portfolios follow any single portfolio in Carteiras. While rows are listed the single
    // field has been emptied by fillFrameCarteira, so the two sources do not normally mix.
    TMemTable &carteiras = FCarteiraPresenter->DataSetInfo();
    if (carteiras.Active()) {
        const TField *id = carteiras.FieldByName(QStringLiteral("ID"));
        for (carteiras.First(); !carteiras.Eof(); carteiras.Next())
            body->Carteiras->push_back(id->AsLargeInt());
    }
    body->DescricaoCobranca = MemoDescricaoCobranca->linesText();
    body->DiaInicial = FPresenter->ItemControl(EditDiaInicial->objectName())->ValueInteger();
    body->DiaFinal = FPresenter->ItemControl(EditDiaFinal->objectName())->ValueInteger();
    // The booklet is generated only when the final competence is given and differs from the
    // initial one; an empty final or the same month gives false.
    body->GerarCarne = !final.isEmpty() && inicial != final;
    return body;
}

void TFormViewGeradorCobranca::RectangleGerarClick(QObject *ASender)
{
    const bool valoresAtualizados = ASender == RectangleGerarValoresAtualizados;
    // The portfolios still being read are waited for; asked for and not in (a read that failed
    // or found none, told as it ended), the generation would go for every contract, unless a
    // contract, plan or portfolio chosen narrows it.
    AwaitListReads();
    // A contract, plan or portfolio typed without Enter is looked up first: never taken as no
    // choice by the refusal below.
    FPresenter->ManagerControls().ConfirmPesquisas();
    const auto escolhido
        = [this](TEdit *AEdit) { return FPresenter->ItemControl(AEdit->objectName())->Id > 0; };
    // The refusal applies only when bulk portfolios were asked for and none came in. With a
    // contract, plan or single portfolio chosen, the generation goes on narrowed by that choice
    // alone.
    if (FCarteirasPedidas && !FCarteiraFrameList->IsRead() && !escolhido(EditContrato)
        && !escolhido(EditPlano) && !escolhido(EditCarteira))
        throw Exception(kNaoLocalizadas);
    TItemControl *inicial = FPresenter->ItemControl(EditCompetenciaInicial->objectName());
    TItemControl *final = FPresenter->ItemControl(EditCompetenciaFinal->objectName());

    // Raises when the competences or the required fields fail their checks.
    TCancelamentoFinanceiroPresenter::ValidarComCompetencias(*FPresenter, *inicial, *final);
    // A typed contract, plan or portfolio the lookup did not find has no id: it must not be
    // taken for "every contract".
    for (TEdit *edit : { EditContrato, EditPlano, EditCarteira }) {
        TItemControl *item = FPresenter->ItemControl(edit->objectName());
        if (!item->IsEmpty() && item->Id <= 0)
            throw Exception(item->ErrorMessage());
    }
    // Locked on a contract whose read failed, the field is empty: the generation would go for a
    // contract the clerk does not see, and the booklet for every holder.
    FContratoDaView.Verificar(*FPresenter->FindItemControl(EditContrato->objectName()));

    // Anything but Yes cancels before a body is built.
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"), { kGeracao }))
        != mrYes)
        return;

    // The worker gets the body, filled here from the controls; it reads no widget.
    std::shared_ptr<const TGeradorCobrancaComplexPost> body = montarGeracao(valoresAtualizados);
    // The same generation whose reply never came is asked about before it goes again.
    if (!TGeradorCobrancaPresenter::AcaoGeracao(*body).Liberar())
        return;
    // The booklet covers the first day of the first competence through the last day of the last
    // one.
    const TDateTime primeiroDia = geradorCobrancaPrimeiroDia(body->PeriodoCompetencia->first());
    const TDateTime ultimoDia
        = TUtils::UltimoDiaMes(geradorCobrancaPrimeiroDia(body->PeriodoCompetencia->last()));
    const QString periodoInicial = geradorCobrancaPeriodo(primeiroDia);
    const QString periodoFinal = geradorCobrancaPeriodo(ultimoDia);
    // Copied now, so a lookup changed during the run does not change the holder printed.
    const std::int64_t idPessoa = FIdPessoa;

    LabelTitleContratosNaoGerados->setVisible(false);
    MemoContratosNaoGerados->setVisible(false);
    // Shared, so the worker writes the result and the completion reads it after this method has
    // returned.
    auto naoGerados = std::make_shared<QString>();
    // The completion does nothing if the window was destroyed while the post ran.
    const QPointer<TFormViewGeradorCobranca> self(this);
    RunLongAction(
        [body, naoGerados] {
            // A presenter of the worker's own: nothing of the window is touched off the main
            // thread.
            *naoGerados = TBasePresenter::Create<TGeradorCobrancaPresenter>()->gerarCobranca(*body);
        },
        [self, naoGerados, periodoInicial, periodoFinal, idPessoa] {
            if (self)
                self->concluirGeracao(*naoGerados, periodoInicial, periodoFinal, idPessoa);
        });
}

void TFormViewGeradorCobranca::concluirGeracao(const QString &AContratosNaoGerados,
                                               const QString &APeriodoInicial,
                                               const QString &APeriodoFinal,
                                               std::int64_t AIdPessoa)
{
    // Nothing is shown when the back end left no contract out.
    if (!AContratosNaoGerados.isEmpty()) {
        // The limit is raised to the text's length so the whole list is taken.
        MemoContratosNaoGerados->setMaxLength(int(AContratosNaoGerados.size()));
        MemoContratosNaoGerados->setText(AContratosNaoGerados);
        MemoContratosNaoGerados->setReadOnly(true);
        LabelTitleContratosNaoGerados->setVisible(true);
        MemoContratosNaoGerados->setVisible(true);
    }
    TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    // The window may be gone after the print and its message windows, so the portfolios are
    // cleared only if it still exists.
    const QPointer<TFormViewGeradorCobranca> self(this);
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja realizar a %s?"), { kImpressaoCarne }))
        == mrYes) {
        // The generation is done whatever the print gives: its failure is shown, and the list
        // is cleared all the same.
        try {
            imprimirCarne(APeriodoInicial, APeriodoFinal, AIdPessoa);
        } catch (...) {
            TDravikHandleException::PassStepOfClosedWindow();
            TDravikHandleException::Handle(std::current_exception());
        }
    }
    if (self)
        self->limparCarteiras();
}

// Opens the charge report's filter window without showing it, sets its filter properties by name
// and prints the "carne" resource. A property the filter lacks raises with the property's name.
// The holder goes in as an "id#id" range of one person.
void TFormViewGeradorCobranca::imprimirCarne(const QString &APeriodoInicial,
                                             const QString &APeriodoFinal,
                                             std::int64_t AIdPessoa)
{
    const auto report
        = CreateViewByClassName<IFormCobrancaFilterReport>(kCobrancaFilterReport, false);
    TBaseFilterClass &filter = report->ReportFilter();
    const QString pessoa = QString::number(AIdPessoa);
    const std::pair<const char16_t *, QString> valores[] = {
        { u"IdPessoa", pessoa + u'#' + pessoa },
        { u"PeriodoInicial", APeriodoInicial },
        { u"PeriodoFinal", APeriodoFinal },
    };
    for (const auto &[propriedade, valor] : valores) {
        const TMemberInfo *member = filter.ClassInfo().FindProperty(propriedade);
        if (!member)
            throw Exception(QStringLiteral("ERROR:O filtro do relatório não possui ")
                            + QString::fromUtf16(propriedade) + u'.');
        member->SetValue(filter, TValue(valor));
    }
    report->PrintReportByResource(QStringLiteral("carne"));
}

// The bulk read is refused while a single portfolio is chosen. Otherwise the request is marked and
// the single field is locked before the first page is read.
void TFormViewGeradorCobranca::SpeedButtonAdicionarCarteirasClick()
{
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja realizar a %s?"), { kInclusaoCarteiras }))
        != mrYes)
        return;
    // A single portfolio typed without Enter is looked up first: the clerk chose it all the same.
    TItemControl *carteira = FPresenter->ItemControl(EditCarteira->objectName());
    // A typed portfolio that the lookup cannot confirm raises that field's error instead of
    // reading in bulk.
    if (!carteira->ConfirmPesquisa())
        throw Exception(carteira->ErrorMessage());
    if (carteira->Id > 0) {
        TAppUtils::MessageSystem(
            Format(QStringLiteral("WARNING:Não é possível incluir %s."),
                   { QStringLiteral("outras carteiras com uma carteira única selecionada") }));
        return;
    }
    // Set before the read, so RectangleGerarClick can tell a read that brought nothing from no
    // read at all.
    FCarteirasPedidas = true;
    // Not offered while the portfolios are read: their rows would empty a single portfolio
    // chosen meanwhile. A read that brings none offers it again.
    carteira->SetDesactiveEnabled(true);
    FCarteiraFrameList->fillFromFirstPage(100, QString());
}

void TFormViewGeradorCobranca::fillFrameCarteira(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame)
{
    TItemControl *carteira = FPresenter->ItemControl(EditCarteira->objectName());
    // Only the first row that arrives while the field is still enabled empties and locks the
    // single portfolio; later rows find it disabled and skip this.
    if (EditCarteira->isEnabled()) {
        carteira->Clear();
        carteira->SetDesactiveEnabled(true);
    }
    auto *frame
        = TFrameBaseAdapter::New<TGeradorCobrancaFrameAdapter>(VertScrollBoxCarteiras, ADataSet);
    // excluirCarteira reads the row's portfolio id from its TagString.
    frame->ProcExcluir = [this](TFrameBaseAdapter *AItem) { excluirCarteira(AItem); };
    AFrame = frame;
}

// After a confirmation, the row is deleted from the shared table by its id and the list is
// rebuilt. The last row's removal releases the portfolio field and the request.
void TFormViewGeradorCobranca::excluirCarteira(TFrameBaseAdapter *AFrame)
{
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja realizar a %s?"), { kRemocaoCarteiras }))
        != mrYes)
        return;
    TMemTable &carteiras = FCarteiraPresenter->DataSetInfo();
    const std::int64_t id = TUtils::StrEmptyToInt64(AFrame->TagString);
    // An inactive table, or an id that is no longer in it, only gives a warning.
    if (!carteiras.Active() || !carteiras.Locate(QStringLiteral("ID"), TFieldValue(id))) {
        TAppUtils::MessageSystem(kNaoLocalizadas);
        return;
    }
    carteiras.Delete();
    // Every frame is freed, including the one whose remove button is running; TSpeedButton runs
    // its handler from a copy for this case.
    FCarteiraFrameList->ClearList();
    if (carteiras.RecordCount() > 0) {
        // Built again from the table: the back end is not asked.
        FCarteiraFrameList->SetDataSetToFrame(true);
        return;
    }
    liberarCarteira();
}

void TFormViewGeradorCobranca::SpeedButtonRemoverCarteirasClick()
{
    // The portfolios still being read are waited for: removed now, they would come in
    // afterwards and go into the generation.
    AwaitListReads();
    const TMemTable &carteiras = FCarteiraPresenter->DataSetInfo();
    // With nothing listed there is nothing to confirm: the request is dropped and the field is
    // unlocked.
    if (!carteiras.Active() || carteiras.RecordCount() == 0) {
        TAppUtils::MessageSystem(Format(QStringLiteral("WARNING:Não há %s para limpar."),
                                        { QStringLiteral("carteiras") }));
        // Portfolios asked for that never came in are asked for no longer; a single portfolio
        // chosen meanwhile stays.
        FCarteirasPedidas = false;
        liberarCampoCarteira();
        return;
    }
    // Only an explicit No stops here; any other answer goes on to clear the list.
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja realizar a %s?"), { kRemocaoCarteiras }))
        == mrNo)
        return;
    limparCarteiras();
}

void TFormViewGeradorCobranca::limparCarteiras()
{
    // The frames and the presenter's rows are both emptied, so montarGeracao finds no active rows
    // to add.
    FCarteiraFrameList->ClearList(nullptr, true);
    FCarteiraPresenter->Clear(true, false);
    liberarCarteira();
}

void TFormViewGeradorCobranca::liberarCarteira()
{
    FCarteirasPedidas = false;
    // Clearing the single portfolio as well leaves no portfolio narrowing the next generation.
    FPresenter->ItemControl(EditCarteira->objectName())->Clear();
    liberarCampoCarteira();
}

void TFormViewGeradorCobranca::liberarCampoCarteira()
{
    // Locked on a contract, the portfolio stays disabled.
    FPresenter->ItemControl(EditCarteira->objectName())
        ->SetDesactiveEnabled(!RectangleCarteiras->isVisibleTo(Rectangle1));
}
