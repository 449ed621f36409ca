/*
 * Runs the contract registration window: it builds its extra controls, creates the
 * sub-registration forms and their list loaders, and wires them to a contract presenter through
 * TContratoConnector. Opening a record from the list starts reads ahead (the total, the lists by
 * contract, the death notice, the grace-period text and the member-plan links). The holder's lists
 * follow once the presenter reports the record read. afterFillForm then takes each read that
 * belongs to the record shown and reads anew on a worker when it belongs to another. The address,
 * contact and API-person lists are kept tied to the holder member by changeInfoPessoaTitular.
 * beforeSave asks about repricing and a manual occurrence, afterSave records the saved contract,
 * and returnListSubForm offers its printouts.
 */
#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Connector.Contrato.h"
#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Form.SubCadastro.ServicoDependente.h"
#include "App.Lib.Contrato.Titular.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.View.ResumoContrato.h"

#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.GrupoPage.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Legenda.h"
#include "App.Lib.List.FillDados.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Presenter.Ocorrencia.h"
#include "App.Service.Carencia.h"
#include "Common.Dto.TextoCarencia.h"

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
#include "SysUtils.h"
#include "Shapes.h"
#include "TabControl.h"

#include <QDate>
#include <QPointer>
#include <QScopeGuard>
#include <QFont>

#include <algorithm>
#include <initializer_list>

ZUNTA_REGISTER_FORM(TFormCadastroContrato)

namespace {

// Compared as text with each member row's CODIGO_PARENTESCO field to find the holder.
const QString kCodigoTitular = QStringLiteral("01");

// Every memo of this window uses a monospaced font family.
TMemo *newMemoContrato(QWidget *AParent, const QString &AName)
{
    auto *memo = new TMemo(AParent, AName);
    memo->setFont(QFont(QStringLiteral("Courier New")));
    return memo;
}

// Whether the members table holds a row of the holder's kinship code, whatever the list shows.
bool temTitular(TMemTable *ADependentes)
{
    // A null or closed table, or one without the kinship field, counts as having no holder.
    if (!ADependentes || !ADependentes->Active())
        return false;
    TField *parentesco = ADependentes->FindField(QStringLiteral("CODIGO_PARENTESCO"));
    if (!parentesco)
        return false;
    bool found = false;
    // The callback returns whether to go on, so the walk stops at the first holder row and found
    // stays true.
    ForEachWholeRow(*ADependentes, [&] {
        found = parentesco->AsString() == kCodigoTitular;
        return !found;
    });
    return found;
}

} // namespace

