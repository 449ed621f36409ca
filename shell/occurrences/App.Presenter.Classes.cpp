/*
 * The class-name list behind the lookup. TClassesService reaches the back end, and
 * CreateFieldsDataSet adds two text columns after the base's. findByFilterToDataSet fills them
 * from TClassesDto rows after the base's step.
 */
#include "App.Presenter.Classes.h"

#include "App.Service.Classes.h"
#include "Common.Dto.Classes.h"

ZUNTA_REGISTER_PRESENTER(TClassesPresenter)

TClassesPresenter::TClassesPresenter()
    : TBaseCadastroPresenter(QStringLiteral("TClassesPresenter"))
{ }

std::unique_ptr<TBaseEntity> TClassesPresenter::CreateEntity()
{
    return nullptr;
}

std::unique_ptr<TBaseService> TClassesPresenter::CreateService()
{
    return std::make_unique<TClassesService>();
}

void TClassesPresenter::CreateFieldsDataSet()
{
    TBaseCadastroPresenter::CreateFieldsDataSet();
    // Names take up to 100 characters and descriptions up to 200.
    DataSetInfo().AddField(QStringLiteral("NOME_CLASSE"), TFieldType::String, 100);
    DataSetInfo().AddField(QStringLiteral("DESCRICAO_CLASSE"), TFieldType::String, 200);
}

void TClassesPresenter::findByFilterToDataSet()
{
    TBaseCadastroPresenter::findByFilterToDataSet();
    TBasePresenter::findByFilterToDataSet<TClassesDto>();
}
