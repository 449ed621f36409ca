#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>

class QWidget;
class TAniIndicator;
class TContratoFrameAdapter;
class TContratoPresenter;
class TFormMenuPrint;

// The contract the actions of a contract list row act on, as the row shows it.
struct TContratoAcoesContexto
{
    std::int64_t IdContrato = 0;
    // 0 when the row shows no number.
    std::int64_t NumeroContrato = 0;
    QString NomeTitular;
    std::int64_t IdPessoaTitular = 0;

    // Read from a row: its tag text (the contract id; one that is no 64-bit integer raises the
    // conversion error), LabelTitular, IdPessoaTitular and LabelCodigo.
    static TContratoAcoesContexto FromRow(const TContratoFrameAdapter &ARow);
};

// What the contract window offers around a contract besides editing it: the side menu of a row
// (the contract's billing, receipts, occurrences, closing reason, financial cancellation and
// prints), the print options after a new contract was saved, the prints on their own and the
// warnings of a row. The views and report windows of other subsystems are created by class name
// and reached through their small interfaces; one that is not available gives
// "WARNING:O formulário %s não está disponível." and nothing else.
class TContratoAcoes final
{
public:
    explicit TContratoAcoes(const TContratoAcoesContexto &AContexto)
        : m_contexto(AContexto)
    { }

    const TContratoAcoesContexto &Contexto() const { return m_contexto; }

    // The side menu of the row's contract, titled with the holder name; closes after a choice.
    TFormMenuPrint &MenuLateral() const;
    // The prints of a contract just saved, titled with the holder name; stays open after a
    // choice so that several documents can be printed.
    TFormMenuPrint &MenuOpcoesImpressao() const;

    // One of the contract reports ("cancelamento-contrato", "termo-suspensao" ...) printed
    // without asking. Failures raise.
    void ImprimirRelatorioContrato(const QString &AResource) const;

    // The row's warning with the death information of the contract's open service orders, in
    // the alert window. Main thread.
    static void
    MostrarAviso(TContratoPresenter &APresenter, const QString &AAviso, std::int64_t AIdContrato);
    // The warning text followed, when there is any, by the death information.
    static QString TextoAviso(const QString &AAviso, const QString &AInformacoesObito);

    // Asks whether to give the contract members their missing draw numbers and, on yes, asks
    // the back end on a worker behind the wait overlay, with ALoading (may be null) shown
    // meanwhile. The request holds nothing of the window, which may be closed meanwhile.
    static void GerarNumerosSorteio(TAniIndicator *ALoading);

private:
    TContratoAcoesContexto m_contexto;
};
