/*
 * Keeps the program's debug trace in two places: a list of time-stamped lines in memory, and a
 * TClassSystemDebug object that streams each line to its own file. Both live behind one mutex, and
 * each public method takes it once. The first recorded line creates the memory list and, once
 * only, the stream object. Save writes the memory lines plus the extra infos to a tagged ".dbg"
 * file, then asks the stream object to tag its own file. The free Debug* functions forward to one
 * lazily built instance.
 */
#include "trace/debug.h"

#include "common/falha.h"
#include "trace/time_stamp.h"

#include <QFile>

namespace travenix {

namespace {

constexpr char FimLinha[] = "\r\n";

// Deletes any existing file of that name first, then writes all lines as UTF-8, each ending in
// CRLF. Any failure throws Falha, which leaves Save before the memory trace is emptied.
void GravaArquivoDbg(const QString& caminho, const QStringList& linhas) {
    QFile arquivo(caminho);
    if (arquivo.exists() && !arquivo.remove())
        throw Falha(QStringLiteral("Falha ao substituir o arquivo de debug %1: %2")
                        .arg(caminho, arquivo.errorString()));
    QByteArray conteudo;
    for (const QString& linha : linhas)
        conteudo += linha.toUtf8() + FimLinha;
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw Falha(QStringLiteral("Falha ao gravar o arquivo de debug %1: %2")
                        .arg(caminho, arquivo.errorString()));
}

} // namespace

TDebugPrograma::TDebugPrograma(const TContextoPrograma& contexto) : FContexto(contexto) {}

// Only this entry checks DebugAtivo; AddText and DebugAddText record even while debugging is off.
void TDebugPrograma::Text(const QString& texto) {
    if (FContexto.DebugAtivo)
        AddText(texto);
}

void TDebugPrograma::AddText(const QString& texto) {
    std::lock_guard trava(FTrava);
    AddTextSemTrava(texto);
}

void TDebugPrograma::AddTextSemTrava(const QString& texto) {
    // FRastro is only ever cleared, never reset, so this is true only on the very first line.
    const bool primeiraLinha = !FRastro;
    if (primeiraLinha)
        FRastro = std::make_unique<QStringList>();
    // The line is in memory before the stream file is made, so an unwritable logs folder
    // costs the file, not the line.
    FRastro->append(CarimboLinha() + QStringLiteral(": ") + texto);
    // If the stream file cannot be created, the constructor's Falha escapes AddText and no later
    // line retries. After LiberaObjetoDebug the object is not recreated either.
    if (primeiraLinha && !FObjetoDebug)
        FObjetoDebug = std::make_unique<TClassSystemDebug>(FContexto.PastaLogs);
    if (FObjetoDebug)
        FObjetoDebug->AddText(texto);
}

void TDebugPrograma::AddInfo(const QString& texto) {
    if (!FContexto.DebugAtivo)
        return;
    std::lock_guard trava(FTrava);
    if (!FInfos)
        FInfos = std::make_unique<QStringList>();
    FInfos->append(texto);
    if (FObjetoDebug)
        FObjetoDebug->AddInfo(texto);
}

void TDebugPrograma::LimpaInfo() {
    std::lock_guard trava(FTrava);
    if (!FInfos)
        return;
    FInfos->clear();
    if (FObjetoDebug)
        FObjetoDebug->LimpaInfo();
}

void TDebugPrograma::Save(const QString& tag) {
    std::lock_guard trava(FTrava);
    // Nothing is saved before the first line. After that, an empty memory trace still tags the
    // stream file below.
    if (!FContexto.DebugAtivo || !FRastro)
        return;
    if (!FRastro->isEmpty()) {
        // PastaLogs is joined without a separator, so it must already end in one. With tag "X" the
        // name is the file stamp, "_X" and ".dbg".
        const QString destino =
            FContexto.PastaLogs + CarimboArquivo() + u'_' + tag + QStringLiteral(".dbg");
        // Works on a copy, so the info lines are never added to FRastro. The infos themselves
        // survive the save.
        QStringList linhas = *FRastro;
        if (FInfos) {
            // The info lines carry the time of the save, not the time they were added.
            linhas.append(CarimboLinha() + QStringLiteral(": *************** INFOS ADICIONAIS"));
            for (const QString& info : *FInfos)
                linhas.append(CarimboLinha() + QStringLiteral(": *** ") + info);
        }
        GravaArquivoDbg(destino, linhas);
        // Only a written trace is emptied: a failed save keeps the lines for the next one.
        FRastro->clear();
    }
    if (FObjetoDebug)
        FObjetoDebug->SaveDebug(tag);
}

void TDebugPrograma::LiberaObjetoDebug() {
    std::lock_guard trava(FTrava);
    FObjetoDebug.reset();
}

QStringList TDebugPrograma::LinhasEmMemoria() const {
    std::lock_guard trava(FTrava);
    return FRastro ? *FRastro : QStringList();
}

TDebugPrograma& DebugPrograma() {
    // Built on first use, with thread-safe initialisation. It keeps a reference to Contexto()'s
    // object, which must outlive it.
    static TDebugPrograma debug(Contexto());
    return debug;
}

bool DebugLigado() {
    return DebugPrograma().Ligado();
}
void DebugText(const QString& Text) {
    DebugPrograma().Text(Text);
}
void DebugAddText(const QString& Text) {
    DebugPrograma().AddText(Text);
}
void DebugAddInfo(const QString& Text) {
    DebugPrograma().AddInfo(Text);
}
void DebugLimpaInfo() {
    DebugPrograma().LimpaInfo();
}
void DebugSave(const QString& Tag) {
    DebugPrograma().Save(Tag);
}

} // namespace travenix
