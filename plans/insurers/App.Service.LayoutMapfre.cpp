/*
 * Reads the rows of the insurer's files for one batch, or for a date, from the back end, plus the
 * count of draw numbers. All four row reads go through one template that clears the request,
 * issues a GET and parses a page of rows.
 */
#include "App.Service.LayoutMapfre.h"

#include "FormatSettings.h"
#include "SysUtils.h"

ZUNTA_REGISTER_SERVICE(TLayoutMapfreService)

TLayoutMapfreService::TLayoutMapfreService()
    : TBaseService(QStringLiteral("TLayoutMapfreService"))
{ }

template<class T>
std::optional<TObjectList<T>> TLayoutMapfreService::readRowsAt(const QString &APath)
{
    // Clearing first keeps parameters of an earlier request on this service out of this one.
    ClearRequest();
    ExecuteGet(ResourceName() + APath, QString(), QString(), false, 1, 100, QString());
    return readReplyPage<T>();
}

std::optional<TObjectList<TLayoutMapfreNewDto>>
TLayoutMapfreService::fillLayoutMapfreNew(std::int64_t AIdLoteEnvioSeguradora)
{
    return readRowsAt<TLayoutMapfreNewDto>(QStringLiteral("/new/")
                                           + QString::number(AIdLoteEnvioSeguradora));
}

std::optional<TObjectList<TLayoutMapfrePagDto>>
TLayoutMapfreService::fillLayoutMapfrePag(std::int64_t AIdLoteEnvioSeguradora)
{
    return readRowsAt<TLayoutMapfrePagDto>(QStringLiteral("/pag/")
                                           + QString::number(AIdLoteEnvioSeguradora));
}

std::optional<TObjectList<TLayoutMapfreSitDto>>
TLayoutMapfreService::fillLayoutMapfreSit(std::int64_t AIdLoteEnvioSeguradora)
{
    return readRowsAt<TLayoutMapfreSitDto>(QStringLiteral("/sit/")
                                           + QString::number(AIdLoteEnvioSeguradora));
}

std::optional<TObjectList<TLayoutMapfreExcelDto>>
TLayoutMapfreService::fillLayoutMapfreExcel(TDateTime AData)
{
    // The date goes into the path as text in the short date format, so the path follows the
    // machine's date settings.
    return readRowsAt<TLayoutMapfreExcelDto>(QStringLiteral("/excel/") + DateToStr(AData));
}

int TLayoutMapfreService::findQuantidadeNumerosSorteio()
{
    ClearRequest();
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/quantidade-numeros-sorteio"), nullptr);
    const QString body = readReplyText();
    bool ok = false;
    // A body of "250" gives 250; "abc" raises an EConvertError that quotes the body.
    const int quantidade = body.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(body));
    return quantidade;
}
