/*
 * Shared fixture for the update tests. The constructor creates a temporary data folder with a zips
 * subfolder and a second temporary folder that the loopback file server publishes. It points the
 * context's catalogue address there, writes a description of four tables and opens the database
 * from it. Tests then publish zipped SQL or write list files with the helpers, get managers from
 * NovoGerente with their four events recorded in EventosGravados, and check outcomes by counting
 * rows.
 */
#pragma once

#include "database/db_to_json.h"
#include "database/dm_travenix.h"
#include "servidor_arquivos.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "update/atualizacao.h"
#include "update/http_lib.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// What the manager's four progress events said, in order.
struct EventosGravados {
    // Each title is stored as its key followed by each argument as text, separated by spaces.
    QStringList TitulosAtualizacao;
    QStringList TitulosDownload;
    QList<int> PorcAtualizacao;
    QList<int> PorcDownload;
    // Every event in order: "TA key args", "TD key args", "PA n", "PD n".
    QStringList Sequencia;

    // The per-file percents sent after the per-file title, up to the next title.
    QList<int> PorcDownloadApos(const QString& tituloDownload) const {
        // Finds the first "TD" entry for the title and collects the "PD" values after it, stopping
        // at the next entry that starts with T, whether TA or TD. "PA" entries are skipped.
        QList<int> porcentagens;
        qsizetype i = Sequencia.indexOf(QStringLiteral("TD ") + tituloDownload);
        // {-1} tells a title that never appeared apart from a title with no percents after it,
        // which gives an empty list.
        if (i < 0)
            return {-1};
        for (++i; i < Sequencia.size() && !Sequencia[i].startsWith(u'T'); ++i)
            if (Sequencia[i].startsWith(QStringLiteral("PD ")))
                porcentagens << Sequencia[i].mid(3).toInt();
        return porcentagens;
    }

    // Replaces all four handlers. The lambdas capture this, so the recorder must outlive every
    // call the manager makes to them; as a fixture member it does.
    void Liga(TClassAtualizacao& atualizacao) {
        // Joins the key with arguments 0 to ultimo inclusive. For example, key BaixandoArquivoFLX
        // with arguments 1 and 3 and ultimo 1 gives "BaixandoArquivoFLX 1 3", and ultimo -1 gives
        // the key alone. ultimo must be below the argument count.
        auto texto = [](const QString& chave, const QVariantList& argumentos, int ultimo) {
            QStringList partes{chave};
            for (int i = 0; i <= ultimo; ++i)
                partes << argumentos[i].toString();
            return partes.join(u' ');
        };
        atualizacao.SetEvent_TituloAtualizacao(
            [this, texto](const QString& c, const QVariantList& a, int u) {
                TitulosAtualizacao << texto(c, a, u);
                Sequencia << QStringLiteral("TA ") + TitulosAtualizacao.last();
            });
        atualizacao.SetEvent_TituloDownload(
            [this, texto](const QString& c, const QVariantList& a, int u) {
                TitulosDownload << texto(c, a, u);
                Sequencia << QStringLiteral("TD ") + TitulosDownload.last();
            });
        atualizacao.SetEvent_PorcAtualizacao([this](int p) {
            PorcAtualizacao << p;
            Sequencia << QStringLiteral("PA %1").arg(p);
        });
        atualizacao.SetEvent_PorcDownload([this](int p) {
            PorcDownload << p;
            Sequencia << QStringLiteral("PD %1").arg(p);
        });
    }
};

// A base folder with its data and zips folders, a catalogue of two small tables (plus the
// two the pictures come from) and the file server on loopback publishing a temporary folder.
class AtualizacaoTeste : public ::testing::Test {
protected:
    // The server must be listening before its address is read. The description must be written
    // before IniciaDataModule, which opens the database from that JSON in the data folder.
    AtualizacaoTeste() {
        FCtx.PastaDados = FBase.path() + QStringLiteral("/files/");
        FCtx.PastaZips = FCtx.PastaDados + QStringLiteral("zips/");
        QDir().mkpath(FCtx.PastaZips);
        // The server publishes FRaiz, so this folder is reached at the address built below and on
        // disk through PastaServidor.
        QDir().mkpath(FRaiz.path() + QStringLiteral("/travenix/files/zips"));
        FServidor.Escuta();
        FCtx.EnderecoCatalogo = FServidor.Endereco() + QStringLiteral("/travenix/files/");
        FHttp.SetLimites(2000, 2000);
        GravaDescricao();
        EXPECT_TRUE(FDm.IniciaDataModule(FCtx.PastaDados, ArquivoConfJson));
    }
    ~AtualizacaoTeste() override { FDm.EncerraDataModule(); }

    // Passing false gives the manager a null HTTP pointer. Every manager made in one test shares
    // the fixture's HTTP object, database, context and event recorder.
    std::unique_ptr<TClassAtualizacao> NovoGerente(bool comHttp = true) {
        auto gerente = std::make_unique<TClassAtualizacao>(comHttp ? &FHttp : nullptr, FDm, FCtx);
        FEventos.Liga(*gerente);
        return gerente;
    }

