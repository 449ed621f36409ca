/*
 * Declares the final row adapter for a professional's specialties; it exposes the one headline
 * label that its constructor creates and that SetupLabels then prepares.
 */
#pragma once

#include "App.Base.Adapter.Cadastro.h"

// A row of a professional's specialties: the specialty.
class TEspecialidadeProfissionalConvenioFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TEspecialidadeProfissionalConvenioFrameAdapter(QWidget *AOwner = nullptr,
                                                            const QString &name = {});
    bool Refillable() const override { return IsClass(staticMetaObject); }

    TLabel *LabelEspecialidade;
};
