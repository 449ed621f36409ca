#include "Common.ComplexPost.BaixaFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

// The parts are created only inside their body, never by name.
ZUNTA_DEFINE_CLASS_UNREGISTERED(TChequeRecebimentoFormaBaixa)
ZUNTA_DEFINE_CLASS_UNREGISTERED(TChequePagamentoFormaBaixa)
ZUNTA_DEFINE_CLASS_UNREGISTERED(TBonificacaoFinanceiraFormaBaixa)
ZUNTA_DEFINE_CLASS_UNREGISTERED(TCancelamentoParcelaFormaBaixa)
ZUNTA_DEFINE_CLASS_UNREGISTERED(TRenegociacaoParcelaFormaBaixa)
ZUNTA_DEFINE_CLASS(TBaixaFinanceiraComplexPost)
