/*
 * Title window. Its list shows instalments filtered by type, period, company and "settled only",
 * and the form edits a title through instalment, company and chart-of-accounts sub-forms. A
 * simplified mode hides those sub-forms and takes the due date, payment document, instalment
 * count, company and account directly. beforeSave then sends them to the presenter with a total
 * worked out in centavos. Ticked rows fill a map from instalment id to type code. A filter change,
 * clearing the search or a page fill empties it, and the "Baixa Financeira" button hands it to the
 * settlement view. Boleto generation and title removal run as long actions, each with a presenter
 * of its own, after a guard against repeating an unanswered request.
 */
#include "App.Form.Cadastro.Titulo.h"

#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.SubCadastro.EmpresaTitulo.h"
#include "App.Form.SubCadastro.ParcelaTitulo.h"
#include "App.Form.SubCadastro.PlanoContasTitulo.h"
#include "App.Interf.Form.BaixaFinanceira.h"
#include "App.Interf.Form.BaixaSimplificada.h"
#include "App.Interf.Form.CobrancaEletronica.h"
#include "App.Interf.Form.CobrancaSimplificada.h"
#include "App.Lib.Application.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.Exception.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Dto.Empresa.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "DateUtils.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <memory>
#include <optional>

ZUNTA_REGISTER_FORM(TFormCadastroTitulo)

namespace {

// A line of the record tab: a layout across the page at that height.
TLayout *linhaTitulo(QWidget *AParent, const QString &AName, int y)
{
    // Each line is 600 wide and 58 high. The fields sit at y 0 inside it, with captions and edits
    // placed by TPlacement.
    auto *linha = new TLayout(AParent, AName);
    linha->setPosition(0, y);
    linha->setSize(600, 58);
    return linha;
}

} // namespace

