/*
 * Declares the test service-order aggregate. The entity holds an observation text and three child
 * collections, each paired with a list of int64 ids for removal; the DTO carries only the text.
 * Alongside them sit a service, a presenter that wires child presenters, a frame adapter, and the
 * registration window with pointers to its sub-forms. Boost.Describe exposes the entity's and
 * DTO's members by name, so a member left out of the describe lists cannot be reached by code that
 * walks them. The window's sub-form pointers start null and are filled in FormCreate.
 */
#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Base.Presenter.Aggregate.h"
#include "App.Base.Service.h"
#include "Common.Base.Dto.h"
#include "Common.ComplexPost.ObitoOrdemServico.h"
#include "Common.ComplexPost.ServicoOrdemServico.h"
#include "Common.Entity.FinanceiroOrdemServico.h"

#include <QStringList>

#include <memory>

class TEdit;
class TFormSubCadastroDeslocamentoOrdemServico;
class TFormSubCadastroFinanceiroOrdemServico;
class TFormSubCadastroObitoOrdemServico;
class TFormSubCadastroItemOrdemServico;
class TFormSubCadastroServicoOrdemServico;
class TLabel;

// A stand-in of the service order for the services block, its items and their trips: a record
// of one text saved with its blocks as one aggregate (/ordem-servico-teste/complex).
class TOrdemServicoTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TOrdemServicoTesteEntity)

    QString Observacao;
    // Every collection is allocated when the entity is built, so none is ever null. AfterClear
    // empties the collections instead of replacing them.
    std::unique_ptr<TObjectList<TServicoOrdemServicoComplexPost>> ServicoOrdemServicos
        = std::make_unique<TObjectList<TServicoOrdemServicoComplexPost>>();
    // The presenter passes a pointer to this list to its services child as that level's removal
    // list; the other two Remove lists are paired the same way.
    std::unique_ptr<TListInt64> RemoveServicoOrdemServicos = std::make_unique<TListInt64>();
    std::unique_ptr<TObjectList<TFinanceiroOrdemServicoEntity>> FinanceiroOrdemServicos
        = std::make_unique<TObjectList<TFinanceiroOrdemServicoEntity>>();
    std::unique_ptr<TListInt64> RemoveFinanceiroOrdemServicos = std::make_unique<TListInt64>();
    std::unique_ptr<TObjectList<TObitoOrdemServicoComplexPost>> ObitoOrdemServicos
        = std::make_unique<TObjectList<TObitoOrdemServicoComplexPost>>();
    std::unique_ptr<TListInt64> RemoveObitoOrdemServicos = std::make_unique<TListInt64>();

    void AfterClear() override;
};
// The base comes first, then every member. A member missing here is invisible to any code that
// enumerates the description.
BOOST_DESCRIBE_STRUCT(TOrdemServicoTesteEntity,
                      (TBaseEntity),
                      (Observacao,
                       ServicoOrdemServicos,
                       RemoveServicoOrdemServicos,
                       FinanceiroOrdemServicos,
                       RemoveFinanceiroOrdemServicos,
                       ObitoOrdemServicos,
                       RemoveObitoOrdemServicos))

class TOrdemServicoTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TOrdemServicoTesteDto)

    QString Observacao;
};
// The DTO describes Observacao alone, so none of the child collections appear on it.
BOOST_DESCRIBE_STRUCT(TOrdemServicoTesteDto, (TBaseDto), (Observacao))

class TOrdemServicoTesteService final : public TBaseService
{
public:
    TOrdemServicoTesteService();
};

// The template binds this presenter to the entity, the DTO and the service declared above.
class TOrdemServicoTestePresenter final : public TAggregatePresenterOf<TOrdemServicoTesteEntity,
                                                                       TOrdemServicoTesteDto,
                                                                       TOrdemServicoTesteService>
{
public:
    TOrdemServicoTestePresenter();

    // All five lists are passed to Child in the constructor. The item and trip lists are also
    // handed by pointer to nested presenters in afterConnectChildren, so this presenter must
    // outlive them.
    QStringList ListRemoveServicoOrdemServico;
    QStringList ListRemoveItemOrdemServico;
    QStringList ListRemoveDeslocamentoOrdemServico;
    QStringList ListRemoveFinanceiroOrdemServico;
    QStringList ListRemoveObitoOrdemServico;

protected:
    void afterConnectChildren() override;
};

class TOrdemServicoTesteFrameAdapter final : public TFrameBaseAdapterCadastro
{
public:
    explicit TOrdemServicoTesteFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    // Set by the constructor through AddHeadline, keyed "OBSERVACAO".
    TLabel *LabelObservacao;
};

// The small parent window: its own text, then the services block with its items and their
// trips; the order's totalizer recomputes the block by value whenever the items change.
class TFormCadastroOrdemServicoTeste final
    : public TFormOf<TFormBaseCadastro, TOrdemServicoTestePresenter, TOrdemServicoTesteFrameAdapter>
{
public:
    explicit TFormCadastroOrdemServicoTeste(QWidget *AParent = nullptr);
    // The child windows outlive this part of the window: their calls into it end first.
    ~TFormCadastroOrdemServicoTeste() override;

    TLabel *LabelObservacao;
    TEdit *EditObservacao;

    // These pointers stay null until FormCreate runs, which is why the destructor checks each one.
    TFormSubCadastroServicoOrdemServico *Servicos = nullptr;
    TFormSubCadastroItemOrdemServico *Itens = nullptr;
    TFormSubCadastroDeslocamentoOrdemServico *Deslocamentos = nullptr;
    TFormSubCadastroFinanceiroOrdemServico *Financeiro = nullptr;
    TFormSubCadastroObitoOrdemServico *Obito = nullptr;
    // Counts calls to the services form's totalizer; it starts at zero and is only ever
    // incremented.
    int Totalizacoes = 0;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void changeListMenuGrupo() override;
};
