#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "App.Lib.Theme.ColorFinanceiro.h"

#include "DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>

class TLabel;
class TMemTable;
class TSpeedButton;

// What the stripe of a member row depends on, as the member columns give it.
struct TDependenteContratoSituacao
{
    bool IsEmCarencia = false;
    TDateTime DataBaixa = 0;
    bool IsFalecido = false;
};

// The theme colour of a member row's stripe at the moment AAgora, or none to keep the row's own:
// the waiting period, then a leave date reached (today counts), then death, each later one
// winning.
TAlphaColor TColorFinanceiroApp::*
dependenteContratoCor(const TDependenteContratoSituacao &ASituacao, TDateTime AAgora);

// A row of the contract's members: the person, kinship, membership and leave dates, leave
// reason, age and whether the member has additional services, the side-menu and contacts
// buttons, with the registration row's edit, remove and view buttons. Removing the row runs
// ProcTotalizadorContrato afterwards, so the contract total leaves the member out.
class TDependenteContratoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TDependenteContratoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelPessoa;
    TLabel *LabelTitleParentesco;
    TLabel *LabelParentesco;
    TLabel *LabelTitleDataFiliacao;
    TLabel *LabelDataFiliacao;
    TLabel *LabelTitleDataBaixa;
    TLabel *LabelDataBaixa;
    TLabel *LabelTitleBaixaContrato;
    TLabel *LabelBaixaContrato;
    TLabel *LabelTitleIdade;
    TLabel *LabelIdade;
    TLabel *LabelTitleContemServicosAdicionais;
    TLabel *LabelContemServicosAdicionais;
    TSpeedButton *SpeedButtonMenuLateral;
    TSpeedButton *SpeedButtonAbrirContatos;

    std::function<void()> ProcTotalizadorContrato;
    TProcFrame ProcAbrirContatos;
    TProcFrame ProcMenuLateral;
    std::int64_t IdPessoa = 0;
    QString CpfDependente;

    void SpeedButtonMenuLateralClick();
    void SpeedButtonAbrirContatosClick();
    void SpeedButtonRemoveClick() override;

protected:
    // The person and document, the age, the additional-services answer and the stripe.
    void fillRow(const TMemTable &ADataSet) override;
};