// Fields on the first row sit 9 units apart: each x is the previous x plus its width plus 9, e.g.
// 8 + 140 + 9 = 157 and 415 + 280 + 9 = 704.
TFormCadastroContrato::TFormCadastroContrato(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroContrato"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Contratos de Clientes"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCodigo, EditCodigo, u"Codigo", 8, 8, 140);
    place.Field(LabelDiaVencimento, EditDiaVencimento, u"DiaVencimento", 157, 8, 120);
    place.Field(LabelHorarioCobranca, EditHorarioCobranca, u"HorarioCobranca", 286, 8, 120);
    place.Field(LabelListaFormaRecebimento,
                EditListaFormaRecebimento,
                u"ListaFormaRecebimento",
                415,
                8,
                280);
    place.Field(LabelCarteira, EditCarteira, u"Carteira", 704, 8, 280);
    VertScrollBoxDependente = new TVertScrollBox(VertScrollBoxControls->content(),
                                                 QStringLiteral("VertScrollBoxDependente"));
    // Hosts the member form's layout, which changeListMenuGrupo moves in below the first row of
    // fields.
    VertScrollBoxDependente->setGeometry(0, 66, 1000, 560);

    // Lives on the edit toolbar; mostrarTextoCarencia fills it and afterChangeTab clears it on the
    // list tab.
    LabelInformacaoCarencia = new TLabel(ToolBarEdicao, QStringLiteral("LabelInformacaoCarencia"));
    LabelInformacaoCarencia->setGeometry(260, 8, 600, 24);

    // A 64-unit strip at the bottom of the groups layout: the caption at y 4 and the value at y
    // 32, each 24 high.
    RectangleFundoTotalizadorContrato
        = new TRectangle(LayoutGrupos, QStringLiteral("RectangleFundoTotalizadorContrato"));
    RectangleFundoTotalizadorContrato->setAlign(TAlignLayout::Bottom);
    RectangleFundoTotalizadorContrato->setHeight(64);
    RectangleTotalizadorContrato = new TRectangle(RectangleFundoTotalizadorContrato,
                                                  QStringLiteral("RectangleTotalizadorContrato"));
    RectangleTotalizadorContrato->setAlign(TAlignLayout::Client);
    // 14-point font, used for the total and for the titles of the summary and occurrences pages.
    QFont grande;
    grande.setPointSize(14);
    LabelValorTotalContrato
        = new TLabel(RectangleTotalizadorContrato, QStringLiteral("LabelValorTotalContrato"));
    LabelValorTotalContrato->setText(QStringLiteral("Valor total do Contrato"));
    // The caption in a smaller size, so that it fits the menu's width beside the larger total.
    QFont legenda = grande;
    legenda.setPointSize(11);
    LabelValorTotalContrato->setFont(legenda);
    LabelValorTotalContrato->setGeometry(8, 4, 200, 24);
    LabelTotalizadorContrato
        = new TLabel(RectangleTotalizadorContrato, QStringLiteral("LabelTotalizadorContrato"));
    // The zero text shown until totalizarValorContrato prices the contract.
    LabelTotalizadorContrato->setText(QStringLiteral("R$ 0,00"));
    LabelTotalizadorContrato->setFont(grande);
    LabelTotalizadorContrato->setGeometry(8, 32, 220, 24);

    // Draw numbers for the members that lack one; kept hidden: the office does not use it.
    RectangleGeradorNumeroSorteio
        = new TRectangle(RectangleFooter, QStringLiteral("RectangleGeradorNumeroSorteio"));
    RectangleGeradorNumeroSorteio->setAlign(TAlignLayout::Right);
    RectangleGeradorNumeroSorteio->setWidth(220);
    RectangleGeradorNumeroSorteio->setMargins(4, 2, 8, 2);
    RectangleGeradorNumeroSorteio->setFillColor(0xFF3594C5);
    RectangleGeradorNumeroSorteio->setStrokeColor(TAlphaColors::Null);
    RectangleGeradorNumeroSorteio->setRadius(5, 5);
    RectangleGeradorNumeroSorteio->setCursor(Qt::PointingHandCursor);
    RectangleGeradorNumeroSorteio->OnClick
        = [this](QObject *) { RectangleGeradorNumeroSorteioClick(); };
    LabelGeradorNumeroSorteio
        = new TLabel(RectangleGeradorNumeroSorteio, QStringLiteral("LabelGeradorNumeroSorteio"));
    LabelGeradorNumeroSorteio->setAlign(TAlignLayout::Client);
    LabelGeradorNumeroSorteio->setHorzAlign(TTextAlign::Center);
    LabelGeradorNumeroSorteio->setFontColor(TAlphaColors::White);
    LabelGeradorNumeroSorteio->setText(QStringLiteral("Gerador de Números de Sorteio"));
    LabelGeradorNumeroSorteio->setHitTest(false);
    RectangleGeradorNumeroSorteio->setVisible(false);

    // Each sample names its style, its caption and the colour member that paints it.
    m_legenda = std::make_unique<TLegendaStatus>(
        RectangleFooter,
        TabItemPesquisa,
        std::vector<TLegendaStatus::TAmostra> {
            { QStringLiteral("CadastroAtivo"),
              QStringLiteral("Contrato Ativo"),
              &TColorFinanceiroApp::CadastroSemPendencias,
              true },
            { QStringLiteral("CadastroCancelado"),
              QStringLiteral("Contrato Cancelado"),
              &TColorFinanceiroApp::CadastroDesativado,
              true },
            { QStringLiteral("CadastroEmCarencia"),
              QStringLiteral("Contrato em Carência"),
              &TColorFinanceiroApp::CadastroEmCarencia,
              true },
            { QStringLiteral("CadastroTitularFalecido"),
              QStringLiteral("Contrato com Titular Falecido"),
              &TColorFinanceiroApp::TitularFalecido,
              true },
            { QStringLiteral("CadastroParcelasAbertasSessentaDias"),
              QStringLiteral("Contrato com parcelas em aberto a mais de 90 dias"),
              &TColorFinanceiroApp::SessentaDiasParcelasAbertas,
              true },
            { QStringLiteral("CadastroParcelasAbertasQuarentaCincoDias"),
              QStringLiteral("Contrato com parcelas em aberto de 60 a 89 dias"),
              &TColorFinanceiroApp::QuarentaCincoDiasParcelasAbertas,
              true },
            { QStringLiteral("CadastroSuspenso"),
              QStringLiteral("Contrato Paralisado (Inativo)"),
              &TColorFinanceiroApp::CadastroSuspenso },
            { QStringLiteral("CadastroQuitado"),
              QStringLiteral("Contrato Suspenso (Quitado)"),
              &TColorFinanceiroApp::CadastroQuitado } });
    // The base's fields point at rectangles owned by the legend, which m_legenda keeps alive for
    // the window's life.
    RectangleAbreLegenda = m_legenda->RectangleAbreLegenda;
    RectangleHelpLegenda = m_legenda->RectangleHelpLegenda;

    // Three extra group pages for notes, summary and occurrences; changeListMenuGrupo adds them to
    // the menu.
    VertScrollBoxObservacaoAlerta
        = NewGrupoPage(TabControlCadastro, TabItemObservacaoAlerta, u"ObservacaoAlerta"_qs);
    const TPlacement observacoes(VertScrollBoxObservacaoAlerta->content(), 18, 200);
    LabelObservacao = observacoes.Caption(QStringLiteral("LabelObservacao"), 8, 8);
    MemoObservacao = newMemoContrato(VertScrollBoxObservacaoAlerta->content(),
                                     QStringLiteral("MemoObservacao"));
    MemoObservacao->setGeometry(8, 26, 900, 200);
    LabelAviso = observacoes.Caption(QStringLiteral("LabelAviso"), 8, 236);
    MemoAviso
        = newMemoContrato(VertScrollBoxObservacaoAlerta->content(), QStringLiteral("MemoAviso"));
    MemoAviso->setGeometry(8, 254, 900, 200);

    VertScrollBoxResumoContrato
        = NewGrupoPage(TabControlCadastro, TabItemResumo, u"ResumoContrato"_qs);
    auto *tituloResumo = new TLabel(VertScrollBoxResumoContrato->content(),
                                    QStringLiteral("LabelTituloResumoContrato"));
    tituloResumo->setText(QStringLiteral("RESUMO DO CONTRATO"));
    tituloResumo->setFont(grande);
    tituloResumo->setGeometry(8, 8, 400, 28);

    VertScrollBoxOcorrencias
        = NewGrupoPage(TabControlCadastro, TabItemOcorrencias, u"Ocorrencias"_qs);
    auto *tituloOcorrencias
        = new TLabel(VertScrollBoxOcorrencias->content(), QStringLiteral("LabelTituloOcorrencias"));
    tituloOcorrencias->setText(QStringLiteral("Ocorrências"));
    tituloOcorrencias->setFont(grande);
    tituloOcorrencias->setGeometry(8, 8, 400, 28);
    MemoOcorrencias
        = newMemoContrato(VertScrollBoxOcorrencias->content(), QStringLiteral("MemoOcorrencias"));
    MemoOcorrencias->setGeometry(8, 44, 900, 400);
    // Read-only except while mostrarOcorrencias writes into it.
    MemoOcorrencias->setReadOnly(true);

    // Three rows of filters: two of fields, one of check boxes.
    ToolBarFiltros->setHeight(146);
    // Filter fields sit 8 units apart, e.g. 8 + 220 + 8 = 236 on the first row and 600 + 150 + 8 =
    // 758 on the second; the check boxes sit on the third row at y 116.
    const TPlacement filtros(ToolBarFiltros, 18, 30);
    filtros.Field(LabelFilterPlano, EditFilterPlano, u"FilterPlano", 8, 4, 220);
    filtros.Field(LabelFilterCarteira, EditFilterCarteira, u"FilterCarteira", 236, 4, 220);
    filtros.Field(LabelFilterMotivo, EditFilterMotivo, u"FilterMotivo", 464, 4, 220);
    filtros.Field(LabelFilterListaFormaRecebimento,
                  EditFilterListaFormaRecebimento,
                  u"FilterListaFormaRecebimento",
                  692,
                  4,
                  220);
    filtros.Field(LabelFilterDiaVencimentoInicial,
                  EditFilterDiaVencimentoInicial,
                  u"FilterDiaVencimentoInicial",
                  8,
                  58,
                  140);
    filtros.Field(LabelFilterDiaVencimentoFinal,
                  EditFilterDiaVencimentoFinal,
                  u"FilterDiaVencimentoFinal",
                  156,
                  58,
                  140);
    filtros.Field(LabelFilterPeriodoDataCadastroInicial,
                  DateEditFilterPeriodoDataCadastroInicial,
                  u"FilterPeriodoDataCadastroInicial",
                  304,
                  58,
                  140);
    filtros.Field(LabelFilterPeriodoDataCadastroFinal,
                  DateEditFilterPeriodoDataCadastroFinal,
                  u"FilterPeriodoDataCadastroFinal",
                  452,
                  58,
                  140);
    filtros.Field(LabelFilterEmpresa, EditFilterEmpresa, u"FilterEmpresa", 600, 58, 150);
    filtros.Field(LabelFilterVendedor, EditFilterVendedor, u"FilterVendedor", 758, 58, 154);
    filtros.Control(
        CheckBoxFilterPesquisarPorDependentes, u"FilterPesquisarPorDependentes", 8, 116, 300, 22);
    filtros.Control(
        CheckBoxFilterApenasContratosAtivos, u"FilterApenasContratosAtivos", 316, 116, 220, 22);
    CheckBoxFilterPesquisarPorDependentes->setText(
        QStringLiteral("Pesquisar por dependentes (ou endereço)"));
    CheckBoxFilterApenasContratosAtivos->setText(QStringLiteral("Apenas contratos ativos"));
    SetControlFocus(EditCodigo);
}

// The legend does not take the base's theme pass, so it gets the application theme here, and only
// once it exists.
void TFormCadastroContrato::ApplyThemeApp()
{
    TFormBaseCadastro::ApplyThemeApp();
    if (m_legenda)
        m_legenda->ApplyTheme(TApplicationZunta::GetInstance().ThemeApp());
}

TFormCadastroContrato::~TFormCadastroContrato()
{
    // The sub-registrations go back out of the groups that host them before they are freed, the
    // member-plan links next, the contract presenter last (in the base).
    const QList<TFormBaseMetodoCadastro *> forms { FormBeneficiarioDependenteContrato,
                                                   FormServicoDependente,
                                                   FormPlanoPeriodoContrato,
                                                   FormAssinaturaContratoIntegracao,
                                                   FormEndereco,
                                                   FormContato,
                                                   FormDependenteContrato,
                                                   FormPeriodoContrato,
                                                   FormServicoContrato,
                                                   FormPessoaIntegracaoApi };
    for (TFormBaseMetodoCadastro *form : forms)
        if (form) {
            // Reparenting the layout back onto its form makes Qt free it together with the form,
            // so the group that hosted it keeps no pointer to a freed child.
            form->LayoutBackground->setParent(form);
            delete form;
        }
    FPlanoDependentePresenter.reset();
}