TFormCadastroTitulo::TFormCadastroTitulo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroTitulo"), AParent)
{
    setWindowTitle(QStringLiteral("Título"));

    // Placed at the right of the search tool bar. It starts a new title in simplified mode.
    SpeedButtonTituloSimplificado
        = new TSpeedButton(ToolBarPesquisa, QStringLiteral("SpeedButtonTituloSimplificado"));
    SpeedButtonTituloSimplificado->setSize(40, 40);
    SpeedButtonTituloSimplificado->setAlign(TAlignLayout::Right);
    SpeedButtonTituloSimplificado->setStyleLookup(QStringLiteral("pagecurltoolbutton"));
    SpeedButtonTituloSimplificado->setToolTip(QStringLiteral("Título Simplificado"));
    SpeedButtonTituloSimplificado->OnClick
        = [this](QObject *) { SpeedButtonTituloSimplificadoClick(); };
    // Replaces the base handler so that a plain new title first leaves simplified mode.
    SpeedButtonNovo->OnClick = [this](QObject *Sender) { SpeedButtonNovoTituloClick(Sender); };

    // Raised to 64 so the check box at y 28 fits beside the fields.
    ToolBarFiltros->setHeight(64);
    const TPlacement filtros(ToolBarFiltros, 18, 30);
    filtros.Field(LabelFilterListaTipoTitulo,
                  EditFilterListaTipoTitulo,
                  u"FilterListaTipoTitulo",
                  16,
                  4,
                  180);
    filtros.Field(
        LabelFilterDataInicial, DateEditFilterDataInicial, u"FilterDataInicial", 206, 4, 120);
    filtros.Field(LabelFilterDataFinal, DateEditFilterDataFinal, u"FilterDataFinal", 336, 4, 120);
    filtros.Field(LabelFilterEmpresa, EditFilterEmpresa, u"FilterEmpresa", 466, 4, 220);
    filtros.Control(CheckBoxFilterApenasBaixado, u"FilterApenasBaixado", 700, 28, 160, 22);
    CheckBoxFilterApenasBaixado->setText(QStringLiteral("Apenas Baixados"));

    // A footer bar at the bottom of the list tab. It holds the settlement button, aligned right
    // with margins.
    RectangleButtonsFooter
        = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleButtonsFooter"));
    RectangleButtonsFooter->setHeight(44);
    RectangleButtonsFooter->setAlign(TAlignLayout::Bottom);
    RectangleButtonsFooter->setStrokeColor(TAlphaColors::Null);
    RectangleBaixaFinanceira
        = new TRectangle(RectangleButtonsFooter, QStringLiteral("RectangleBaixaFinanceira"));
    RectangleBaixaFinanceira->setAlign(TAlignLayout::Right);
    RectangleBaixaFinanceira->setWidth(160);
    RectangleBaixaFinanceira->setMargins(4, 4, 8, 4);
    RectangleBaixaFinanceira->setStrokeColor(TAlphaColors::Null);
    RectangleBaixaFinanceira->setRadius(5, 5);
    RectangleBaixaFinanceira->setCursor(Qt::PointingHandCursor);
    RectangleBaixaFinanceira->OnClick = [this](QObject *) { RectangleBaixaFinanceiraClick(); };
    LabelBaixaFinanceira
        = new TLabel(RectangleBaixaFinanceira, QStringLiteral("LabelBaixaFinanceira"));
    LabelBaixaFinanceira->setAlign(TAlignLayout::Client);
    LabelBaixaFinanceira->setHorzAlign(TTextAlign::Center);
    LabelBaixaFinanceira->setText(QStringLiteral("Baixa Financeira"));
    // Lets clicks on the caption fall through to the rectangle, whose OnClick runs the settlement.
    LabelBaixaFinanceira->setHitTest(false);

    QWidget *page = VertScrollBoxControls->content();
    LayoutLinha1 = linhaTitulo(page, QStringLiteral("LayoutLinha1"), 8);
    const TPlacement linha1(LayoutLinha1, 18, 30);
    linha1.Field(LabelData, DateEditData, u"Data", 8, 0, 140);
    linha1.Field(LabelListaTipoTitulo, EditListaTipoTitulo, u"ListaTipoTitulo", 158, 0, 260);
    linha1.Field(LabelDataVencimento, DateEditDataVencimento, u"DataVencimento", 428, 0, 149);
    LayoutLinha2 = linhaTitulo(page, QStringLiteral("LayoutLinha2"), 66);
    const TPlacement linha2(LayoutLinha2, 18, 30);
    linha2.Field(LabelTipoDocumento, EditTipoDocumento, u"TipoDocumento", 8, 0, 569);
    LayoutLinha3 = linhaTitulo(page, QStringLiteral("LayoutLinha3"), 124);
    const TPlacement linha3(LayoutLinha3, 18, 30);
    // The person's registration button goes beside the edit, within the row.
    linha3.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 0, 531);
    LayoutLinha4 = linhaTitulo(page, QStringLiteral("LayoutLinha4"), 182);
    const TPlacement linha4(LayoutLinha4, 18, 30);
    linha4.Field(LabelNumeroDocumento, EditNumeroDocumento, u"NumeroDocumento", 8, 0, 170);
    linha4.Field(LabelValor, EditValor, u"Valor", 188, 0, 120);
    linha4.Field(
        LabelDocumentoPagamento, EditDocumentoPagamento, u"DocumentoPagamento", 318, 0, 160);
    linha4.Field(
        LabelQuantidadeParcelas, EditQuantidadeParcelas, u"QuantidadeParcelas", 488, 0, 89);
    LayoutLinha5 = linhaTitulo(page, QStringLiteral("LayoutLinha5"), 240);
    LayoutLinha5->setHeight(110);
    const TPlacement linha5(LayoutLinha5, 18, 30);
    LabelDescricao = linha5.Caption(QStringLiteral("LabelDescricao"), 8, 0);
    linha5.Control(MemoDescricao, u"Descricao", 8, 18, 569, 86);
    LayoutLinha6 = linhaTitulo(page, QStringLiteral("LayoutLinha6"), 356);
    const TPlacement linha6(LayoutLinha6, 18, 30);
    linha6.Field(LabelPlanoContas, EditPlanoContas, u"PlanoContas", 8, 0, 569);
    LayoutLinha7 = linhaTitulo(page, QStringLiteral("LayoutLinha7"), 414);
    const TPlacement linha7(LayoutLinha7, 18, 30);
    linha7.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 0, 569);
    SetControlFocus(EditListaTipoTitulo);
}

TFormCadastroTitulo::~TFormCadastroTitulo() = default;

TTituloPresenter &TFormCadastroTitulo::presenter() const
{
    return static_cast<TTituloPresenter &>(*FPresenter);
}

