/*
 * Builds the service order registration window: its fields, list filters, totals bar and status
 * legend, plus child forms for the death record, the services (with their nested items and travel)
 * and the finance. The constructor lays out the controls. FormCreate creates the child forms and
 * wires their callbacks into this form, and the destructor clears those callbacks. The base
 * registration form drives the rest through hooks such as fillListControl, readAheadRegistro,
 * afterFillForm, checkSave, beforeSave, afterSave and afterClearForm. Member state carries the
 * picked type code, the deceased whose services are in the items, duplicate mode and the
 * cancellation note between those hooks.
 */
#include "App.Form.Cadastro.OrdemServico.h"

#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Legenda.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.OrdemServico.Acoes.h"
#include "App.Lib.OrdemServico.Impressao.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.View.ResumoOrdemServico.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Dto.Pessoa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "CheckBox.h"
#include "DateEdit.h"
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
#include "TabControl.h"

ZUNTA_REGISTER_FORM(TFormCadastroOrdemServico)

namespace {

// The order type with no death record: choosing it clears an unsaved record, saving with it sets
// IsSemObito, and it disables the inspection group.
const QString kTipoSemInspecao = QStringLiteral("03");

std::int64_t idColaboradorLogado()
{
    // 0 when nobody is logged in, which leaves the attendant editable and without a default.
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    return usuario ? usuario->IdColaborador : 0;
}

// A concluded ("C") or cancelled ("X") order.
bool ordemFechada(const QString &ACodigoStatus)
{
    // Such an order opens for viewing from its row and is made read-only once it has been read.
    return ACodigoStatus == QLatin1String("C") || ACodigoStatus == QLatin1String("X");
}

QString zeroReais()
{
    return QStringLiteral("R$ 0,00");
}

} // namespace

TFormCadastroOrdemServico::TFormCadastroOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaStatus, EditListaStatus, u"ListaStatus", 8, 8, 180);
    place.Field(LabelListaTipoOrdemServico,
                EditListaTipoOrdemServico,
                u"ListaTipoOrdemServico",
                198,
                8,
                200);
    place.Field(LabelData, DateEditData, u"Data", 408, 8, 130);
    place.Field(
        LabelHorarioAtendimento, EditHorarioAtendimento, u"HorarioAtendimento", 548, 8, 130);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 66, 670);
    place.Field(LabelPessoaContratante,
                EditPessoaContratante,
                u"PessoaContratante",
                8,
                124,
                386); // and its registration button
    place.Field(
        LabelCpfCnpjContratante, EditCpfCnpjContratante, u"CpfCnpjContratante", 438, 124, 240);
    place.Field(LabelListaParentescoContratante,
                EditListaParentescoContratante,
                u"ListaParentescoContratante",
                8,
                182,
                300);
    place.Field(LabelPessoaAutorizante,
                EditPessoaAutorizante,
                u"PessoaAutorizante",
                8,
                240,
                386); // and its registration button
    place.Field(LabelListaParentescoAutorizante,
                EditListaParentescoAutorizante,
                u"ListaParentescoAutorizante",
                438,
                240,
                240);
    // Placed without a caption label; its own text serves as one.
    place.Control(CheckBoxIsSocial, u"IsSocial", 8, 300, 200);
    CheckBoxIsSocial->setText(QStringLiteral("O.S Social"));
    // Visible only for a social order; socialAlterado hides and empties it otherwise.
    place.Field(LabelCodigoLiberacaoPrefeitura,
                EditCodigoLiberacaoPrefeitura,
                u"CodigoLiberacaoPrefeitura",
                218,
                290,
                460);
    // Hidden until an order carrying a cancellation note is read.
    place.Field(LabelJustificativaCancelamento,
                MemoJustificativaCancelamento,
                u"JustificativaCancelamento",
                8,
                348,
                670);
    MemoJustificativaCancelamento->setHeight(80);

    // Hidden until its group is opened; FormCreate ties it to the Inspeção group.
    VertScrollBoxInspecao
        = new TVertScrollBox(TabItemEdicao, QStringLiteral("VertScrollBoxInspecao"));
    VertScrollBoxInspecao->setAlign(TAlignLayout::Client);
    VertScrollBoxInspecao->setVisible(false);
    const TPlacement inspecao(VertScrollBoxInspecao->content(), 18, 30);
    inspecao.Field(LabelInspecaoExterna, MemoInspecaoExterna, u"InspecaoExterna", 8, 8, 670);
    MemoInspecaoExterna->setHeight(150);
    inspecao.Field(LabelInspecaoInterna, MemoInspecaoInterna, u"InspecaoInterna", 8, 190, 670);
    MemoInspecaoInterna->setHeight(150);
    // Left empty here; the summary view fills it when its group runs.
    VertScrollBoxResumoOrdemServico
        = new TVertScrollBox(TabItemEdicao, QStringLiteral("VertScrollBoxResumoOrdemServico"));
    VertScrollBoxResumoOrdemServico->setAlign(TAlignLayout::Client);
    VertScrollBoxResumoOrdemServico->setVisible(false);

    const TPlacement filtros(ToolBarFiltros, 18, 30);
    ToolBarFiltros->setHeight(124);
    filtros.Control(CheckBoxFilterApenasOrdensDiaAtual, u"FilterApenasOrdensDiaAtual", 16, 4, 230);
    CheckBoxFilterApenasOrdensDiaAtual->setText(QStringLiteral("Apenas O.S do Dia Vigente"));
    filtros.Control(CheckBoxFilterPendenteFinanceiro, u"FilterPendenteFinanceiro", 256, 4, 300);
    CheckBoxFilterPendenteFinanceiro->setText(
        QStringLiteral("Apenas O.S com Financeiro em Aberto"));
    filtros.Control(CheckBoxFilterSomenteParticular, u"FilterSomenteParticular", 566, 4, 190);
    CheckBoxFilterSomenteParticular->setText(QStringLiteral("Somente Particulares?"));
    filtros.Control(CheckBoxFilterSomenteConveniado, u"FilterSomenteConveniado", 766, 4, 190);
    CheckBoxFilterSomenteConveniado->setText(QStringLiteral("Somente Conveniados?"));
    filtros.Field(LabelFilterPeriodoDataInicial,
                  DateEditFilterPeriodoDataInicial,
                  u"FilterPeriodoDataInicial",
                  16,
                  34,
                  120);
    filtros.Field(LabelFilterPeriodoDataFinal,
                  DateEditFilterPeriodoDataFinal,
                  u"FilterPeriodoDataFinal",
                  146,
                  34,
                  120);
    filtros.Field(
        LabelFilterListaStatus, EditFilterListaStatus, u"FilterListaStatus", 276, 34, 150);
    filtros.Field(LabelFilterListaTipoOrdemServico,
                  EditFilterListaTipoOrdemServico,
                  u"FilterListaTipoOrdemServico",
                  436,
                  34,
                  150);
    filtros.Field(LabelFilterAtendente, EditFilterAtendente, u"FilterAtendente", 596, 34, 200);
    filtros.Field(LabelFilterContratante, EditFilterContratante, u"FilterContratante", 16, 82, 250);
    filtros.Field(
        LabelFilterAutorizante, EditFilterAutorizante, u"FilterAutorizante", 276, 82, 250);
    filtros.Field(LabelFilterFalecido, EditFilterFalecido, u"FilterFalecido", 536, 82, 260);

    // A bottom bar on the editing tab showing the services' net total; mostrarTotalizador rewrites
    // its value label.
    RectangleTotalizador = new TRectangle(TabItemEdicao, QStringLiteral("RectangleTotalizador"));
    RectangleTotalizador->setAlign(TAlignLayout::Bottom);
    RectangleTotalizador->setHeight(44);
    RectangleTotalizador->setStrokeColor(TAlphaColors::Null);
    const TPlacement totais(RectangleTotalizador, 0, 0);
    LabelTitleTotalizador = totais.Caption(QStringLiteral("LabelTitleTotalizador"),
                                           16,
                                           12,
                                           QStringLiteral("Valor total dos Serviços"));
    LabelTotalizador = totais.Caption(QStringLiteral("LabelTotalizador"), 220, 12, zeroReais());
    SetControlFocus(EditListaTipoOrdemServico);

    // Each sample names a member of the financial colour set. They are the same members
    // OrdemServicoCor picks from, except CadastroSemPendencias for an open order, which that
    // function never returns.
    m_legenda = std::make_unique<TLegendaStatus>(
        RectangleFooter,
        TabItemPesquisa,
        std::vector<TLegendaStatus::TAmostra> {
            { QStringLiteral("OrdemAberta"),
              QStringLiteral("O.S aberta"),
              &TColorFinanceiroApp::CadastroSemPendencias },
            { QStringLiteral("OrdemConcluida"),
              QStringLiteral("O.S concluída"),
              &TColorFinanceiroApp::CobrancaEletronica },
            { QStringLiteral("OrdemCancelada"),
              QStringLiteral("O.S cancelada"),
              &TColorFinanceiroApp::CadastroDesativado },
            { QStringLiteral("TitularFalecido"),
              QStringLiteral("O.S com titular falecido"),
              &TColorFinanceiroApp::TitularFalecido },
            { QStringLiteral("ParcelasAbertas"),
              QStringLiteral("Financeiro com parcelas em aberto"),
              &TColorFinanceiroApp::CadastroEmCarencia },
            { QStringLiteral("ParcelasPagas"),
              QStringLiteral("Financeiro com todas as parcelas pagas"),
              &TColorFinanceiroApp::CadastroQuitado } });
    RectangleAbreLegenda = m_legenda->RectangleAbreLegenda;
    RectangleHelpLegenda = m_legenda->RectangleHelpLegenda;
}

