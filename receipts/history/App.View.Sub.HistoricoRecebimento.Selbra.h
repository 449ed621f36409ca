#pragma once

#include "App.Base.View.Sub.HistoricoRecebimento.h"
#include "App.Interf.Form.HistoricoRecebimento.h"

#include <QString>

#include <cstdint>

class THistoricoRecebimentoSelbraPresenter;

// "Histórico de Recebimentos do Sistema (Importação)": the receipt history the earlier system
// kept for a client, a page of 100 at a time in the order the back end sends it, with the text
// search over the page loaded and four totals over the rows shown. Prints nothing. Opened by
// class name by the contract window.
class TFormSubViewHistoricoRecebimentoSelbra final : public TFormBaseSubViewHistoricoRecebimento,
                                                     public IFormSubViewHistoricoRecebimentoSelbra
{
public:
    explicit TFormSubViewHistoricoRecebimentoSelbra(QWidget *AParent = nullptr);

    TLabel *LabelTotalPago;
    TLabel *LabelTotalBonificado;
    TLabel *LabelTotalCancelamento;
    TLabel *LabelQuantidadeMensalidade;

    void SetIdCliente(std::int64_t AIdCliente) override;
    void SetNomeTitular(const QString &ANomeTitular) override;
    // The first page, read once the view shows; "WARNING:Informações não localizadas." when the
    // client has none, or the failure of the read, told and the view closed.
    void Execute() override;

    THistoricoRecebimentoSelbraPresenter &Presenter() const;

protected:
    void setIdPresenter() override;
    TProcBase &executeFiltrosPresenter() override;
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override;
    void totalizar() override;
    void fillTotais() override;

private:
    std::int64_t FIdCliente = 0;
};