void TFormCadastroTitulo::FormCreate()
{
    // The sub-forms are added before the base FormCreate runs. Each show callback passes the
    // title's current value, read at show time, so the sub-form sees what was typed last.
    FormParcelaTitulo = AddChildForm<TFormSubCadastroParcelaTitulo>(QStringLiteral("Parcelas"));
    SetChildFormShow(FormParcelaTitulo,
                     [this] { FormParcelaTitulo->SetValorTitulo(valorProposto()); });
    // The offer callback for the instalment sub-form passes true, which enables the split offer in
    // OpenNewRecord.
    SetChildFormOffer(FormParcelaTitulo, [this] {
        OpenNewRecord(FormParcelaTitulo->DataSetSubCadastro(), FormParcelaTitulo, true);
    });
    FormEmpresaTitulo = AddChildForm<TFormSubCadastroEmpresaTitulo>(QStringLiteral("Empresas"));
    SetChildFormShow(FormEmpresaTitulo,
                     [this] { FormEmpresaTitulo->SetValorTitulo(valorProposto()); });
    SetChildFormOffer(FormEmpresaTitulo, [this] {
        OpenNewRecord(FormEmpresaTitulo->DataSetSubCadastro(), FormEmpresaTitulo, false);
    });
    FormPlanoContasTitulo
        = AddChildForm<TFormSubCadastroPlanoContasTitulo>(QStringLiteral("Plano Contas"));
    SetChildFormShow(FormPlanoContasTitulo, [this] {
        FormPlanoContasTitulo->SetTipoTitulo(codigoTipoTitulo());
        FormPlanoContasTitulo->SetValorTitulo(valorProposto());
    });
    SetChildFormOffer(FormPlanoContasTitulo, [this] {
        OpenNewRecord(FormPlanoContasTitulo->DataSetSubCadastro(), FormPlanoContasTitulo, false);
    });
    // Sets the order in which the sub-forms' data is loaded: companies, then instalments, then
    // accounts.
    SetChildFormsLoadOrder({ FormEmpresaTitulo, FormParcelaTitulo, FormPlanoContasTitulo });
    TFormBaseCadastro::FormCreate();
    // A list emptied by a filter change or by clearing the search text takes its ticks along.
    const auto comEsquecerMarcas = [this](TNotifyEvent AEvent) {
        return [this, AEvent](QObject *Sender) {
            if (AEvent)
                AEvent(Sender);
            esquecerMarcas();
        };
    };
    // The filters must already be registered for this loop, which is why it comes after the base
    // FormCreate.
    for (const std::unique_ptr<TItemControl> &filtro : FPresenter->ListFilterControlsFill())
        filtro->ProcChange = comEsquecerMarcas(filtro->ProcChange);
    ClearEditButtonPesquisar->OnClick = comEsquecerMarcas(ClearEditButtonPesquisar->OnClick);
}

void TFormCadastroTitulo::SetInfoPresenter()
{
    // The presenter is set before the base step, which works with FPresenter.
    SetPresenter(TBasePresenter::Create<TTituloPresenter>());
    TFormBaseCadastro::SetInfoPresenter();
}

void TFormCadastroTitulo::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // Set after the base step, so the filter panel is flagged as enabled whatever the base left.
    FEnabledPanelFilter = true;
}

void TFormCadastroTitulo::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    filtros.Bind(EditFilterListaTipoTitulo, QStringLiteral("Tipo Título"))
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterListaTipoTitulo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_TITULO"));
    filtros.Bind(DateEditFilterDataInicial, QStringLiteral("Data Inicial"))
        .Default(TValueDefault::Today())
        .Caption(LabelFilterDataInicial);
    // The period proposed runs from today to the last day of the month.
    filtros.Bind(DateEditFilterDataFinal, QStringLiteral("Data Final"))
        .Default(TValueDefault::LastDayOfMonth())
        .Caption(LabelFilterDataFinal);
    filtros.Bind(CheckBoxFilterApenasBaixado, QStringLiteral("Apenas Baixados"))
        .Default(QStringLiteral("FALSE"));
    // The login company's id is read when the filters are registered. The base IdPadrao turns it
    // into the proposal.
    const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
    filtros.Bind(EditFilterEmpresa, QStringLiteral("Empresa"))
        .Upper()
        .Caption(LabelFilterEmpresa)
        .DefaultId(IdPadrao(idEmpresa))
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
}

