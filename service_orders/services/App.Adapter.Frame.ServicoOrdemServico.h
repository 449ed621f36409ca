#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of the services block list (one per order; the block is edited in place).
class TServicoOrdemServicoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TServicoOrdemServicoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});
};
