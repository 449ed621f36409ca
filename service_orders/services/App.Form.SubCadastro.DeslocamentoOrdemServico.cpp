/*
 * Places and binds the trip form of a service item, and keeps its read-only distance field worked
 * out from the two odometer readings. The constructor lays each label and edit on the scroll box
 * content. fillListControl then binds every edit through the presenter's control manager with its
 * rules, lookups and caption. Both odometer edits call calcularQuilometragem on change, and
 * afterFillForm and returnListSubForm call it again after their base work, so the distance follows
 * whatever readings the form shows. QuilometragemRodada keeps the arithmetic apart from the
 * widgets.
 */
#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroDeslocamentoOrdemServico)

std::optional<double> QuilometragemRodada(double AVelocimetroSaida, double AVelocimetroRetorno)
{
    // A departure of 0 counts as not read, so even a higher return falls through. Worked:
    // departure 1200 and return 1350 give 150.
    if (AVelocimetroSaida != 0 && AVelocimetroRetorno > AVelocimetroSaida)
        return AVelocimetroRetorno - AVelocimetroSaida;
    // A return reading that is not above the departure, or that comes with a departure of 0, gives
    // 0 and never a negative distance. Worked: 1200 and 1100 give 0.
    if (AVelocimetroRetorno != 0)
        return 0.0;
    // Reached when the return is 0, whatever the departure: there is no value, and the caller
    // keeps the distance already shown.
    return std::nullopt;
}

TFormSubCadastroDeslocamentoOrdemServico::TFormSubCadastroDeslocamentoOrdemServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroDeslocamentoOrdemServico"), AParent)
{
    setWindowTitle(QStringLiteral("Controle de Deslocamento"));
    // Departure and return rows reuse the same horizontal values (8, 149, 260), so each reading
    // sits above its counterpart, and the distance edit takes a fourth slot on the departure row
    // only.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelData, DateEditData, u"Data", 8, 8, 130);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 149, 8, 428);
    place.Field(LabelPessoaOrigem, EditPessoaOrigem, u"PessoaOrigem", 8, 66, 250);
    place.Field(LabelPessoaDestino, EditPessoaDestino, u"PessoaDestino", 298, 66, 250);
    place.Field(LabelVeiculo, EditVeiculo, u"Veiculo", 8, 124, 250);
    place.Field(
        LabelPessoaAcompanhante, EditPessoaAcompanhante, u"PessoaAcompanhante", 298, 124, 250);
    place.Field(LabelDataSaida, DateEditDataSaida, u"DataSaida", 8, 182, 130);
    place.Field(LabelHorarioSaida, EditHorarioSaida, u"HorarioSaida", 149, 182, 100);
    place.Field(LabelVelocimetroSaida, EditVelocimetroSaida, u"VelocimetroSaida", 260, 182, 130);
    place.Field(
        LabelQuilometragemRodada, EditQuilometragemRodada, u"QuilometragemRodada", 401, 182, 130);
    place.Field(LabelDataRetorno, DateEditDataRetorno, u"DataRetorno", 8, 240, 130);
    place.Field(LabelHorarioRetorno, EditHorarioRetorno, u"HorarioRetorno", 149, 240, 100);
    place.Field(
        LabelVelocimetroRetorno, EditVelocimetroRetorno, u"VelocimetroRetorno", 260, 240, 130);
    // Focus starts on the trip date, the first field placed.
    SetControlFocus(DateEditData);
}

