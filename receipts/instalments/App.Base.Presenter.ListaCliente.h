#pragma once

#include "App.Base.Presenter.Cadastro.h"

#include <cstdint>
#include <memory>

// A list of a settlement window that only the client fills (payment lines, instalments moved to
// a bonus, a cancellation or a renegotiation): no record and no service, and a table open from
// creation on, since rows come in before any load. Descendants declare their columns.
class TListaClientePresenter : public TBaseCadastroPresenter
{
public:
    // Deletes the row whose ID_REGISTRO is AIdRegistro, then ProcReloadDados; a row the table does
    // not hold raises "WARNING:Informações não localizadas." and changes nothing.
    bool Delete(std::int64_t AIdRegistro) override;

protected:
    using TBaseCadastroPresenter::TBaseCadastroPresenter;

    // The list's columns, after the base columns.
    virtual void createColumns() = 0;

    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    std::unique_ptr<TBaseService> CreateService() override { return nullptr; }
    void CreateFieldsDataSet() final;
};
