/*
 * Runs single downloads of the update manager on its shared downloader FPHttp and asks the server
 * for file sizes. BaixarArquivo sets the download title and installs a scoped progress bridge for
 * the length of one GetFile call. It then clears the title and resets the per-file percent,
 * whatever the outcome. The bridge's destructor empties both handlers, so none keeps pointing at
 * this manager's progress object after the call.
 */
#include "update/atualizacao.h"
#include "update/http_lib.h"

namespace travenix {

namespace {

// Sends the downloader's progress to the per-file percent while one transfer of ours runs,
// so no handler outlives the manager on the shared downloader.
class TProgressoTransferencia {
public:
    // Captures progresso by reference, so it must outlive this guard; BaixarArquivo ensures that
    // by scoping the guard inside the call.
    TProgressoTransferencia(TClassHttpLib& http, const TProgressoAtualizacao& progresso)
        : FHttp(http) {
        FHttp.SetWorkStart([&progresso] { progresso.PorcDownload(0); });
        FHttp.SetOnWork(
            [&progresso, this] { progresso.PorcDownload(FHttp.GetPorcentagemBaixada()); });
    }
    ~TProgressoTransferencia() {
        FHttp.SetWorkStart({});
        FHttp.SetOnWork({});
    }
    TProgressoTransferencia(const TProgressoTransferencia&) = delete;
    TProgressoTransferencia& operator=(const TProgressoTransferencia&) = delete;

private:
    TClassHttpLib& FHttp;
};

} // namespace

bool TClassAtualizacao::BaixarArquivo(const QString& chave, const QString& endereco,
                                      const QString& nome, const QString& pasta) {
    FProgresso.TituloDownload(chave, {nome});
    bool baixado = false;
    // Without a downloader the call returns false, but the title is still cleared below.
    if (FPHttp) {
        const TProgressoTransferencia transferencia(*FPHttp, FProgresso);
        baixado = FPHttp->GetFile(endereco, pasta, QString(), nome);
    }
    FProgresso.LimpaTituloDownload();
    FProgresso.PorcDownload(0);
    return baixado;
}

qint64 TClassAtualizacao::TamanhoNoServidor(const QString& endereco, const QString& nome) {
    // Returns 0 both for a missing downloader and for any HEAD failure.
    return FPHttp ? FPHttp->GetFileSize(endereco, nome) : 0;
}

} // namespace travenix
