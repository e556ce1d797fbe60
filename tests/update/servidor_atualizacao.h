#pragma once

#include "context/program_context.h"
#include "device/protocol/crc64.h"
#include "servidor_arquivos.h"
#include "settings/conf_locais.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "update/atualizacao.h"
#include "update/http_lib.h"

#include <QDir>
#include <QTemporaryDir>

namespace travenix::teste {

// The update's side of a program folder set up by the caller (data folder and data module):
// the zips folder, a settings store, the file server on loopback as the catalogue address,
// and builders for the manifests and the files they name.
class ServidorAtualizacao {
public:
    ServidorAtualizacao() {
        Contexto().PastaZips = Contexto().PastaDados + QStringLiteral("zips/");
        QDir().mkpath(Contexto().PastaZips);
        QDir().mkpath(Publicado(QStringLiteral("zips")));
        FServidor.Escuta();
        Contexto().EnderecoCatalogo = FServidor.Endereco() + QStringLiteral("/travenix/files/");
        FHttp.SetLimites(2000, 2000);
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
    }
    ~ServidorAtualizacao() { DefineConfLocais(nullptr); }

    TClassHttpLib& Http() { return FHttp; }
    static QString Dados() { return Contexto().PastaDados; }
    static QString Zips() { return Contexto().PastaZips; }
    // Where a file is published on the server.
    QString Publicado(const QString& nome) const {
        return FRaiz.path() + QStringLiteral("/travenix/files/") + nome;
    }

    static TClassFileCRC Arquivo(const QString& nome, const QString& crc, bool inserido = false) {
        TClassFileCRC arquivo;
        arquivo.FFileName = nome;
        arquivo.FFileCRC = crc;
        arquivo.FInserido = inserido;
        return arquivo;
    }
    // A database list (new or installed) of one table.
    static void GravaListaTabelas(const QString& nomeLista, const QString& tabela,
                                  std::vector<TClassFileCRC> arquivos) {
        TClassArquivosPorTabela entrada;
        entrada.FNomeTabela = tabela;
        entrada.FListaFiles = std::move(arquivos);
        TListaArquivosPorTabela lista;
        lista.FItens.push_back(std::move(entrada));
        lista.SaveToFile(Dados() + nomeLista);
    }
    // nome.sql zipped as nome.zip on the server.
    void PublicaSql(const QString& nome, const QByteArray& sql) {
        CriaZip(Publicado(nome + QStringLiteral(".zip")), {{nome + QStringLiteral(".sql"), sql}});
    }
    // The zip of an applied database file, kept in the data folder.
    static void InstalaZipSql(const QString& nome) {
        CriaZip(Dados() + nome + QStringLiteral(".zip"), {{nome + QStringLiteral(".sql"), "--"}});
    }

    // The new package list naming each package with the CRC of its content.
    static void GravaPacotes(const QList<QPair<QString, QByteArray>>& pacotes) {
        TLista_ZipInfo lista;
        for (const auto& [nome, conteudo] : pacotes) {
            TClass_ZipInfo info;
            info.Farquivo = nome;
            info.Fcrc = QString::number(Crc64(conteudo));
            lista.FItens.push_back(info);
        }
        lista.SaveToFile(Zips() + ArquivoZinfoCrcNew);
    }
    // A package as unpacked on this computer.
    static void InstalaPacote(const QString& nome, const QByteArray& conteudo) {
        GravaArquivo(Zips() + nome, conteudo);
    }
    // A package's zip on the server, under the name the list gives it.
    void PublicaPacote(const QString& nome, const QByteArray& conteudo) {
        TClass_ZipInfo info;
        info.Farquivo = nome;
        info.Fcrc = QString::number(Crc64(conteudo));
        CriaZip(Publicado(QStringLiteral("zips/") + info.GetZipName()), {{nome, conteudo}});
    }

private:
    QTemporaryDir FRaiz;
    TServidorArquivos FServidor{FRaiz.path()};
    TClassHttpLib FHttp;
};

} // namespace travenix::teste
