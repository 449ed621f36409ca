/*
 * Lays out and binds the fields of one beneficiary of a member. The constructor places each label
 * and edit pair in the scroll box of fields. fillListControl, after the base binding, gives each
 * control its caption, whether it is required, its format and its lookup.
 */
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Membro.Lookup.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroBeneficiarioDependenteContrato)

TFormSubCadastroBeneficiarioDependenteContrato::TFormSubCadastroBeneficiarioDependenteContrato(
    QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroBeneficiarioDependenteContrato"), AParent)
{
    setWindowTitle(QStringLiteral("Beneficiários do Segurado"));
    // Positions are taken in the content of the scroll box of fields. Fields on one line share a
    // top value: kinship at left 8 and share at left 300 both sit at top 66.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 460);
    place.Field(LabelListaParentesco, EditListaParentesco, u"ListaParentesco", 8, 66, 280);
    place.Field(LabelPercentualParticipacao,
                EditPercentualParticipacao,
                u"PercentualParticipacao",
                300,
                66,
                168);
    place.Field(LabelDataInicial, DateEditDataInicial, u"DataInicial", 8, 124, 160);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 180, 124, 160);
    place.Field(LabelListaMotivo, EditListaMotivo, u"ListaMotivo", 8, 182, 460);
    SetControlFocus(EditPessoa);
}

void TFormSubCadastroBeneficiarioDependenteContrato::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindPessoaMembro(manager, EditPessoa, LabelPessoa, QStringLiteral("Beneficiário"));
    BindParentesco(manager, EditListaParentesco, LabelListaParentesco);
    // The share is required and holds four decimals in at most 15 characters. Nothing here checks
    // it against the other beneficiaries' shares.
    manager.Bind(EditPercentualParticipacao, QStringLiteral("% Participação"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .MaxLength(15)
        .Caption(LabelPercentualParticipacao);
    // Only the start date is required, and it starts as today's date. The end date and its reason
    // may stay empty.
    manager.Bind(DateEditDataInicial, QStringLiteral("Data de Início"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataInicial);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data de Encerramento"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    // The end reason is typed in upper case and picked from the TIPO_MOTIVO list.
    manager.Bind(EditListaMotivo, QStringLiteral("Motivo do Encerramento"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_MOTIVO"))
        .Caption(LabelListaMotivo);
}
