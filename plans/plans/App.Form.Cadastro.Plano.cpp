/*
 * Builds the plan record window and the behaviour behind its fields. The constructor lays out the
 * plan's own fields and the filter bar's check box, and FormCreate builds the child forms. The
 * dependents' services form is created first, because the dependents form takes it in its
 * constructor and hosts it nested. fillListControl and fillListFilterControl bind each control to
 * the presenter's control managers with its mask, length, lookup and required flag.
 * offerTodosConvenios reads the registered agreements off the main thread and appends one posted
 * row per agreement to the agreements' table.
 */
#include "App.Form.Cadastro.Plano.h"

#include "App.Adapter.Frame.Plano.h"
#include "App.Form.SubCadastro.AdicionalContratoPlano.h"
#include "App.Form.SubCadastro.CarenciaPlano.h"
#include "App.Form.SubCadastro.ConvenioPlano.h"
#include "App.Form.SubCadastro.DependentePlano.h"
#include "App.Form.SubCadastro.FaixaEtariaPlano.h"
#include "App.Form.SubCadastro.ServicoDependentePlano.h"
#include "App.Form.SubCadastro.ServicoPlano.h"
#include "App.Form.SubCadastro.ValorPlano.h"
#include "App.Form.SubCadastro.VendedorPlano.h"
#include "App.Lib.Exception.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Convenio.h"
#include "App.Presenter.DependentePlano.h"
#include "App.Presenter.Plano.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SysUtils.h"

ZUNTA_REGISTER_FORM(TFormCadastroPlano)

TFormCadastroPlano::TFormCadastroPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroPlano"), QStringLiteral("Descrição do Plano"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Planos"));
    // Fields in one row share the fifth argument (66, 124, 182, 240, each 58 apart). Across a row,
    // start plus width reaches 577 at the end, for example 487 + 90 and 8 + 569.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaTipoPlano, EditListaTipoPlano, u"ListaTipoPlano", 8, 66, 280);
    place.Field(LabelQuantidadeDependentes,
                EditQuantidadeDependentes,
                u"QuantidadeDependentes",
                297,
                66,
                85);
    place.Field(LabelParcelas, EditParcelas, u"Parcelas", 392, 66, 85);
    place.Field(LabelPesoClassificacao, EditPesoClassificacao, u"PesoClassificacao", 487, 66, 90);
    place.Field(
        LabelListaFormaCobranca, EditListaFormaCobranca, u"ListaFormaCobranca", 8, 124, 280);
    place.Field(LabelRelatorio, EditRelatorio, u"Relatorio", 297, 124, 280);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 8, 182, 140);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 157, 182, 420);
    place.Field(LabelListaTipoSequenciaParcelas,
                EditListaTipoSequenciaParcelas,
                u"ListaTipoSequenciaParcelas",
                8,
                240,
                569);

    const TPlacement filtros(ToolBarFiltros, 24, 32);
    filtros.Control(CheckBoxFilterSomenteAtivos, u"FilterSomenteAtivos", 16, 12, 200, 22);
    CheckBoxFilterSomenteAtivos->setText(QStringLiteral("Somente Ativos"));
}

void TFormCadastroPlano::FormCreate()
{
    // Not added as a child form of its own: it is passed to the dependents form and nested under
    // it below, so it must exist before that form is built.
    FormServicoDependentePlano = TFormBase::Create<TFormSubCadastroServicoDependentePlano>(this);
    FormValorPlano = AddChildForm<TFormSubCadastroValorPlano>(QStringLiteral("Valores"));
    FormDependentePlano = AddChildForm<TFormSubCadastroDependentePlano>(
        QStringLiteral("Dependentes"), FormServicoDependentePlano);
    // Nests the services form under the dependents form rather than making it a tab of this
    // window.
    AddNestedChildForm(FormServicoDependentePlano, FormDependentePlano);
    FormCarenciaPlano = AddChildForm<TFormSubCadastroCarenciaPlano>(QStringLiteral("Carências"));
    FormServicoPlano = AddChildForm<TFormSubCadastroServicoPlano>(QStringLiteral("Serviços"));
    FormFaixaEtariaPlano
        = AddChildForm<TFormSubCadastroFaixaEtariaPlano>(QStringLiteral("Faixa Etária Cobertura"));
    FormAdicionalContratoPlano = AddChildForm<TFormSubCadastroAdicionalContratoPlano>(
        QStringLiteral("Adicionais de Contrato"));
    FormConvenioPlano = AddChildForm<TFormSubCadastroConvenioPlano>(QStringLiteral("Convênios"));
    // Ties the agreements group's offer to a lambda holding this, so the call runs against this
    // window's sub-form.
    SetChildFormOffer(FormConvenioPlano, [this] { offerTodosConvenios(); });
    FormVendedorPlano = AddChildForm<TFormSubCadastroVendedorPlano>(QStringLiteral("Vendedores"));
    // Loading follows this list, not the creation order above: Valores is created first but loads
    // fourth. The dependents' services form is not in the list.
    SetChildFormsLoadOrder({ FormCarenciaPlano,
                             FormDependentePlano,
                             FormServicoPlano,
                             FormValorPlano,
                             FormFaixaEtariaPlano,
                             FormAdicionalContratoPlano,
                             FormConvenioPlano,
                             FormVendedorPlano });
    // Runs last, when every child form, the nesting, the offer and the load order are already in
    // place.
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroPlano::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}