void TFormCadastroOrdemServico::ApplyThemeApp()
{
    TFormBaseCadastro::ApplyThemeApp();
    // The legend is recoloured from the application's current theme after the base has applied
    // that theme.
    if (m_legenda)
        m_legenda->ApplyTheme(TApplicationZunta::GetInstance().ThemeApp());
}

TFormCadastroOrdemServico::~TFormCadastroOrdemServico()
{
    // Each callback that FormCreate set captures this, so they are cleared before the form goes
    // and no child can call into it afterwards.
    if (FormItens)
        FormItens->ProcCalcularTotal = nullptr;
    if (FormServicos)
        FormServicos->ProcCalcularTotalizador = nullptr;
    if (FormFinanceiro)
        FormFinanceiro->ValorTotalLiquido = nullptr;
    if (FormObito) {
        FormObito->ProcCallTextoCarencia = nullptr;
        FormObito->ProcVerificarServicos = nullptr;
        FormObito->ProcInserirServicos = nullptr;
        FormObito->ProcAdiantarServicos = nullptr;
        FormObito->ProcRemoverServicos = nullptr;
    }
    // Released ahead of the base form, since the view was given a pointer to this form's
    // presenter.
    m_resumo.reset();
}

void TFormCadastroOrdemServico::FormCreate()
{
    // The items and travel forms belong to the services form; this form reaches them only through
    // it.
    FormServicos = AddChildForm<TFormSubCadastroServicoOrdemServico>(QStringLiteral("Serviços"));
    FormItens = FormServicos->FormItemOrdemServico;
    FormDeslocamentos = FormItens->FormDeslocamentoOrdemServico;
    AddNestedChildForm(FormItens, FormServicos);
    AddNestedChildForm(FormDeslocamentos, FormItens);
    FormObito
        = AddChildForm<TFormSubCadastroObitoOrdemServico>(QStringLiteral("Informações do Óbito"));
    FormFinanceiro
        = AddChildForm<TFormSubCadastroFinanceiroOrdemServico>(QStringLiteral("Financeiro"));
    // The death record's form loads first, then finance, then services.
    SetChildFormsLoadOrder({ FormObito, FormFinanceiro, FormServicos });
    // tipoOrdemServicoAlterado toggles ListMenuGrupo()[3] as the inspection group, so this order,
    // together with any groups added before these, must keep Inspeção at that index.
    SetGroupsOrder(
        { TGroup::Child(FormObito, true),
          TGroup::Child(FormServicos, true, true),
          TGroup::Own(QStringLiteral("Inspeção"), VertScrollBoxInspecao, MemoInspecaoExterna),
          TGroup::Child(FormFinanceiro),
          TGroup::Own(
              QStringLiteral("Resumo da O.S"), VertScrollBoxResumoOrdemServico, EditID, [this] {
                  // Used only when the group opens, after m_resumo has been created further down.
                  m_resumo->Execute();
              }) });

    // An item change recalculates the services' totals here, and the services form reports its
    // totals back through mostrarTotalizador.
    FormItens->ProcCalcularTotal = [this] { calcularValorTotal(); };
    FormServicos->ProcCalcularTotalizador = [this] { mostrarTotalizador(); };
    // The lines propose what the net total leaves: a discount still being typed is decided first.
    FormFinanceiro->ValorTotalLiquido = [this] {
        FormServicos->AplicarDescontoDigitado();
        return FormServicos->ValorTotalLiquido();
    };
    // Passes the death form's carência text on to the items form.
    FormObito->ProcCallTextoCarencia
        = [this] { FormItens->SetTextoCarencia(FormObito->TextoCarencia()); };
    // Only warns, and only when items added for a deceased exist; nothing is stopped here.
    FormObito->ProcVerificarServicos = [this] {
        if (FormItens->existemServicosFalecido())
            TAppUtils::MessageSystem(QStringLiteral(
                "WARNING:Ao alterar o falecido, será deletado todos os serviços do contrato e "
                "adicionais que foram incluídos automaticamente."));
    };
    FormObito->ProcInserirServicos = [this] { inserirServicosFalecido(); };
    // The deceased's id goes together with the order's date.
    FormObito->ProcAdiantarServicos = [this](std::int64_t AIdPessoaFalecido) {
        FormItens->adiantarServicosPeloFalecido(AIdPessoaFalecido, DateEditData->date());
    };
    FormObito->ProcRemoverServicos = [this] { removerServicosFalecido(); };

    // The base setup runs once the children exist and their callbacks are set.
    TFormBaseCadastro::FormCreate();
    // With no type picked yet, the inspection group starts disabled and the death record starts
    // empty.
    tipoOrdemServicoAlterado();
    limparObito();
    // Created after the base setup; it reads the order through this form's presenter.
    m_resumo = TResumoOrdemServicoView::New();
    m_resumo->SetVertScroll(VertScrollBoxResumoOrdemServico).SetOrdemServicoPresenter(&presenter());
    // Also when the filter's default ticks it.
    connect(CheckBoxFilterApenasOrdensDiaAtual, &QAbstractButton::toggled, this, [this] {
        apenasDiaAtualAlterado();
    });
    // Applied once for the state the box already has, since the connection only sees later
    // toggles.
    apenasDiaAtualAlterado();
    // Returning to the list leaves duplicate mode, also when the duplicate was never saved.
    SpeedButtonRetornar->OnClick = [this](QObject *Sender) {
        SpeedButtonRetornarClick(Sender);
        m_duplicarOrdemServico = false;
    };
}

