/*
 * Builds, binds and shows a window's received-cheque panel. placeChequeRecebimento creates the
 * heading and seven caption-and-control pairs inside RectangleChequeRecebimento, each at the place
 * the caller gives for it. bindChequeRecebimento hands each control to the manager with its
 * checks, labels and formats. showChequeRecebimento hides or shows the panel from the payment form
 * just chosen. Binding reads the control and label pointers that placing fills, and those start
 * null, so placing must come first.
 */
#include "App.Lib.ChequeRecebimento.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.ListaSistema.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Shapes.h"

void TChequeRecebimentoControls::placeChequeRecebimento(
    const std::array<TChequeRecebimentoPlace, 7> &APlaces)
{
    const TPlacement cheque(RectangleChequeRecebimento, 18, 30);
    LabelChequeRecebimento = cheque.Caption(
        QStringLiteral("LabelChequeRecebimento"), 8, 4, QStringLiteral("CHEQUE RECEBIMENTO"));
    // Each call reads the place at AIndex, so the caller's array must follow the order of the
    // calls below: index 0 is the bank, 6 the owner.
    const auto field
        = [&cheque,
           &APlaces](std::size_t AIndex, TLabel *&ACaption, auto *&AControl, QStringView AName) {
              const TChequeRecebimentoPlace &place = APlaces[AIndex];
              cheque.Field(ACaption, AControl, AName, place.X, place.Y, place.Width);
          };
    field(0, LabelBancoChequeRecebimento, EditBancoChequeRecebimento, u"BancoChequeRecebimento");
    field(1,
          LabelAgenciaChequeRecebimento,
          EditAgenciaChequeRecebimento,
          u"AgenciaChequeRecebimento");
    field(2, LabelContaChequeRecebimento, EditContaChequeRecebimento, u"ContaChequeRecebimento");
    field(3, LabelNumeroChequeRecebimento, EditNumeroChequeRecebimento, u"NumeroChequeRecebimento");
    field(4, LabelDataChequeRecebimento, DateEditDataChequeRecebimento, u"DataChequeRecebimento");
    field(5,
          LabelVencimentoChequeRecebimento,
          DateEditVencimentoChequeRecebimento,
          u"VencimentoChequeRecebimento");
    field(6, LabelNomeChequeRecebimento, EditNomeChequeRecebimento, u"NomeChequeRecebimento");
}

void TChequeRecebimentoControls::bindChequeRecebimento(TManagerControl &AManager) const
{
    AManager.Bind(EditBancoChequeRecebimento, QStringLiteral("Banco"))
        .Required()
        .Upper()
        .MaxLength(50)
        .Caption(LabelBancoChequeRecebimento)
        .Lookup(QStringLiteral("TPesquisaBanco"));
    // The mask allows as many digits as MaxLength: four for the branch here, ten for the account
    // below.
    AManager.Bind(EditAgenciaChequeRecebimento, QStringLiteral("Código Agência"))
        .Required()
        .Upper()
        .MaxLength(4)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("####"))
        .Caption(LabelAgenciaChequeRecebimento);
    AManager.Bind(EditContaChequeRecebimento, QStringLiteral("Conta Bancária"))
        .Required()
        .Upper()
        .MaxLength(10)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##########"))
        .Caption(LabelContaChequeRecebimento);
    AManager.Bind(EditNumeroChequeRecebimento, QStringLiteral("Número Cheque"))
        .Required()
        .MaxLength(11)
        .Caption(LabelNumeroChequeRecebimento);
    // Only the cheque date gets a default (today); the due date below is required with none, so it
    // must always be entered.
    AManager.Bind(DateEditDataChequeRecebimento, QStringLiteral("Data Cheque"))
        .Required()
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelDataChequeRecebimento);
    AManager.Bind(EditNomeChequeRecebimento, QStringLiteral("Proprietário Cheque"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelNomeChequeRecebimento);
    AManager.Bind(DateEditVencimentoChequeRecebimento, QStringLiteral("Vencimento"))
        .Required()
        .MaxLength(10)
        .Caption(LabelVencimentoChequeRecebimento);
}

void TChequeRecebimentoControls::showChequeRecebimento(const TBaseDto *AForma,
                                                       TTypeEventProc AEvent) const
{
    // Any event other than a search, or a DTO that is not a system-list row, leaves this null, and
    // the panel is hidden.
    const auto *forma = AEvent == TTypeEventProc::epSearch
        ? dynamic_cast<const TListaSistemaDto *>(AForma)
        : nullptr;
    // For example, a search choosing the row with Codigo "02" shows the panel, while one choosing
    // "01", or a null AForma, hides it.
    RectangleChequeRecebimento->setVisible(forma && forma->Codigo == QLatin1String("02"));
}
