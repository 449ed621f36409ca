#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

class QWidget;
class TBasePresenter;

// An id as the default of a lookup edit: its decimal text, or none (empty) for 0.
QString IdPadrao(std::int64_t AId);

// Each control given a default (a non-empty text) takes it as the value of its binding, as if
// typed and looked up (a lookup takes the read of it sent ahead for the window, when one was: see
// TItemControl::SetValueSentAhead); a control without a binding is passed over.
void AplicarPadroes(const TBasePresenter &APresenter,
                    std::initializer_list<std::pair<QWidget *, QString>> APadroes);
