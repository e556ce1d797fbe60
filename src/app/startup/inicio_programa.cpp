/*
 * Holds the start sequence's context, tracing, dictionary and log helpers, each usable alone.
 * PreparaContexto fills the context at creation. DecideDebugTotal takes the serial number read
 * from settings by NumeroSerieGuardado. CopiaDicionarioInstalado runs before the dictionary is
 * loaded. LimpaPastaLogs reports whether every delete succeeded.
 */
#include "app/startup/inicio_programa.h"

#include "app/startup/etapa_online.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace travenix {

// Defaults first, then the folder steps in the header's order: the partner check sits between the
// main and the complementary folders, and CriaPastas runs last, once every path is set.
void PreparaContexto(TContextoPrograma& ctx) {
    ctx.Idioma = QStringLiteral("PT");
    ctx.FatorEscala = 1.0f;
    ctx.LarguraTela = 360;
    ctx.AlturaTela = 640;
    ctx.ModoTeste = false;
    CalculaPastasPrincipais(ctx);
    VerificaEdicaoParceiro(ctx);
    CalculaPastasComplementares(ctx);
    CriaPastas(ctx);
}

QString NumeroSerieGuardado() {
    return ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NR_SERIE")).trimmed();
}

bool DecideDebugTotal(const TContextoPrograma& ctx, const QString& numeroSerie,
                      TEtapaOnline* etapaOnline) {
    // The marker file decides alone, even with an empty serial or no online stage.
    if (QFileInfo::exists(ctx.PastaBase + ArquivoMarcadorDebug))
        return true;
    if (numeroSerie.isEmpty())
        return false;
    bool numero = false;
    const qlonglong serie = numeroSerie.toLongLong(&numero);
    // toLongLong fails on any non-digit text. "42" and "042" give true, while "7", "100" or "A42"
    // fall through to the online stage.
    if (numero && serie >= 10 && serie <= 99)
        return true;
    return etapaOnline && etapaOnline->DecideDebug(numeroSerie);
}

bool CopiaDicionarioInstalado(const QString& pastaPrograma, const QString& pastaBase) {
    const QString destino = pastaBase + ArquivoDicionarioMensagens;
    const QString instalado =
        QDir(pastaPrograma)
            .filePath(QStringLiteral("../share/travenix/i18n/") + ArquivoDicionarioMensagens);
    // An existing dictionary is never overwritten, and with no installed copy nothing happens;
    // both cases return false.
    if (QFileInfo::exists(destino) || !QFileInfo::exists(instalado))
        return false;
    return QFile::copy(instalado, destino);
}

bool LimpaPastaLogs(const QString& pastaLogs) {
    bool todos = true;
    const QDir pasta(pastaLogs);
    for (const QString& arquivo : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        todos = QFile::remove(pasta.filePath(arquivo)) && todos;
    return todos;
}

} // namespace travenix
