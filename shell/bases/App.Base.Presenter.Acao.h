#pragma once

#include "App.Base.Presenter.h"

#include <memory>
#include <type_traits>

// The presenter of an action view (a change of holder, a card renewal, a balance transfer ...):
// it binds the view's controls and runs the view's action but edits no record, so it has no
// entity. TBase is TBasePresenter or TBaseCadastroPresenter; TService is the service its action
// calls through the base, void for none (an action that makes its own service or goes through
// another presenter).
template<class TBase, class TService = void>
class TAcaoPresenterOf : public TBase
{
protected:
    using TBase::TBase;

    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    std::unique_ptr<TBaseService> CreateService() override
    {
        if constexpr (std::is_void_v<TService>)
            return nullptr;
        else
            return std::make_unique<TService>();
    }
};