void TFormCadastroOrdemServico::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

void TFormCadastroOrdemServico::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Gerais"),
                 VertScrollBoxControls,
                 DateEditData,
                 nullptr,
                 nullptr,
                 false);
}

void TFormCadastroOrdemServico::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Read once here; permissionsTaken applies the permission again once it is known.
    const bool extra1 = FPermissionPermissaoExtra1;
    const std::int64_t idColaborador = idColaboradorLogado();
    manager.Bind(EditListaStatus, QStringLiteral("Status da O.S."))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_ORDEM_SERVICO"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Any event other than a search that yields a list entry clears the code, so typing in
            // the lookup empties m_codigoStatus until an entry is picked again.
            const auto *status = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TListaSistemaDto *>(ARecord)
                : nullptr;
            m_codigoStatus = status ? status->Codigo : QString();
        })
        .MaxLength(100)
        .Upper()
        .Default(QStringLiteral("A"))
        .Required()
        .Disabled()
        .Caption(LabelListaStatus);
    manager.Bind(EditListaTipoOrdemServico, QStringLiteral("Tipo da O.S."))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_ORDEM_SERVICO"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *tipo = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TListaSistemaDto *>(ARecord)
                : nullptr;
            m_codigoTipo = tipo ? tipo->Codigo : QString();
            // Each change of code re-decides the inspection group and, for type "03", whether the
            // death record is cleared.
            tipoOrdemServicoAlterado(TItemControl::PickProposes());
        })
        .MaxLength(100)
        .Upper()
        .Required()
        .Caption(LabelListaTipoOrdemServico);
    manager.Bind(DateEditData, QStringLiteral("Data O.S."))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Required()
        .Disabled(!extra1)
        .Caption(LabelData);
    manager.Bind(EditHorarioAtendimento, QStringLiteral("Horário do Atendimento"))
        .MaxLength(10)
        .Default(TValueDefault::NowAs(QStringLiteral("hh:mm")))
        .Format(TFormatterEdit::Time)
        .Required()
        .Disabled(!extra1)
        .Caption(LabelHorarioAtendimento);
    auto colaborador = manager.Bind(EditColaborador, QStringLiteral("Atendente"));
    colaborador.Lookup(QStringLiteral("TPesquisaColaborador"))
        .MaxLength(100)
        .Upper()
        .Required()
        .Caption(LabelColaborador);
    // A logged-in attendant is preset and locked; with id 0 the field stays open and empty.
    if (idColaborador != 0)
        colaborador.Default(QString::number(idColaborador)).Disabled();
    manager.Bind(EditPessoaContratante, QStringLiteral("Contratante"))
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
        .MaxLength(100)
        .Upper()
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            const auto *pessoa = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TPessoaDto *>(ARecord)
                : nullptr;
            // The CPF/CNPJ display follows the picked person, formatted as either kind of number,
            // and empties on any other event.
            EditCpfCnpjContratante->setText(
                pessoa ? FormatTextByType(pessoa->CpfCnpj, TFormatterEdit::CNPJorCPF) : QString());
            // The authoriser proposal runs only for a person found by search while PickProposes
            // holds.
            if (pessoa && TItemControl::PickProposes())
                contratanteAlterado();
        })
        .Caption(LabelPessoaContratante);
    manager.Bind(EditListaParentescoContratante, QStringLiteral("Parentesco"))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("PARENTESCO"))
        .OnPesquisa([this](TBaseDto *, TTypeEventProc AEvent) {
            // Only a kinship found by search while PickProposes holds is proposed to the
            // authoriser.
            if (AEvent == TTypeEventProc::epSearch && TItemControl::PickProposes())
                parentescoContratanteAlterado();
        })
        .MaxLength(100)
        .Upper()
        .Required()
        .Caption(LabelListaParentescoContratante);
    manager.Bind(EditPessoaAutorizante, QStringLiteral("Autorizante"))
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
        .MaxLength(100)
        .Upper()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"))
        .Caption(LabelPessoaAutorizante);
    manager.Bind(EditListaParentescoAutorizante, QStringLiteral("Parentesco"))
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("PARENTESCO"))
        .MaxLength(100)
        .Upper()
        .Caption(LabelListaParentescoAutorizante);
    manager.Bind(CheckBoxIsSocial, QStringLiteral("O.S Social"))
        .Default(QStringLiteral("False"))
        .OnChange([this](QObject *) { socialAlterado(); });
    manager.Bind(EditCodigoLiberacaoPrefeitura, QStringLiteral("Código de Liberação da Prefeitura"))
        .Upper()
        .MaxLength(50)
        .Caption(LabelCodigoLiberacaoPrefeitura);
    // Display only, never saved and never editable; afterFillForm writes the row's note into it.
    manager.Bind(MemoJustificativaCancelamento, QStringLiteral("Justificativa do Cancelamento"))
        .Upper()
        .MaxLength(200)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelJustificativaCancelamento);
    manager.Bind(MemoInspecaoExterna, QStringLiteral("Inspeção Externa"))
        .Upper()
        .Caption(LabelInspecaoExterna);
    manager.Bind(MemoInspecaoInterna, QStringLiteral("Inspeção Interna"))
        .Upper()
        .Caption(LabelInspecaoInterna);
    // The CPF/CNPJ box is a read-only mirror of the contractor, written only by the contractor's
    // lookup.
    LabelCpfCnpjContratante->setText(QStringLiteral("CPF/CNPJ"));
    EditCpfCnpjContratante->setReadOnly(true);
    EditCpfCnpjContratante->setEnabled(false);
    MemoJustificativaCancelamento->setVisible(false);
    LabelJustificativaCancelamento->setVisible(false);
    // Run once so that the prefeitura code's visibility matches the checkbox's state.
    socialAlterado();
}

