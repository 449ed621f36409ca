/*
 * Issues the bulk update's REST calls under ResourceName() followed by the kind's segment: a list
 * read, a read by ID and the post of the rows as JSON. Each call starts with ClearRequest.
 */
#include "App.Service.AtualizacaoValores.h"

#include "App.Lib.Utils.h"
#include "Common.Lib.JSON.h"
#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TAtualizacaoValoresService)

TAtualizacaoValoresService::TAtualizacaoValoresService()
    : TBaseService(QStringLiteral("TAtualizacaoValoresService"))
{ }

std::optional<std::vector<std::unique_ptr<TSerializeObject>>>
TAtualizacaoValoresService::GetList(const QString &AResource, const TClassInfo &ARowClass)
{
    ClearRequest();
    ExecuteGetWithFilter(ResourceName() + u'/' + AResource, nullptr);
    return readReplyListIfAny(ARowClass);
}

std::unique_ptr<TSerializeObject> TAtualizacaoValoresService::GetById(std::int64_t AId,
                                                                      const QString &AResource,
                                                                      const TClassInfo &ARowClass)
{
    ClearRequest();
    ExecuteGetWithFilter(ResourceName() + u'/' + AResource + u'/' + QString::number(AId), nullptr);
    // 304, or a status below 400 without JSON, yields null instead of an empty record; a status of
    // 400 or more goes on to readReplyObject.
    if (StatusCode() == 304 || (StatusCode() < 400 && !ResponseJson()))
        return nullptr;
    return readReplyObject(ARowClass);
}

void TAtualizacaoValoresService::PostAtualizacaoValores(
    const QString &AResource, const std::vector<const TSerializeObject *> &AList)
{
    ClearRequest();
    // The post alone raises the timeout to AtualizacaoTimeOut, since a run may take long on the
    // back end.
    SetTimeOut(AtualizacaoTimeOut);
    Request().AddBody(TDravikJson::ObjectsToJson(AList), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + u'/' + AResource);
    TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
}
