/*
 * Builds catalogue options: language and test mode come from the program context, the test-mode
 * switch and category icon from the caller.
 */
#include "selection/opcoes_catalogo.h"

namespace travenix {

TOpcoesCatalogo OpcoesCatalogo(const TContextoPrograma& contexto, bool chaveModoTeste,
                               const QString& iconeCategoria) {
    TOpcoesCatalogo opcoes;
    opcoes.Idioma = contexto.Idioma;
    opcoes.ModoTeste = contexto.ModoTeste;
    opcoes.ChaveModoTeste = chaveModoTeste;
    opcoes.IconeCategoria = iconeCategoria;
    return opcoes;
}

} // namespace travenix