// Order matters here: the sub-forms exist before the base FormCreate runs, and their loaders are
// added after it.
void TFormCadastroContrato::FormCreate()
{
    // A fresh window starts with no price baseline and no plan waiting to be priced.
    FValorContrato = 0;
    m_planoDoValorNaoLido.reset();
    FNumeroContrato = 0;
    FIsInitialDados = false;
    FormBeneficiarioDependenteContrato
        = TFormBase::Create<TFormSubCadastroBeneficiarioDependenteContrato>();
    FormServicoDependente = TFormBase::Create<TFormSubCadastroServicoDependente>();
    FormPlanoPeriodoContrato = TFormBase::Create<TFormSubCadastroPlanoPeriodoContrato>();
    FormEndereco = TFormBase::Create<TFormSubCadastroEndereco>();
    FormEndereco->SetPrimeiroRegistroContrato(true);
    RegisterSubCadastro(FormEndereco);
    FormContato = TFormBase::Create<TFormSubCadastroContato>();
    FormContato->SetPrimeiroRegistroContrato(true);
    RegisterSubCadastro(FormContato);
    FormPessoaIntegracaoApi = TFormBase::Create<TFormSubCadastroPessoaIntegracaoApi>();
    RegisterSubCadastro(FormPessoaIntegracaoApi);
    // The services-of-member and beneficiary forms are handed to the member form, and the plan
    // form to the period form; these three are not registered as sub-registrations of their own.
    FormDependenteContrato = TFormBase::Create<TFormSubCadastroDependenteContrato>(
        FormServicoDependente, FormBeneficiarioDependenteContrato);
    RegisterSubCadastro(FormDependenteContrato);
    FormPeriodoContrato
        = TFormBase::Create<TFormSubCadastroPeriodoContrato>(FormPlanoPeriodoContrato);
    RegisterSubCadastro(FormPeriodoContrato);
    FormServicoContrato = TFormBase::Create<TFormSubCadastroServicoContrato>();
    RegisterSubCadastro(FormServicoContrato);
    FormAssinaturaContratoIntegracao
        = TFormBase::Create<TFormSubCadastroAssinaturaContratoIntegracao>();
    RegisterSubCadastro(FormAssinaturaContratoIntegracao);

    FPlanoDependentePresenter = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();

    TFormBaseCadastro::FormCreate();

    // The member-dependent lists are read against the members table, and the plans list against
    // the periods table; the others take no master table.
    TMemTable *dependentes = &FormDependenteContrato->DataSetSubCadastro();
    FListFillDados->AddFrameList(FormDependenteContrato->FrameList())
        .AddFrameList(FormPeriodoContrato->FrameList())
        .AddFrameList(FormServicoContrato->FrameList())
        .AddFrameList(FormAssinaturaContratoIntegracao->FrameList())
        .AddFrameList(FormServicoDependente->FrameList(), dependentes)
        .AddFrameList(FormBeneficiarioDependenteContrato->FrameList(), dependentes)
        .AddFrameList(FormPlanoPeriodoContrato->FrameList(),
                      &FormPeriodoContrato->DataSetSubCadastro())
        .AddFrameList(FormPessoaIntegracaoApi->FrameList())
        .AddFrameList(FormEndereco->FrameList())
        .AddFrameList(FormContato->FrameList());
    // Only the three holder lists are touched: their key becomes the holder's person, and the read
    // is recorded so that readAheadListasTitular and changeInfoPessoaTitular do not read an empty
    // list twice for the same person.
    FListFillDados->ProcBeforeItemFillDados = [this](TItemListFillDados *AItem) {
        if (!isListaPessoaTitular(AItem->FrameList()))
            return;
        AItem->SetIdFK(FIdPessoaTitular);
        // A list that fails to read fails the opening, whose next one starts cleared.
        m_listaTitularLidaPara.insert(AItem->FrameList(), FIdPessoaTitular);
    };

    // Opens the filter panel through its button when enablePanelFilter has asked for it and the
    // bar is still hidden.
    if (FEnabledPanelFilter && !ToolBarFiltros->isVisible())
        SpeedButtonFiltroClick(nullptr);
}

// The holder lists are told apart by frame-list pointer: address, contact and API person.
bool TFormCadastroContrato::isListaPessoaTitular(const TFrameList *AFrameList) const
{
    return AFrameList == FormEndereco->FrameList() || AFrameList == FormContato->FrameList()
        || AFrameList == FormPessoaIntegracaoApi->FrameList();
}

// The presenter is built and wired completely before SetPresenter takes it over. Moving the owning
// pointer does not move the object, so the raw pointers handed out above stay valid.
void TFormCadastroContrato::SetInfoPresenter()
{
    auto presenter = TBasePresenter::Create<TContratoPresenter>();
    TContratoSubCadastros subCadastros;
    subCadastros.Dependente = FormDependenteContrato;
    subCadastros.ServicoDependente = FormServicoDependente;
    subCadastros.BeneficiarioDependenteContrato = FormBeneficiarioDependenteContrato;
    subCadastros.PeriodoContrato = FormPeriodoContrato;
    subCadastros.PlanoPeriodoContrato = FormPlanoPeriodoContrato;
    subCadastros.ServicoContrato = FormServicoContrato;
    subCadastros.AssinaturaContratoIntegracao = FormAssinaturaContratoIntegracao;
    subCadastros.Endereco = FormEndereco;
    subCadastros.Contato = FormContato;
    subCadastros.PessoaIntegracaoApi = FormPessoaIntegracaoApi;
    // The member-plan table is the one owned by the links presenter created in FormCreate.
    TContratoConnector::Connect(
        subCadastros, presenter.get(), &FPlanoDependentePresenter->DataSetInfo(), this);
    // The presenter may outlive the window while a read of it ends.
    presenter->ProcContratoLido = [self = QPointer<TFormCadastroContrato>(this)](std::int64_t AId) {
        if (self)
            self->readAheadTitular(AId);
    };
    // The summary view draws into its own page and reads the same presenter.
    FResumoContratoView = TResumoContratoView::New();
    FResumoContratoView->SetVertScroll(VertScrollBoxResumoContrato)
        .SetContratoPresenter(presenter.get());
    SetPresenter(std::move(presenter));
    SetIsComplexPost(true);
    TFormBaseCadastro::SetInfoPresenter();
}

void TFormCadastroContrato::changeListMenuGrupo()
{
    // The member form has no group of its own: its layout fills the box below the first row of
    // fields in the first group.
    FormDependenteContrato->LayoutBackground->setParent(VertScrollBoxDependente->content());
    FormDependenteContrato->LayoutBackground->setAlign(TAlignLayout::Client);
    FormDependenteContrato->LayoutBackground->show();
    AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                 VertScrollBoxControls,
                 EditCodigo,
                 nullptr,
                 FormDependenteContrato,
                 true);
    // Group order here is the menu's order; the lambdas of address, contacts and API person bring
    // each list back in line with the current holder when its group is shown.
    AddSubCadastro(QStringLiteral("Planos Vigentes"), FormPeriodoContrato, nullptr, false, true);
    AddSubCadastro(
        QStringLiteral("Endereços"), FormEndereco, [this] { changeInfoEndereco(); }, false, false);
    AddSubCadastro(
        QStringLiteral("Contatos"), FormContato, [this] { changeInfoContato(); }, false, false);
    AddSubCadastro(
        QStringLiteral("Adicionais do Contrato"), FormServicoContrato, nullptr, false, false);
    AddSubCadastro(
        QStringLiteral("Integração API"),
        FormPessoaIntegracaoApi,
        [this] { changeInfoPessoaIntegracaoApi(); },
        false,
        false);
    AddSubCadastro(QStringLiteral("Assinatura de Cartão"),
                   FormAssinaturaContratoIntegracao,
                   nullptr,
                   false,
                   false);
    AddMenuGrupo(QStringLiteral("Observações/Avisos"),
                 VertScrollBoxObservacaoAlerta,
                 MemoObservacao,
                 nullptr,
                 nullptr,
                 false);
    AddMenuGrupo(
        QStringLiteral("Resumo do Contrato"),
        VertScrollBoxResumoContrato,
        EditCodigo,
        [this] { TDravikHandleException::Guard([this] { FResumoContratoView->Execute(); }); },
        nullptr,
        false);
    AddMenuGrupo(
        QStringLiteral("Ocorrências"),
        VertScrollBoxOcorrencias,
        MemoOcorrencias,
        [this] { mostrarOcorrencias(); },
        nullptr,
        false);
}

