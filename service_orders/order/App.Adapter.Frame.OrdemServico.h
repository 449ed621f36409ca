#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "App.Lib.Theme.ColorFinanceiro.h"

#include <QString>

#include <cstdint>

class TLabel;
class TMemTable;
class TRectangle;
class TSpeedButton;

// What the colour of a service order row depends on, as its list columns give it.
struct TOrdemServicoSituacao
{
    QString CodigoStatus;
    bool IsTitularFalecido = false;
    bool IsExisteParcelasAbertas = false;
    bool IsTodasParcelasPagas = false;
};

// The theme colour of a service order row's stripe, each later rule winning: deceased holder,
// concluded ("C"), open instalments, every instalment paid, cancelled ("X"); null keeps the row's
// own stripe.
TAlphaColor TColorFinanceiroApp::*OrdemServicoCor(const TOrdemServicoSituacao &ASituacao);

// A row of the service order list: the contracting person, date, status, attendant, type, the
// total of the payment lines, the deceased (hidden when none) and whether the order is social,
// a branch's, an agreement's or private; its stripe coloured by the order's state, and the
// side-menu button with the registration row's buttons.
class TOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TOrdemServicoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelContratante;
    TLabel *LabelTitleData;
    TLabel *LabelData;
    TLabel *LabelTitleStatus;
    TLabel *LabelStatus;
    TLabel *LabelTitleAtendente;
    TLabel *LabelAtendente;
    TLabel *LabelTitleTipoOrdemServico;
    TLabel *LabelTipoOrdemServico;
    TLabel *LabelTitleValorTotalFinanceiro;
    TLabel *LabelValorTotalFinanceiro;
    TLabel *LabelTitleFalecido;
    TLabel *LabelFalecido;
    TLabel *LabelTitleIsSocial;
    TLabel *LabelIsSocial;
    TLabel *LabelTitleIsFilial;
    TLabel *LabelIsFilial;
    TLabel *LabelTitleIsConveniado;
    TLabel *LabelIsConveniado;
    TLabel *LabelTitleIsParticular;
    TLabel *LabelIsParticular;
    TSpeedButton *SpeedButtonMenuLateral;

    QString CodigoStatus;
    std::int64_t IdPessoaFalecido = 0;
    bool ContemFinanceiro = false;
    QString JustificativaCancelamento;
    // The window's side menu, run by the row's button when set.
    TProcFrame ProcMenuLateral;

    void SpeedButtonMenuLateralClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