void TFormCadastroTitulo::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditListaTipoTitulo, QStringLiteral("Tipo Título"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoTitulo)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_TITULO"))
        .OnChange([this](QObject *) {
            // A chart-of-accounts entry chosen for the other type no longer fits.
            if (FPresenter)
                if (TItemControl *plano
                    = FPresenter->FindItemControl(EditPlanoContas->objectName()))
                    plano->Clear();
        });
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    // The fields marked IgnoreSave (due date, payment document, count, company, account) are not
    // saved with the title. In simplified mode beforeSave reads them and sends them through
    // AddInformationTituloSimplificado.
    manager.Bind(DateEditDataVencimento, QStringLiteral("Data Vencimento"))
        .Required()
        .IgnoreSave()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataVencimento);
    manager.Bind(EditTipoDocumento, QStringLiteral("Tipo Documento"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelTipoDocumento)
        .Lookup(QStringLiteral("TPesquisaTipoDocumento"));
    manager.Bind(EditPessoa, QStringLiteral("Favorecido"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    // The moment the title is started.
    manager.Bind(EditNumeroDocumento, QStringLiteral("Número Documento"))
        .Required()
        .Upper()
        .Default([] {
            // Now() is read once, so the date and time parts come from the same moment.
            const TDateTime agora = Now();
            return QStringLiteral("DOC-") + FormatDateTime(QStringLiteral("yyyymmdd"), agora) + u'.'
                + FormatDateTime(QStringLiteral("hhss"), agora);
        })
        .Caption(LabelNumeroDocumento);
    manager.Bind(EditValor, QStringLiteral("Valor")).Required().Money().Caption(LabelValor);
    manager.Bind(EditDocumentoPagamento, QStringLiteral("Documento de Pagamento"))
        .Required()
        .IgnoreSave()
        .Upper()
        .MaxLength(30)
        .Caption(LabelDocumentoPagamento);
    // Accepts digits only, up to five. The default of 1 makes an untouched simplified title a
    // single instalment.
    manager.Bind(EditQuantidadeParcelas, QStringLiteral("Qtd. Parcelas"))
        .IgnoreSave()
        .DigitsOnly()
        .MaxLength(5)
        .Default(QStringLiteral("1"))
        .Caption(LabelQuantidadeParcelas);
    manager.Bind(MemoDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(1000)
        .Caption(LabelDescricao);
    manager.Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
    manager.Bind(EditPlanoContas, QStringLiteral("Plano de Contas"))
        .Required()
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPlanoContas)
        .Lookup(QStringLiteral("TPesquisaPlanoContas"))
        .BeforeSearch([this](TItemControl *AItem) {
            FTipoTitulo = codigoTipoTitulo();
            AItem->ValueFixFilter
                = TFormSubCadastroPlanoContasTitulo::FiltroPlanoContas(FTipoTitulo);
        });
}

void TFormCadastroTitulo::changeListMenuGrupo()
{
    // Adds one menu group that points at the form's scroll box and the type field.
    AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                 VertScrollBoxControls,
                 EditListaTipoTitulo,
                 nullptr,
                 nullptr,
                 false);
}

// Returns the chosen type's OtherInfo, the code the rest of the window compares with "R". It is
// empty when the type item is missing or its Id is 0, meaning none chosen.
QString TFormCadastroTitulo::codigoTipoTitulo() const
{
    const TItemControl *tipo = FPresenter->FindItemControl(EditListaTipoTitulo->objectName());
    return tipo && tipo->Id != 0 ? tipo->OtherInfo : QString();
}

double TFormCadastroTitulo::valorTitulo() const
{
    return ValueFloat(EditValor);
}

// Gives 0 while the value edit holds something invalid, so the sub-forms and the split are never
// handed an unreadable value.
double TFormCadastroTitulo::valorProposto() const
{
    return HoldsInvalidValue(EditValor) ? 0 : valorTitulo();
}

// For the instalment sub-form with a positive value, it offers to split the title. If accepted, it
// asks for the count and appends one instalment per share, then refills the sub-form. Otherwise,
// and for the other sub-forms, it only asks whether to open a new record.
void TFormCadastroTitulo::OpenNewRecord(TMemTable &ADataSet,
                                        TFormBaseMetodoCadastro *AForm,
                                        bool AIsParcela)
{
    const double valor = valorProposto();
    if (AIsParcela && valor > 0
        && TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar %s?"),
                                           { QStringLiteral("o parcelamento do título") }))
            == mrYes) {
        auto cobranca = CreateViewByClassName<IFormSubViewCobrancaSimplificada>(
            QStringLiteral("TFormSubViewCobrancaSimplificada"));
        cobranca->SetApenasQuantidadeParcelas(true);
        cobranca.ShowModal(false, true);
        // The shares come from the title presenter's DividirValor; the loop appends one row for
        // each value returned.
        const int quantidade = cobranca->QuantidadeParcelas();
        const std::vector<double> valores = TTituloPresenter::DividirValor(valor, quantidade);
        // Creates the table first if it has never been opened, so Append has a structure to add
        // to.
        if (!ADataSet.Active())
            ADataSet.CreateDataSet();
        const TDateTime hoje = Date();
        for (int i = 1; i <= int(valores.size()); ++i) {
            ADataSet.Append();
            ADataSet.FieldByName(QStringLiteral("PARCELA"))->SetAsInteger(i);
            // Due dates step 30 days from today, one step per instalment: instalment 1 at today +
            // 30, 2 at today + 60, and so on.
            ADataSet.FieldByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(hoje + 30.0 * i);
            ADataSet.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valores[std::size_t(i - 1)]);
            ADataSet.Post();
        }
        // Refills the sub-form from the table. The return then skips the new-record question.
        FormParcelaTitulo->executeFillDadosSubCadastro(false);
        return;
    }
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja inserir um novo registro?"))
        == mrYes)
        AForm->SpeedButtonNovoClick(nullptr);
}

