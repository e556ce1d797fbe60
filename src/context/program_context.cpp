/*
 * Works out the program's folders and server addresses from environment overrides or standard
 * locations, creates the folders, and picks a screen scale factor. The start sequence fills the
 * shared context in steps. CalculaPastasPrincipais must run before CalculaPastasComplementares,
 * because the zips and autoupdate folders are built on PastaDados. CriaPastas and
 * VerificaEdicaoParceiro read folders those steps set. Test mode is switched on only by a
 * "homolog" folder existing inside the base folder.
 */
#include "context/program_context.h"

#include "common/falha.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace travenix {

namespace {

const QString GuidPastaBase = QStringLiteral("{4905C58D-880B-448A-BBA0-591B7BB3C7ED}");
// Placeholder host; deployments point TRAVENIX_FILE_SERVER at the maker's server.
const QString ServidorArquivosPadrao = QStringLiteral("https://files.tarvik.example");

QString ComBarra(const QString& pasta) {
    // Separators are converted first, so one "/" is added only when it is missing.
    QString limpa = QDir::fromNativeSeparators(pasta);
    return limpa.endsWith(u'/') ? limpa : limpa + u'/';
}

QString Ambiente(const char* nome) {
    return qEnvironmentVariable(nome).trimmed();
}

} // namespace

TContextoPrograma& Contexto() {
    // Function-local static: it is built on first use and shared by every caller for the rest of
    // the run.
    static TContextoPrograma contexto;
    return contexto;
}

QString CalculaPastaBase() {
    const QString override = Ambiente("TRAVENIX_BASE_DIR");
    if (!override.isEmpty())
        return ComBarra(override);
    return ComBarra(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) +
           GuidPastaBase + u'/';
}

QString CalculaPastaComum() {
    const QString override = Ambiente("TRAVENIX_COMMON_DIR");
    if (!override.isEmpty())
        return ComBarra(override);
    return ComBarra(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("Travenix/");
}

QString HostServidor(const char* variavel, const QString& padrao) {
    QString host = Ambiente(variavel);
    if (host.isEmpty())
        host = padrao;
    while (host.endsWith(u'/'))
        host.chop(1);
    return host;
}

QString ServidorArquivos() {
    return HostServidor("TRAVENIX_FILE_SERVER", ServidorArquivosPadrao);
}

void CalculaPastasPrincipais(TContextoPrograma& ctx) {
    ctx.PastaBase = CalculaPastaBase();
    ctx.PastaLogs = ctx.PastaBase + QStringLiteral("logs/");
    // Test mode depends only on the folder existing; its contents are not checked.
    ctx.ModoTeste = QFileInfo(ctx.PastaBase + PastaModoTeste + u'/').isDir();
    if (ctx.ModoTeste) {
        ctx.PastaDados = ctx.PastaBase + PastaModoTeste + u'/';
        ctx.PastaScriptsTeste = ctx.PastaBase + QStringLiteral("homolog_flx/");
    } else {
        ctx.PastaDados = ctx.PastaBase + QStringLiteral("files/");
        ctx.PastaScriptsTeste.clear();
    }
    const QString servidor = ServidorArquivos();
    ctx.EnderecoCatalogo = servidor + (ctx.ModoTeste ? QStringLiteral("/travenix/homolog/")
                                                     : QStringLiteral("/travenix/files/"));
    ctx.EnderecoProgramas = servidor + QStringLiteral("/travenix/exe/");
}

void CalculaPastasComplementares(TContextoPrograma& ctx) {
    ctx.PastaComum = CalculaPastaComum();
    ctx.PastaZips = ctx.PastaDados + QStringLiteral("zips/");
    ctx.PastaAutoUpdate = ctx.PastaDados + QStringLiteral("autoupdate/");
}

void CriaPastas(const TContextoPrograma& ctx) {
    // Empty entries are skipped. mkpath also creates parents, so an earlier call may already have
    // made a later folder (data before zips' creation), and the isDir check then passes it over.
    for (const QString& pasta :
         {ctx.PastaAutoUpdate, ctx.PastaDados, ctx.PastaZips, ctx.PastaLogs, ctx.PastaBase}) {
        if (pasta.isEmpty() || QFileInfo(pasta).isDir())
            continue;
        if (!QDir().mkpath(pasta))
            throw Falha(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    }
}

void VerificaEdicaoParceiro(TContextoPrograma& ctx) {
    ctx.EdicaoParceiro = QFileInfo::exists(ctx.PastaBase + ArquivoMarcadorParceiro);
}

float CalculaEscala(int largura, int altura, float fatorAnterior) {
    // Example: 1920x1080 passes the first three bands and gets 1.65; 360x640 in portrait gets 1.0.
    // Orientation matters only up to 800 pixels wide.
    const bool paisagem = largura > altura;
    if (largura <= 400)
        return paisagem ? 0.7f : 1.0f;
    if (largura <= 800)
        return paisagem ? 0.8f : 1.2f;
    if (largura <= 1380)
        return 1.4f;
    if (largura <= 5000)
        return 1.65f;
    return fatorAnterior;
}

void CalculaEscala(TContextoPrograma& ctx, int larguraTela, int alturaTela) {
    ctx.LarguraTela = larguraTela;
    ctx.AlturaTela = alturaTela;
    ctx.FatorEscala = CalculaEscala(larguraTela, alturaTela, ctx.FatorEscala);
    // The margin is fixed at 200, and the usable height is the screen height less that margin,
    // e.g. 640 gives 440.
    ctx.MargemUtil = 200;
    ctx.AlturaUtil = static_cast<float>(alturaTela) - 200;
}

bool Landscape(const TContextoPrograma& ctx) {
    return ctx.LarguraTela > ctx.AlturaTela;
}

} // namespace travenix
