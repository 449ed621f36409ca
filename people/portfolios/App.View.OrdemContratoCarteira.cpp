/*
 * Runs the window that orders a portfolio's contracts for collection. A contract presenter,
 * created by class name, loads the contracts into its table. A separate order presenter renumbers
 * the rows in that same table and later sends them back. Before each fill the table is passed to
 * OrdenarContratosCarteira, and then one row frame is built per contract, with buttons that call
 * the order presenter. A search needs a collector or a portfolio filter. The refresh button sends
 * the list on a worker and searches again only if the back end stored it.
 */
#include "App.View.OrdemContratoCarteira.h"

#include "App.Adapter.Frame.OrdemContratoCarteira.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.OrdemContratoCarteira.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "Layouts.h"

#include <QPointer>

#include <memory>

ZUNTA_REGISTER_FORM(TFormViewOrdemContratoCarteira)

TFormViewOrdemContratoCarteira::TFormViewOrdemContratoCarteira(QWidget *AParent)
    : TFormBaseCadastro(QStringLiteral("TFormViewOrdemContratoCarteira"), AParent)
{
    setWindowTitle(QStringLiteral("ORDENAR CONTRATOS PELA CARTEIRA"));
    // The update's click is set before the move permission takes the button over (while the
    // window settles its permissions), so a user without that permission cannot run it.
    SpeedButtonNovo->OnClick = [this](QObject *ASender) { SpeedButtonNovoClick(ASender); };
    ToolBarFiltros->setHeight(72);
    const TPlacement filtros(ToolBarFiltros, 24, 32);
    // The five filters run left to right with a 10-unit gap: 16 + 240 = 256, so the next starts at
    // 266; 266 + 220 + 10 = 496; 496 + 220 + 10 = 726; 726 + 170 + 10 = 906.
    filtros.Field(LabelFilterColaborador, EditFilterColaborador, u"FilterColaborador", 16, 8, 240);
    filtros.Field(LabelFilterBairro, EditFilterBairro, u"FilterBairro", 266, 8, 220);
    filtros.Field(LabelFilterCarteira, EditFilterCarteira, u"FilterCarteira", 496, 8, 220);
    filtros.Field(LabelFilterDiaVencimentoInicial,
                  EditFilterDiaVencimentoInicial,
                  u"FilterDiaVencimentoInicial",
                  726,
                  8,
                  170);
    filtros.Field(LabelFilterDiaVencimentoFinal,
                  EditFilterDiaVencimentoFinal,
                  u"FilterDiaVencimentoFinal",
                  906,
                  8,
                  170);
    // The check box carries its own text, so it is built by hand instead of through the placement.
    // It sits 14 units past the last field's end, which is 906 + 170 = 1076.
    CheckBoxFilterApenasContratosAtivos
        = new TCheckBox(ToolBarFiltros, QStringLiteral("CheckBoxFilterApenasContratosAtivos"));
    CheckBoxFilterApenasContratosAtivos->setText(QStringLiteral("Apenas contratos ativos"));
    CheckBoxFilterApenasContratosAtivos->setGeometry(1090, 34, 200, 19);
}

TFormViewOrdemContratoCarteira::~TFormViewOrdemContratoCarteira() = default;

void TFormViewOrdemContratoCarteira::SetInfoPresenter()
{
    const QString classe = QStringLiteral("TContratoPresenter");
    std::unique_ptr<TBasePresenter> presenter = TBasePresenter::CreatePresenter(classe);
    // The presenter must also implement the ordering interface. m_contratos is read from the raw
    // pointer now, because the unique_ptr is empty once it is moved on.
    m_contratos = dynamic_cast<IOrdemContratoCarteiraContratoPresenter *>(presenter.get());
    if (!m_contratos)
        throw Exception(Format(QStringLiteral("WARNING:A janela %s não está disponível: a classe "
                                              "%s não está registrada."),
                               { windowTitle(), classe }));
    // This is set before the presenter is handed over and before the base setup runs.
    m_contratos->SetOrdenacaoCarteira(true);
    // From here on FPresenter owns the presenter, and m_contratos is a non-owning pointer into it.
    SetPresenter(std::move(presenter));
    TFormBaseCadastro::SetInfoPresenter();
}

void TFormViewOrdemContratoCarteira::FormCreate()
{
    TFormBaseCadastro::FormCreate();
    HideEdicao();
    SpeedButtonNovo->setVisible(true);
    SpeedButtonNovo->setStyleLookup(QStringLiteral("refreshtoolbutton"));

    // The order presenter works directly on the contract presenter's table and interface. Both
    // must be wired before any row frame is built, because the row buttons call into it.
    m_ordem = TBasePresenter::Create<TOrdemContratoCarteiraPresenter>();
    m_ordem->DataSetContrato = &FPresenter->DataSetInfo();
    m_ordem->PresenterContrato = m_contratos;
    FFrameList->SetProcBeforeFillFrame(
        [this] { OrdenarContratosCarteira(FPresenter->DataSetInfo()); });
    // A renumbering rebuilds the rows from the table without asking the back end.
    m_ordem->ProcReloadDados = [this] {
        // The old frames are cleared first, so the rebuilt rows replace them instead of being
        // added after them.
        FFrameList->ClearList();
        FFrameList->SetDataSetToFrame(true);
    };
}

void TFormViewOrdemContratoCarteira::ApplyThemeApp()
{
    TFormBaseCadastro::ApplyThemeApp();
    // This runs after the base theme pass, so the move permission is applied on top of whatever
    // the base set.
    AddPermissionMovimentar(SpeedButtonNovo);
}

void TFormViewOrdemContratoCarteira::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    FEnabledPanelFilter = true;
}