void TFormCadastroTitulo::connectRow(TTituloFrameAdapter &ARow, TMemTable &)
{
    // A row built again, or later, shows the tick its instalment was given.
    ARow.CheckBoxMarcar->setChecked(FListaIdsMarcados.contains(ARow.IdParcelaTitulo));
    // Each row forwards to the window's handlers, which act on the row passed to them, not on a
    // stored one.
    ARow.ProcCheckBoxMarcar = [this](TFrameBaseAdapter *AItem) { marcarParcela(AItem); };
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AItem) { menuLateral(AItem); };
    ARow.ProcExcluir = [this](TFrameBaseAdapter *AItem) { procExcluirFrame(AItem); };
}

void TFormCadastroTitulo::marcarParcela(TFrameBaseAdapter *AFrame)
{
    auto *frame = qobject_cast<TTituloFrameAdapter *>(AFrame);
    if (!frame)
        return;
    // A ticked row adds its id with its type code; an unticked row removes it. Ticking the same id
    // twice keeps one entry.
    if (frame->CheckBoxMarcar->isChecked())
        FListaIdsMarcados[frame->IdParcelaTitulo] = frame->CodigoTipoTitulo;
    else
        FListaIdsMarcados.erase(frame->IdParcelaTitulo);
}

void TFormCadastroTitulo::RectangleBaixaFinanceiraClick()
{
    // Each refusal is thrown as an exception, and the guard handles it, so nothing after the first
    // refusal runs.
    TDravikHandleException::Guard([this] {
        if (!FPermissionMovimentar)
            throw Exception(
                QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."));
        // The refusal comes before the ticked ids are read.
        if (CheckBoxFilterApenasBaixado->isChecked())
            throw Exception(Format(QStringLiteral("WARNING:Remova o filtro %s para prosseguir."),
                                   { QStringLiteral("Apenas Baixados") }));
        QString tipo;
        TListInt64 ids;
        // Every ticked instalment must share one type code. For example, codes R, R, D throw at
        // the third. An empty map passes, and the view gets no ids and an empty type.
        for (const auto &[id, codigo] : FListaIdsMarcados) {
            if (!ids.empty() && codigo != tipo)
                throw Exception(
                    Format(QStringLiteral("WARNING:Preencha o filtro %s para prosseguir."),
                           { QStringLiteral("Tipo do Título") }));
            tipo = codigo;
            ids.push_back(id);
        }
        bool baixou = false;
        {
            auto baixa = CreateViewByClassName<IFormSubViewBaixaFinanceira>(
                QStringLiteral("TFormSubViewBaixaFinanceira"));
            baixa->SetParcelasBaixa(ids, tipo);
            baixa->PrepararBaixa();
            baixa.ShowModal(true, true);
            baixou = baixa->BaixaRealizada();
        }
        // The list is reloaded only when the view reports that a settlement was made.
        if (baixou)
            SearchEditButtonPesquisarClick(nullptr);
    });
}

void TFormCadastroTitulo::menuLateral(TFrameBaseAdapter *AFrame)
{
    auto *frame = qobject_cast<TTituloFrameAdapter *>(AFrame);
    if (!frame)
        return;
    // Kept in fields because the popup's buttons run after this method returns. The boleto actions
    // read these, not the row.
    FIdParcelaTitulo = frame->IdParcelaTitulo;
    FTipoTitulo = frame->CodigoTipoTitulo;
    FIsBaixadoTotal = frame->IsBaixadoTotal;
    TFormMenuPrint::New()
        .TitleMenu(frame->LabelDescricao->text() + QStringLiteral(" - ")
                   + frame->LabelNumeroDocumento->text())
        .AddButton(QStringLiteral("Ações"), true)
        .AddButton(QStringLiteral("Visualizar Boleto"),
                   [this](QObject *) { clickVisualizarBoleto(); })
        .AddButton(QStringLiteral("Gerar Boleto"), [this](QObject *) { clickGerarBoleto(); })
        .SetCloseAfterClick(true)
        .Execute();
}

void TFormCadastroTitulo::clickVisualizarBoleto()
{
    TDravikHandleException::Guard([this] {
        auto cobranca = CreateViewByClassName<IFormSubViewCobrancaEletronica>(
            QStringLiteral("TFormSubViewCobrancaEletronica"));
        // The view gets the instalment from the last side menu opened.
        cobranca->SetIdParcelaTitulo(FIdParcelaTitulo);
        cobranca.ShowModal(false, true);
    });
}

void TFormCadastroTitulo::clickGerarBoleto()
{
    TDravikHandleException::Guard([this] {
        // Every check runs before the question: a refused boleto asks nothing.
        if (FIsBaixadoTotal)
            throw Exception(QStringLiteral("WARNING:Título já baixado."));
        if (FTipoTitulo != QLatin1String("R"))
            throw Exception(QStringLiteral("WARNING:O título selecionado não é do tipo receita."));
        if (TAppUtils::MessageSystem(
                QStringLiteral("QUESTION:Confirma gerar o boleto de cobrança?"))
            == mrNo)
            return;
        // Copied into the worker's capture, so a side menu opened later and changing
        // FIdParcelaTitulo does not alter this request.
        const std::int64_t idParcela = FIdParcelaTitulo;
        // The same boleto whose reply never came is asked about before it is asked for again.
        if (!TTituloPresenter::AcaoGerarBoleto(idParcela).Liberar())
            return;
        // A presenter of the worker's own: the window may close meanwhile, and its list may be
        // reading through the window's.
        RunLongAction(
            [idParcela] { TBasePresenter::Create<TTituloPresenter>()->GerarBoleto(idParcela); });
    });
}

// Checks permission, asks for confirmation, then asks for a reason. Only when a reason comes back
// does it check the repeat guard and run the removal as a long action.
void TFormCadastroTitulo::procExcluirFrame(TFrameBaseAdapter *AFrame)
{
    if (!AFrame)
        return;
    // The removal cancels the whole title: settlements reversed, charges cancelled.
    if (!FPermissionRemover) {
        TAppUtils::MessageSystem(
            QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."));
        return;
    }
    // The title's id comes from the row's tag string and is read before any question.
    const std::int64_t id = TUtils::StrEmptyToInt64(AFrame->TagString);
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("exclusão do título") }))
        != mrYes)
        return;
    // Closed without saving a reason: nothing is cancelled.
    std::optional<QString> motivo;
    // An error while asking is handled by the guard and leaves motivo empty, so the removal stops.
    TDravikHandleException::Guard([&motivo] {
        motivo = TFormSubViewOcorrenciaManual::PedirMotivo(
            QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA MANUAL "
                           "DO MOTIVO DE CANCELAMENTO DESSA PARCELA"));
    });
    if (!motivo)
        return;
    // A copy captured by value, so the worker does not depend on this frame's local state.
    const QString observacao = *motivo;
    // The same removal whose reply never came is asked about before it goes again.
    if (!TTituloPresenter::AcaoRemoverTitulo(id).Liberar())
        return;
    // A presenter of the worker's own: the window may close meanwhile, and its list may be
    // reading through the window's.
    RunLongAction(
        [id, observacao] {
            TBasePresenter::Create<TTituloPresenter>()->RemoveTitulo(id, observacao);
        },
        [this] {
            // The second callable reports success and reloads the list.
            TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            SearchEditButtonPesquisarClick(nullptr);
        });
}