// The code takes up to ten digits, the due day two.
void TFormCadastroContrato::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditCodigo, QStringLiteral("Código Contrato"))
        .MaxLength(10)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##########"))
        .Caption(LabelCodigo);
    // Today's day, also in a window left open overnight.
    manager.Bind(EditDiaVencimento, QStringLiteral("Dia de Vencimento"))
        .Required()
        .MaxLength(2)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
        .Caption(LabelDiaVencimento)
        .Default(TValueDefault::NowAs(QStringLiteral("dd")));
    manager.Bind(EditHorarioCobranca, QStringLiteral("Horário de Cobrança"))
        .Required()
        .MaxLength(10)
        .Format(TFormatterEdit::Time)
        .Caption(LabelHorarioCobranca)
        .Default(QStringLiteral("08:00"));
    // The payment-method field looks up the payment-method list.
    manager.Bind(EditListaFormaRecebimento, QStringLiteral("Forma de Recebimento"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaFormaRecebimento)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_RECEBIMENTO"))
        .Default(QStringLiteral("00"));
    manager.Bind(EditCarteira, QStringLiteral("Carteira"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelCarteira)
        .Lookup(QStringLiteral("TPesquisaCarteira"));
    manager.Bind(MemoObservacao, QStringLiteral("Observações"))
        .Upper()
        .MaxLength(1000)
        .Caption(LabelObservacao);
    manager.Bind(MemoAviso, QStringLiteral("Avisos")).Upper().Caption(LabelAviso);
}

void TFormCadastroContrato::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

// Filter fields are not saved with the record; each lookup is upper-case, at most 100 characters,
// with an optional fixed filter.
void TFormCadastroContrato::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    const auto lookup = [&filtros](QWidget *AControl,
                                   TLabel *ACaption,
                                   const QString &ATitle,
                                   const QString &APesquisa,
                                   const QString &AFixFilter = {}) {
        filtros.Bind(AControl, ATitle)
            .IgnoreSave()
            .Upper()
            .MaxLength(100)
            .Caption(ACaption)
            .Lookup(APesquisa, AFixFilter);
    };
    lookup(EditFilterPlano, LabelFilterPlano, QStringLiteral("Plano"), u"TPesquisaPlano"_qs);
    lookup(EditFilterCarteira,
           LabelFilterCarteira,
           QStringLiteral("Carteira"),
           u"TPesquisaCarteira"_qs);
    // The reason lookup is limited by its fixed filter, and the payment-method one by the list
    // name.
    lookup(EditFilterMotivo,
           LabelFilterMotivo,
           QStringLiteral("Motivo do Encerramento do Plano"),
           u"TPesquisaMotivo"_qs,
           u"09"_qs);
    lookup(EditFilterListaFormaRecebimento,
           LabelFilterListaFormaRecebimento,
           QStringLiteral("Forma de Recebimento"),
           u"TPesquisaLista"_qs,
           u"FORMA_RECEBIMENTO"_qs);
    filtros.Bind(EditFilterDiaVencimentoInicial, QStringLiteral("Dia de Vencimento Inicial"))
        .IgnoreSave()
        .Caption(LabelFilterDiaVencimentoInicial);
    filtros.Bind(EditFilterDiaVencimentoFinal, QStringLiteral("Dia de Vencimento Final"))
        .IgnoreSave()
        .Caption(LabelFilterDiaVencimentoFinal);
    filtros
        .Bind(DateEditFilterPeriodoDataCadastroInicial, QStringLiteral("Dt. de Cadastro Inicial"))
        .IgnoreSave()
        .Caption(LabelFilterPeriodoDataCadastroInicial);
    filtros.Bind(DateEditFilterPeriodoDataCadastroFinal, QStringLiteral("Dt. de Cadastro Final"))
        .IgnoreSave()
        .Caption(LabelFilterPeriodoDataCadastroFinal);
    // The check boxes take their defaults as text.
    filtros
        .Bind(CheckBoxFilterPesquisarPorDependentes,
              QStringLiteral("Pesquisar por dependentes (ou endereço)"))
        .IgnoreSave()
        .Default(QStringLiteral("FALSE"));
    filtros.Bind(CheckBoxFilterApenasContratosAtivos, QStringLiteral("Apenas contratos ativos"))
        .IgnoreSave()
        .Default(QStringLiteral("TRUE"));
    lookup(
        EditFilterEmpresa, LabelFilterEmpresa, QStringLiteral("Empresa"), u"TPesquisaEmpresa"_qs);
    lookup(EditFilterVendedor,
           LabelFilterVendedor,
           QStringLiteral("Vendedor"),
           u"TPesquisaColaborador"_qs);
}

void TFormCadastroContrato::connectRow(TContratoFrameAdapter &ARow, TMemTable &)
{
    // The row's context is copied into the window's fields before the side menu runs, so the later
    // actions work on that row's contract and holder.
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) {
        const TContratoAcoesContexto contexto
            = TContratoAcoesContexto::FromRow(*static_cast<TContratoFrameAdapter *>(AFrame));
        FIdContrato = contexto.IdContrato;
        FNomeTitular = contexto.NomeTitular;
        FIdPessoaTitular = contexto.IdPessoaTitular;
        FNumeroContrato = contexto.NumeroContrato;
        TContratoAcoes(contexto).MenuLateral();
    };
    ARow.ProcAviso = [this](TFrameBaseAdapter *AFrame) {
        const auto *contrato = static_cast<TContratoFrameAdapter *>(AFrame);
        std::int64_t idContrato = 0;
        // A tag that is not a number shows the notice with contract id 0.
        if (!TryStrToInt64(contrato->TagString, idContrato))
            idContrato = 0;
        TContratoAcoes::MostrarAviso(
            *static_cast<TContratoPresenter *>(FPresenter.get()), contrato->Aviso(), idContrato);
    };
}

void TFormCadastroContrato::beforeNovo()
{
    TFormBaseCadastro::beforeNovo();
    // Stays true until afterClearForm or beforeAbrirRegistro, so that the clearing of a new record
    // also clears the member list's second part.
    FIsExecuteNew = true;
}

void TFormCadastroContrato::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    // A new contract has no price baseline; the first total taken becomes it.
    FValorContrato = 0;
    m_planoDoValorNaoLido.reset();
    totalizarValorContrato();
    // Marks the members list as belonging to a contract not yet stored.
    if (TDependenteContratoPresenter *dependentes = FormDependenteContrato->PresenterDependente())
        dependentes->IsNewContrato = true;
    // The first group is activated and shown, when the menu has any group.
    if (!ListMenuGrupo().empty()) {
        ListMenuGrupo().front()->SetActive(false);
        ListMenuGrupo().front()->Click();
    }
}

void TFormCadastroContrato::beforeAbrirRegistro(QObject *Sender)
{
    // The base opens no second record while one is opening: the holder of the row being
    // opened stays until that opening ends.
    TFormBaseCadastro::beforeAbrirRegistro(Sender);
    // Only a list row carries the holder; another sender leaves FIdPessoaTitular as it was.
    if (const auto *row = qobject_cast<TContratoFrameAdapter *>(Sender))
        FIdPessoaTitular = row->IdPessoaTitular;
    FIsExecuteNew = false;
}