void TFormSubCadastroDeslocamentoOrdemServico::fillListControl()
{
    // The base list is filled before this form adds its own bindings.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Shared binding for the three person lookups: uppercase, at most 100 characters, searched in
    // TPesquisaPessoa with the given fixed filter, with TFormCadastroPessoa as its Cadastro.
    const auto pessoa = [&manager](QWidget *AControl,
                                   const QString &ATitle,
                                   TLabel *ACaption,
                                   const QString &AFixFilter) {
        manager.Bind(AControl, ATitle)
            .Upper()
            .MaxLength(100)
            .Caption(ACaption)
            .Lookup(QStringLiteral("TPesquisaPessoa"), AFixFilter)
            .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    };
    // Only the trip date and the driver are required; every other field may be left empty.
    manager.Bind(DateEditData, QStringLiteral("Data")).Required().MaxLength(10).Caption(LabelData);
    manager.Bind(EditColaborador, QStringLiteral("Motorista"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelColaborador)
        .Lookup(QStringLiteral("TPesquisaColaborador"));
    // Origin and destination pass the filter NCT; the companion below passes NEP.
    pessoa(EditPessoaOrigem,
           QStringLiteral("Local de Origem"),
           LabelPessoaOrigem,
           QStringLiteral("NCT"));
    pessoa(EditPessoaDestino,
           QStringLiteral("Local de Destino"),
           LabelPessoaDestino,
           QStringLiteral("NCT"));
    manager.Bind(EditVeiculo, QStringLiteral("Veículo"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelVeiculo)
        .Lookup(QStringLiteral("TPesquisaVeiculo"))
        .Cadastro(QStringLiteral("TFormCadastroVeiculo"));
    pessoa(EditPessoaAcompanhante,
           QStringLiteral("Acompanhante"),
           LabelPessoaAcompanhante,
           QStringLiteral("NEP"));
    manager.Bind(DateEditDataSaida, QStringLiteral("Data de Saída"))
        .MaxLength(10)
        .Caption(LabelDataSaida);
    manager.Bind(EditHorarioSaida, QStringLiteral("Horário Saída"))
        .Format(TFormatterEdit::Time)
        .MaxLength(10)
        .Caption(LabelHorarioSaida);
    // Readings are whole numbers (0 decimals), and any change recomputes the distance.
    manager.Bind(EditVelocimetroSaida, QStringLiteral("Veloc. Saída"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0)
        .MaxLength(15)
        .Caption(LabelVelocimetroSaida)
        .OnChange([this](QObject *) { calcularQuilometragem(); });
    // Disabled, so the distance cannot be typed and is written only by calcularQuilometragem.
    manager.Bind(EditQuilometragemRodada, QStringLiteral("Km Rodada"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0)
        .MaxLength(15)
        .Disabled()
        .Caption(LabelQuilometragemRodada);
    manager.Bind(DateEditDataRetorno, QStringLiteral("Data de Retorno"))
        .MaxLength(10)
        .Caption(LabelDataRetorno);
    manager.Bind(EditHorarioRetorno, QStringLiteral("Horário Retorno"))
        .Format(TFormatterEdit::Time)
        .MaxLength(10)
        .Caption(LabelHorarioRetorno);
    manager.Bind(EditVelocimetroRetorno, QStringLiteral("Veloc. Retorno"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0)
        .MaxLength(15)
        .Caption(LabelVelocimetroRetorno)
        .OnChange([this](QObject *) { calcularQuilometragem(); });
}

void TFormSubCadastroDeslocamentoOrdemServico::calcularQuilometragem()
{
    // Runs as the clerk types: a reading that makes no value yet leaves the distance as it was.
    if (HoldsInvalidValue(EditVelocimetroSaida) || HoldsInvalidValue(EditVelocimetroRetorno))
        return;
    // Worked: departure 1200 and return 1350 put 150 in the distance edit, with two decimals.
    const std::optional<double> distancia
        = QuilometragemRodada(ValueFloat(EditVelocimetroSaida), ValueFloat(EditVelocimetroRetorno));
    // With no value, whatever the distance edit already holds is left in place.
    if (distancia)
        EditQuilometragemRodada->setText(FormatFloat(QStringLiteral(",0.00"), *distancia));
}

void TFormSubCadastroDeslocamentoOrdemServico::afterFillForm()
{
    TFormBaseSubCadastro::afterFillForm();
    // Recomputed after the record's values fill the edits, so the distance agrees with the
    // readings just read.
    calcularQuilometragem();
}

void TFormSubCadastroDeslocamentoOrdemServico::returnListSubForm()
{
    TFormBaseSubCadastro::returnListSubForm();
    // Recomputed again once the list is back in view.
    calcularQuilometragem();
}
