/*
 * Runs one self-update of a per-user install. Executa refuses installs below /usr/, repairs a swap
 * an earlier run left cut short, and has PreparaNova download and unpack the archive beside the
 * install and check the program's version stamp. It then waits for the running program to end,
 * swaps the folders and starts the new version. The TTrocaInstalacao object carries the folder
 * state through these steps, and any Falha raised before the swap completes is caught in Executa,
 * which puts the old folder back and restarts the old program. FLimiteFimPrograma is set once in
 * Executa and shared by EsperaFimPrograma and IniciaAntiga.
 */
#include "autoupdate/atualizador.h"

#include "autoupdate/processos_programa.h"
#include "common/falha.h"
#include "update/http_lib.h"
#include "versao/compara_versao.h"
#include "versao/versao_arquivo.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace travenix {

namespace {

// Zip entries carry no permissions here: the programs of the new version must be runnable.
void TornaExecutavel(const QString& arquivo) {
    // ExeOwner and ExeUser are OR-ed onto the file's current bits, so the read and write bits the
    // extraction gave it are kept.
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner | QFile::ExeUser);
}

// The new version's stamp must be the one announced, or at least newer than the running one.
bool VersaoEsperada(const QString& versao, const TClassExeAutoUpdate& info) {
    // An empty stamp is refused before any comparison. Otherwise the stamp passes when it equals
    // FVersaoNova exactly, or when ComparaVersao against FVersaoAtual yields the stamp itself.
    return !versao.isEmpty() &&
           (versao == info.FVersaoNova || ComparaVersao(versao, info.FVersaoAtual) == versao);
}

} // namespace

TSistemaAtualizador TSistemaAtualizador::Real() {
    TSistemaAtualizador sistema;
    sistema.Processos = ProcessosDoPrograma;
    // The process starts with the program's own folder as its working directory; a failed start
    // gives no pid.
    sistema.Inicia = [](const QString& programa) -> std::optional<qint64> {
        qint64 pid = 0;
        if (!QProcess::startDetached(programa, {}, QFileInfo(programa).path(), &pid))
            return std::nullopt;
        return pid;
    };
    sistema.Vivo = ProcessoVivo;
    return sistema;
}

// For example, /home/u/app/bin/travenix gives /home/u/app, while /home/u/app/travenix gives
// /home/u/app; only a folder named exactly "bin" is skipped.
QString RaizInstalacao(const QString& programa) {
    const QDir pasta = QFileInfo(programa).absoluteDir();
    if (pasta.dirName() != QStringLiteral("bin"))
        return pasta.absolutePath();
    return QFileInfo(pasta.absolutePath()).absolutePath();
}

// The path is made absolute and cleaned before the prefix test, so /opt/../usr/x counts as a
// package install; symbolic links are not resolved.
bool InstalacaoDePacote(const QString& programa) {
    return QDir::cleanPath(QFileInfo(programa).absoluteFilePath())
        .startsWith(QStringLiteral("/usr/"));
}

TAtualizador::TAtualizador(TClassHttpLib& http, TVistaAtualizador& vista,
                           TRelogioAtualizador& relogio, TSistemaAtualizador sistema,
                           TLimitesAtualizador limites)
    : FHttp(http), FVista(vista), FRelogio(relogio), FSistema(std::move(sistema)),
      FLimites(limites) {}

bool TAtualizador::Executa(const TClassExeAutoUpdate& info) {
    // The cleaned absolute path is the one form used for matching processes, computing the path
    // relative to the root and restarting.
    const QString programa = QDir::cleanPath(QFileInfo(info.FNomeExetutavel).absoluteFilePath());
    if (InstalacaoDePacote(programa)) {
        FVista.Final(info.FNomeApp + QStringLiteral(" foi instalado pelo sistema de pacotes: "
                                                    "atualize-o pelo gerenciador de pacotes."),
                     false);
        return false;
    }
    const QString raiz = RaizInstalacao(programa);
    // The deadline is counted from here, before the download, so download and unpacking time also
    // uses up the wait for the old program to end.
    FLimiteFimPrograma = FRelogio.AgoraMs() + FLimites.FimProgramaMs;
    TTrocaInstalacao troca(raiz);
    troca.SetEntreMovimentos(FEntreMovimentos);
    try {
        // This must come before PreparaNova, since Recupera deletes any leftover ".novo" folder
        // that the new unpacking reuses.
        if (troca.Recupera())
            FVista.Progresso(QStringLiteral("Versão anterior restaurada"), 0);
        // The program's path inside the install, such as "bin/travenix", is looked up again inside
        // the unpacked folder.
        PreparaNova(info, troca, QDir(raiz).relativeFilePath(programa));
        EsperaFimPrograma(programa);
        FVista.Progresso(QStringLiteral("Substituindo os arquivos"), 85);
        troca.Troca();
    } catch (const Falha& falha) {
        // When the failure came before or during Troca, the old root is already in place; Recupera
        // then only clears ".novo" and ".descartar".
        troca.Recupera();
        IniciaAntiga(programa);
        FVista.Final(falha.Texto(), false);
        return false;
    }
    FVista.Progresso(QStringLiteral("Iniciando a versão ") + info.FVersaoNova, 90);
    if (!NovaConfirmada(programa)) {
        // The new root moves aside and ".antigo" returns, so IniciaAntiga finds the old program
        // file.
        troca.Desfaz();
        IniciaAntiga(programa);
        FVista.Final(QStringLiteral("A versão nova não iniciou; a versão ") + info.FVersaoAtual +
                         QStringLiteral(" foi mantida."),
                     false);
        return false;
    }
    // The old version is deleted only after the new process stayed up for ConfirmacaoMs.
    troca.Confirma();
    FVista.Progresso(QStringLiteral("Concluído"), 100);
    FVista.Final(info.FNomeApp + QStringLiteral(" atualizado para a versão ") + info.FVersaoNova,
                 true);
    return true;
}

