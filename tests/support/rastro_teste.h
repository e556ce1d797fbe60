#pragma once

#include "context/program_context.h"
#include "trace/debug.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace travenix::teste {

// Turns the program-wide trace on for one test and shows the lines written meanwhile,
// without their time stamps.
class RastroTeste {
public:
    RastroTeste() {
        Contexto().PastaLogs = FPasta.path() + u'/';
        Contexto().DebugAtivo = true;
        FInicio = DebugPrograma().LinhasEmMemoria().size();
    }
    ~RastroTeste() {
        DebugPrograma().LiberaObjetoDebug();
        Contexto().DebugAtivo = false;
    }

    QStringList Linhas() const {
        static const QRegularExpression carimbo(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}: "));
        QStringList linhas = DebugPrograma().LinhasEmMemoria().mid(FInicio);
        for (QString& linha : linhas)
            linha.remove(carimbo);
        return linhas;
    }

private:
    QTemporaryDir FPasta;
    qsizetype FInicio = 0;
};

} // namespace travenix::teste
