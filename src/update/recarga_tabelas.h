#pragma once

#include "update/lista_arquivos_por_tabela.h"
#include "update/progresso_atualizacao.h"

#include <QString>
#include <memory>

namespace travenix {

class TArquivoSql;
class TDmTravenix;
class TQuery;

// The table phase of an update: every table of the list with a file marked for refresh is
// emptied and refilled from all its unpacked SQL files, inside one transaction of its own.
// A file that fails (unreadable, or a batch the database refuses) rolls its table back, so the
// table keeps its old rows, and is left not inserted with its zip deleted, so the next check
// marks it again.
class TRecargaTabelas {
public:
    TRecargaTabelas(TDmTravenix& dm, QString pastaUnzip, QString pastaDados,
                    const TProgressoAtualizacao& progresso);

    // The names of the failed files, each followed by a carriage return; empty when all went in.
    QString Executa(TListaArquivosPorTabela& lista);

private:
    void InsereTabela(TClassArquivosPorTabela& tabela, int posicao, int total, QString& erros);
    // Runs the file's lines in batches: the first line alone, then 100 lines at a time.
    void InsereLinhas(TArquivoSql& sql, std::unique_ptr<TQuery>& query);

    TDmTravenix& FDm;
    QString FPastaUnzip;
    QString FPastaDados;
    const TProgressoAtualizacao& FProgresso;
};

} // namespace travenix
