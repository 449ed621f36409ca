/*
 * Builds the agreement presenter. The constructor declares the record's fields and its child tree:
 * professionals with their specialties nested under them, and services beside them, each tied to a
 * remove list and to the complex post's collection and remove members. getById, PostComplexService
 * and afterClearAggregate keep m_quantidadeUnidades in step with the agreement last read or saved.
 * afterConnectChildren gives the professional presenter the specialty table.
 */
#include "App.Presenter.Convenio.h"

#include "App.Presenter.EspecialidadeProfissionalConvenio.h"
#include "App.Presenter.ProfissionalConvenio.h"
#include "App.Presenter.ServicoConvenio.h"
#include "Common.Entity.Convenio.h"

ZUNTA_REGISTER_PRESENTER(TConvenioPresenter)

TConvenioPresenter::TConvenioPresenter()
    : TAggregatePresenterOf(QStringLiteral("TConvenioPresenter"),
                            { { "ID_PESSOA", 0, "0000000000" },
                              { "DESCONTO" },
                              { "LISTA_SEGMENTO", 0, "0000000000" },
                              { "ANOTACOES" },
                              { "PESSOA", 100 },
                              { "SEGMENTO", 100 },
                              { "ESPECIALIDADES", 1000 } })
{
    using P = TConvenioComplexPost;
    // The specialty child is chained under the professional child, so its rows go into each
    // professional's post and not into the agreement's.
    Child<TProfissionalConvenioPresenter>(
        ListRemoveProfissionalConvenio, &P::ProfissionalConvenios, &P::RemoveProfissionalConvenios)
        .Child<TEspecialidadeProfissionalConvenioPresenter>(
            ListRemoveEspecialidadeProfissionalConvenio,
            &TProfissionalConvenioComplexPost::EspecialidadeProfissionalConvenios,
            &TProfissionalConvenioComplexPost::RemoveEspecialidadeProfissionalConvenios);
    // Services are a direct child of the agreement, alongside the professionals.
    Child<TServicoConvenioPresenter>(
        ListRemoveServicoConvenio, &P::ServicoConvenios, &P::RemoveServicoConvenios);
}

std::optional<TObjectList<TConvenioDto>> TConvenioPresenter::findAllFirstPage()
{
    return TBasePresenter::findAllFirstPage<TConvenioDto>();
}

std::unique_ptr<TSerializeObject> TConvenioPresenter::getById(std::int64_t AId)
{
    auto found = service().findById<TConvenioEntity>(AId);
    // An id that finds no agreement leaves 0 units.
    m_quantidadeUnidades = found ? found->QuantidadeUnidades : 0;
    return found;
}

std::unique_ptr<TSerializeObject> TConvenioPresenter::PostComplexService()
{
    TConvenioComplexPost &body = *entity();
    // Sent back exactly as it was read, since no control edits it.
    body.QuantidadeUnidades = m_quantidadeUnidades;
    AppendChildren(body);
    std::unique_ptr<TConvenioComplexPost> saved = postComplex(body);
    if (saved)
        m_quantidadeUnidades = saved->QuantidadeUnidades;
    return saved;
}

void TConvenioPresenter::afterClearAggregate()
{
    // A cleared, new agreement starts again from 0 units.
    m_quantidadeUnidades = 0;
}

void TConvenioPresenter::afterConnectChildren()
{
    // Does nothing when no professional child is connected.
    if (auto *profissionais = ChildPresenter<TProfissionalConvenioPresenter>())
        profissionais->SetGrandchildTable(
            ChildDataSet<TEspecialidadeProfissionalConvenioPresenter>(),
            &ListRemoveEspecialidadeProfissionalConvenio);
}
