/*
 * Sub-form for the time bands of a commission table, with two required time fields side by side.
 * The band sub-form is created, registered and offered as a sub-registration beneath each time
 * band. The header text joins both hours.
 */
#include "App.Form.SubCadastro.FaixaHorarioComissao.h"

#include "App.Form.SubCadastro.FaixaComissao.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroFaixaHorarioComissao::TFormSubCadastroFaixaHorarioComissao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroFaixaHorarioComissao"), AParent)
{
    setWindowTitle(QStringLiteral("Faixa Horário de Comissão"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelHoraInicial, EditHoraInicial, u"HoraInicial", 8, 8, 120);
    place.Field(LabelHoraFinal, EditHoraFinal, u"HoraFinal", 137, 8, 120);
    SetControlFocus(EditHoraInicial);
}

void TFormSubCadastroFaixaHorarioComissao::FormCreate()
{
    // The band form is made a child of this form and registered before the base setup. The
    // commission window reads it from FormFaixaComissao to nest it.
    FormFaixaComissao = TFormBase::Create<TFormSubCadastroFaixaComissao>(this);
    RegisterSubCadastro(FormFaixaComissao);
    TFormBaseSubCadastro::FormCreate();
}

void TFormSubCadastroFaixaHorarioComissao::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditHoraInicial);
    AddSubCadastro(QStringLiteral("Faixas de Comissões"), FormFaixaComissao, nullptr, false, false);
}

void TFormSubCadastroFaixaHorarioComissao::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Five characters hold an hour in hh:mm form, such as 08:30.
    manager.Bind(EditHoraInicial, QStringLiteral("Hora Inicial"))
        .Required()
        .MaxLength(5)
        .Format(TFormatterEdit::Time)
        .Caption(LabelHoraInicial);
    manager.Bind(EditHoraFinal, QStringLiteral("Hora Final"))
        .Required()
        .MaxLength(5)
        .Format(TFormatterEdit::Time)
        .Caption(LabelHoraFinal);
}

void TFormSubCadastroFaixaHorarioComissao::fillTopText()
{
    // With 08:00 and 12:00 entered, the header reads "H.I.: 08:00 - H.F.: 12:00".
    LabelTopText->setText(QStringLiteral("H.I.: ") + EditHoraInicial->text() + QStringLiteral(" - ")
                          + QStringLiteral("H.F.: ") + EditHoraFinal->text());
}