void TFormCadastroOrdemServico::permissionsTaken()
{
    // Bound before the clerk's permissions were in: the order's date and time follow the first
    // extra permission now.
    TManagerControl &manager = FPresenter->ManagerControls();
    // A control that is not among the bound ones is skipped.
    for (const QWidget *control :
         { static_cast<QWidget *>(DateEditData), static_cast<QWidget *>(EditHorarioAtendimento) })
        if (TItemControl *item = manager.FindItemControl(control->objectName()))
            item->SetDesactiveEnabled(!FPermissionPermissaoExtra1);
    TFormBaseCadastro::permissionsTaken();
}

void TFormCadastroOrdemServico::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    // Its TRUE default ticks the box, and the toggled connection made in FormCreate turns that
    // into a today-only period.
    filtros.Bind(CheckBoxFilterApenasOrdensDiaAtual, QStringLiteral("Apenas O.S do Dia Vigente"))
        .IgnoreSave()
        .Default(QStringLiteral("TRUE"));
    filtros
        .Bind(CheckBoxFilterPendenteFinanceiro,
              QStringLiteral("Apenas O.S com Financeiro em Aberto"))
        .IgnoreSave()
        .Default(QStringLiteral("FALSE"));
    filtros.Bind(DateEditFilterPeriodoDataInicial, QStringLiteral("Período Inicial"))
        .IgnoreSave()
        .Default(TValueDefault::Today())
        .Caption(LabelFilterPeriodoDataInicial);
    filtros.Bind(DateEditFilterPeriodoDataFinal, QStringLiteral("Período Final"))
        .IgnoreSave()
        .Default(TValueDefault::Today())
        .Caption(LabelFilterPeriodoDataFinal);
    filtros.Bind(EditFilterListaStatus, QStringLiteral("Status da O.S"))
        .IgnoreSave()
        .Upper()
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_ORDEM_SERVICO"))
        .MaxLength(50)
        .Caption(LabelFilterListaStatus);
    filtros.Bind(EditFilterListaTipoOrdemServico, QStringLiteral("Tipo da O.S"))
        .IgnoreSave()
        .Upper()
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_ORDEM_SERVICO"))
        .MaxLength(50)
        .Caption(LabelFilterListaTipoOrdemServico);
    filtros.Bind(EditFilterAtendente, QStringLiteral("Atendente"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaColaborador"))
        .Caption(LabelFilterAtendente);
    // The three person filters share one binding; their titles are plain ASCII, so fromLatin1 is
    // enough.
    for (const auto &[edit, label, titulo] :
         { std::tuple { EditFilterContratante, LabelFilterContratante, "Contratante" },
           std::tuple { EditFilterAutorizante, LabelFilterAutorizante, "Autorizante" },
           std::tuple { EditFilterFalecido, LabelFilterFalecido, "Falecido" } })
        filtros.Bind(edit, QString::fromLatin1(titulo))
            .IgnoreSave()
            .Upper()
            .MaxLength(100)
            .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"))
            .Caption(label);
    filtros.Bind(CheckBoxFilterSomenteParticular, QStringLiteral("Somente Particulares?"))
        .IgnoreSave()
        .Default(QStringLiteral("FALSE"));
    filtros.Bind(CheckBoxFilterSomenteConveniado, QStringLiteral("Somente Conveniados?"))
        .IgnoreSave()
        .Default(QStringLiteral("FALSE"));
}

void TFormCadastroOrdemServico::fillTopText()
{
    // The form's top line shows the contractor's name as typed.
    LabelTopText->setText(EditPessoaContratante->text());
}

void TFormCadastroOrdemServico::apenasDiaAtualAlterado()
{
    // Both ends are reset to today on every toggle, including unticking, so unticking leaves a
    // range from today to today that is now editable.
    const TDateTime hoje = Date();
    DateEditFilterPeriodoDataInicial->setDate(hoje);
    DateEditFilterPeriodoDataFinal->setDate(hoje);
    const bool livre = !CheckBoxFilterApenasOrdensDiaAtual->isChecked();
    DateEditFilterPeriodoDataInicial->setEnabled(livre);
    DateEditFilterPeriodoDataFinal->setEnabled(livre);
}

void TFormCadastroOrdemServico::socialAlterado()
{
    const bool social = CheckBoxIsSocial->isChecked();
    EditCodigoLiberacaoPrefeitura->setVisible(social);
    LabelCodigoLiberacaoPrefeitura->setVisible(social);
    // A hidden code is emptied so that a non-social order does not keep it.
    if (!social)
        EditCodigoLiberacaoPrefeitura->clear();
}

void TFormCadastroOrdemServico::tipoOrdemServicoAlterado(bool AEscolhido)
{
    // Until four groups exist there is no inspection group at index 3 to toggle.
    if (ListMenuGrupo().size() < 4)
        return;
    // An empty code (nothing picked, or a lookup still being typed) disables inspection just as
    // "03" does.
    const bool inspecao = !m_codigoTipo.isEmpty() && m_codigoTipo != kTipoSemInspecao;
    ListMenuGrupo()[3]->SetEnabled(inspecao);
    // The lookup is cleared on every key typed into it and before every choice: only "03"
    // chosen by the person clears the death record typed for the order. A stored one stays as
    // the back end holds it until the order is saved as "03" (beforeSave), so a type changed
    // back keeps it.
    if (AEscolhido && m_codigoTipo == kTipoSemInspecao && FormObito && !obitoGuardado())
        FormObito->ClearSubForm(true, true);
}

bool TFormCadastroOrdemServico::obitoGuardado() const
{
    // A missing or closed table counts as nothing stored.
    TMemTable *obito = presenter().DataSetObitoOrdemServico();
    if (!obito || !obito->Active())
        return false;
    bool guardado = false;
    // Walks every row; a row with an ID above 0 is stored, while new rows carry 0. For example,
    // rows with IDs 0 and 57 give true.
    ForEachWholeRow(*obito, [obito, &guardado] {
        guardado = guardado || obito->FieldByName(QStringLiteral("ID"))->AsLargeInt() > 0;
    });
    return guardado;
}

void TFormCadastroOrdemServico::readAheadRegistro(std::int64_t AId)
{
    // Drops the previous order's callback and read-aheads before anything for the new id starts.
    dropLeiturasObito();
    if (AId > 0) {
        // The id that a read-ahead posted to the main thread must match.
        m_readAheadId = AId;
        // Set before the death records' read starts: told on its thread as soon as they are in.
        static_cast<TObitoOrdemServicoPresenter *>(FormObito->PresenterSubCadastro())
            ->SetProcObitosLidos([self = QPointer<TFormCadastroOrdemServico>(this)](
                                     std::int64_t AIdOrdemServico,
                                     const TObjectList<TObitoOrdemServicoDto> &AObitos) {
                // An order without death records has nothing to read ahead.
                if (AObitos.empty())
                    return;
                // Only the first record is read ahead.
                const TObitoOrdemServicoDto &obito = *AObitos.front();
                // Only for the order this load reads, and not once its window was closed.
                TBasePresenter::runOnMainThread([&self, AIdOrdemServico, &obito] {
                    // m_readAheadId changes with every readAheadRegistro and is zeroed by
                    // dropLeiturasObito. So records of order 10 that arrive after order 12 was
                    // requested, or after a drop, are ignored.
                    if (self && self->m_readAheadId == AIdOrdemServico)
                        self->FormObito->LerAdiante(obito);
                });
            });
    }
    TFormBaseCadastro::readAheadRegistro(AId);
}

void TFormCadastroOrdemServico::dropReadAheadRegistro()
{
    // The base read-ahead is dropped before the death record's.
    TFormBaseCadastro::dropReadAheadRegistro();
    dropLeiturasObito();
}

void TFormCadastroOrdemServico::dropLeiturasObito()
{
    // Zeroed first, so any read-ahead already posted to the main thread finds no match.
    m_readAheadId = 0;
    if (FormObito) {
        static_cast<TObitoOrdemServicoPresenter *>(FormObito->PresenterSubCadastro())
            ->SetProcObitosLidos(nullptr);
        FormObito->DropLeiturasAdiante();
    }
}

void TFormCadastroOrdemServico::limparObito()
{
    if (FormObito)
        FormObito->ClearSubForm(true, true);
}

void TFormCadastroOrdemServico::checkSave()
{
    // The base checks run first, then a discount above the gross total is refused, before the
    // deceased is compared.
    TFormBaseCadastro::checkSave();
    if (FormServicos)
        FormServicos->RecusarDescontoAcimaDoBruto();
    const std::int64_t falecido = idPessoaFalecidoObito();
    // Passes with no deceased, with the deceased whose services are in, without an items form, or
    // with no services added for a deceased. For example, services added for deceased 5 while the
    // table now holds 7 fail below.
    if (falecido == 0 || falecido == m_idFalecidoDosServicos || !FormItens
        || !FormItens->existemServicosFalecido())
        return;
    // Chosen, but its services could not be read: choosing it again reads them again.
    if (falecido == m_idFalecidoSemServicos)
        throw Exception(QStringLiteral(
            "WARNING:Os serviços do contrato do falecido escolhido não puderam ser lidos: os "
            "serviços incluídos automaticamente ainda são do falecido anterior. Escolha o "
            "falecido novamente ou remova esses serviços."));
    // Reached when the table's deceased differs from the one whose services are in and no failed
    // insert is pending for it.
    throw Exception(
        QStringLiteral("WARNING:O falecido foi alterado sem ser escolhido: os serviços "
                       "incluídos automaticamente ainda são do falecido anterior. Escolha o "
                       "falecido com Enter para que os serviços o acompanhem."));
}

void TFormCadastroOrdemServico::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    // Decided by the type the order is saved with, whatever was chosen on the way.
    presenter().IsSemObito = m_codigoTipo == kTipoSemInspecao;
}

