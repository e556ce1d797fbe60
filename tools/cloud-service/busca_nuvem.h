#pragma once

namespace travenix {

class TRotasNuvem;

// The search engine's pages below PrefixoBusca, so the fault search screen has something to
// show without the internet: "pesquisa?q=..." lists the query and a few results, each a link to
// "resultado/N?q=...", a page of its own naming the query.
void RegistraBusca(TRotasNuvem& rotas);

} // namespace travenix
