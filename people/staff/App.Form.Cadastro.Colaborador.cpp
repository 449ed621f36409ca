/*
 * Builds the staff window. The constructor places the person, CPF, birth date and work-booklet
 * fields. FormCreate adds the employment sub-form and nests its function and team sub-forms under
 * it before the base setup runs. fillListControl binds the controls: choosing a person copies that
 * person's CPF and birth date into two disabled fields that are required but ignored on save, so
 * they only show the choice. Both the top text and the menu group follow the person field.
 */
#include "App.Form.Cadastro.Colaborador.h"

#include "App.Adapter.Frame.Colaborador.h"
#include "App.Form.SubCadastro.ColaboradorEmpresa.h"
#include "App.Form.SubCadastro.EquipeColaboradorEmpresa.h"
#include "App.Form.SubCadastro.FuncaoColaboradorEmpresa.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.ColaboradorEmpresa.h"
#include "App.Presenter.Colaborador.h"
#include "Common.Dto.Pessoa.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroColaborador)

TFormCadastroColaborador::TFormCadastroColaborador(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroColaborador"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Colaboradores"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);
    place.Field(LabelCpf, EditCpf, u"Cpf", 8, 66, 180);
    place.Field(LabelDataNascimento, EditDataNascimento, u"DataNascimento", 200, 66, 140);
    place.Field(LabelCtps, EditCtps, u"Ctps", 352, 66, 225);
    SetControlFocus(EditPessoa);
}

// This reads through the employment sub-form, so it needs FormColaboradorEmpresa to be set, which
// happens in FormCreate.
TFormSubCadastroFuncaoColaboradorEmpresa *
TFormCadastroColaborador::FormFuncaoColaboradorEmpresa() const
{
    return FormColaboradorEmpresa->FormFuncaoColaboradorEmpresa;
}

TFormSubCadastroEquipeColaboradorEmpresa *
TFormCadastroColaborador::FormEquipeColaboradorEmpresa() const
{
    return FormColaboradorEmpresa->FormEquipeColaboradorEmpresa;
}

void TFormCadastroColaborador::FormCreate()
{
    FormColaboradorEmpresa
        = AddChildForm<TFormSubCadastroColaboradorEmpresa>(QStringLiteral("Empresas"));
    // The employment sub-form is created first because both nested getters read their sub-forms
    // from it.
    AddNestedChildForm(FormFuncaoColaboradorEmpresa(), FormColaboradorEmpresa);
    AddNestedChildForm(FormEquipeColaboradorEmpresa(), FormColaboradorEmpresa);
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroColaborador::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditPessoa,
               QStringLiteral("Colaborador"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("NEP"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroPessoa"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search result fills the two fields. Any other event, or a record that is not
            // a TPessoaDto, clears both of them.
            const auto *pessoa = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TPessoaDto *>(ARecord)
                : nullptr;
            if (TItemControl *cpf = FPresenter->FindItemControl(EditCpf->objectName()))
                cpf->SetValueControl(pessoa ? pessoa->CpfCnpj : QString());
            // An empty TDateTime means the person has no birth date, so the field is cleared
            // instead of showing that empty date's day. Any other date is shown as dd/mm/yyyy.
            if (TItemControl *nascimento
                = FPresenter->FindItemControl(EditDataNascimento->objectName()))
                nascimento->SetValueControl(
                    pessoa && pessoa->DataNascimento != TDateTime()
                        ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), pessoa->DataNascimento)
                        : QString());
        });
    // The CPF comes only from the chosen person: it is disabled so nobody types it, ignored on
    // save, and still marked required.
    manager.Bind(EditCpf, QStringLiteral("CPF"))
        .Required()
        .Format(TFormatterEdit::CPF)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelCpf);
    manager.Bind(EditDataNascimento, QStringLiteral("Data Nascimento"))
        .Required()
        .Format(TFormatterEdit::Date)
        .IgnoreSave()
        .Disabled()
        .Caption(LabelDataNascimento);
    // The work-booklet number is bound upper-case and limited to 50 characters. Unlike CPF and
    // birth date, it is saved.
    manager.Bind(EditCtps, QStringLiteral("CTPS")).Upper().MaxLength(50).Caption(LabelCtps);
}

void TFormCadastroColaborador::fillTopText()
{
    LabelTopText->setText(EditPessoa->text());
}

void TFormCadastroColaborador::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditPessoa);
}