void TFormCadastroTitulo::fillTopText()
{
    // The top text shows the payee field's text.
    LabelTopText->setText(EditPessoa->text());
}

void TFormCadastroTitulo::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // The layout is reapplied after every clear, so the mode's fields and the company proposal
    // follow FIsTituloSimplificado.
    aplicarLayoutModo();
}

// Simplified mode hides the sub-form groups and shows the account and company lines plus the due
// date, payment document and count. Normal mode does the reverse. The login company is proposed in
// both.
void TFormCadastroTitulo::aplicarLayoutModo()
{
    const bool simplificado = FIsTituloSimplificado;
    LayoutGrupos->setVisible(!simplificado);
    LayoutLinha6->setVisible(simplificado);
    LayoutLinha7->setVisible(simplificado);
    for (QWidget *control : { static_cast<QWidget *>(DateEditDataVencimento),
                              static_cast<QWidget *>(EditDocumentoPagamento),
                              static_cast<QWidget *>(EditQuantidadeParcelas) })
        if (TItemControl *item = FPresenter->FindItemControl(control->objectName()))
            item->SetVisible(simplificado);
    AplicarPadroes(
        *FPresenter,
        { { EditEmpresa, IdPadrao(TApplicationZunta::GetInstance().EmpresaLogado().Id) } });
}