void TFormCadastroContrato::afterFillForm()
{
    // The child lists, each by the contract or the holder's person. One that cannot be read
    // fails the opening with its message: left empty, the contract would be saved as if it had
    // none of them (a plan's add-ons posted again, members and plans typed anew).
    TFormBaseCadastro::afterFillForm();
    // An empty ID reads as 0, which is a new contract.
    const std::int64_t idContrato = TUtils::StrEmptyToInt64(EditID->text());
    {
        // What completes the contract shown: a read of it that failed is told, once for all.
        const TPesquisaBatch lote;
        mostrarAlerta();
        FValorContrato = 0;
        m_planoDoValorNaoLido.reset();
        totalizarValorContrato();
        mostrarTextoCarencia();
    }
    // An opened record with ID 0 still counts as a new contract for the members list.
    if (TDependenteContratoPresenter *dependentes = FormDependenteContrato->PresenterDependente())
        dependentes->IsNewContrato = idContrato == 0;
    // Runs after the price and before the holder lists: a failure here propagates out of
    // afterFillForm.
    listarPlanosDependentes();
    // Raised only around this call, so that changeInfoPessoaTitular treats a stored contract being
    // opened like a new one and fills the holder lists.
    FIsInitialDados = true;
    changeInfoListasTitular();
    FIsInitialDados = false;
}

void TFormCadastroContrato::RectangleGeradorNumeroSorteioClick()
{
    TContratoAcoes::GerarNumerosSorteio(AniIndicatorLoading);
}

void TFormCadastroContrato::readAheadRegistro(std::int64_t AId)
{
    // Any reads still pending from an earlier opening are let go first, so only one record's reads
    // are ever pending.
    dropReadAheadContrato();
    auto *contrato = static_cast<TContratoPresenter *>(FPresenter.get());
    if (AId > 0) {
        // Marks which record the pending reads belong to; each taker compares it with the ID on
        // the form.
        m_readAheadId = AId;
        // The price waits for the plans only: it goes out as soon as they are read.
        auto *planos = static_cast<TPlanoPeriodoContratoPresenter *>(
            FormPlanoPeriodoContrato->PresenterSubCadastro());
        // The plans presenter is shared with the reads of the total, so any read let go earlier
        // must end before it is used again.
        TReadAhead::WaitForDroppedReads(planos);
        contrato->LerTotalAFrente(AId, *planos);
    }
    // Every list by the contract goes out with the record; the holder's lists once the record is
    // in (readAheadTitular): beside the others they would need more connections at once than the
    // process keeps open, and no list of them is taken before the record is.
    for (const auto &item : FListFillDados->List())
        if (!isListaPessoaTitular(item->FrameList())) {
            item->SetIdFK(AId);
            item->ReadAhead(AId);
        }
    if (AId <= 0)
        return;
    // Each read makes its own service and captures only the ID, so it touches nothing of the
    // window.
    m_obitoAhead = std::make_unique<TValueReadAhead<QString>>([AId] {
        TContratoService service;
        return TContratoPresenter::InformacoesObito(service, AId);
    });
    m_carenciaAhead = std::make_unique<TValueReadAhead<std::optional<QString>>>(
        [AId]() -> std::optional<QString> {
            TCarenciaService service;
            if (auto texto = service.GetTextoCarencia(0, AId))
                return texto->Texto;
            return std::nullopt;
        });
    // A read of the links let go before may still be using the presenter: it ends first.
    TReadAhead::WaitForDroppedReads(FPlanoDependentePresenter.get());
    FPlanoDependentePresenter->IdPrincipal = AId;
    // The links are filtered by contract, not by plan period.
    FPlanoDependentePresenter->FilterIdPlanoPeriodo = false;
    FPlanoDependentePresenter->FilterIdContrato = true;
    // The filled table is taken by listarPlanosDependentes.
    m_planosDependentesAhead = std::make_unique<TReadAhead>(
        [presenter = FPlanoDependentePresenter.get()] { presenter->findByFilterToDataSet(); },
        FPlanoDependentePresenter,
        FPlanoDependentePresenter.get());
}

void TFormCadastroContrato::dropReadAheadRegistro()
{
    // The base's reads are dropped first, then the contract's own.
    TFormBaseCadastro::dropReadAheadRegistro();
    dropReadAheadContrato();
}

void TFormCadastroContrato::readAheadTitular(std::int64_t AId)
{
    // Only for the record this opening reads, and not once its window was closed.
    if (AId != m_readAheadId || FIdPessoaTitular <= 0)
        return;
    for (const auto &item : FListFillDados->List())
        if (isListaPessoaTitular(item->FrameList())) {
            item->SetIdFK(FIdPessoaTitular);
            item->ReadAhead(FIdPessoaTitular);
        }
}

void TFormCadastroContrato::dropReadAheadContrato()
{
    // With the ID cleared, no taker takes a pending read as its own.
    m_readAheadId = 0;
    // Reset unique_ptrs let their pending reads go; the links read is waited for later through
    // WaitForDroppedReads.
    static_cast<TContratoPresenter *>(FPresenter.get())->DropTotalLidoAFrente();
    m_obitoAhead.reset();
    m_carenciaAhead.reset();
    m_planosDependentesAhead.reset();
}

void TFormCadastroContrato::mostrarAlerta()
{
    auto *contrato = static_cast<TContratoPresenter *>(FPresenter.get());
    QString texto = MemoAviso->toPlainText();
    const std::int64_t idContrato = TUtils::StrEmptyToInt64(EditID->text());
    // Moved into a local so the read is taken at most once and released on every path out.
    const std::unique_ptr<TValueReadAhead<QString>> lido = std::move(m_obitoAhead);
    QString obito;
    try {
        // The read sent ahead is used only when it is for the record on the form; otherwise the
        // notice is read now.
        obito = lido && m_readAheadId == idContrato ? lido->Take()
                                                    : contrato->findInformacoesObito(idContrato);
    } catch (...) {
        // Told; the contract's own note is still shown. Closed while it waited, the step ends
        // here: the notice is not shown over a closed window.
        TPesquisa::TellFailure(std::current_exception());
    }
    // With a note "X" and a notice "Y", the alert reads X, a blank line, the alert heading, then
    // Y. With no note the text starts with the blank lines.
    if (!obito.isEmpty())
        texto += QStringLiteral("\r\n\r\nALERTA SOBRE ORDEM DE SERVIÇO VINCULADA:\r\n") + obito;
    // Nothing to tell: no alert window.
    if (texto.isEmpty())
        return;
    std::unique_ptr<TFormAlert> alerta(TFormBase::Create<TFormAlert>());
    alerta->MemoAviso->setPlainText(texto);
    auto container = TFormContainer::New();
    // The container's execution shows the alert before the filling goes on.
    container->SetFormView(alerta.get()).Execute();
}

void TFormCadastroContrato::mostrarTextoCarencia()
{
    // Cleared first, so a failed read or a record without text leaves it empty.
    LabelInformacaoCarencia->setText(QString());
    const std::int64_t idContrato = TUtils::StrEmptyToInt64(EditID->text());
    // A read that failed is told, and the label stays empty.
    try {
        // The read is moved out and released when this block ends; one for another record is
        // dropped unused, and the text is read anew below.
        if (const std::unique_ptr<TValueReadAhead<std::optional<QString>>> lido
            = std::move(m_carenciaAhead);
            lido && m_readAheadId == idContrato) {
            if (const std::optional<QString> texto = lido->Take())
                LabelInformacaoCarencia->setText(*texto);
            return;
        }
        // Read on a worker: the filling waits under the window's busy sign, which takes a close.
        std::optional<QString> texto;
        // The lambda captures by reference, so texto is set from the worker and read only after
        // runOffMainThread returns.
        TBasePresenter::runOffMainThread([&] {
            TCarenciaService service;
            if (auto lido = service.GetTextoCarencia(0, idContrato))
                texto = lido->Texto;
        });
        if (texto)
            LabelInformacaoCarencia->setText(*texto);
    } catch (...) {
        TPesquisa::TellFailure(std::current_exception());
    }
}