void TFormCadastroOrdemServico::contratanteAlterado()
{
    // Either control may be missing, and then nothing is proposed.
    TItemControl *contratante = FPresenter->FindItemControl(EditPessoaContratante->objectName());
    TItemControl *autorizante = FPresenter->FindItemControl(EditPessoaAutorizante->objectName());
    // Into an empty authoriser, or one that still shows the former contractor proposed.
    if (contratante && autorizante && contratante->Id != 0)
        autorizante->Propose(
            [&] { autorizante->SetValueControl(QString::number(contratante->Id)); }, true);
}

void TFormCadastroOrdemServico::parentescoContratanteAlterado()
{
    TItemControl *contratante = FPresenter->FindItemControl(EditPessoaContratante->objectName());
    TItemControl *autorizante = FPresenter->FindItemControl(EditPessoaAutorizante->objectName());
    TItemControl *parentesco
        = FPresenter->FindItemControl(EditListaParentescoContratante->objectName());
    TItemControl *parentescoAutorizante
        = FPresenter->FindItemControl(EditListaParentescoAutorizante->objectName());
    // Only when the contractor and the authoriser are the same person (for example both 40) is the
    // contractor's kinship id proposed to the authoriser's.
    if (contratante && autorizante && parentesco && parentescoAutorizante && contratante->Id != 0
        && contratante->Id == autorizante->Id)
        parentescoAutorizante->Propose(
            [&] { parentescoAutorizante->SetValueControl(QString::number(parentesco->Id)); });
}

