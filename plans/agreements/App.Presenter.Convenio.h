#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Convenio.h"
#include "Common.ComplexPost.Convenio.h"
#include "Common.Dto.Convenio.h"
#include "Common.FilterClass.Convenio.h"

#include <QStringList>

#include <cstdint>
#include <optional>

// The agreements: lists them (also for the agreement lookup and the plan window) and saves an
// agreement with its professionals, their specialties and its services as one aggregate, built
// from the tables the agreement window's sub-forms edit: each professional with the specialty
// rows hanging under it, the removed specialties in the first professional.
class TConvenioPresenter final : public TAggregatePresenterOf<TConvenioComplexPost,
                                                              TConvenioDto,
                                                              TConvenioService,
                                                              TConvenioFilterClass>
{
public:
    TConvenioPresenter();

    // The ids (as text) of stored children removed in the window, one list per child kind; the
    // sub-forms' presenters add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveProfissionalConvenio;
    QStringList ListRemoveServicoConvenio;
    QStringList ListRemoveEspecialidadeProfissionalConvenio;

    // The first 100 agreements, without search text, fixed filter or filter body; no list for a
    // 304 reply. May run on a worker.
    std::optional<TObjectList<TConvenioDto>> findAllFirstPage();

protected:
    // The agreement alone; its children are read by the sub-forms.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    // The body also carries the number of units as read.
    std::unique_ptr<TSerializeObject> PostComplexService() override;
    void afterClearAggregate() override;
    // The professionals' presenter removes a professional's specialties with him or her.
    void afterConnectChildren() override;

private:
    // No control shows the number of units: a stored agreement sends back what it was read or
    // saved with, a new one 0.
    std::int32_t m_quantidadeUnidades = 0;
};
