/*
 * Writes each fault list line to the terminal as it arrives and keeps a copy of it in FLinhas.
 * Fault lines carry their translated state mark after a tab. Lines no longer present carry the
 * translated resolved mark.
 */
#include "vista_falhas_cli.h"

#include "i18n/dicionario.h"
#include "launch/linha_falha.h"

namespace travenix {

void TVistaFalhasCli::LinhaMensagem(const QString& chave) {
    Escreve(Traduz(chave));
}

void TVistaFalhasCli::LinhaFalha(const TLinhaFalha& linha) {
    Escreve(linha.Texto, MarcaFalha(linha.Estado), linha.Json);
}

void TVistaFalhasCli::LinhaAusente(const QString& texto) {
    Escreve(texto, Traduz(QStringLiteral("RelatorioFalhaResolvida")));
}

void TVistaFalhasCli::Escreve(const QString& texto, const QString& marca, const QString& json) {
    // The line is recorded before printing; message and absent lines store an empty JSON.
    FLinhas.append({texto, json});
    FSaida << texto;
    if (!marca.isEmpty())
        FSaida << '\t' << marca;
    FSaida << '\n';
    FSaida.flush();
}

} // namespace travenix
