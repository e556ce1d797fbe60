#pragma once

#include "context/program_context.h"
#include "database/banco_programa.h"
#include "update/eventos_atualizacao.h"
#include "update/lista_arquivos_por_tabela.h"
#include "update/lista_zip_info.h"
#include "update/progresso_atualizacao.h"

#include <QString>
#include <memory>

namespace travenix {

class TArquivoSql;
class TClassHttpLib;
class TDmTravenix;
class TQuery;

// The update manager: compares the file server's manifests with what is installed, marks what
// changed, and applies it (database files, packages, pictures). Folders and addresses come
// from the program context; the catalogue goes through the given data module.
class TClassAtualizacao {
public:
    // PHttp may be null (offline: only the installed package lists are loaded afterwards).
    TClassAtualizacao(TClassHttpLib* PHttp, TDmTravenix& dm,
                      const TContextoPrograma& ctx = Contexto());
    ~TClassAtualizacao();
    TClassAtualizacao(const TClassAtualizacao&) = delete;
    TClassAtualizacao& operator=(const TClassAtualizacao&) = delete;

    void SetEvent_TituloAtualizacao(TEventoTitulo handler);
    void SetEvent_TituloDownload(TEventoTitulo handler);
    void SetEvent_PorcAtualizacao(TEventoPorcentagem handler);
    void SetEvent_PorcDownload(TEventoPorcentagem handler);

    void CarregarListasNew();
    void CarregaListasAtuais();

    // The table check: true when no table needs refilling; marks the files to refresh.
    bool TabelasAtualizadas();
    bool ConferirArquivos(TListaArquivosPorTabela& N, TListaArquivosPorTabela& A);
    // The package check: true when every package is present and intact; marks downloads.
    // Without a new package list, or with an empty one, nothing is checked or cleaned (true);
    // a list that did not parse raises Falha.
    bool ZipsBaixados();
    bool ConfereZip(TClass_ZipInfo& E);
    void ApagaArquivosNaoUsados();
    // Loads the new lists and runs both checks: true when something must be applied.
    bool TemAtualizacao();

    // The update run's steps. AtualizaTabelas is false only when a download failed (ErroTabelas
    // names the zip); files whose rows failed are listed in ErroTabelas, one per CR.
    bool AtualizaTabelas(QString& ErroTabelas);
    bool BaixarZips();
    bool FirmwareBaixado();
    bool BaixarFirmware();

    TListaArquivosPorTabela* Lista() const { return FLista.get(); }
    TListaArquivosPorTabela* Lista_Atual() const { return FLista_Atual.get(); }
    TLista_ZipInfo* Lista_Zips() const { return FLista_Zips.get(); }
    TLista_ZipInfo* Lista_Firmware() const { return FLista_Firmware.get(); }

    // Folders and names the update keeps.
    QString PastaDados() const;
    QString PastaZips() const;
    QString PastaUnzip() const { return FPathUnzip; }

private:
    // How a package list is fetched: the zip name of an entry, how often the overall title
    // moves, and whether the zip is unpacked.
    struct TModoPacotes {
        QString (TClass_ZipInfo::*NomeZip)();
        int IntervaloTitulo;
        bool Descompacta;
    };

    void CarregaListasTabelas();
    bool TabelaVazia(const QString& tabela);
    bool PacotesSemLista() const;
    // The per-file title with the name, the transfer, then the title cleared and 0 percent.
    bool BaixarArquivo(const QString& chave, const QString& endereco, const QString& nome,
                       const QString& pasta);
    qint64 TamanhoNoServidor(const QString& endereco, const QString& nome);

    bool BaixaArquivosTabelas(QString& ErroTabelas);
    void BaixarEUnzip(TClassFileCRC& F);
    QString InsereTabelas();
    // Refills one table inside its own transaction; a failing file rolls it back and adds
    // its name to erros.
    void InsereTabela(TClassArquivosPorTabela& tabela, int posicao, int total, QString& erros);
    // Runs the file's lines in batches: the first line alone, then 100 lines at a time.
    void InsereLinhas(TArquivoSql& sql, std::unique_ptr<TQuery>& query);
    void RotacionaListaTabelas();

    bool BaixaPacotes(TLista_ZipInfo* lista, const TModoPacotes& modo);

    void DownloadLocalizacao();
    void DownloadAdaptadores();
    // Fetches a picture unless the local copy has the size the server announces.
    void BaixaImagem(const QString& subpasta, const QString& nome);
    QStringList ValoresColuna(const QString& sql);

    TClassHttpLib* FPHttp;
    TDmTravenix& FDm;
    const TContextoPrograma& FContexto;
    QString FPathUnzip;
    std::unique_ptr<TListaArquivosPorTabela> FLista;
    std::unique_ptr<TListaArquivosPorTabela> FLista_Atual;
    std::unique_ptr<TLista_ZipInfo> FLista_Zips;
    std::unique_ptr<TLista_ZipInfo> FLista_Firmware;
    TProgressoAtualizacao FProgresso;
};

// Start-up: a missing installed package list ("zinfocrc.json", "zfirmwarecrc.json") is
// replaced by moving the new one to its name when that exists.
void MoveListasInstaladasFaltantes(const QString& pastaZips);

// File names of the update ("conf.json" is ArquivoConfJson of the data module).
inline const QString ArquivoListaFileCrc = QStringLiteral("travenix_lista_filecrc.json");
inline const QString ArquivoListaFileCrcAtual = QStringLiteral("travenix_lista_filecrc_atual.json");
inline const QString ArquivoZinfoCrc = QStringLiteral("zinfocrc.json");
inline const QString ArquivoZinfoCrcNew = QStringLiteral("zinfocrc_new.json");
inline const QString ArquivoZfirmwareCrc = QStringLiteral("zfirmwarecrc.json");
inline const QString ArquivoZfirmwareCrcNew = QStringLiteral("zfirmwarecrc_new.json");

} // namespace travenix