void TFormCadastroOrdemServico::inserirServicosFalecido()
{
    // Cleared before the insert, so a failed read leaves no carência note of the former deceased.
    FormServicos->LabelInformacoesSuperiorDireito->setText(QString());
    FormServicos->EditBaseCalculoCarencia->setText(FormatFloat(QStringLiteral(",0.00"), 0));
    const std::int64_t falecido = FormObito->IdPessoaFalecido();
    // Until its services are in: a read that fails leaves the former deceased's items.
    m_idFalecidoSemServicos = falecido;
    // Only when this returns do the two ids below move on; if it throws, m_idFalecidoSemServicos
    // keeps the deceased for checkSave.
    const bool comCarencia = FormItens->inserirServicosPeloFalecido(falecido, DateEditData->date());
    m_idFalecidoDosServicos = falecido;
    m_idFalecidoSemServicos = 0;
    // When carência applies, the note and the death form's calculation base are shown.
    if (comCarencia) {
        FormServicos->LabelInformacoesSuperiorDireito->setText(
            QStringLiteral("Existem carências aplicadas."));
        FormServicos->EditBaseCalculoCarencia->setText(
            FormatFloat(QStringLiteral(",0.00"), FormObito->BaseCalculoCarencia()));
    }
    calcularValorTotal();
}

void TFormCadastroOrdemServico::removerServicosFalecido()
{
    // The former deceased's carência base goes also when its items were removed by hand.
    FormServicos->LabelInformacoesSuperiorDireito->setText(QString());
    FormServicos->EditBaseCalculoCarencia->setText(FormatFloat(QStringLiteral(",0.00"), 0));
    // Both ids are reset before the early return, so checkSave no longer holds on to the former
    // deceased.
    m_idFalecidoDosServicos = 0;
    m_idFalecidoSemServicos = 0;
    // With nothing added for a deceased, the totals stay as they are.
    if (!FormItens->existemServicosFalecido())
        return;
    FormItens->removerServicosPeloFalecido();
    calcularValorTotal();
}

void TFormCadastroOrdemServico::calcularValorTotal()
{
    // Before FormCreate there is no services form to recalculate.
    if (!FormServicos)
        return;
    FormServicos->SetIsExecucaoOutraTela(true);
    FormServicos->recalcularTotais();
}

void TFormCadastroOrdemServico::mostrarTotalizador()
{
    LabelTotalizador->setText(
        QStringLiteral("R$ ")
        + FormatFloat(QStringLiteral(",0.00"), FormServicos->ValorTotalLiquido()));
}

void TFormCadastroOrdemServico::beforeNovo()
{
    TFormBaseCadastro::beforeNovo();
    m_duplicarOrdemServico = false;
    // The cancellation note of the order shown before is none of the new one's.
    m_justificativaCancelamento.clear();
}

void TFormCadastroOrdemServico::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    socialAlterado();
    // A new order starts at zero in the bar and in both of the services form's totals, and shows
    // no cancellation note.
    LabelTotalizador->setText(zeroReais());
    MemoJustificativaCancelamento->setVisible(false);
    LabelJustificativaCancelamento->setVisible(false);
    FormServicos->EditValorTotalLiquido->setText(FormatFloat(QStringLiteral(",0.00"), 0));
    FormServicos->EditValorTotalBruto->setText(FormatFloat(QStringLiteral(",0.00"), 0));
}