void TFormCadastroContrato::listarPlanosDependentes()
{
    const std::int64_t idContrato = TUtils::StrEmptyToInt64(EditID->text());
    // A failure fails the opening with its message, as a child list's does: without the stored
    // links a removed member or plan would leave its links behind, and the check-lists would
    // offer stored links as new ones.
    if (std::unique_ptr<TReadAhead> lido = std::move(m_planosDependentesAhead)) {
        // A read sent ahead for this record is taken; the presenter already holds its filter.
        if (m_readAheadId == idContrato) {
            try {
                lido->Take();
            } catch (...) {
                // A failed read leaves the presenter without a contract ID before the failure goes
                // on.
                FPlanoDependentePresenter->IdPrincipal = 0;
                throw;
            }
            return;
        }
        // A read for another record is abandoned and waited for, so it can no longer write into
        // the presenter reconfigured below.
        lido->AbandonAndWait();
    }
    // Reads let go elsewhere, such as by dropReadAheadContrato, must end before the filter fields
    // change.
    TReadAhead::WaitForDroppedReads(FPlanoDependentePresenter.get());
    FPlanoDependentePresenter->IdPrincipal = idContrato;
    FPlanoDependentePresenter->FilterIdPlanoPeriodo = false;
    FPlanoDependentePresenter->FilterIdContrato = true;
    try {
        // Read on a worker: the filling waits under the window's busy sign, which takes a close.
        TBasePresenter::runOffMainThread(
            [this] { FPlanoDependentePresenter->findByFilterToDataSet(); });
    } catch (...) {
        FPlanoDependentePresenter->IdPrincipal = 0;
        throw;
    }
}

void TFormCadastroContrato::afterEnabledControls()
{
    TFormBaseCadastro::afterEnabledControls();
    // A contract's code, once it has one, stays.
    enableByRule(EditCodigo, EditCodigo->text().trimmed().isEmpty());
}

// Every sub-form is cleared, and so are the links presenter and the memory of holder lists already
// read, so the next record reads them for its own holder.
void TFormCadastroContrato::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    FormBeneficiarioDependenteContrato->ClearSubForm(true, true);
    FormServicoDependente->ClearSubForm(true, true);
    FormPlanoPeriodoContrato->ClearSubForm(true, true);
    FormPeriodoContrato->ClearSubForm(true, true);
    // The members list's second part is cleared only when a new record is being started.
    FormDependenteContrato->ClearSubForm(true, FIsExecuteNew);
    FormServicoContrato->ClearSubForm(true, true);
    FormAssinaturaContratoIntegracao->ClearSubForm(true, true);
    FormPessoaIntegracaoApi->ClearSubForm(true, true);
    FormEndereco->ClearSubForm(true, true);
    FormContato->ClearSubForm(true, true);
    FPlanoDependentePresenter->Clear(true, false);
    m_listaTitularLidaPara.clear();
    // The portfolio taken from the holder's address is forgotten, so trocarListaTitular does not
    // clear one that belongs to another record.
    FIdCarteiraDoTitular = 0;
    FIsExecuteNew = false;
}

void TFormCadastroContrato::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // The grace text describes the open record, so it goes when the list is shown.
    if (IsListTabActive())
        LabelInformacaoCarencia->setText(QString());
}

// Empty when the table has no holder row or its person ID is 0; otherwise the PESSOA of the first
// row with that person.
QString TFormCadastroContrato::NomeTitular() const
{
    TMemTable *dependentes = &FormDependenteContrato->DataSetSubCadastro();
    if (!temTitular(dependentes))
        return {};
    const std::int64_t idPessoa = IdPessoaTitularContrato(dependentes);
    if (idPessoa == 0)
        return {};
    QString nome;
    ForEachWholeRow(*dependentes, [&] {
        if (dependentes->FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt() != idPessoa)
            return true;
        nome = dependentes->FieldByName(QStringLiteral("PESSOA"))->AsString();
        return false;
    });
    return nome;
}

void TFormCadastroContrato::fillTopText()
{
    // Code 123 with holder ANA gives "123 - ANA"; with no holder it gives "123 - ".
    LabelTopText->setText(EditCodigo->text() + QStringLiteral(" - ") + NomeTitular());
}

// Shows the total and takes the price baseline FValorContrato, where 0 means none taken yet. The
// first total that prices the plan saved from a failure, or any plan when none was saved, becomes
// the baseline.
void TFormCadastroContrato::totalizarValorContrato()
{
    LabelTotalizadorContrato->setText(QStringLiteral("R$ 0,00"));
    auto *contrato = static_cast<TContratoPresenter *>(FPresenter.get());
    double total = 0;
    try {
        // Cleared before the read, so a failure never leaves a stale price on screen.
        total = contrato->TotalizarValorContrato();
    } catch (...) {
        // Told, and no price shown: the contract is not priced at 0. A baseline still to take
        // is the price of the plan priced now, read when the save needs it: a later total may
        // price a plan changed meanwhile.
        LabelTotalizadorContrato->setText(QString());
        if (FValorContrato == 0 && !m_planoDoValorNaoLido) {
            // The plans' table closed: no plan known, no baseline to read at the save. Only
            // that failure: IdPlanoDoTotal reads nothing, so no step's end passes through here.
            try {
                m_planoDoValorNaoLido = contrato->IdPlanoDoTotal();
            } catch (const Exception &) { }
        }
        TPesquisa::TellFailure(std::current_exception());
        return;
    }
    // The price of another plan than the baseline's is no baseline.
    if (FValorContrato == 0
        && (!m_planoDoValorNaoLido || *m_planoDoValorNaoLido == contrato->IdPlanoDoTotal())) {
        FValorContrato = total;
        m_planoDoValorNaoLido.reset();
    }
    // The value 1234.5 shows as R$ 1.234,50 where the thousands separator is a dot and the decimal
    // one a comma.
    LabelTotalizadorContrato->setText(QStringLiteral("R$ ")
                                      + FormatFloat(QStringLiteral(",0.00"), total));
}

// Called by beforeSave to compare the price at the save with the price the record opened with. A
// plan left waiting is priced here once and then dropped.
double TFormCadastroContrato::valorContratoInicial()
{
    // Not read as the record opened: the price of the plan it opened with, read now.
    if (m_planoDoValorNaoLido) {
        FValorContrato = static_cast<TContratoPresenter *>(FPresenter.get())
                             ->ValorContratoComPlano(*m_planoDoValorNaoLido);
        m_planoDoValorNaoLido.reset();
    }
    return FValorContrato;
}

void TFormCadastroContrato::adicionarServicosContrato()
{
    // The add-ons of the plan just chosen in the period's plan window join the contract's
    // additional services.
    if (FormServicoContrato && FormPlanoPeriodoContrato)
        FormServicoContrato->adicionarServicosContrato(FormPlanoPeriodoContrato->IdPlano());
}

void TFormCadastroContrato::changeInfoEndereco()
{
    // Only the address list may propose the contract's portfolio, hence the last argument.
    changeInfoPessoaTitular(FormEndereco,
                            &FormEndereco->DataSetSubCadastro(),
                            static_cast<TContratoPresenter *>(FPresenter.get())->ListRemoveEndereco,
                            true);
}

void TFormCadastroContrato::changeInfoContato()
{
    changeInfoPessoaTitular(FormContato,
                            &FormContato->DataSetSubCadastro(),
                            static_cast<TContratoPresenter *>(FPresenter.get())->ListRemoveContato,
                            false);
}

