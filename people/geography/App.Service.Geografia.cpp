/*
 * Runs one GET on the service and reads the reply as a new record of the requested class.
 */
#include "App.Service.Geografia.h"

std::unique_ptr<TSerializeObject> findGeografia(TBaseService &AService,
                                                const TClassInfo &AClass,
                                                const QString &APath,
                                                const QString &ASearch)
{
    // Cleared first, so nothing set for an earlier request on the same service goes with this one.
    AService.ClearRequest();
    AService.ExecuteGet(
        AService.ResourceName() + APath, ASearch, QString(), true, 1, 100, QString());
    // The record is built as AClass; the template overload casts it back to that type.
    return AService.readReplyObject(AClass);
}
