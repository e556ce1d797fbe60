#pragma once

#include <QString>
#include <functional>

namespace travenix {

// The program-wide objects that exit frees (update manager, cloud user and company, the
// diagnostic session): each owner registers how to free its object when it creates it.
// Exit frees them in the order they were registered.

// ignoraErro: a failure while freeing is swallowed (the session object may be mid-link).
void RegistraLiberacaoFinal(const QString& nome, std::function<void()> libera,
                            bool ignoraErro = false);
// Runs and forgets every registered freeing; the first failure that is not ignored
// propagates after the list is emptied.
void ExecutaLiberacaoFinal();

} // namespace travenix
