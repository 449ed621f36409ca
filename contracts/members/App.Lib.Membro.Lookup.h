#pragma once

#include "App.Lib.ManagerControls.h"

class TEdit;
class TLabel;

// The lookups of a contract member's windows. Each binding is returned for what a window adds.

// The person of a member or of a member's beneficiary: required, a natural person ("NEP"), with
// the person window at hand to register one on the spot.
TItemControlBuilder
BindPessoaMembro(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption, const QString &ATitle);

// The kinship to the holder: required, chosen from the kinship system list.
TItemControlBuilder BindParentesco(TManagerControl &AManager,
                                   TEdit *AEdit,
                                   TLabel *ACaption,
                                   const QString &ATitle = QStringLiteral("Parentesco"));
