#pragma once

#include "context/program_context.h"
#include "trace/system_debug.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

namespace travenix {

// The program-wide debug trace: lines in memory (saved as ".dbg" under a tag) and the
// streaming ".ndbg" file. Records nothing while the context's DebugAtivo is off.
// One instance serves the program (the Debug* functions below); tests make their own.
class TDebugPrograma {
public:
    explicit TDebugPrograma(const TContextoPrograma& contexto);

    // Whether lines are recorded now; callers ask before composing costly lines.
    bool Ligado() const { return FContexto.DebugAtivo; }

    void Text(const QString& texto);
    void AddText(const QString& texto);
    void AddInfo(const QString& texto);
    void LimpaInfo();
    void Save(const QString& tag);
    // Frees the debug object (at exit): the stream file keeps its untagged name and later
    // lines only go to memory.
    void LiberaObjetoDebug();

    // What is in memory now, for whoever needs to look (tests, the support screen).
    QStringList LinhasEmMemoria() const;
    const TClassSystemDebug* ObjetoDebug() const { return FObjetoDebug.get(); }

private:
    void AddTextSemTrava(const QString& texto);

    const TContextoPrograma& FContexto;
    // The end of a Bluetooth discovery is traced from the radio's own thread.
    mutable std::mutex FTrava;
    std::unique_ptr<QStringList> FRastro;
    std::unique_ptr<QStringList> FInfos;
    std::unique_ptr<TClassSystemDebug> FObjetoDebug;
};

TDebugPrograma& DebugPrograma();

bool DebugLigado();
void DebugText(const QString& Text);
void DebugAddText(const QString& Text);
void DebugAddInfo(const QString& Text);
void DebugLimpaInfo();
void DebugSave(const QString& Tag);

} // namespace travenix