    void GravaDescricao() {
        auto tabela = [](const char* nome, std::initializer_list<TClassQuorvaneField> campos) {
            TClassQuorvaneTable t(QString::fromUtf8(nome), QStringLiteral("SQLITE"));
            for (const auto& campo : campos)
                t.FieldList().push_back(campo);
            return t;
        };
        TClassDbToJson descricao;
        // Both tables get ID and NOME columns, the two values each Insercoes line supplies.
        for (const char* nome : {"TABELA_A", "TABELA_B"})
            descricao.ListaDeTabelas().push_back(
                tabela(nome, {{"ID", ftInteger, -1, false, false, false},
                              {"NOME", ftString, 60, false, false, false}}));
        // ASSOCIACAO_MODELO_SISTEMA and ADAPTADORES are the tables the picture tests fill.
        descricao.ListaDeTabelas().push_back(tabela(
            "ASSOCIACAO_MODELO_SISTEMA", {{"ID", ftInteger, -1, false, false, false},
                                          {"LOCAL_CONECT", ftString, 20, false, false, false}}));
        descricao.ListaDeTabelas().push_back(
            tabela("ADAPTADORES", {{"id_adaptador", ftInteger, -1, false, false, false},
                                   {"arquivo_adaptador_v3", ftString, 60, false, false, false}}));
        descricao.SaveToFile(FCtx.PastaDados + ArquivoConfJson);
    }

    // The text of n insert lines "INSERT INTO tabela VALUES (base + i, 'linha i');".
    static QByteArray Insercoes(const char* tabela, int n, int base = 0) {
        // For example, ("TABELA_A", 2, 100) gives the lines VALUES (100, 'linha 0') and VALUES
        // (101, 'linha 1'), each ending in \r\n. The label uses i, not base + i. n of zero gives
        // empty text.
        QByteArray texto;
        for (int i = 0; i < n; ++i)
            texto += QByteArray("INSERT INTO ") + tabela + " VALUES (" +
                     QByteArray::number(base + i) + ", 'linha " + QByteArray::number(i) + "');\r\n";
        return texto;
    }

    // Ends with a slash because callers append names directly.
    QString PastaServidor() const { return FRaiz.path() + QStringLiteral("/travenix/files/"); }
    // Publishes nome.sql zipped as nome.zip on the server.
    void PublicaSql(const QString& nome, const QByteArray& sql) {
        CriaZip(PastaServidor() + nome + QStringLiteral(".zip"),
                {{nome + QStringLiteral(".sql"), sql}});
    }
    // The same zip as already downloaded and unpacked locally.
    void InstalaSqlLocal(const QString& nome, const QByteArray& sql) {
        // The zip sits in the data folder and the unpacked copy in unzip/, where a current file is
        // read without being downloaded again.
        CriaZip(FCtx.PastaDados + nome + QStringLiteral(".zip"),
                {{nome + QStringLiteral(".sql"), sql}});
        QDir().mkpath(FCtx.PastaDados + QStringLiteral("unzip"));
        GravaArquivo(FCtx.PastaDados + QStringLiteral("unzip/") + nome + QStringLiteral(".sql"),
                     sql);
    }

    static TClassFileCRC Arquivo(const QString& nome, const QString& crc, bool inserido = false) {
        TClassFileCRC arquivo;
        arquivo.FFileName = nome;
        arquivo.FFileCRC = crc;
        arquivo.FInserido = inserido;
        return arquivo;
    }
    static TClassArquivosPorTabela Tabela(const QString& nome,
                                          std::vector<TClassFileCRC> arquivos) {
        TClassArquivosPorTabela tabela;
        tabela.FNomeTabela = nome;
        tabela.FListaFiles = std::move(arquivos);
        return tabela;
    }
    void GravaListaTabelas(const QString& nomeArquivo,
                           std::vector<TClassArquivosPorTabela> tabelas) {
        TListaArquivosPorTabela lista;
        lista.FItens = std::move(tabelas);
        lista.SaveToFile(FCtx.PastaDados + nomeArquivo);
    }

    void Executa(const QString& sql) {
        std::unique_ptr<TQuery> query;
        FDm.Exec(query, sql, true, true);
    }
    int Conta(const QString& tabela) {
        return static_cast<int>(FDm.Search(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela)
                                    ->Fields(0)
                                    .AsInteger());
    }

    // FRaiz must be declared before FServidor, whose initializer reads FRaiz.path(). The
    // destructor closes the data module before any member is destroyed.
    RastroTeste FRastro;
    QTemporaryDir FBase;
    QTemporaryDir FRaiz;
    TContextoPrograma FCtx;
    TServidorArquivos FServidor{FRaiz.path()};
    TClassHttpLib FHttp;
    TDmTravenix FDm;
    EventosGravados FEventos;
};

} // namespace travenix::teste
