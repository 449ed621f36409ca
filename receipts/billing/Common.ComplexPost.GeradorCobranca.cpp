/*
 * Registers the charge generation body's class info, sending its four generate-values flags under
 * JSON names that drop the "Is" of their properties.
 */
#include "Common.ComplexPost.GeradorCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TGeradorCobrancaComplexPost, [](auto &c) {
    c.JsonName("IsGenerateValoresParcelaPlano", "generateValoresParcelaPlano")
        .JsonName("IsGenerateValoresServicoContrato", "generateValoresServicoContrato")
        .JsonName("IsGenerateValoresDependenteContrato", "generateValoresDependenteContrato")
        .JsonName("IsGenerateValoresDependentePlano", "generateValoresDependentePlano");
})