void TFormCadastroContrato::changeInfoPessoaIntegracaoApi()
{
    changeInfoPessoaTitular(
        FormPessoaIntegracaoApi,
        &FormPessoaIntegracaoApi->DataSetSubCadastro(),
        static_cast<TContratoPresenter *>(FPresenter.get())->ListRemovePessoaIntegracaoApi,
        false);
}

// The holder lists are read ahead first, so that the three steps below can take the reads. Any
// read they leave is let go, also when a step throws.
void TFormCadastroContrato::changeInfoListasTitular()
{
    readAheadListasTitular();
    // A read sent ahead that its step did not take is let go.
    const auto largar = qScopeGuard([this] {
        for (const auto &item : FListFillDados->List())
            if (isListaPessoaTitular(item->FrameList()))
                item->DropReadAhead();
    });
    changeInfoContato();
    changeInfoEndereco();
    changeInfoPessoaIntegracaoApi();
}

void TFormCadastroContrato::readAheadListasTitular()
{
    TMemTable *dependentes = &FormDependenteContrato->DataSetSubCadastro();
    const bool contratoNovo = TUtils::StrEmptyToInt64(EditID->text()) == 0;
    // The same conditions as the filling in changeInfoPessoaTitular: a new contract, or one being
    // opened, with a holder row.
    if (!(contratoNovo || FIsInitialDados) || !temTitular(dependentes))
        return;
    // As changeInfoPessoaTitular finds the holder and the lists it reads.
    const std::int64_t doTitular = IdPessoaTitularContrato(dependentes);
    const std::int64_t titular = doTitular != 0 ? doTitular : FIdPessoaTitular;
    if (titular <= 0)
        return;
    for (TFormBaseSubCadastro *form : std::initializer_list<TFormBaseSubCadastro *> {
             FormContato, FormEndereco, FormPessoaIntegracaoApi }) {
        const std::int64_t lidaPara = form->Presenter()->IdPrincipal;
        // A list read for another person goes to the holder by a read of its own.
        if (doTitular != 0 && lidaPara != 0 && lidaPara != doTitular)
            continue;
        // A list with rows, or one already read for this holder, needs no read.
        if (WholeRecordCount(form->DataSetSubCadastro()) != 0
            || m_listaTitularLidaPara.value(form->FrameList()) == titular)
            continue;
        TItemListFillDados &leitura = leituraDaLista(form);
        leitura.SetIdFK(titular);
        leitura.ReadAhead(titular);
    }
}

// Every form passed here has a loader registered in FormCreate; the assertion checks this only in
// debug builds.
TItemListFillDados &
TFormCadastroContrato::leituraDaLista(const TFormBaseMetodoCadastro *AForm) const
{
    const auto &loaders = FListFillDados->List();
    const auto found = std::find_if(loaders.begin(), loaders.end(), [AForm](const auto &AItem) {
        return AItem->FrameList() == AForm->FrameList();
    });
    Q_ASSERT(found != loaders.end());
    return **found;
}

// In three steps: a list read for another person is swapped for the holder's; an empty list of a
// new or opening contract is filled for the holder; otherwise, when the members form asks for it,
// the list is read again beside its rows. Step one marks the list filled, so the later steps leave
// it.
void TFormCadastroContrato::changeInfoPessoaTitular(TFormBaseMetodoCadastro *AForm,
                                                    TMemTable *ALista,
                                                    QStringList &ARemovidos,
                                                    bool AIsEndereco)
{
    bool preenchida = false;
    const bool contratoNovo = TUtils::StrEmptyToInt64(EditID->text()) == 0;
    TMemTable *dependentes = &FormDependenteContrato->DataSetSubCadastro();
    // 0 when the members table has no holder row.
    const std::int64_t titular = temTitular(dependentes) ? IdPessoaTitularContrato(dependentes) : 0;
    // The save gives the holder's lists to the holder: a list read for another person (its
    // member saved again as someone else, another holder saved) is never sent as the holder's.
    const std::int64_t lidaPara = AForm->Presenter()->IdPrincipal;
    if (titular != 0 && lidaPara != 0 && lidaPara != titular) {
        trocarListaTitular(AForm, *ALista, ARemovidos, titular);
        preenchida = true;
    }
    if ((contratoNovo || FIsInitialDados) && temTitular(dependentes)) {
        // The holder is the one the save gives the holder's lists to, so a dependent entered
        // before the holder never lends its person here.
        if (titular != 0)
            FIdPessoaTitular = titular;
        // An empty list already read for the holder is not read again.
        const bool lidaParaOTitular = FIdPessoaTitular > 0
            && m_listaTitularLidaPara.value(AForm->FrameList()) == FIdPessoaTitular;
        // The loader fills from the read sent ahead for this person when there is one, and reads
        // otherwise.
        if (!preenchida && WholeRecordCount(*ALista) == 0 && !lidaParaOTitular) {
            // The list's loader takes the read sent ahead for the holder, if there is one.
            TItemListFillDados &leitura = leituraDaLista(AForm);
            leitura.SetIdFK(FIdPessoaTitular);
            leitura.FillDados();
            m_listaTitularLidaPara.insert(AForm->FrameList(), FIdPessoaTitular);
            preenchida = true;
        }
        // The address of a new contract's holder may set the portfolio, and only when the filled
        // list has rows.
        if (AIsEndereco && contratoNovo && ALista->Active() && !ALista->IsEmpty()) {
            TItemControl *carteira = FPresenter->FindItemControl(QStringLiteral("EditCarteira"));
            TField *idCarteira = ALista->FindField(QStringLiteral("ID_CARTEIRA"));
            const std::int64_t doTitular = idCarteira ? idCarteira->AsLargeInt() : 0;
            // Into an empty portfolio, never over one the clerk typed and left unconfirmed.
            const auto propor = [&] { carteira->SetValueControl(QString::number(doTitular)); };
            // A portfolio Id of 0 is an empty field; the ID is kept only when Propose applied it,
            // so trocarListaTitular can clear it again.
            if (carteira && carteira->Id == 0 && doTitular != 0 && carteira->Propose(propor))
                FIdCarteiraDoTitular = doTitular;
        }
    }
    // Only for a list this call did not fill.
    if (!preenchida && FormDependenteContrato->ReloadDadosSubCadastros())
        lerListaTitularDeNovo(AForm, *ALista, ARemovidos);
}

// Builds a separate presenter of the list's own class, named by ClassName. Null when none can be
// made; a failed read throws out of runOffMainThread.
std::unique_ptr<TBasePresenter>
TFormCadastroContrato::lerListaDaPessoa(const TFormBaseMetodoCadastro *AForm,
                                        std::int64_t AIdPessoa)
{
    std::unique_ptr<TBasePresenter> leitura
        = TBasePresenter::CreatePresenter(AForm->Presenter()->ClassName());
    if (!leitura)
        return nullptr;
    leitura->IdPrincipal = AIdPessoa;
    // At most 5000 rows per person.
    leitura->Paginate.Limit = 5000;
    // Off the main thread, as a list's own read: the window keeps painting meanwhile.
    TBasePresenter *lendo = leitura.get();
    TBasePresenter::runOffMainThread([lendo] { lendo->findByFilterToDataSet(); });
    return leitura;
}

void TFormCadastroContrato::lerListaTitularDeNovo(TFormBaseMetodoCadastro *AForm,
                                                  TMemTable &ALista,
                                                  const QStringList &ARemovidos)
{
    // The rows are read beside the list, which keeps what the clerk typed and not yet saved. A
    // failed read reaches the member's save, which tells it and leaves the list as it was.
    const std::unique_ptr<TBasePresenter> leitura
        = lerListaDaPessoa(AForm, AForm->Presenter()->IdPrincipal);
    if (!leitura)
        return;
    // The list is repainted only when merging the rows reports a change.
    if (AtualizarListaTitularContrato(ALista, leitura->DataSetInfo(), ARemovidos))
        AForm->FrameList()->fillDadosSubCadastro(true, false, nullptr, QString(), 0, {});
}

