/*
 * The stock entry window lays out the entry's fields, two list filters and a totals box on the
 * edit tab, then binds each control to the presenter with its rules and defaults. FormCreate
 * embeds the item window and gives it two callbacks. After an item is stored or removed, the item
 * window calls calcularTotal, which has it sum its rows. The item window then calls
 * mostrarTotalizador, which reads ValorTotal and QuantidadeTotal into the box. Loading an entry,
 * changing tab or saving also recompute these totals, and the company and staff member defaults
 * are read from the login before they are bound or applied.
 */
#include "App.Form.Cadastro.EntradasEstoque.h"

#include "App.Form.SubCadastro.ItensEntradaEstoque.h"
#include "App.Lib.Application.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "TabControl.h"

ZUNTA_REGISTER_FORM(TFormCadastroEntradasEstoque)

TFormCadastroEntradasEstoque::TFormCadastroEntradasEstoque(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEntradasEstoque"), AParent)
{
    setWindowTitle(QStringLiteral("CADASTRO DE ENTRADAS DE ESTOQUE"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 531); // and its registration button
    place.Field(LabelData, DateEditData, u"Data", 8, 66, 130);
    place.Field(LabelDocumento, EditDocumento, u"Documento", 149, 66, 138);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 124, 279);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 298, 124, 279);

    const TPlacement filtros(ToolBarFiltros, 18, 30);
    ToolBarFiltros->setHeight(64);
    filtros.Field(LabelFilterFornecedor, EditFilterFornecedor, u"FilterFornecedor", 16, 4, 280);
    filtros.Field(LabelFilterDocumento, EditFilterDocumento, u"FilterDocumento", 306, 4, 140);

    // The box belongs to the edit tab and is docked at its bottom, so it sits below the scrolling
    // fields instead of inside them.
    RectangleTotalizador = new TRectangle(TabItemEdicao, QStringLiteral("RectangleTotalizador"));
    RectangleTotalizador->setAlign(TAlignLayout::Bottom);
    RectangleTotalizador->setHeight(44);
    // With a null stroke colour the box is drawn without a border.
    RectangleTotalizador->setStrokeColor(TAlphaColors::Null);
    const TPlacement totais(RectangleTotalizador, 0, 0);
    LabelTitleTotalizador = totais.Caption(
        QStringLiteral("LabelTitleTotalizador"), 16, 12, QStringLiteral("Valor total"));
    // The value labels start empty; only mostrarTotalizador and the reset in afterSave give them
    // text.
    LabelTotalizador = totais.Caption(QStringLiteral("LabelTotalizador"), 110, 12);
    LabelTitleQuantidadeTotal = totais.Caption(
        QStringLiteral("LabelTitleQuantidadeTotal"), 316, 12, QStringLiteral("Quantidade Total"));
    LabelQuantidadeTotal = totais.Caption(QStringLiteral("LabelQuantidadeTotal"), 440, 12);
    SetControlFocus(EditPessoa);
}

void TFormCadastroEntradasEstoque::FormCreate()
{
    // The item window must exist before its callbacks can be set, and until then calcularTotal
    // does nothing.
    m_itens = AddChildForm<TFormSubCadastroItensEntradaEstoque>(QStringLiteral("Itens Entrada"));
    // The chain of calls: the item window's afterSave or executeRemover calls ProcCalcularTotal,
    // which calls calcularTotal, then calcularValorTotal, then ProcCalcularTotalizador, and
    // finally mostrarTotalizador.
    m_itens->ProcCalcularTotal = [this] { calcularTotal(); };
    m_itens->ProcCalcularTotalizador = [this] { mostrarTotalizador(); };
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroEntradasEstoque::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // The flag is set after the base call, so it ends up true whatever the base left in it.
    FEnabledPanelFilter = true;
}

void TFormCadastroEntradasEstoque::changeListMenuGrupo()
{
    // The menu group is captioned "Entrada Estoque" and covers the scroll box of entry fields,
    // with EditPessoa as the control given with it.
    AddMenuGrupo(QStringLiteral("Entrada Estoque"),
                 VertScrollBoxControls,
                 EditPessoa,
                 nullptr,
                 nullptr,
                 false);
}

void TFormCadastroEntradasEstoque::fillTopText()
{
    // For example, supplier "LOJA A" and document "4512" give "LOJA A-4512"; with an empty
    // document the text ends with the hyphen.
    LabelTopText->setText(EditPessoa->text() + u'-' + EditDocumento->text());
}

