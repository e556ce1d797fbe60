/*
 * Checks how per-table file lists derive zip and SQL names, survive a save and load through JSON,
 * answer lookups by table and zip name, and report missing or malformed files as Falha. It also
 * checks how TArquivoSql splits raw bytes into lines and joins them into batches, and how
 * TClassFileCRC::GetContent decodes a file found under a folder prefix.
 */
#include "common/falha.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "update/arquivo_sql.h"
#include "update/lista_arquivos_por_tabela.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

TEST(ListaArquivosPorTabela, NomesDerivados) {
    TClassFileCRC arquivo;
    // Only the last extension is swapped, so "dados.v2.txt" becomes "dados.v2.zip"; a name with no
    // dot just gets the suffix appended.
    for (const auto& [nome, zip, sql] :
         {std::tuple{"TABELA_A_1.sql", "TABELA_A_1.zip", "TABELA_A_1.sql"},
          std::tuple{"dados.v2.txt", "dados.v2.zip", "dados.v2.sql"},
          std::tuple{"SEM_EXTENSAO", "SEM_EXTENSAO.zip", "SEM_EXTENSAO.sql"}}) {
        arquivo.FFileName = QString::fromUtf8(nome);
        EXPECT_EQ(arquivo.GetFileNameZip(), QString::fromUtf8(zip));
        EXPECT_EQ(arquivo.GetFileNameSql(), QString::fromUtf8(sql));
    }
}

TEST(ListaArquivosPorTabela, IdaEVoltaComFlagsEConsultas) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.json"));
    // The second file reuses the same TClassFileCRC object, so FAtualizar stays true only on it
    // while FInserido and FFileCRC are reset by hand.
    TListaArquivosPorTabela lista;
    TClassArquivosPorTabela tabela;
    tabela.FNomeTabela = QStringLiteral("TABELA_A");
    TClassFileCRC arquivo;
    arquivo.FFileName = QStringLiteral("TABELA_A_1.sql");
    arquivo.FFileCRC = QStringLiteral("111");
    arquivo.FInserido = true;
    tabela.FListaFiles = {arquivo};
    arquivo.FFileName = QStringLiteral("TABELA_A_2.sql");
    arquivo.FFileCRC = QString();
    arquivo.FInserido = false;
    arquivo.FAtualizar = true;
    tabela.FListaFiles.push_back(arquivo);
    lista.FItens = {tabela};
    lista.SaveToFile(caminho);
    // After saving, no "<path>.tmp" file may be left beside the list.
    EXPECT_FALSE(QFile::exists(caminho + QStringLiteral(".tmp")));

    const auto lida = TListaArquivosPorTabela::LoadFromFile(caminho);
    ASSERT_EQ(lida->FItens.size(), 1u);
    EXPECT_EQ(lida->GetTotalFiles(), 2);
    // Entries are stored under their .sql names but looked up by zip name, so "TABELA_A_1.zip"
    // finds "TABELA_A_1.sql".
    EXPECT_EQ(lida->GetFileCRC(QStringLiteral("TABELA_A"), QStringLiteral("TABELA_A_1.zip")),
              "111");
    // An empty stored CRC and an unknown table both come back as an empty string, so callers can't
    // tell them apart by the result.
    EXPECT_EQ(lida->GetFileCRC(QStringLiteral("TABELA_A"), QStringLiteral("TABELA_A_2.zip")), "");
    EXPECT_EQ(lida->GetFileCRC(QStringLiteral("TABELA_B"), QStringLiteral("TABELA_A_1.zip")), "");
    EXPECT_TRUE(
        lida->GetFileInserido(QStringLiteral("TABELA_A"), QStringLiteral("TABELA_A_1.zip")));
    EXPECT_FALSE(
        lida->GetFileInserido(QStringLiteral("TABELA_A"), QStringLiteral("TABELA_A_2.zip")));
    EXPECT_FALSE(lida->GetFileInserido(QStringLiteral("TABELA_A"), QStringLiteral("NADA.zip")));
    // A single file with FAtualizar set is enough to make both the list and its table report an
    // update.
    EXPECT_TRUE(lida->GetTemAtualizacao());
    EXPECT_TRUE(lida->FItens[0].TemAtualizacao());
    EXPECT_FALSE(lida->FItens[0].TemErro());
    EXPECT_EQ(lida->FItens[0].GetSQLDelete(), "DELETE FROM TABELA_A");
}

