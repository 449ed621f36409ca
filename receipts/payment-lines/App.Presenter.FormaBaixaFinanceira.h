#pragma once

#include "App.Base.Presenter.ListaCliente.h"

#include "DateTime.h"

#include <cstdint>
#include <memory>

// The payment lines of a settlement, kept only in the client until the settlement is posted: the
// date, account, payment method (its system-list row and its code, stored as a number: "01" is 1)
// and amount of each line, with the cheque or card data the method asks for. A line is written
// in steps: BeginSave, the method's own Post…, then EndSave (or CancelSave). Delete takes a line
// by its ID_REGISTRO.
class TFormaBaixaFinanceiraPresenter final : public TListaClientePresenter
{
public:
    TFormaBaixaFinanceiraPresenter();

    // Appends a line (left in insert state) with its date, account, method and amount.
    void BeginSave(TDateTime AData,
                   std::int64_t AIdConta,
                   std::int64_t AListaFormaPagamento,
                   const QString &ACodigoFormaPagamento,
                   const QString &AFormaPagamento,
                   const QString &AConta,
                   double AValor);
    // The cheque the company issues (payable titles) of the line being added.
    void
    PostChequePegamento(const QString &ANumero, TDateTime AVencimento, const QString &ANominal);
    // The cheque the company receives (receivable titles) of the line being added.
    void PostChequeRecebimento(std::int64_t AIdBanco,
                               const QString &AAgencia,
                               const QString &AContaCheque,
                               const QString &ANumeroCheque,
                               TDateTime AData,
                               TDateTime AVencimento,
                               const QString &ANomeCheque);
    // The card of the line being added. The card data stay in this table: no log or file gets
    // them, and the settlement sends none of them.
    void PostCartao(const QString &ANumeroCartao,
                    const QString &ANomeImpresso,
                    const QString &ACpfCnpj,
                    const QString &AVencimentoCartao,
                    const QString &ACvv);
    // Posts the line, then ProcReloadDados.
    void EndSave();
    // Drops the line being added; the table is as before BeginSave.
    void CancelSave();
    // The sum of VALOR over every line; 0 for a closed table.
    double GetTotalFormaBaixa();
    // Every line takes AData: the settlement date chosen after lines were added. Then
    // ProcReloadDados when a line changed.
    void SetDataBaixa(TDateTime AData);

protected:
    void createColumns() override;

private:
    void set(const char *AColumn, const TFieldValue &AValue);
};
