#pragma once

#include "App.Base.Service.h"

#include <memory>

class TFormPermissionDto;

// Reads the permissions of the logged-in user for one window class (/form-permission).
class TFormPermissionService final : public TBaseService
{
public:
    TFormPermissionService();

    // The permissions for the window class; null without a logged-in user, for a 304, for the
    // back end's answer that it holds none (404) and for a reply that is not JSON, so that none
    // of them reads as an all-false permission. A read that failed otherwise (no reply, another
    // error status) raises its message: it is told as itself, never as a window refused. The
    // caller owns the result.
    std::unique_ptr<TFormPermissionDto> getFormPermssion(const QString &AFormClass);
};