void TFormCadastroContrato::trocarListaTitular(TFormBaseMetodoCadastro *AForm,
                                               TMemTable &ALista,
                                               QStringList &ARemovidos,
                                               std::int64_t AIdTitular)
{
    // Read first: a failed read leaves the list, and the person it was read for, as they were.
    const std::unique_ptr<TBasePresenter> leitura = lerListaDaPessoa(AForm, AIdTitular);
    if (!leitura)
        return;
    // The old person's rows go to the removal list first; then the list's person, the read record
    // and the holder change together before the new rows are merged.
    LargarListaTitularContrato(ALista, ARemovidos);
    AForm->Presenter()->IdPrincipal = AIdTitular;
    m_listaTitularLidaPara.insert(AForm->FrameList(), AIdTitular);
    FIdPessoaTitular = AIdTitular;
    AtualizarListaTitularContrato(ALista, leitura->DataSetInfo(), ARemovidos);
    AForm->FrameList()->fillDadosSubCadastro(true, false, nullptr, QString(), 0, {});
    // Only the address list gave the portfolio.
    if (AForm != FormEndereco || FIdCarteiraDoTitular == 0)
        return;
    // The portfolio the former holder's address gave, still as it was given, is taken again
    // from the holder's.
    TItemControl *carteira = FPresenter->FindItemControl(QStringLiteral("EditCarteira"));
    if (carteira && carteira->Id == FIdCarteiraDoTitular)
        carteira->Clear();
    FIdCarteiraDoTitular = 0;
}

void TFormCadastroContrato::mostrarOcorrencias()
{
    // Writable only while it is filled; read-only again on both the normal and the failing path.
    MemoOcorrencias->setReadOnly(false);
    try {
        const auto ocorrencias = TBasePresenter::Create<TOcorrenciaPresenter>();
        const std::int64_t idContrato = TUtils::StrEmptyToInt64(EditID->text());
        QString texto;
        {
            // Read on a worker under the window's busy sign: a close taken meanwhile closes the
            // window, and the memo is left alone.
            const TBusySign busy(*this);
            TBasePresenter::runOffMainThread([&] {
                texto = ocorrencias->pesquisarOcorrencias(idContrato,
                                                          QStringLiteral("TContratoComplexPost"));
            });
        }
        MemoOcorrencias->setPlainText(texto);
    } catch (...) {
        MemoOcorrencias->setReadOnly(true);
        throw;
    }
    MemoOcorrencias->setReadOnly(true);
}

void TFormCadastroContrato::beforeSave()
{
    // Each save starts with both update flags off and a new end date.
    TFormBaseCadastro::beforeSave();
    // A new contract carries the holder's lists.
    changeInfoListasTitular();

    auto *contrato = static_cast<TContratoPresenter *>(FPresenter.get());
    contrato->SetIsAtualizaValoresContrato(false);
    contrato->SetIsAtualizaDataFinalDependentes(false);
    contrato->SetDataFinalAtualizada(Now());

    // Asked only for a stored contract whose total differs from the opening price; e.g. opened at
    // 100 and saved at 120, a yes makes the save reprice the open charges. valorContratoInicial
    // may read a plan's price here.
    if (TUtils::StrEmptyToInt64(EditID->text()) > 0
        && contrato->TotalizarValorContrato() != valorContratoInicial()
        && TAppUtils::MessageSystem(QStringLiteral(
               "QUESTION:Verificamos que o valor do contrato foi alterado.\r\nDeseja atualizar os "
               "valores das próximas cobranças em aberto?\r\nCaso haja assinatura de cartão de "
               "crédito vinculada, somente serão afetadas mensalidades futuras."))
            == mrYes)
        contrato->SetIsAtualizaValoresContrato(true);

    // A cancellation comes before a suspension for the window's title.
    const bool cancelamento = FormPlanoPeriodoContrato->IsMotivoCancelamento();
    if (cancelamento || FormPlanoPeriodoContrato->IsMotivoSuspensao()) {
        std::unique_ptr<TFormSubViewOcorrenciaManual> ocorrencia(
            TFormBase::Create<TFormSubViewOcorrenciaManual>());
        ocorrencia->SetSomenteLeitura(false);
        TMemo *memo = ocorrencia->MemoOcorrencia;
        // The memo's text reaches the presenter only through the window's save step.
        ocorrencia->SetProcSalvar(
            [contrato, memo] { contrato->OcorrenciaManual = memo->linesText(); });
        ocorrencia->LabelTitleOcorrencia->setText(
            cancelamento ? QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA "
                                          "MANUAL DO MOTIVO DE CANCELAMENTO DO PLANO")
                         : QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA "
                                          "MANUAL DO MOTIVO DE SUSPENSÃO DO PLANO"));
        {
            auto container = TFormContainer::New();
            container->SetModifyBackgroundApoio(true);
            container->SetFormView(ocorrencia.get());
            container->Execute();
        }
        // With no occurrence written, the exception ends beforeSave.
        if (contrato->OcorrenciaManual.isEmpty())
            throw Exception(
                Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                       { QStringLiteral("ocorrência manual") }));
    }
}

void TFormCadastroContrato::afterSave()
{
    TFormBaseCadastro::afterSave();
    auto *contrato = static_cast<TContratoPresenter *>(FPresenter.get());
    FIdContrato = TUtils::StrEmptyToInt64(EditID->text());
    // The baseline and any plan waiting are cleared, so the next total taken becomes the new
    // baseline.
    FValorContrato = 0;
    m_planoDoValorNaoLido.reset();
    // The occurrence belongs to this save only: a later save asks for its own.
    contrato->OcorrenciaManual.clear();

    // What returnListSubForm needs after the save: the contract and holder, and the reasons as
    // saved, taken before the plan form can change.
    FContratoSalvo = TContratoAcoesContexto();
    FContratoSalvo.IdContrato = FIdContrato;
    FContratoSalvo.NomeTitular = NomeTitular();
    FContratoSalvo.IdPessoaTitular = FIdPessoaTitular;
    FIsMotivoCancelamentoSalvo = FormPlanoPeriodoContrato->IsMotivoCancelamento();
    FIsMotivoSuspensaoSalvo = FormPlanoPeriodoContrato->IsMotivoSuspensao();
    FormPlanoPeriodoContrato->SetIsDataFinalDiferente(false);

    // Charges are generated only when a generation is not already running.
    if (!FPrevisaoCobranca.IsGerandoCobrancas())
        FPrevisaoCobranca.Gerar(FIdContrato);
}

void TFormCadastroContrato::returnListSubForm()
{
    TFormBaseCadastro::returnListSubForm();
    // Only after saving a new record.
    if (!FIsNewRecord)
        return;
    const TContratoAcoes acoes(FContratoSalvo);
    const QString pergunta = QStringLiteral("QUESTION:Deseja imprimir o %s?");
    // A cancellation prints its report, a suspension its term; then the general print options are
    // offered.
    if (FIsMotivoCancelamentoSalvo) {
        if (TAppUtils::MessageSystem(
                Format(pergunta, { QStringLiteral("Cancelamento do Contrato") }))
            == mrYes)
            acoes.ImprimirRelatorioContrato(QStringLiteral("cancelamento-contrato"));
    } else if (FIsMotivoSuspensaoSalvo) {
        if (TAppUtils::MessageSystem(Format(pergunta, { QStringLiteral("Termo de Suspensão") }))
            == mrYes)
            acoes.ImprimirRelatorioContrato(QStringLiteral("termo-suspensao"));
    }
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja mostrar opções de impressão?"))
        == mrYes)
        acoes.MenuOpcoesImpressao();
}