void TFormCadastroTitulo::sairModoSimplificado()
{
    // Only drops the flag. The layout follows at the next clear.
    FIsTituloSimplificado = false;
}

void TFormCadastroTitulo::fillPaginate()
{
    TFormBaseCadastro::fillPaginate();
    // Each page fill forgets the ticks, since the ids ticked belong to the rows of the previous
    // fill.
    esquecerMarcas();
}

void TFormCadastroTitulo::esquecerMarcas()
{
    FListaIdsMarcados.clear();
    // The rows of this fill were built, and ticked, from the marks of the list before.
    for (TTituloFrameAdapter *frame : VertScrollBoxDados->findChildren<TTituloFrameAdapter *>())
        frame->CheckBoxMarcar->setChecked(false);
}

void TFormCadastroTitulo::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // A simplified save sets FListaSemRegistros, so the first return to the list tab after it
    // searches again.
    if (FListaSemRegistros && IsListTabActive())
        SearchEditButtonPesquisarClick(nullptr);
}

void TFormCadastroTitulo::afterSearch()
{
    TFormBaseCadastro::afterSearch();
    // Reset after each search so that returning to the tab does not search twice.
    FListaSemRegistros = false;
}

void TFormCadastroTitulo::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    // A new title starts as not fully settled.
    presenter().SetIsBaixadoTotal(false);
}

void TFormCadastroTitulo::beforeAbrirRegistro(QObject *Sender)
{
    TFormBaseCadastro::beforeAbrirRegistro(Sender);
    // Leaves simplified mode before the record loads, so it is opened with the full form.
    sairModoSimplificado();
    presenter().SetIsBaixadoTotal(tituloBaixadoTotal(Sender));
}

// Looks for the flag in order: the row that was clicked, then a visible listed row whose tag
// matches FIdRegistro. Otherwise it keeps the presenter's current flag when there is a sender, and
// gives false when there is none.
bool TFormCadastroTitulo::tituloBaixadoTotal(QObject *Sender)
{
    if (const auto *frame = qobject_cast<TTituloFrameAdapter *>(Sender))
        return frame->IsBaixadoTotal;
    // Opened otherwise (the tool bar's "Editar" over a title being viewed, a lookup): a listed
    // row of that title (a hidden one waits out of sight to show another record).
    const QString id = QString::number(FIdRegistro);
    for (const TTituloFrameAdapter *frame :
         VertScrollBoxDados->findChildren<TTituloFrameAdapter *>())
        if (!frame->isHidden() && frame->TagString == id)
            return frame->IsBaixadoTotal;
    // Not listed: the flag its opening gave the title, when "Editar" goes on from its view.
    return Sender ? presenter().IsBaixadoTotal : false;
}

