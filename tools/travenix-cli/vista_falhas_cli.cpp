#include "vista_falhas_cli.h"

#include "i18n/dicionario.h"

namespace travenix {

void TVistaFalhasCli::LinhaMensagem(const QString& chave) {
    Escreve(Traduz(chave));
}

void TVistaFalhasCli::LinhaFalha(const TLinhaFalha& linha) {
    Escreve(linha.Texto);
}

void TVistaFalhasCli::Escreve(const QString& texto) {
    FSaida << texto << '\n';
    FSaida.flush();
}

} // namespace travenix
