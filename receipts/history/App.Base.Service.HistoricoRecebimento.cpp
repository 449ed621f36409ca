/*
 * Clears the earlier request, then sends one paged GET to the resource name followed by "/" and
 * the owner's id, leaving the reply for the caller.
 */
#include "App.Base.Service.HistoricoRecebimento.h"

void TBaseServiceHistoricoRecebimento::getPagina(std::int64_t AId, int APage, int ALimit)
{
    ClearRequest();
    ExecuteGet(ResourceName() + u'/' + QString::number(AId),
               QString(),
               QString(),
               true,
               APage,
               ALimit,
               QString());
}
