#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Plano.Calculo.h"

#include "App.Lib.ItemControl.h"

#include "MemTable.h"

// A presenter of a plan's service rows (the plan's included services, a dependent's extra
// services): a row takes the chosen service's name and price and the chosen usage kind's text and
// code. The kinds differ in their entity, row, service, columns and search fields.
template<class TEntity, class TRow, class TService>
class TBaseServicoPlanoPresenterOf : public TSubCadastroPresenterOf<TEntity, TRow, TService>
{
protected:
    using TSubCadastroPresenterOf<TEntity, TRow, TService>::TSubCadastroPresenterOf;

    // SERVICO and VALOR: the chosen service's name and price; TIPO_UTILIZACAO and
    // CODIGO_TIPO_UTILIZACAO: the chosen usage kind's text and code.
    void afterUpdateInfoRegistroFK() override
    {
        this->fillColumnFromControl(QStringLiteral("SERVICO"), QStringLiteral("EditServico"));
        // The service lookup leaves "usage base;price"; a price it left out stays 0.
        if (const TItemControl *servico = this->FindItemControl(QStringLiteral("EditServico")))
            this->DataSetInfo()
                .FieldByName(QStringLiteral("VALOR"))
                ->SetAsFloat(PlanoCalculo::OtherInfoNumber(servico->OtherInfo, 1));
        this->fillColumnFromControl(QStringLiteral("TIPO_UTILIZACAO"),
                                    QStringLiteral("EditListaTipoUtilizacao"));
        this->fillColumnFromControl(QStringLiteral("CODIGO_TIPO_UTILIZACAO"),
                                    QStringLiteral("EditListaTipoUtilizacao"),
                                    true);
    }
};
