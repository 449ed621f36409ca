#pragma once

#include "App.Base.Service.h"

class TBaixaFinanceiraComplexPost;

// The settlement of instalments (/baixa-financeira).
class TBaixaFinanceiraService final : public TBaseService
{
public:
    // A settlement may close many instalments at once: it is given five minutes.
    static constexpr int BaixaTimeOut = 300000;

    TBaixaFinanceiraService();

    // POST /baixa-financeira?is-zunta-app=-1 with the body as JSON. Only status 200 is success
    // (its reply is not read); any other raises the reply's message. The body is left as it was,
    // so the caller may send it again. Runs on the settlement's worker.
    void baixaFinanceira(const TBaixaFinanceiraComplexPost &ABaixaFinanceira);
};
