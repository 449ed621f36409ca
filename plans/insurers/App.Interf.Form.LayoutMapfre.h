#pragma once

#include <cstdint>

// What the send-batch window sets on the insurer file window before showing it: the batch whose
// file is generated (0 for none), or one of the two other modes.
class IFormLayoutMapfre
{
public:
    virtual ~IFormLayoutMapfre() = default;

    virtual void SetID(std::int64_t AValue) = 0;
    virtual void SetImportar(bool AValue) = 0;
    virtual void SetGerarExcel(bool AValue) = 0;
};