void TFormCadastroPlano::offerTodosConvenios()
{
    // Taken before the question, since the table belongs to the agreements sub-form, which lives
    // as long as this window.
    TMemTable &table = FormConvenioPlano->DataSetSubCadastro();
    // Any answer but yes returns at once and leaves the table untouched.
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja realizar %s?"),
                   { QStringLiteral("a inclusão de todos os convênios cadastrados") }))
        != mrYes)
        return;
    // Stays empty unless the lambda below assigns it.
    std::optional<TObjectList<TConvenioDto>> convenios;
    try {
        // Off the main thread, under the busy sign: the window paints meanwhile and a close is
        // taken.
        const TBusySign busy(*this);
        // Created inside the try, so a failure to create the presenter is handled by the same
        // catch as a failed read.
        const std::unique_ptr<TConvenioPresenter> presenter
            = TBasePresenter::Create<TConvenioPresenter>();
        TBasePresenter::runOffMainThread(
            [&convenios, &presenter] { convenios = presenter->findAllFirstPage(); });
    } catch (...) {
        // Closed meanwhile: nothing is linked, and nothing is told.
        TDravikHandleException::PassStepOfClosedWindow();
        // Accepted, the offer that could not read the agreements says so; the person adds them
        // one by one.
        TDravikHandleException::Handle(std::current_exception());
        return;
    }
    // Reached without an exception but with no result, nothing is appended.
    if (!convenios)
        return;
    // An inactive table is first set up through the sub-form's presenter, before the first Append.
    if (!table.Active())
        FormConvenioPlano->PresenterSubCadastro()->Clear(true, false);
    // One appended and posted row per agreement. Only these four fields are filled from each
    // agreement, and the others keep what Append gives them.
    for (const auto &convenio : *convenios) {
        table.Append();
        table.FieldByName(QStringLiteral("ID_CONVENIO"))->SetAsLargeInt(convenio->Id);
        table.FieldByName(QStringLiteral("CONVENIO"))->SetAsString(convenio->Pessoa);
        table.FieldByName(QStringLiteral("DESCONTO_CONVENIO"))->SetAsFloat(convenio->Desconto);
        table.FieldByName(QStringLiteral("SEGMENTO"))->SetAsString(convenio->Segmento);
        table.Post();
    }
    // Called once after all rows are posted, not once per row.
    FormConvenioPlano->executeFillDadosSubCadastro(true);
}

void TFormCadastroPlano::fillListControl()
{
    // The base binds the description first; the plan's own fields follow.
    TFormDescricaoOf::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditListaTipoPlano,
               QStringLiteral("Tipo do Plano"),
               LabelListaTipoPlano,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("PLANO"))
        .Required();
    // Mask and length come from one size: 3 gives the mask "###" and at most three characters. The
    // binding is returned, so a caller can chain Required.
    const auto digits
        = [&manager](TEdit *AEdit, const QString &ATitle, TLabel *ACaption, int ASize) {
              return manager.Bind(AEdit, ATitle)
                  .Format(TFormatterEdit::Personalizado, QString(ASize, u'#'))
                  .MaxLength(ASize)
                  .Caption(ACaption);
          };
    digits(
        EditQuantidadeDependentes, QStringLiteral("Qtde. Pessoas"), LabelQuantidadeDependentes, 3)
        .Required();
    digits(EditParcelas, QStringLiteral("Qtde. Parcelas"), LabelParcelas, 3).Required();
    // Ten digits and not required, unlike the two counts above.
    digits(EditPesoClassificacao, QStringLiteral("Peso Prioridade"), LabelPesoClassificacao, 10);
    BindLookup(manager,
               EditListaFormaCobranca,
               QStringLiteral("Forma de Cobrança"),
               LabelListaFormaCobranca,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("FORMA_COBRANCA"))
        .Required();
    // Not required; the last argument picks which reports the lookup offers.
    BindLookup(manager,
               EditRelatorio,
               QStringLiteral("Relatório"),
               LabelRelatorio,
               QStringLiteral("TPesquisaRelatorio"),
               QStringLiteral("CONTRATO_PROPRIO_DEPENDENTE_CONTRATO"));
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    // Not required. The last argument is passed to the lookup as it stands.
    BindLookup(manager,
               EditMotivo,
               QStringLiteral("Motivo do Cancelamento"),
               LabelMotivo,
               QStringLiteral("TPesquisaMotivo"),
               QStringLiteral("11"));
    BindLookup(manager,
               EditListaTipoSequenciaParcelas,
               QStringLiteral("Tipo da Sequência de Parcelas"),
               LabelListaTipoSequenciaParcelas,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("TIPO_SEQUENCIA_PARCELAS"))
        .Required();
}

void TFormCadastroPlano::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // Set after the base runs, so the flag is up once the filter panel is enabled.
    FEnabledPanelFilter = true;
}

void TFormCadastroPlano::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    // Defaults to "TRUE", so the list opens with the check box ticked.
    FPresenter->ManagerFilterControls()
        .Bind(CheckBoxFilterSomenteAtivos, QStringLiteral("Somente Ativos"))
        .Default(QStringLiteral("TRUE"));
}

void TFormCadastroPlano::fillTopText()
{
    // The header shows whatever the description edit holds at the time of the call.
    LabelTopText->setText(EditDescricao->text());
}
