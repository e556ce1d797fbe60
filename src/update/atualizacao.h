#pragma once

#include "context/program_context.h"
#include "update/eventos_atualizacao.h"
#include "update/lista_arquivos_por_tabela.h"
#include "update/lista_zip_info.h"

#include <QString>
#include <memory>

namespace travenix {

class TClassHttpLib;
class TDmTravenix;

// The update manager: compares the file server's manifests with what is installed, marks what
// changed, and applies it (database files, packages, pictures). Folders and addresses come
// from the program context; the catalogue goes through the given data module.
class TClassAtualizacao {
public:
    // PHttp may be null (offline: only the installed package lists are loaded afterwards).
    TClassAtualizacao(TClassHttpLib* PHttp, TDmTravenix& dm,
                      const TContextoPrograma& ctx = Contexto());
    ~TClassAtualizacao();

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
    bool ZipsBaixados();
    bool ConfereZip(TClass_ZipInfo& E);
    void ApagaArquivosNaoUsados();
    // Loads the new lists and runs both checks: true when something must be applied.
    bool TemAtualizacao();

    // The update run's steps.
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
    // (the implementation's private steps go here)
    TClassHttpLib* FPHttp;
    TDmTravenix& FDm;
    const TContextoPrograma& FContexto;
    QString FPathUnzip;
    std::unique_ptr<TListaArquivosPorTabela> FLista;
    std::unique_ptr<TListaArquivosPorTabela> FLista_Atual;
    std::unique_ptr<TLista_ZipInfo> FLista_Zips;
    std::unique_ptr<TLista_ZipInfo> FLista_Firmware;
    TEventoTitulo FEvent_TituloAtualizacao;
    TEventoTitulo FEvent_TituloDownload;
    TEventoPorcentagem FEvent_PorcAtualizacao;
    TEventoPorcentagem FEvent_PorcDownload;
};

// Start-up: a missing installed package list ("zinfocrc.json", "zfirmwarecrc.json") is
// replaced by moving the new one to its name when that exists.
void MoveListasInstaladasFaltantes(const QString& pastaZips);

// File names of the update.
inline const QString ArquivoConfJson = QStringLiteral("conf.json");
inline const QString ArquivoListaFileCrc = QStringLiteral("travenix_lista_filecrc.json");
inline const QString ArquivoListaFileCrcAtual = QStringLiteral("travenix_lista_filecrc_atual.json");
inline const QString ArquivoZinfoCrc = QStringLiteral("zinfocrc.json");
inline const QString ArquivoZinfoCrcNew = QStringLiteral("zinfocrc_new.json");
inline const QString ArquivoZfirmwareCrc = QStringLiteral("zfirmwarecrc.json");
inline const QString ArquivoZfirmwareCrcNew = QStringLiteral("zfirmwarecrc_new.json");

} // namespace travenix