void TAtualizador::PreparaNova(const TClassExeAutoUpdate& info, TTrocaInstalacao& troca,
                               const QString& relativo) {
    QTemporaryDir temporaria;
    if (!temporaria.isValid())
        throw Falha(QStringLiteral("Falha ao criar uma pasta temporária"));
    FVista.Progresso(QStringLiteral("Baixando ") + info.FServerZip, 10);
    const QString pasta = temporaria.path() + u'/';
    if (!FHttp.GetFile(info.FPathServidor, pasta, {}, info.FServerZip))
        throw Falha(QStringLiteral("Falha ao baixar ") + info.FServerZip);

    FVista.Progresso(QStringLiteral("Descompactando ") + info.FServerZip, 40);
    if (!QDir().mkpath(troca.Nova()))
        throw Falha(QStringLiteral("Falha ao criar a pasta ") + troca.Nova());
    // Progress runs from 40 to 70. For example, entry 5 of 10 gives 40 + 150/10 = 55; qMax keeps
    // an empty archive from dividing by zero.
    TArquivoZip(pasta + info.FServerZip).ExtraiTudo(troca.Nova(), [this](int atual, int total) {
        FVista.Progresso(QStringLiteral("Descompactando"), 40 + 30 * atual / qMax(1, total));
    });

    const QString novo = troca.Nova() + u'/' + relativo;
    if (!QFileInfo(novo).isFile())
        throw Falha(QStringLiteral("O pacote não contém ") + relativo);
    const QString versao = VersaoArquivo(novo);
    if (!VersaoEsperada(versao, info))
        throw Falha(QStringLiteral("O pacote traz a versão \"") + versao +
                    QStringLiteral("\" em vez de ") + info.FVersaoNova);
    TornaExecutavel(novo);
    // Without the Subdirectories flag, only files directly inside bin/ become executable.
    QDirIterator bin(troca.Nova() + QStringLiteral("/bin"), QDir::Files);
    while (bin.hasNext())
        TornaExecutavel(bin.next());
}

// The function returns true at once when no process runs the file. It polls every PassoMs and
// gives up once the shared deadline passes, even on the first check.
bool TAtualizador::ProgramaTerminou(const QString& programa) {
    while (!FSistema.Processos(programa).isEmpty()) {
        if (FRelogio.AgoraMs() >= FLimiteFimPrograma)
            return false;
        FRelogio.Espera(FLimites.PassoMs);
    }
    return true;
}

void TAtualizador::EsperaFimPrograma(const QString& programa) {
    FVista.Progresso(QStringLiteral("Aguardando o programa terminar"), 75);
    if (!ProgramaTerminou(programa))
        throw Falha(QStringLiteral("O programa não terminou em %1 s: feche-o e tente de novo.")
                        .arg(FLimites.FimProgramaMs / 1000));
}

bool TAtualizador::NovaConfirmada(const QString& programa) {
    const std::optional<qint64> pid = FSistema.Inicia(programa);
    if (!pid)
        return false;
    // The new process must stay alive through the whole ConfirmacaoMs window. A failed start or an
    // early exit counts as not confirmed, and the last Vivo call covers the final step.
    const qint64 limite = FRelogio.AgoraMs() + FLimites.ConfirmacaoMs;
    while (FRelogio.AgoraMs() < limite) {
        if (!FSistema.Vivo(*pid))
            return false;
        FRelogio.Espera(FLimites.PassoMs);
    }
    return FSistema.Vivo(*pid);
}

// Because the deadline is shared with EsperaFimPrograma, a timeout there makes this check fail at
// once while the program still runs. isFile skips the start when no program file was restored.
void TAtualizador::IniciaAntiga(const QString& programa) {
    // The program is ending as we start; one that never ends is the user's still, and no
    // second copy is started.
    if (ProgramaTerminou(programa) && QFileInfo(programa).isFile())
        FSistema.Inicia(programa);
}

} // namespace travenix
