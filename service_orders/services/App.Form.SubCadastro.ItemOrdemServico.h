#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Adapter.Frame.ItemOrdemServico.h"
#include "App.Lib.ItemControl.h"

#include <cstdint>
#include <functional>
#include <optional>

class TCheckBox;
class TDateEdit;
class TEdit;
class TFormSubCadastroDeslocamentoOrdemServico;
class TLabel;
class TMemo;
class TTextoCarenciaDto;

// "Itens do Serviço": the service items of a service order inside its services block: the
// service (a kit adds its members instead), quantity, unit value, date, company, staff and
// descriptions, with the item's trips as the group "Deslocamento". While the deceased has a
// carência, a service chosen for a new item takes its percentage of the value (with a warning).
// The window hands in what runs after the items changed (the order's totals).
class TFormSubCadastroItemOrdemServico final : public TFormOf<TFormBaseSubCadastro,
                                                              TItemOrdemServicoPresenter,
                                                              TItemOrdemServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroItemOrdemServico(QWidget *AParent = nullptr);

    TLabel *LabelServico;
    TEdit *EditServico;
    TCheckBox *CheckBoxIsServicoBonificado;
    TLabel *LabelDataServico;
    TDateEdit *DateEditDataServico;
    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelTotal;
    TEdit *EditTotal;
    TLabel *LabelPessoaTecnico;
    TEdit *EditPessoaTecnico;
    TLabel *LabelPessoaAuxiliarTecnico;
    TEdit *EditPessoaAuxiliarTecnico;
    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;
    TLabel *LabelDescricaoExterna;
    TMemo *MemoDescricaoExterna;
    TLabel *LabelDescricaoInterna;
    TMemo *MemoDescricaoInterna;

    TFormSubCadastroDeslocamentoOrdemServico *FormDeslocamentoOrdemServico = nullptr;

    // Run after the items changed: a row stored, removed, or the deceased's services added.
    std::function<void()> ProcCalcularTotal;
    // The current deceased's carência (copied); null for none.
    void SetTextoCarencia(const TTextoCarenciaDto *ATextoCarencia);

    // A row added automatically is in the list.
    bool existemServicosFalecido();
    // The deceased's services added to the list (see the presenter), the list shown again and
    // the totals recomputed. A failed read raises and changes nothing.
    bool inserirServicosPeloFalecido(std::int64_t AIdPessoaFalecido, TDateTime ADataCompetencia);
    // Their read sent ahead (see the presenter).
    void adiantarServicosPeloFalecido(std::int64_t AIdPessoaFalecido, TDateTime ADataCompetencia);
    // The rows added automatically removed (see the presenter), the list shown again and the
    // totals recomputed.
    void removerServicosPeloFalecido();

    void afterFillForm() override;
    // A bonus item's value stays 0, and an item the order added by itself from the deceased's
    // contract keeps the contract's value and quantity: neither takes typing.
    void afterEnabledControls() override;
    void afterSave() override;
    void afterNovo() override;
    void afterClearForm() override;
    void updateAfterSave() override;
    void beforeSave() override;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
    void connectRow(TItemOrdemServicoFrameAdapter &ARow, TMemTable &ADataSet) override;

private:
    struct TCarencia
    {
        double Porcentagem = 0;
        std::int64_t IdItemCarencia = 0;
        QString NomeCarenciaAplicada;
    };

    bool isRegistroNovo() const;
    void calcularTotalItem();
    void aplicarBonificacao();
    void escolherServico(TBaseDto *ARecord, TTypeEventProc AEvent);
    // The item's waiting-period note and, for a value of 0, its total.
    void atualizarEstadoItem();
    // The item open is one the order added by itself from the deceased's contract.
    bool isAdicionadoAutomaticamente();
    // Runs AProc on the edited item's row among all the rows (the list's filter set aside and
    // put back); nothing when the table is closed or holds no such row.
    void comItemEditado(const std::function<void(const TMemTable &)> &AProc);
    // Every road that stores the item (its ✓, its return or close asking to save, the order's
    // save): a kit adds its members without the field checks (the open trip saved first, as any
    // save does, to go with them), any other service the row of the controls; the totals are
    // recomputed either way.
    void saveRecord(QObject *Sender) override;
    // The item's fields as its save checks them: a kit's only its date, which its members take.
    bool validOwnControls() override;
    void salvarKit();
    void calcularTotal();

    std::optional<TCarencia> m_textoCarencia;
    bool m_isServicoKit = false;
};
