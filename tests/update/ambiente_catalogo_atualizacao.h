/*
 * Sets up and tears down the global program state an update test needs, inside a temporary folder.
 * The constructor points the program context at that folder, loads the message dictionary, writes
 * an empty table list config and opens the data module on it, then runs the catalogue schema. The
 * destructor undoes these steps in reverse order and resets the context. Static helpers run SQL,
 * read the makes by id and join saved trace files; each needs the data module or context this
 * object set up.
 */
#pragma once

#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "support/esquema_catalogo.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

namespace travenix::teste {

// A program folder for the update: base and data folders in the program context, the
// dictionary, the program's data module on the test catalogue with one make, and the trace
// switched on.
class AmbienteCatalogoAtualizacao {
public:
    AmbienteCatalogoAtualizacao() {
        // The context is reset first so no folder from an earlier test survives.
        Contexto() = TContextoPrograma{};
        Contexto().PastaBase = FBase.path() + QStringLiteral("/");
        Contexto().PastaDados = FBase.path() + QStringLiteral("/files/");
        // The data folder must exist before the config is written into it and the data module
        // opens it.
        QDir().mkpath(Contexto().PastaDados);
        FRastro = std::make_unique<RastroTeste>();
        TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                    QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
        // The config lists no tables; it must be on disk before IniciaDataModule reads it.
        GravaArquivo(Contexto().PastaDados + ArquivoConfJson,
                     R"({"listaDeTabelas":{"ownsObjects":true,"listHelper":[0],"items":[]}})");
        TDmTravenix& dm = CriaDmTravenix();
        // Throwing stops the test instead of letting it run on a half-opened data module.
        if (!dm.IniciaDataModule(Contexto().PastaDados, ArquivoConfJson))
            throw std::runtime_error("catálogo de teste não abriu");
        // The schema plus one make, so the catalogue starts with a single row in MONTADORAS.
        Executa(QString::fromUtf8(SqlEsquemaCatalogo) +
                QStringLiteral("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1);"));
    }
    ~AmbienteCatalogoAtualizacao() {
        // The data module is released before the dictionary and trace it may use, and the context
        // is cleared last.
        LiberaDmTravenix();
        TDicionario::Finaliza();
        FRastro.reset();
        Contexto() = TContextoPrograma{};
    }

    static void Executa(const QString& sql) {
        std::unique_ptr<TQuery> query;
        DmTravenix()->Exec(query, sql, true, true);
    }
    static QStringList Montadoras() {
        QStringList nomes;
        const auto consulta = DmTravenix()->Search(
            QStringLiteral("SELECT NOME_MONTADORA_PT FROM MONTADORAS ORDER BY ID_MONTADORA"));
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            nomes << consulta->Fields(0).AsString();
        return nomes;
    }
    // The traces saved under the tag, joined.
    static QString RastrosSalvos(const QString& tag) {
        QString texto;
        // Matches files ending in "_<tag>.dbg" in the logs folder and appends them in the order
        // ArquivosDe lists them.
        for (const QString& nome :
             ArquivosDe(Contexto().PastaLogs, QStringLiteral("*_%1.dbg").arg(tag)))
            texto += LeArquivo(Contexto().PastaLogs + nome);
        return texto;
    }
    QStringList Rastro() const { return FRastro->Linhas(); }

private:
    QTemporaryDir FBase;
    std::unique_ptr<RastroTeste> FRastro;
};

} // namespace travenix::teste
