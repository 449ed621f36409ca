/*
 * Builds the employment sub-form of the staff window, which holds company, registration code,
 * admission and dismissal dates, and the dismissal reason. FormCreate creates the function and
 * team sub-forms with this form as parent and registers them as its sub-forms. changeListMenuGrupo
 * then lists them as groups after the form's own fields. The reason lookup takes "01" as its fixed
 * reason type filter. The top text joins the company and the admission date.
 */
#include "App.Form.SubCadastro.ColaboradorEmpresa.h"

#include "App.Form.SubCadastro.EquipeColaboradorEmpresa.h"
#include "App.Form.SubCadastro.FuncaoColaboradorEmpresa.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroColaboradorEmpresa)

TFormSubCadastroColaboradorEmpresa::TFormSubCadastroColaboradorEmpresa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroColaboradorEmpresa"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Colaboradores na Empresa"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 8, 400);
    place.Field(LabelCodigoRegistro, EditCodigoRegistro, u"CodigoRegistro", 420, 8, 157);
    place.Field(LabelDataAdmissao, DateEditDataAdmissao, u"DataAdmissao", 8, 66, 140);
    place.Field(LabelDataDemissao, DateEditDataDemissao, u"DataDemissao", 160, 66, 140);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 8, 124, 569);
    SetControlFocus(EditEmpresa);
}

void TFormSubCadastroColaboradorEmpresa::FormCreate()
{
    // Both sub-forms are created and registered before the base FormCreate runs.
    FormFuncaoColaboradorEmpresa
        = TFormBase::Create<TFormSubCadastroFuncaoColaboradorEmpresa>(this);
    FormEquipeColaboradorEmpresa
        = TFormBase::Create<TFormSubCadastroEquipeColaboradorEmpresa>(this);
    RegisterSubCadastro(FormFuncaoColaboradorEmpresa);
    RegisterSubCadastro(FormEquipeColaboradorEmpresa);
    TFormBaseSubCadastro::FormCreate();
}

void TFormSubCadastroColaboradorEmpresa::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditEmpresa,
               QStringLiteral("Empresa"),
               LabelEmpresa,
               QStringLiteral("TPesquisaEmpresa"))
        .Required();
    manager.Bind(EditCodigoRegistro, QStringLiteral("Código de Registro"))
        .Upper()
        .Caption(LabelCodigoRegistro);
    // Admission is required and typed in at most 10 characters. Dismissal has the same limit but
    // is optional.
    manager.Bind(DateEditDataAdmissao, QStringLiteral("Data Admissão"))
        .Required()
        .MaxLength(10)
        .Caption(LabelDataAdmissao);
    manager.Bind(DateEditDataDemissao, QStringLiteral("Data Desligamento"))
        .MaxLength(10)
        .Caption(LabelDataDemissao);
    // The dismissal reason is optional. Its lookup receives "01" as the fixed filter, the reason
    // type code the reason lookup filters by.
    BindLookup(manager,
               EditMotivo,
               QStringLiteral("Motivo do Desligamento"),
               LabelMotivo,
               QStringLiteral("TPesquisaMotivo"),
               QStringLiteral("01"));
}

void TFormSubCadastroColaboradorEmpresa::fillTopText()
{
    // An employment without its admission date yet shows no date (not the empty date's day), nor
    // one still being typed: shown on a change of group, it never raises.
    const TDateTime admissao
        = DateEditDataAdmissao->holdsInvalidDate() ? TDateTime() : DateEditDataAdmissao->date();
    // With an admission date set, the text is the company name, " - ", then the date as
    // dd/mm/yyyy. Without one, it is the company name alone.
    LabelTopText->setText(admissao == TDateTime() ? EditEmpresa->text()
                                                  : EditEmpresa->text() + QStringLiteral(" - ")
                                  + FormatDateTime(QStringLiteral("dd/mm/yyyy"), admissao));
}

void TFormSubCadastroColaboradorEmpresa::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditEmpresa);
    // The function and salary group comes before the team group, and both follow the initial
    // fields.
    AddSubCadastro(
        QStringLiteral("Funções/Salários"), FormFuncaoColaboradorEmpresa, nullptr, false, false);
    AddSubCadastro(QStringLiteral("Equipes"), FormEquipeColaboradorEmpresa, nullptr, false, false);
}
