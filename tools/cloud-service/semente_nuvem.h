#pragma once

namespace travenix {

class TBancoNuvem;

// The demo the service starts with: the workshop "Oficina Demonstração" with its phones, the
// simulator's device (serial 100234), the operator mecanico@demo.travenix (password demo1234),
// and solutions, some liked, for a few generic faults of the demo catalogue.
void SemeiaDemo(TBancoNuvem& banco);
// A few stored reports of the demo company, dated days before today (one without a customer,
// as the program stores its own), when it has none. Apart from SemeiaDemo: the benches of the
// single calls count the demo company's reports exactly.
void SemeiaRelatoriosDemo(TBancoNuvem& banco);

} // namespace travenix
