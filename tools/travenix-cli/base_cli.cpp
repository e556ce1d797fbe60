/*
 * Shared setup for the command-line roads that work on the catalogue. PreparaBaseCli sets the base
 * environment variable, then calculates and creates the folders and loads settings and the
 * dictionary, in that order. ExecutaNoCatalogoCli wraps a road with this setup, turns a thrown
 * Falha into a failure key, and reports that key through EscreveFalhaCli.
 */
#include "base_cli.h"

#include "common/falha.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "opcoes_cli.h"
#include "selection/opcoes_catalogo.h"
#include "settings/conf_locais.h"

#include <QFileInfo>

namespace travenix {

void PreparaBaseCli(const QString& base) {
    // An absolute path with a trailing slash, set before the folders are calculated below.
    qputenv("TRAVENIX_BASE_DIR", QFileInfo(base).absoluteFilePath().toUtf8() + '/');
    TContextoPrograma& ctx = Contexto();
    CalculaPastasPrincipais(ctx);
    CalculaPastasComplementares(ctx);
    CriaPastas(ctx);
    CarregaConfLocais(ctx.PastaBase);
    TDicionario::Inicializa(ctx.PastaBase + ArquivoDicionarioMensagens, ctx.Idioma);
}

TDmTravenix& AbreCatalogoCli() {
    // Reuses a data module that already exists instead of creating another.
    TDmTravenix& dm = DmTravenix() ? *DmTravenix() : CriaDmTravenix();
    QString mensagem;
    if (!AbreBancoDados(Contexto().PastaDados, mensagem, &dm))
        throw Falha(mensagem);
    return dm;
}

void EscreveFalhaCli(QTextStream& erros, const QString& falha) {
    const QString texto = Traduz(falha);
    erros << "travenix-cli: " << falha;
    // The translation is added only when it differs and is not empty, so a key with no entry
    // prints once.
    if (texto != falha && !texto.isEmpty())
        erros << ": " << texto;
    erros << '\n';
}

int ExecutaNoCatalogoCli(const QString& base, QTextStream& saida, QTextStream& erros,
                         const TRoteiroCatalogoCli& roteiro) {
    int codigo = SaidaFalhaComando;
    QString falha;
    try {
        PreparaBaseCli(base);
        TDmTravenix& dm = AbreCatalogoCli();
        codigo = roteiro(dm, OpcoesCatalogo(Contexto(), false, QString()), falha);
    } catch (const Falha& erro) {
        falha = erro.Texto();
    }
    // A failure status with an empty falha, or SaidaOk with a falha, writes nothing here.
    if (codigo != SaidaOk && !falha.isEmpty())
        EscreveFalhaCli(erros, falha);
    saida.flush();
    erros.flush();
    return codigo;
}

} // namespace travenix