void TFormCadastroOrdemServico::abrirLinha(TFrameBaseAdapter *AFrame)
{
    // Any other frame gives empty values, so nothing of a former row lingers.
    const auto *linha = dynamic_cast<const TOrdemServicoFrameAdapter *>(AFrame);
    m_statusOrdemServico = linha ? linha->CodigoStatus : QString();
    m_justificativaCancelamento = linha ? linha->JustificativaCancelamento : QString();
}

void TFormCadastroOrdemServico::editFrame(TFrameBaseAdapter *AFrame)
{
    const auto *linha = dynamic_cast<const TOrdemServicoFrameAdapter *>(AFrame);
    // Concluded or cancelled rows open for viewing only.
    if (linha && ordemFechada(linha->CodigoStatus))
        TFormBaseCadastro::viewFrame(AFrame);
    else
        TFormBaseCadastro::editFrame(AFrame);
}

void TFormCadastroOrdemServico::beforeAbrirRegistro(QObject *Sender)
{
    TFormBaseCadastro::beforeAbrirRegistro(Sender);
    // "Editar" over an order being viewed keeps what its row gave.
    auto *linha = qobject_cast<TOrdemServicoFrameAdapter *>(Sender);
    if (!linha)
        return;
    // Duplicate mode comes only from duplicarOrdemServico, whose flag is raised just around its
    // executeEditar call.
    m_duplicarOrdemServico = m_duplicacaoPedida;
    abrirLinha(linha);
}

void TFormCadastroOrdemServico::fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender)
{
    // The note comes from the row that was opened (abrirLinha), not from the read.
    const bool comJustificativa = !m_justificativaCancelamento.isEmpty();
    MemoJustificativaCancelamento->setVisible(comJustificativa);
    LabelJustificativaCancelamento->setVisible(comJustificativa);
    TFormBaseCadastro::fillCadastroOfBuscarRegistro(AClearDataSet, Sender);
}

void TFormCadastroOrdemServico::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    socialAlterado();
    // The stored deceased counts as the one whose services are in, so saving an unchanged order
    // passes checkSave.
    m_idFalecidoDosServicos = idPessoaFalecidoObito();
    m_idFalecidoSemServicos = 0;
    MemoJustificativaCancelamento->setText(m_justificativaCancelamento);
    // Duplication is tested first: duplicates come only from cancelled orders, which ordemFechada
    // would otherwise make read-only.
    if (m_duplicarOrdemServico)
        prepararDuplicacao();
    else if (ordemFechada(m_codigoStatus))
        // However it was read (from a row, or back after a save that closed it), a concluded or
        // cancelled order is read-only: the controls are disabled once the read ends.
        abrirComoFechada();
    calcularValorTotal();
    if (FormServicos)
        FormServicos->manterTotaisLidos();
}

void TFormCadastroOrdemServico::abrirComoFechada()
{
    SetIsRegistroFechado(true);
    FPresenter->IsViewForm = true;
}

void TFormCadastroOrdemServico::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // Back at the list (also when a duplicate's save was answered unreadably and the form left
    // it), duplicate mode ends.
    if (IsListTabActive())
        m_duplicarOrdemServico = false;
    calcularValorTotal();
}

void TFormCadastroOrdemServico::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // Everything tied to the former order is reset: the services' deceased, the type, the no-death
    // flag, the death record and the top line.
    m_idFalecidoDosServicos = 0;
    m_idFalecidoSemServicos = 0;
    m_codigoTipo.clear();
    presenter().IsSemObito = false;
    // With the type empty, the inspection group is disabled again.
    tipoOrdemServicoAlterado();
    limparObito();
    LabelTopText->setText(QString());
}

std::int64_t TFormCadastroOrdemServico::idPessoaFalecidoObito() const
{
    // Saved as a sales order, the order has no death record any more, whatever the table held:
    // decided by the type it is saved with (beforeSave), never by an order saved before.
    if (m_codigoTipo == kTipoSemInspecao)
        return 0;
    // A missing, closed or empty table gives 0; otherwise the current row's deceased is returned.
    TMemTable *obito = presenter().DataSetObitoOrdemServico();
    if (!obito || !obito->Active() || obito->IsEmpty())
        return 0;
    return obito->FieldByName(QStringLiteral("ID_PESSOA_FALECIDO"))->AsLargeInt();
}

void TFormCadastroOrdemServico::afterSave()
{
    TFormBaseCadastro::afterSave();
    // The order's id as the ID box shows it after the base's save steps.
    const std::int64_t idOrdemServico = TUtils::StrEmptyToInt64(EditID->text());
    // The order is saved whatever the print gives; a close taken while it was asked for ends the
    // step, and nothing more is asked.
    TDravikHandleException::GuardPart([idOrdemServico] {
        if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja realizar a %1?")
                                         .arg(QStringLiteral("impressão do contrato da O.S")))
            == mrYes)
            ImprimirOrdemServico(idOrdemServico,
                                 QStringLiteral("contrato-prestacao-servico"),
                                 QStringLiteral("-1#-1"));
    });
    // The closing request then goes out with the order's deceased (0 for type "03"), whatever the
    // print question gave.
    TDravikHandleException::Guard([this, idOrdemServico] {
        TFechamentoOrdemServicoDto fechamento;
        fechamento.IdOrdemServico = idOrdemServico;
        fechamento.IdPessoaFalecido = idPessoaFalecidoObito();
        presenter().FecharOrdemServico(fechamento);
    });
    if (m_duplicarOrdemServico) {
        // The skeleton reads the order back next: the new one, not the cancelled original.
        m_duplicarOrdemServico = false;
        FIdRegistro = idOrdemServico;
    }
}

void TFormCadastroOrdemServico::returnListSubForm()
{
    TFormBaseCadastro::returnListSubForm();
    socialAlterado();
    // With no order loaded, the bar shows zero instead of a recalculation.
    if (FIdRegistro != 0)
        calcularValorTotal();
    else
        LabelTotalizador->setText(zeroReais());
}