void TFormViewOrdemContratoCarteira::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    // These are bound on the contract presenter's filter manager, and executeFillDados reads them
    // back from it by control name.
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    BindLookup(filters,
               EditFilterColaborador,
               QStringLiteral("Cobrador"),
               LabelFilterColaborador,
               QStringLiteral("TPesquisaColaborador"))
        .IgnoreSave();
    BindLookup(filters,
               EditFilterBairro,
               QStringLiteral("Bairro"),
               LabelFilterBairro,
               QStringLiteral("TPesquisaBairro"))
        .IgnoreSave();
    BindLookup(filters,
               EditFilterCarteira,
               QStringLiteral("Carteira"),
               LabelFilterCarteira,
               QStringLiteral("TPesquisaCarteira"))
        .IgnoreSave();
    filters.Bind(EditFilterDiaVencimentoInicial, QStringLiteral("Dia de Vencimento Inicial"))
        .IgnoreSave()
        .Caption(LabelFilterDiaVencimentoInicial);
    filters.Bind(EditFilterDiaVencimentoFinal, QStringLiteral("Dia de Vencimento Final"))
        .IgnoreSave()
        .Caption(LabelFilterDiaVencimentoFinal);
    // The active-only filter is fixed: it defaults to TRUE and is disabled, so the clerk cannot
    // switch it off.
    filters.Bind(CheckBoxFilterApenasContratosAtivos, QStringLiteral("Apenas contratos ativos"))
        .IgnoreSave()
        .Default(QStringLiteral("TRUE"))
        .Disabled();
}

void TFormViewOrdemContratoCarteira::fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame)
{
    auto *frame = new TOrdemContratoCarteiraFrameAdapter(VertScrollBoxDados);
    const auto texto = [&ADataSet](const char *AColumn) {
        return ADataSet.FieldByName(QLatin1String(AColumn))->DisplayText();
    };
    frame->LabelTitular->setText(texto("TITULAR"));
    frame->LabelNumeroContrato->setText(texto("CODIGO"));
    frame->EditOrdem->setText(texto("ORDEM_COBRANCA"));
    // The address is blank when there is no street. For example, "Rua A", "10", "Centro", "Vila",
    // "XX" gives "Rua A, 10, Centro, Vila - XX".
    frame->LabelEndereco->setText(
        texto("LOGRADOURO").isEmpty() ? QString()
                                      : texto("LOGRADOURO") + QStringLiteral(", ") + texto("NUMERO")
                + QStringLiteral(", ") + texto("BAIRRO") + QStringLiteral(", ") + texto("MUNICIPIO")
                + QStringLiteral(" - ") + texto("UF"));
    // The buttons capture the raw order presenter, which m_ordem keeps alive while the view
    // exists.
    TOrdemContratoCarteiraPresenter *ordem = m_ordem.get();
    frame->SetProcMoveUp([ordem](TFrameBaseAdapter *AFrame) { ordem->ProcMoveUpClick(AFrame); });
    frame->SetProcMoveDown(
        [ordem](TFrameBaseAdapter *AFrame) { ordem->ProcMoveDownClick(AFrame); });
    frame->SetProcAlterarOrdem(
        [ordem](TFrameBaseAdapter *AFrame) { ordem->ProcAlterarOrdemClick(AFrame); });
    frame->SetProcResetOrdem([ordem](TFrameBaseAdapter *AFrame) { ordem->ProcResetOrdem(AFrame); });
    // AFrame is set before the base call, which works on the frame handed back through it.
    AFrame = frame;
    TFormBaseCadastro::fillFrameItem(ADataSet, AFrame);
}

void TFormViewOrdemContratoCarteira::executeFillDados()
{
    // A filter typed without Enter counts: the list looks it up before it searches, and refuses
    // the search when nothing is found.
    const auto escolhido = [this](const char *AName) {
        const TItemControl *item
            = FPresenter->ManagerFilterControls().FindItemControl(QLatin1String(AName));
        // A filter counts in three cases. A portfolio resolved to id 12 counts. Text typed but not
        // yet looked up counts through IsPesquisaPending. An empty filter reads 0 and does not
        // count, and neither does a missing control.
        return item && (item->ValueControl().toLongLong() != 0 || item->IsPesquisaPending());
    };
    if (!escolhido("EditFilterColaborador") && !escolhido("EditFilterCarteira"))
        throw Exception(Format(
            QStringLiteral("WARNING:Não é possível realizar a pesquisa sem um filtro de %s ativo."),
            { QStringLiteral("carteira ou cobrador") }));
    TFormBaseCadastro::executeFillDados();
}

void TFormViewOrdemContratoCarteira::SpeedButtonNovoClick(QObject *Sender)
{
    (void)Sender;
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("a atualização das ordens de cobrança?") }))
        != mrYes)
        return;
    // The worker sends the contracts' table through the contract presenter: it holds both
    // presenters until it ends, since the view may close meanwhile.
    const std::shared_ptr<TOrdemContratoCarteiraPresenter> ordem = m_ordem;
    const std::shared_ptr<TBasePresenter> contratos = FPresenter;
    const QPointer<TFormViewOrdemContratoCarteira> self(this);
    // A failure, raised or answered by the back end, is shown and leaves the list as the clerk
    // ordered it, to be sent again. Only once stored does the list show the orders as the back
    // end stored them.
    const auto guardado = std::make_shared<bool>(false);
    RunLongAction([ordem, contratos, guardado] { *guardado = ordem->AtualizarOrdemContratos(); },
                  [self, guardado] {
                      // self is checked first because the view may have closed while the worker
                      // ran.
                      if (self && *guardado)
                          self->executePesquisa();
                  });
}
