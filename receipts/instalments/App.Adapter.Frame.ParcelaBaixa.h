#pragma once

#include "App.Base.Adapter.h"
#include "App.Lib.RegraValorParcela.h"
#include "Common.Base.Types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TCheckBox;
class TEdit;
class TFrameList;
class TItemControl;
class TManagerControl;
class TMemTable;
class TParcelaBaixaDto;
class TSpeedButton;

// The row of an open instalment on a settlement screen: its due date, number, value, portfolio
// and service, the interest, fine, discount and settled amount the user may type (kept
// consistent by AplicarRegraValorParcela), a selection box, and save, side-menu, withdraw and
// remove buttons whose work the host supplies. The tag text holds the instalment's id; the
// amounts leave the row as ParcelaBaixa().
class TParcelaBaixaFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TParcelaBaixaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});
    ~TParcelaBaixaFrameAdapter() override;

    TLabel *LabelTitleVencimento;
    TLabel *LabelVencimento;
    TLabel *LabelTitleNumeroParcela;
    TLabel *LabelNumeroParcela;
    TLabel *LabelTitleValorParcela;
    TLabel *LabelValorParcela;
    TLabel *LabelTitleCarteira;
    TLabel *LabelCarteira;
    TLabel *LabelDescricaoServico;
    TLabel *LabelValorJuros;
    TLabel *LabelValorMulta;
    TLabel *LabelValorDesconto;
    TLabel *LabelTotalBaixa;
    TEdit *EditValorJuros;
    TEdit *EditValorMulta;
    TEdit *EditValorDesconto;
    TEdit *EditTotalBaixa;
    TCheckBox *CheckBoxSelectParcela;
    TSpeedButton *SpeedButtonGravar;
    TSpeedButton *SpeedButtonMenuLateral;
    TSpeedButton *SpeedButtonRetirar;
    TSpeedButton *SpeedButtonRemover;

    TProcFrame ProcSalvar;
    TProcFrame ProcRemover;
    TProcFrame ProcRetirar;
    TProcFrame ProcMenuLateral;
    TProcFrame ProcSelectParcela;

    // The payment-API charge that bills the instalment (0: none).
    std::int64_t IdParcelaCobrancaApi = 0;
    std::int64_t IdCarteira = 0;
    bool IsRenegociacao = false;
    // Handed to a removal made without questions.
    QString Observacao;
    // Remove and withdraw ask first; false: the host acts silently.
    bool MostrarMensagens = true;

    // The row's amounts as a record (Id from the tag text, the four edits as shown), rebuilt on
    // every read; the same object each time, owned by the row.
    const TParcelaBaixaDto &ParcelaBaixa();
    TItemControl *FindItemControl(const QString &AComponentName) const;
    // The same, never null: a name the row never bound raises an error naming it.
    TItemControl *ItemControl(const QString &AComponentName) const;

    // Typed amounts and the selection live in the row until the host saves them.
    bool HoldsRowState() const override { return true; }

    // The four amounts by their edits' names when the clerk changed them since the row was built
    // and is not saving them (empty when not), for the row built again for the instalment to take
    // back: the amount the row's rule last ran for, or the one still typed in, comes last.
    std::vector<std::pair<QString, QString>> TypedAmounts() const;
    // Amounts the clerk confirmed for the instalment at another value (AValores.Valor), as this
    // row, built for the value read, takes back amounts typed: the interest, fine and discount
    // (the rule then makes the total of the value read), or the amount of a part payment alone;
    // none for the whole instalment.
    std::vector<std::pair<QString, QString>>
    AmountsToTypeAgain(const TValoresParcela &AValores) const;
    // Before AList's rows are built again from the table: the amounts typed into each row and
    // not yet confirmed with its ✓ are kept for the row built again for the instalment (the row
    // the clerk is typing into stays as it stands anyway).
    static void KeepTypedAmounts(TFrameList &AList);
    // Amounts typed into the row built before it, given back: the rule runs again for the amount
    // that came last, so the row stands as the clerk left it, its edits enabled as they were (an
    // amount that makes no value stays pending for the row's reading to refuse).
    void TypedTextsGivenBack() override;
    // The amounts the row shows are not those it was built with from the table: typed and not
    // confirmed with its ✓ (nor being confirmed now).
    bool HoldsUnsavedAmounts() const;
    // Before a settlement of AList's rows, which carries the amounts of the table: a row holding
    // amounts typed and not confirmed refuses it, naming the row, before anything is asked.
    static void RefuseUnsavedAmounts(TFrameList &AList);
    // The same before the instalments AIds leave AList's rows for another list, which takes them
    // with the amounts of the table; AAcao ends the warning ("grave-os antes de <AAcao>.").
    static void
    RefuseUnsavedAmounts(TFrameList &AList, const TListInt64 &AIds, const QString &AAcao);

    void SpeedButtonGravarClick();
    void SpeedButtonRemoverClick();
    void SpeedButtonRetirarClick();
    void SpeedButtonMenuLateralClick();

protected:
    // Tag, labels, portfolio, renegotiation mark and charge from the open-instalment row; the
    // settled amount alone when the row has no interest, fine or discount, else those three
    // (the row then computes its total).
    void fillRow(const TMemTable &ADataSet) override;

private:
    void changeValor(TValorAlterado AAlterado);
    TValoresParcela valores() const;
    void writeAmount(TEdit *AEdit, const QString &AText);

    std::unique_ptr<TManagerControl> FManagerControls;
    std::unique_ptr<TParcelaBaixaDto> FParcelaBaixa;
    bool FBaixaParcial = false;
    // The amount typed in since the rule last ran, if any.
    std::optional<TValorAlterado> FValorPendente;
    // The amount the rule last ran for, if any.
    std::optional<TValorAlterado> FUltimaRegra;
    // The four amounts as the row was built with them, as shown and in cents.
    QStringList FValoresMontados;
    std::vector<std::int64_t> FCentavosMontados;
    // The row's save is under way.
    bool FGravando = false;
};