TEST(ListaArquivosPorTabela, LeMembrosEmQualquerOrdem) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.json"));
    // Members appear in a different order than SaveToFile writes them, and the nested file list
    // has its own items, listHelper and ownsObjects.
    teste::GravaArquivo(caminho, R"({"items": [{"listaFiles": {"items": [{"inserido": true,
        "fileCRC": "9", "fileName": "T_1.sql"}], "listHelper": [1], "ownsObjects": true},
        "nomeTabela": "T"}], "listHelper": [1], "ownsObjects": true})");
    const auto lida = TListaArquivosPorTabela::LoadFromFile(caminho);
    EXPECT_EQ(lida->GetFileCRC(QStringLiteral("T"), QStringLiteral("T_1.zip")), "9");
    EXPECT_TRUE(lida->GetFileInserido(QStringLiteral("T"), QStringLiteral("T_1.zip")));
}

TEST(ListaArquivosPorTabela, ArquivoAusenteOuInvalidoLevantaFalha) {
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath(QStringLiteral("nada.json"));
    try {
        TListaArquivosPorTabela::LoadFromFile(ausente);
        FAIL();
    } catch (const Falha& erro) {
        // The message joins its prefix and the full path with a carriage return.
        EXPECT_EQ(erro.Texto(), QStringLiteral("Arquivo não encontrado: \r") + ausente);
    }
    const QString invalido = pasta.filePath(QStringLiteral("ruim.json"));
    // A top-level array is valid JSON but not a list object, and it must still raise Falha.
    teste::GravaArquivo(invalido, "[1, 2]");
    EXPECT_THROW(TListaArquivosPorTabela::LoadFromFile(invalido), Falha);
}

TEST(ArquivoSql, LinhasTerminamEmLfComCrOpcional) {
    struct Caso {
        QByteArray Conteudo;
        QStringList Linhas;
    };
    // Lines end at LF, with a CR right before it dropped; a lone CR stays inside the line, a
    // trailing LF adds no empty last line, and empty content has zero lines.
    for (const Caso& caso : {Caso{"", {}}, Caso{"a", {"a"}}, Caso{"a\r\nb\nc", {"a", "b", "c"}},
                             Caso{"a\n\nb\r\n", {"a", "", "b"}}, Caso{"x\ry\n", {"x\ry"}}}) {
        TArquivoSql sql(caso.Conteudo);
        QStringList linhas;
        for (int i = 0; i < sql.QtdLinhas(); ++i)
            linhas << sql.Linha(i);
        EXPECT_EQ(linhas, caso.Linhas) << caso.Conteudo.toStdString();
    }
    TArquivoSql sql("um;\r\ndois;\ntres;\n");
    // Lote concatenates the selected lines with no separator and without their line endings.
    EXPECT_EQ(sql.Lote(0, 3), "um;dois;tres;");
    EXPECT_EQ(sql.Lote(1, 3), "dois;tres;");
}

TEST(ArquivoSql, TextoEmWindows1252) {
    QTemporaryDir pasta;
    teste::GravaArquivo(pasta.filePath(QStringLiteral("PRECOS.sql")),
                        "INSERT INTO P VALUES ('\x80 10', 'caf\xe9');\r\n'\x93x\x94'\n");
    TClassFileCRC arquivo;
    arquivo.FFileName = QStringLiteral("PRECOS.sql");
    // GetContent takes the folder with a trailing slash and appends FFileName to it.
    const QStringList linhas = arquivo.GetContent(pasta.path() + u'/');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], QStringLiteral("INSERT INTO P VALUES ('€ 10', 'café');"));
    EXPECT_EQ(linhas[1], QStringLiteral("'“x”'"));
}

TEST(ArquivoSql, ArquivoIlegivelNomeiaOArquivo) {
    QTemporaryDir pasta;
    TClassFileCRC arquivo;
    arquivo.FFileName = QStringLiteral("FALTA.sql");
    try {
        arquivo.GetContent(pasta.path() + u'/');
        FAIL();
    } catch (const Falha& erro) {
        // Only the file name, not the folder, appears after the carriage return.
        EXPECT_EQ(erro.Texto(), QStringLiteral("Falha ao ler arquivo: \rFALTA.sql"));
    }
}

} // namespace
} // namespace travenix