void TFormCadastroOrdemServico::connectRow(TOrdemServicoFrameAdapter &ARow, TMemTable &)
{
    // Every row's side-menu button opens menuLateral with its own frame.
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) { menuLateral(AFrame); };
}

void TFormCadastroOrdemServico::menuLateral(TFrameBaseAdapter *AFrame)
{
    auto *linha = qobject_cast<TOrdemServicoFrameAdapter *>(AFrame);
    if (!linha)
        return;
    // Kept on the form: Fechar, Cancelar and Duplicar read these members when clicked, so a later
    // row's menu replaces them.
    Frame = linha;
    IdOrdemServico = StrToInt64(linha->TagString);
    IdPessoaFalecido = linha->IdPessoaFalecido;
    ContemFinanceiro = linha->ContemFinanceiro;
    m_statusOrdemServico = linha->CodigoStatus;
    // The boleto and print buttons capture this copy, so they keep this row's id.
    const std::int64_t id = IdOrdemServico;
    TFormMenuPrint::New()
        .TitleMenu(linha->LabelContratante->text().toUpper())
        .AddButton(QStringLiteral("Ações"), true)
        .AddButton(QStringLiteral("Fechar O.S"), [this](QObject *) { fecharOrdemServico(); })
        .AddButton(QStringLiteral("Cancelar O.S"), [this](QObject *) { cancelarOrdemServico(); })
        .AddButton(QStringLiteral("Duplicar O.S"), [this](QObject *) { duplicarOrdemServico(); })
        .AddButton(QStringLiteral("Visualizar Boletos"),
                   [id](QObject *) { VisualizarBoletosOrdemServico(id); })
        .AddButton(QStringLiteral("Impressões"), true)
        .AddButton(QStringLiteral("Contrato de Prestação de Serviço"),
                   [id](QObject *) {
                       ImprimirOrdemServico(id,
                                            QStringLiteral("contrato-prestacao-servico"),
                                            QStringLiteral("-1#-1"));
                   })
        .AddButton(QStringLiteral("Contrato de Prestação de Serviço (Ocultar Serviços)"),
                   [id](QObject *) {
                       ImprimirOrdemServico(
                           id, QStringLiteral("contrato-prestacao-servico"), QStringLiteral("0#0"));
                   })
        .AddButton(QStringLiteral("Autorização de Serviço Clínico"),
                   [id](QObject *) {
                       ImprimirOrdemServico(id, QStringLiteral("autorizacao-servico-clinico"));
                   })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormCadastroOrdemServico::executarComEspera(const std::function<void()> &AWork)
{
    // The wait overlay stays up for the whole work; on an exception it is removed before the error
    // is handled, and the work's remaining steps are skipped.
    std::unique_ptr<TFormContainer> overlay = beginWait();
    try {
        // The window's close is taken while the work waits: the work ends as its reply comes,
        // and nothing of it is told after.
        overlay->LetClickThrough(topWindow().SpeedButtonClose);
        const TBusySign busy(topWindow());
        AWork();
    } catch (...) {
        endWait(overlay);
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(std::current_exception());
        return;
    }
    endWait(overlay);
}

void TFormCadastroOrdemServico::fecharOrdemServico()
{
    TFechamentoOrdemServicoDto fechamento;
    fechamento.IdOrdemServico = IdOrdemServico;
    fechamento.IdPessoaFalecido = IdPessoaFalecido;
    // fechamento is captured by reference; the work runs before executarComEspera returns, while
    // fechamento still exists.
    executarComEspera([this, &fechamento] {
        presenter().FecharOrdemServico(fechamento);
        // The list is searched again so that it shows the new status.
        SearchEditButtonPesquisarClick(nullptr);
    });
}

void TFormCadastroOrdemServico::cancelarOrdemServico()
{
    TCancelamentoOrdemServicoDto cancelamento;
    cancelamento.IdOrdemServico = IdOrdemServico;
    cancelamento.IdPessoaTitularFalecido = IdPessoaFalecido;
    // Stops here, sending nothing, when this returns false.
    if (!PerguntarCancelamentoOrdemServico(cancelamento, ContemFinanceiro))
        return;
    executarComEspera([this, &cancelamento] {
        presenter().CancelarOrdemServico(cancelamento);
        SearchEditButtonPesquisarClick(nullptr);
    });
}

void TFormCadastroOrdemServico::duplicarOrdemServico()
{
    // Only a cancelled order, status "X" as menuLateral stored it, may be duplicated.
    if (m_statusOrdemServico != QLatin1String("X")) {
        TAppUtils::MessageSystem(QStringLiteral("ERROR:É necessário que a ordem de serviço esteja "
                                                "cancelada para realizar a operação."));
        return;
    }
    // No row kept by menuLateral, or a negative answer, ends it here.
    if (!Frame
        || TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                           { QStringLiteral("duplicação da O.S") }))
            != mrYes)
        return;
    // Without the edit permission (or while another order opens) the opening is refused and
    // nothing of duplicate mode stays behind.
    m_duplicacaoPedida = true;
    // beforeAbrirRegistro copies the flag into m_duplicarOrdemServico while this opening runs; the
    // flag is lowered right after.
    executeEditar(Frame);
    m_duplicacaoPedida = false;
}

void TFormCadastroOrdemServico::prepararDuplicacao()
{
    // Runs once afterFillForm has put the cancelled order on screen; the copy keeps its content
    // but starts today, at the current time, with no cancellation note.
    presenter().ZerarIdsParaDuplicar();
    m_justificativaCancelamento.clear();
    MemoJustificativaCancelamento->clear();
    MemoJustificativaCancelamento->setVisible(false);
    LabelJustificativaCancelamento->setVisible(false);
    EditHorarioAtendimento->setText(FormatDateTime(QStringLiteral("hh:mm"), Now()));
    DateEditData->setDate(Date());
    // Their rows are saved as new ones too.
    FormServicos->EditID->clear();
    FormObito->EditID->clear();
}
