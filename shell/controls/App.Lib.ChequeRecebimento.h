#pragma once

#include <array>

class TBaseDto;
class TDateEdit;
class TEdit;
class TLabel;
class TManagerControl;
class TRectangle;
enum class TTypeEventProc;

// Where one field of the received-cheque block stands in its panel: caption at (X, Y), the
// control below it, Width wide.
struct TChequeRecebimentoPlace
{
    int X;
    int Y;
    int Width;
};

// The block of a cheque received as payment, as the windows that take one (a payment form "02")
// hold it: a panel headed "CHEQUE RECEBIMENTO" with the bank, branch, account, number, date, due
// date and owner, all required. A window derives from it beside its base window, creates the
// panel, places the fields in it, binds them after its own bindings, and shows the panel while
// the chosen payment form is a cheque.
class TChequeRecebimentoControls
{
public:
    TRectangle *RectangleChequeRecebimento = nullptr;
    TLabel *LabelChequeRecebimento = nullptr;
    TLabel *LabelBancoChequeRecebimento = nullptr;
    TEdit *EditBancoChequeRecebimento = nullptr;
    TLabel *LabelAgenciaChequeRecebimento = nullptr;
    TEdit *EditAgenciaChequeRecebimento = nullptr;
    TLabel *LabelContaChequeRecebimento = nullptr;
    TEdit *EditContaChequeRecebimento = nullptr;
    TLabel *LabelNumeroChequeRecebimento = nullptr;
    TEdit *EditNumeroChequeRecebimento = nullptr;
    TLabel *LabelDataChequeRecebimento = nullptr;
    TDateEdit *DateEditDataChequeRecebimento = nullptr;
    TLabel *LabelNomeChequeRecebimento = nullptr;
    TEdit *EditNomeChequeRecebimento = nullptr;
    TLabel *LabelVencimentoChequeRecebimento = nullptr;
    TDateEdit *DateEditVencimentoChequeRecebimento = nullptr;

protected:
    TChequeRecebimentoControls() = default;
    ~TChequeRecebimentoControls() = default;

    // The heading and the fields in RectangleChequeRecebimento, in the order bank, branch,
    // account, number, date, due date, owner.
    void placeChequeRecebimento(const std::array<TChequeRecebimentoPlace, 7> &APlaces);
    // The cheque's bindings: its checks and the cheque date's default (today).
    void bindChequeRecebimento(TManagerControl &AManager) const;
    // The panel shown while the system-list row chosen as payment form is a cheque ("02").
    void showChequeRecebimento(const TBaseDto *AForma, TTypeEventProc AEvent) const;
};
