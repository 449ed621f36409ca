/*
 * Registers the document-type service and gives its base the name TTipoDocumentoService.
 */
#include "App.Service.TipoDocumento.h"

ZUNTA_REGISTER_SERVICE(TTipoDocumentoService)

TTipoDocumentoService::TTipoDocumentoService()
    : TBaseService(QStringLiteral("TTipoDocumentoService"))
{ }
