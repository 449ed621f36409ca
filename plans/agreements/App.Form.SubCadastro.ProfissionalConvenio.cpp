/*
 * Sets up the sub-form of an agreement's professionals, which carries the specialty sub-form as
 * its own nested sub-form. The constructor keeps the specialty form it is given without owning it.
 * FormCreate registers that form after the base set-up. changeListMenuGrupo then adds it as the
 * Especialidades entry after the person group, so it appears inside each professional's record.
 */
#include "App.Form.SubCadastro.ProfissionalConvenio.h"

#include "App.Form.SubCadastro.EspecialidadeProfissionalConvenio.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.PessoaLookup.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroProfissionalConvenio::TFormSubCadastroProfissionalConvenio(
    TFormSubCadastroEspecialidadeProfissionalConvenio *AEspecialidade, QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroProfissionalConvenio"), AParent)
    , m_especialidade(AEspecialidade)
{
    setWindowTitle(QStringLiteral("Profissionais"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);
    SetControlFocus(EditPessoa);
}

void TFormSubCadastroProfissionalConvenio::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    // Registered only after the base FormCreate has run on this form.
    RegisterSubCadastro(m_especialidade);
}

void TFormSubCadastroProfissionalConvenio::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditPessoa);
    // The specialty form gets its own menu entry here, after the person group.
    AddSubCadastro(QStringLiteral("Especialidades"), m_especialidade, nullptr, false, false);
}

void TFormSubCadastroProfissionalConvenio::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    // Uses the same person lookup helper as the agreement window, captioned Profissional here.
    BindPessoaLookup(
        FPresenter->ManagerControls(), EditPessoa, LabelPessoa, QStringLiteral("Profissional"));
}

void TFormSubCadastroProfissionalConvenio::fillTopText()
{
    // The header shows the professional's name from the person edit.
    LabelTopText->setText(EditPessoa->text());
}