void TFormCadastroTitulo::SpeedButtonNovoTituloClick(QObject *Sender)
{
    sairModoSimplificado();
    SpeedButtonNovoClick(Sender);
}

void TFormCadastroTitulo::SpeedButtonTituloSimplificadoClick()
{
    // Without insert permission the click does nothing.
    if (!FPermissionInserir)
        return;
    // The edit layout is hidden while the base new-record step runs and shown again afterwards.
    LayoutEdicao->setVisible(false);
    SpeedButtonNovoClick(nullptr);
    LayoutEdicao->setVisible(true);
    // The flag is set after the new-record step, and the layout is applied again explicitly for
    // simplified mode.
    FIsTituloSimplificado = true;
    aplicarLayoutModo();
}

void TFormCadastroTitulo::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    if (FIsTituloSimplificado) {
        // The ids come from the items chosen in the company and account fields.
        const std::int64_t idEmpresa = FPresenter->ItemControl(EditEmpresa->objectName())->Id;
        const std::int64_t idPlanoContas
            = FPresenter->ItemControl(EditPlanoContas->objectName())->Id;
        const TDateTime vencimento = DateEditDataVencimento->date();
        const QString documento = EditDocumentoPagamento->text().trimmed();
        const int quantidade
            = FPresenter->ItemControl(EditQuantidadeParcelas->objectName())->ValueInteger();
        // A count of zero or less is refused before any value is sent.
        if (quantidade <= 0)
            throw Exception(AvisoValorNegativo(QStringLiteral("quantidade de parcelas"), true));
        // "Valor" holds the instalment's value and keeps it, so a save tried again after a
        // refusal sends the same total.
        const double valor = valorTitulo();
        if (valor <= 0)
            throw Exception(AvisoValorNegativo(QStringLiteral("valor"), true));
        // The total is counted in centavos: 33.33 × 3 gives 3333 × 3 = 9999 centavos, which is
        // 99.99.
        const double total = ValorDeCentavos(Centavos(valor) * quantidade);
        presenter().AddInformationTituloSimplificado(
            idEmpresa, idPlanoContas, vencimento, total, documento, quantidade);
        // Makes the list search again the next time its tab becomes active.
        FListaSemRegistros = true;
    }
    // Reset on every save, so only a revenue ("R") title whose clerk says yes asks for boletos.
    presenter().SetGerarBoletos(false);
    if (codigoTipoTitulo() == QLatin1String("R")
        && TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?"))
            == mrYes)
        presenter().SetGerarBoletos(true);
}

void TFormCadastroTitulo::afterSave()
{
    // The saved title's id is taken before the base step runs and kept for the settlement view
    // below.
    FIdTituloSalvo = TUtils::StrEmptyToInt64(EditID->text());
    TFormBaseCadastro::afterSave();
    // The settlement is offered only for simplified titles, and only when the clerk says yes.
    if (!FIsTituloSimplificado
        || TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                           { QStringLiteral("baixa da parcela") }))
            != mrYes)
        return;
    TDravikHandleException::Guard([this] {
        auto baixa = CreateViewByClassName<IFormViewBaixaSimplificada>(
            QStringLiteral("TFormViewBaixaSimplificada"));
        baixa->SetTituloSimplificado(FIdTituloSalvo);
        baixa.ShowModal(false, true);
    });
}

// The settlement button takes the theme's secondary colours and font after the base theme is
// applied.
void TFormCadastroTitulo::ApplyThemeApp()
{
    TFormBaseCadastro::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    RectangleBaixaFinanceira->setFillColor(theme.ColorApp().SecondaryColor);
    LabelBaixaFinanceira->setTextFont(theme.FontApp().SecondaryFont());
    LabelBaixaFinanceira->setFontColor(theme.ColorApp().TextSecondaryColor);
}
