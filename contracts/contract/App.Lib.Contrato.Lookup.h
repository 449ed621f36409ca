#pragma once

#include "App.Lib.ManagerControls.h"

class TEdit;
class TLabel;

// A contract chosen by lookup in a view (a job, a holder change, a charge window), typed by the
// code the company gives it, in upper case. The binding is returned for what a window adds (a
// required contract, a length, the lookup's answer).
TItemControlBuilder BindContratoLookup(TManagerControl &AManager, TEdit *AEdit, TLabel *ACaption);
