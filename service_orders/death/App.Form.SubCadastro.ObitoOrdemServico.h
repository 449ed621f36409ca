#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "App.Adapter.Frame.ObitoOrdemServico.h"

#include <cstdint>
#include <functional>
#include <memory>

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TLayout;
class TMemo;
class TPessoaDto;
class TObitoOrdemServicoDto;
class TTextoCarenciaDto;
class TVertScrollBox;
template<class T>
class TValueReadAhead;

// "informações sobre o Óbito": the death record of a service order. Choosing the deceased shows
// the person's contract, kinship, plan, age and open charges, reads the person's carência text
// (handed on through ProcCallTextoCarencia) and, for a person with a contract chosen by the user,
// adds the contract's services to the order behind the wait overlay (ProcInserirServicos); a
// person without a contract chosen by the user takes the former deceased's services away
// (ProcRemoverServicos), as the warning before the search says. Whoever comes next, or nobody,
// the former deceased's carência text goes, so an item added by hand takes none of it. A record
// opened with its stored deceased shows the same data and reads the carência text, but
// adds no services: the stored items stay as they were saved.
class TFormSubCadastroObitoOrdemServico final : public TFormOf<TFormBaseSubCadastro,
                                                               TObitoOrdemServicoPresenter,
                                                               TObitoOrdemServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroObitoOrdemServico(QWidget *AParent = nullptr);
    ~TFormSubCadastroObitoOrdemServico() override;

    TVertScrollBox *VertScrollBoxCertidao;
    TVertScrollBox *VertScrollBoxInformacoesFalecido;

    TLabel *LabelDataObito;
    TDateEdit *DateEditDataObito;
    TLabel *LabelPessoaFalecido;
    TEdit *EditPessoaFalecido;
    TLayout *LayoutInformacoesFalecido;
    TLabel *LabelTitleNumeroContrato;
    TLabel *LabelNumeroContrato;
    TLabel *LabelTitleParentesco;
    TLabel *LabelParentesco;
    TLabel *LabelTitlePlano;
    TLabel *LabelPlano;
    TLabel *LabelTitleIdade;
    TLabel *LabelIdade;
    TLabel *LabelQuantidadeParcelasAbertas;
    TLabel *LabelInformacaoCarencia;

    TLabel *LabelLocalObito;
    TEdit *EditLocalObito;
    TLabel *LabelCertidaoObito;
    TEdit *EditCertidaoObito;
    TLabel *LabelMedico;
    TEdit *EditMedico;
    TLabel *LabelCrm;
    TEdit *EditCrm;
    TLabel *LabelFumdec;
    TEdit *EditFumdec;
    TLabel *LabelResponsavelFumdec;
    TEdit *EditResponsavelFumdec;
    TLabel *LabelCadastroObito;
    TEdit *EditCadastroObito;
    TLabel *LabelDeclaracaoObito;
    TEdit *EditDeclaracaoObito;
    TCheckBox *CheckBoxIsCorpoNecropsiado;
    TLabel *LabelCausaObito;
    TMemo *MemoCausaObito;

    TLabel *LabelTamanho;
    TEdit *EditTamanho;
    TLabel *LabelPeso;
    TEdit *EditPeso;
    TLabel *LabelParticularidade;
    TEdit *EditParticularidade;
    TLabel *LabelListaReligiao;
    TEdit *EditListaReligiao;
    TLabel *LabelLocalVelorio;
    TEdit *EditLocalVelorio;
    TLabel *LabelHorarioVelorio;
    TEdit *EditHorarioVelorio;
    TLabel *LabelPessoaCemiterio;
    TEdit *EditPessoaCemiterio;
    TLabel *LabelHorarioSepultamento;
    TEdit *EditHorarioSepultamento;
    TLabel *LabelObservacao;
    TMemo *MemoObservacao;

    // The last deceased with a contract, its contract's number and its carência base.
    std::int64_t IdPessoaFalecido() const { return m_idPessoaFalecido; }
    std::int32_t NumeroContratoFalecido() const { return m_numeroContratoFalecido; }
    double BaseCalculoCarencia() const { return m_baseCalculoCarencia; }
    // The deceased's carência text; null when there is none (owned by this form).
    const TTextoCarenciaDto *TextoCarencia() const { return m_textoCarencia.get(); }

    // Adds the deceased's services to the order (main thread; its request runs on a worker).
    std::function<void()> ProcInserirServicos;
    // Sends the read ProcInserirServicos makes for that deceased ahead, beside the carência's.
    std::function<void(std::int64_t AIdPessoaFalecido)> ProcAdiantarServicos;
    // Removes the services added for a former deceased: the user chose a person without a
    // contract.
    std::function<void()> ProcRemoverServicos;
    // Before the deceased is searched: the warning about the services added automatically.
    std::function<void()> ProcVerificarServicos;
    // After every reading of the carência text, and when another deceased (or none) lets it
    // go: hands it to the items.
    std::function<void()> ProcCallTextoCarencia;

    // The deceased's data of the chosen (or stored, AEscolhido false) person; a cleared lookup
    // hides it.
    void aplicarFalecido(const TPessoaDto *APessoa, bool AEscolhido);

    // The reads a stored death record makes once it shows, sent as soon as the record is read:
    // the records its lookups name (the deceased's among them) and the deceased's carência text,
    // each taken at its turn. What the record's showing does not take (a deceased without a
    // contract reads no carência text) is let go, and so is all of it with DropLeiturasAdiante.
    void LerAdiante(const TObitoOrdemServicoDto &AObito);
    void DropLeiturasAdiante();

    void afterNovo() override;

protected:
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;

private:
    void lerTextoCarencia(std::int64_t AIdPessoa);
    void inserirServicos();

    std::int64_t m_idPessoaFalecido = 0;
    std::int32_t m_numeroContratoFalecido = 0;
    double m_baseCalculoCarencia = 0;
    std::unique_ptr<TTextoCarenciaDto> m_textoCarencia;
    // The carência text read ahead for that person (LerAdiante).
    std::int64_t m_carenciaAdianteDe = 0;
    std::unique_ptr<TValueReadAhead<std::unique_ptr<TTextoCarenciaDto>>> m_carenciaAdiante;
};