void TFormCadastroEntradasEstoque::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    // The defaults are read first, so m_empresaPadrao and m_colaboradorPadrao hold the logged-in
    // values when they are handed to Default below.
    lerPadroes();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The supplier is a person: the field is required, upper-cased and at most 100 characters,
    // picked through the person search, and it can open the person registration window.
    manager.Bind(EditPessoa, QStringLiteral("Fornecedor"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    // The date is required and defaults to today when a new record starts.
    manager.Bind(DateEditData, QStringLiteral("Data da Entrada"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    // The document accepts digits only, up to 10 of them, and is optional.
    manager.Bind(EditDocumento, QStringLiteral("Documento"))
        .DigitsOnly()
        .MaxLength(10)
        .Caption(LabelDocumento);
    // The company and the staff member are both required lookups, and each defaults to the value
    // read by lerPadroes.
    manager.Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"))
        .Default(m_empresaPadrao);
    manager.Bind(EditColaborador, QStringLiteral("Colaborador"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelColaborador)
        .Lookup(QStringLiteral("TPesquisaColaborador"))
        .Default(m_colaboradorPadrao);
}

void TFormCadastroEntradasEstoque::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filtros = FPresenter->ManagerFilterControls();
    // Both filters are marked IgnoreSave and only narrow the entry list by supplier (a person
    // search) and by document.
    filtros.Bind(EditFilterFornecedor, QStringLiteral("Fornecedor"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterFornecedor)
        .Lookup(QStringLiteral("TPesquisaPessoa"));
    filtros.Bind(EditFilterDocumento, QStringLiteral("Documento"))
        .IgnoreSave()
        .Upper()
        .MaxLength(10)
        .Caption(LabelFilterDocumento);
}

void TFormCadastroEntradasEstoque::lerPadroes()
{
    // The company comes from the login, and its id becomes the default text through IdPadrao.
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const std::int64_t idEmpresa = application.EmpresaLogado().Id;
    m_empresaPadrao = IdPadrao(idEmpresa);
    // No logged-in user gives staff member id 0, which the header says leaves the default empty.
    const TUsuarioDto *usuario = application.UsuarioLogado();
    const std::int64_t idColaborador = usuario ? usuario->IdColaborador : 0;
    m_colaboradorPadrao = IdPadrao(idColaborador);
}

void TFormCadastroEntradasEstoque::aplicarPadroes()
{
    // The ids are read again here, so a new record gets the current login's values rather than
    // those read when the controls were bound.
    lerPadroes();
    AplicarPadroes(*FPresenter,
                   { { EditEmpresa, m_empresaPadrao }, { EditColaborador, m_colaboradorPadrao } });
}

void TFormCadastroEntradasEstoque::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    // The defaults are applied after the base has prepared the new record, so the base does not
    // overwrite them.
    aplicarPadroes();
}

void TFormCadastroEntradasEstoque::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // The item rows of the entry just loaded drive the box.
    calcularTotal();
}

void TFormCadastroEntradasEstoque::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // The box is recomputed whenever the tab changes.
    calcularTotal();
}

void TFormCadastroEntradasEstoque::afterSave()
{
    TFormBaseCadastro::afterSave();
    // When the saved entry stays loaded (its id is not 0), its totals are recomputed from its
    // items and the reset below is skipped.
    if (FIdRegistro != 0) {
        calcularTotal();
        return;
    }
    // A new entry was saved and the window cleared for the next one.
    LabelTotalizador->setText(QStringLiteral("R$ 0,00"));
    LabelQuantidadeTotal->setText(QStringLiteral("0"));
}

void TFormCadastroEntradasEstoque::calcularTotal()
{
    // Before FormCreate has embedded the item window, m_itens is null and this call does nothing.
    if (m_itens)
        m_itens->calcularValorTotal();
}

void TFormCadastroEntradasEstoque::mostrarTotalizador()
{
    // Both labels use two decimals with grouping: ValorTotal 1234.5 shows with the "R$ " prefix,
    // and a quantity of 3 shows as 3 with two decimals, unlike the plain "0" that afterSave
    // writes.
    LabelTotalizador->setText(QStringLiteral("R$ ")
                              + FormatFloat(QStringLiteral(",0.00"), m_itens->ValorTotal));
    LabelQuantidadeTotal->setText(FormatFloat(QStringLiteral(",0.00"), m_itens->QuantidadeTotal));
}
