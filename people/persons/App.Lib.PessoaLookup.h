#pragma once

#include "App.Lib.ManagerControls.h"

class TEdit;
class TLabel;

// A person chosen by lookup (a partner, a professional, a payee, a supplier), required, with the
// person window at hand to register one on the spot; AValueFixFilter narrows the kind of person
// ("NEP": a natural person). The binding is returned for what a window adds.
TItemControlBuilder BindPessoaLookup(TManagerControl &AManager,
                                     TEdit *AEdit,
                                     TLabel *ACaption,
                                     const QString &ATitle,
                                     const QString &AValueFixFilter = {});
