#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Lib.ItemControl.h"

#include <functional>

class TEdit;
class TLabel;
class TManagerControl;
class TPlacement;

// "Valor do Serviço" of a service row (a plan's, a kit's): the service's price times the index,
// shown, required and never saved.
void BindValorServico(TManagerControl &AManager, TEdit *AValor, TLabel *ACaption);
// The kind of use of a service (of a service row): required, chosen among the system list
// "TIPO_UTILIZACAO".
void BindTipoUtilizacao(TManagerControl &AManager, TEdit *ATipoUtilizacao, TLabel *ACaption);
// The index of a service row: 4 decimals, "1" for a new row.
void BindIndiceServico(TManagerControl &AManager,
                       TEdit *AIndice,
                       TLabel *ACaption,
                       const QString &ATitle);
// How a service row is charged: the charging form and the charge type, each required and chosen
// among its system list; ADefault: the code both take in a new row (none when empty).
void BindCobrancaServico(TManagerControl &AManager,
                         TEdit *AListaCobrancaServico,
                         TLabel *ALabelListaCobrancaServico,
                         TEdit *AListaTipoCobranca,
                         TLabel *ALabelListaTipoCobranca,
                         const QString &ADefault = {});

// A service chosen for a new row, its price in place; the row stores the index, and the value
// shows the index times the price. Chosen by the clerk (APropoe), the value takes the proposal
// while it still shows the former one: the value the index makes (AValorSegue) where the two
// follow each other, APropor where they do not. A value the clerk typed last (AValorDigitado)
// stays his, also through a save's confirmation of the lookup, and the index follows it to the
// new price (AIndiceSegue); a value the clerk's index gave follows the index (AValorSegue, where
// the two follow each other).
void SeguirServicoEscolhido(bool APropoe,
                            QWidget *AValor,
                            bool AValorDigitado,
                            const std::function<void()> &APropor,
                            const std::function<void()> &AValorSegue,
                            const std::function<void()> &AIndiceSegue);

// The index and the value follow each other while the clerk types in either (AValorSegue after a
// key in the index, AIndiceSegue after one in the value); AValorDigitado tells which he typed
// last. The edits' own handlers: the bindings keep them and run them after their own.
void TrackValorIndice(TEdit *AIndice,
                      TEdit *AValor,
                      bool &AValorDigitado,
                      std::function<void()> AValorSegue,
                      std::function<void()> AIndiceSegue);

// What the plan's three service sub-forms (included services, dependents' extra services and
// contract add-ons) share: a service lookup whose price is kept in FValorServico, the
// "Valor do Serviço" edit that shows price × index and is never saved, and the index that is.
// Descendants place the five common controls (with placeServico where none of their own stands
// among them) and bind them with the helpers below.
class TFormBaseSubCadastroServicoPlano : public TFormBaseSubCadastro
{
public:
    TLabel *LabelServico;
    TEdit *EditServico;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelIndice;
    TEdit *EditIndice;
    TLabel *LabelUtilizacao;
    TEdit *EditUtilizacao;
    TLabel *LabelListaTipoUtilizacao;
    TEdit *EditListaTipoUtilizacao;

    // The price of the service last chosen or found; 0 after the lookup was cleared.
    double ValorServico() const { return FValorServico; }

    // The base step, then the value of the row just opened is recomputed.
    void afterFillForm() override;
    void afterClearForm() override;

    // The service lookup found a service (also when a row is opened) or was cleared. Only a new
    // row takes the service's uses, usage kind and price into its edits.
    void ProcPesquisaServico(TBaseDto *ARecord, TTypeEventProc AEvent);
    // "Valor do Serviço" := index × price, in cents (half to even).
    void calcularValorServico();
    // The person typed an index: the value follows; a failure leaves the value as it was.
    void EditIndiceChangeTracking();
    // The person typed a value: the index follows (value ÷ price, unrounded); without a price
    // the index is left as it was.
    void EditValorChangeTracking();

protected:
    using TFormBaseSubCadastro::TFormBaseSubCadastro;

    // Places the five common controls: the service on the first line, value, index and uses on
    // the second, the usage kind on the third.
    void placeServico(const TPlacement &APlace);
    // Binds the service lookup with its fixed filter and the not-saved value edit.
    void bindServicoValor(TManagerControl &AManager, const QString &AFixFilter);
    // Binds the index edit (4 decimals, default "1").
    void bindIndice(TManagerControl &AManager, const QString &ATitle);
    // Binds the uses (mask of AMask digits) and the usage kind.
    void bindUtilizacao(TManagerControl &AManager, const QString &AMask);
    // The index and the value follow each other while the person types in either.
    void trackValorIndice();

    double FValorServico = 0;
    // The clerk typed the value since the index (the value is his, the index follows it).
    bool FValorDigitado = false;
    // The index and the value follow each other (trackValorIndice).
    bool FSegueValorIndice = false;
};
