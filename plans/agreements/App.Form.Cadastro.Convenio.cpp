/*
 * Builds the agreement window. The constructor lays out the record fields and the filter bar,
 * FormCreate creates the sub-forms, and fillListControl and fillListFilterControl bind the
 * controls to the presenter's record and filter managers. The specialty sub-form is created first
 * and handed to the professional sub-form, then nested under it, so it works on the open
 * professional's specialties. The header text mirrors the person edit and is blanked after a save
 * or a clear when that edit is empty.
 */
#include "App.Form.Cadastro.Convenio.h"

#include "App.Adapter.Frame.Convenio.h"
#include "App.Form.SubCadastro.EspecialidadeProfissionalConvenio.h"
#include "App.Form.SubCadastro.ProfissionalConvenio.h"
#include "App.Form.SubCadastro.ServicoConvenio.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.PessoaLookup.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.ProfissionalConvenio.h"
#include "App.Presenter.Convenio.h"

#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroConvenio)

TFormCadastroConvenio::TFormCadastroConvenio(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroConvenio"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Convênios"));
    // Every control of the record tab is placed through this one TPlacement on the scroll box's
    // content.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);
    place.Field(LabelDesconto, EditDesconto, u"Desconto", 8, 66, 120);
    place.Field(LabelListaSegmento, EditListaSegmento, u"ListaSegmento", 140, 66, 437);
    LabelAnotacoes = place.Caption(QStringLiteral("LabelAnotacoes"), 8, 124);
    place.Control(MemoAnotacoes, u"Anotacoes", 8, 142, 569, 120);

    // The bar's height is set before its three filter fields are placed on it.
    ToolBarFiltros->setHeight(72);
    const TPlacement filtros(ToolBarFiltros, 24, 32);
    filtros.Field(
        LabelFilterListaSegmento, EditFilterListaSegmento, u"FilterListaSegmento", 16, 8, 240);
    filtros.Field(
        LabelFilterEspecialidade, EditFilterEspecialidade, u"FilterEspecialidade", 266, 8, 240);
    filtros.Field(
        LabelFilterProfissional, EditFilterProfissional, u"FilterProfissional", 516, 8, 280);
    SetControlFocus(EditPessoa);
}

void TFormCadastroConvenio::FormCreate()
{
    // Created first because the professional sub-form's constructor takes it. Unlike the other two
    // sub-forms, it is not added with AddChildForm; it is only nested under the professional
    // sub-form.
    FormEspecialidade = TFormBase::Create<TFormSubCadastroEspecialidadeProfissionalConvenio>(this);
    FormProfissional = AddChildForm<TFormSubCadastroProfissionalConvenio>(
        QStringLiteral("Profissionais"), FormEspecialidade);
    AddNestedChildForm(FormEspecialidade, FormProfissional);
    FormServico = AddChildForm<TFormSubCadastroServicoConvenio>(QStringLiteral("Serviços"));
    // The base FormCreate is called last, once all three sub-forms exist.
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroConvenio::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Gerais"), VertScrollBoxControls, EditPessoa);
}

void TFormCadastroConvenio::fillListControl()
{
    // The base bindings come first, then this window's own controls.
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The person lookup goes through the shared helper, captioned Nome here and Profissional in
    // the professional sub-form.
    BindPessoaLookup(manager, EditPessoa, LabelPessoa, QStringLiteral("Nome"));
    // Required, custom-formatted and at most three characters long, e.g. "100".
    manager.Bind(EditDesconto, QStringLiteral("Desconto (%)"))
        .Required()
        .Format(TFormatterEdit::Personalizado)
        .MaxLength(3)
        .Caption(LabelDesconto);
    // Uses the same list, SEGMENTO_CONVENIO through TPesquisaLista, as the segment filter below,
    // so editing and filtering offer the same segments.
    BindLookup(manager,
               EditListaSegmento,
               QStringLiteral("Segmento"),
               LabelListaSegmento,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("SEGMENTO_CONVENIO"))
        .Required();
    manager.Bind(MemoAnotacoes, QStringLiteral("Anotações")).Upper().Caption(LabelAnotacoes);
}

void TFormCadastroConvenio::enablePanelFilter()
{
    TFormBaseCadastro::enablePanelFilter();
    // Set after the base call, so the flag is true whatever the base did with it.
    FEnabledPanelFilter = true;
}

void TFormCadastroConvenio::fillListFilterControl()
{
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    // Unlike the record's segment, this filter is bound directly with Lookup instead of BindLookup
    // and is capped at 50 characters.
    filters.Bind(EditFilterListaSegmento, QStringLiteral("Segmento"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterListaSegmento)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("SEGMENTO_CONVENIO"));
    BindLookup(filters,
               EditFilterEspecialidade,
               QStringLiteral("Especialidade"),
               LabelFilterEspecialidade,
               QStringLiteral("TPesquisaEspecialidade"))
        .IgnoreSave();
    // Passes NEP as the lookup's extra argument, in the same way the segment lookups pass
    // SEGMENTO_CONVENIO.
    BindLookup(filters,
               EditFilterProfissional,
               QStringLiteral("Profissional"),
               LabelFilterProfissional,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("NEP"))
        .IgnoreSave();
}

void TFormCadastroConvenio::fillTopText()
{
    // The header shows the agreement person's name exactly as it stands in the edit.
    LabelTopText->setText(EditPessoa->text());
}

void TFormCadastroConvenio::afterSave()
{
    TFormBaseCadastro::afterSave();
    // If the save leaves the person edit empty, the header is blanked so that no old name stays on
    // screen.
    if (EditPessoa->text().isEmpty())
        LabelTopText->setText(QString());
}

void TFormCadastroConvenio::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // The save turns to a blank record only after afterSave: the name of the agreement just
    // saved must not stay over the blank record.
    if (EditPessoa->text().isEmpty())
        LabelTopText->setText(QString());
}
