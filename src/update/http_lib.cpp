/*
 * Implements the downloader on Qt Network behind a blocking interface. Each GET or HEAD runs in a
 * fresh QNetworkAccessManager inside a local QEventLoop, guarded by a single-shot timer that
 * aborts a stalled reply. Estado holds the handlers, the limits, the byte counters and the running
 * reply, which Cancelar aborts. GetFile first asks HEAD for the size, then streams the body into a
 * "_new" sibling file. Only when status, writes and size all agree does it rename that file over
 * the final name. HttpLibPrograma creates one process-wide instance lazily.
 */
#include "update/http_lib.h"

#include "trace/debug.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <filesystem>

namespace travenix {

namespace {

// Default for both the connect limit and the read limit, in milliseconds.
constexpr int LimitePadraoMs = 10000;
// The network side holds at most this much ahead of the disk: a large body never sits in memory.
constexpr qint64 BufferLeitura = 1024 * 1024;

// "conf.json" -> "conf_new.json"; "adaptadores/x.png" -> "adaptadores/x_new.png".
QString NomeTemporario(const QString& nome) {
    // A dot at or before the last slash belongs to a folder: "v1.2/leia" has barra 4 and ponto 2,
    // so it becomes "v1.2/leia_new". A name with neither gives -1 for both and takes the same
    // branch.
    const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto <= barra)
        return nome + QStringLiteral("_new");
    return nome.left(ponto) + QStringLiteral("_new") + nome.mid(ponto);
}

// Success needs both no network error and an HTTP status below 400. A missing status attribute
// reads as 0 and passes the second test.
bool Sucesso(const QNetworkReply& resposta) {
    return resposta.error() == QNetworkReply::NoError &&
           resposta.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 400;
}

std::unique_ptr<TClassHttpLib>& InstanciaPrograma() {
    // A function-local static, so the pointer exists on first use and HttpLibPrograma fills it.
    static std::unique_ptr<TClassHttpLib> instancia;
    return instancia;
}

} // namespace

struct TClassHttpLib::Estado {
    // Counters of the current GET. They are reset when its first successful headers arrive and
    // GetPorcentagemBaixada reads them.
    qint64 TotalBytes = 0;
    qint64 BytesBaixados = 0;
    TNotifyEvent EventWork;
    TNotifyEvent StartWork;
    TNotifyEvent EndWork;
    int ConexaoMs = LimitePadraoMs;
    int LeituraMs = LimitePadraoMs;
    QNetworkReply* Corrente = nullptr; // the transfer running now

    // GET into destino, or HEAD when destino is null (its announced length goes to
    // tamanhoAnunciado). True when the transfer ended without error, status below 400.
    bool Transfere(const QUrl& endereco, QFile* destino, qint64* tamanhoAnunciado);
};

TClassHttpLib::TClassHttpLib() : FEstado(std::make_unique<Estado>()) {}

TClassHttpLib::~TClassHttpLib() = default;

void TClassHttpLib::SetOnWork(TNotifyEvent handler) {
    FEstado->EventWork = std::move(handler);
}

void TClassHttpLib::SetWorkStart(TNotifyEvent handler) {
    FEstado->StartWork = std::move(handler);
}

void TClassHttpLib::SetWorkEnd(TNotifyEvent handler) {
    FEstado->EndWork = std::move(handler);
}

void TClassHttpLib::SetLimites(int conexaoMs, int leituraMs) {
    FEstado->ConexaoMs = conexaoMs;
    FEstado->LeituraMs = leituraMs;
}

qint64 TClassHttpLib::TotalBytes() const {
    return FEstado->TotalBytes;
}

qint64 TClassHttpLib::BytesBaixados() const {
    return FEstado->BytesBaixados;
}

int TClassHttpLib::GetPorcentagemBaixada() const {
    return Porcentagem(FEstado->BytesBaixados, FEstado->TotalBytes);
}

// Rounds half to even with integer maths. For 1 of 8: quotient 12, remainder 4, doubled 8 equals
// total and 12 is even, so 12. For 3 of 8: 37 is odd, so 38. For 2 of 3: remainder 2, doubled 4 is
// above 3, so 67.
int TClassHttpLib::Porcentagem(qint64 baixados, qint64 total) {
    if (total <= 0)
        return 0;
    const qint64 quociente = baixados * 100 / total;
    const qint64 dobroResto = 2 * (baixados * 100 % total);
    if (dobroResto > total || (dobroResto == total && quociente % 2 != 0))
        return static_cast<int>(quociente + 1);
    return static_cast<int>(quociente);
}

void TClassHttpLib::Cancelar() {
    // Abort makes the reply finish with an error, so the waiting Transfere returns false. With no
    // transfer running nothing happens.
    if (FEstado->Corrente)
        FEstado->Corrente->abort();
}

bool TClassHttpLib::Estado::Transfere(const QUrl& endereco, QFile* destino,
                                      qint64* tamanhoAnunciado) {
    // A manager per transfer: the program's downloader outlives the application object, and
    // nothing of Qt Network may be left for static destruction. So no connection is reused.
    QNetworkAccessManager rede;
    QNetworkRequest pedido(endereco);
    // The manager is destroyed after this one transfer, so the connection is not kept open for
    // reuse.
    pedido.setRawHeader("Connection", "close");
    QNetworkReply* resposta = destino ? rede.get(pedido) : rede.head(pedido);
    resposta->setReadBufferSize(BufferLeitura);
    // Published so that Cancelar can abort the reply while the event loop below runs.
    Corrente = resposta;

    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    // Until the request is out the connect limit runs; afterwards every sign of life from the
    // server restarts the read limit, so a silent server and a stalled body both end.
    QObject::connect(&limite, &QTimer::timeout, resposta, &QNetworkReply::abort);
    // Each call restarts the single-shot timer, pushing the deadline LeituraMs ahead of the latest
    // activity.
    const auto vivo = [&limite, this] {
        limite.start(LeituraMs);
    };
    QObject::connect(resposta, &QNetworkReply::requestSent, &limite, vivo);
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &limite, vivo);
    // finished also follows an abort, so a timeout or Cancelar ends the loop too.
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);

    // comecou marks that successful headers arrived and the body may be written. gravou turns
    // false at the first short write, after which pieces are still read but dropped.
    bool comecou = false;
    bool gravou = true;
    if (destino) {
        QObject::connect(resposta, &QNetworkReply::metaDataChanged, &laco, [&] {
            // metaDataChanged may fire more than once. Only the first successful set starts the
            // count and fires StartWork; error responses never do.
            if (comecou || !Sucesso(*resposta))
                return;
            comecou = true;
            // Without a Content-Length header the total is 0, so the percent stays 0 throughout.
            TotalBytes = resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            BytesBaixados = 0;
            if (StartWork)
                StartWork();
        });
        // Each piece that arrives is one progress notification (Qt's own downloadProgress is
        // held back to a few a second).
        QObject::connect(resposta, &QNetworkReply::readyRead, &laco, [&] {
            vivo();
            // The reply is always drained, even when the data is dropped, so the bounded read
            // buffer never fills and stalls the transfer.
            const QByteArray pedaco = resposta->readAll();
            if (!comecou || !gravou)
                return;
            gravou = destino->write(pedaco) == pedaco.size();
            BytesBaixados += pedaco.size();
            if (EventWork)
                EventWork();
        });
    }

    // The connect limit runs until the request is sent; requestSent then switches to the read
    // limit.
    limite.start(ConexaoMs);
    // The loop runs only for an unfinished reply, since one already finished would send no
    // finished signal to quit it.
    if (!resposta->isFinished())
        laco.exec();
    limite.stop();
    Corrente = nullptr;

    const bool ok = Sucesso(*resposta) && gravou;
    // For HEAD the announced length is reported; a missing or non-numeric Content-Length gives 0.
    if (ok && tamanhoAnunciado) {
        bool temTamanho = false;
        *tamanhoAnunciado =
            resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong(&temTamanho);
        if (!temTamanho)
            *tamanhoAnunciado = 0;
    }
    if (!ok)
        DebugText(QStringLiteral("Falha HTTP ") + endereco.toString() + QStringLiteral(": ") +
                  resposta->errorString());
    // The reply is freed before EndWork runs. EndWork fires only when StartWork did, that is, for
    // a GET whose headers succeeded.
    delete resposta;
    if (comecou && EndWork)
        EndWork();
    return ok;
}

qint64 TClassHttpLib::GetFileSize(const QString& FTPFolder, const QString& FileName) {
    qint64 tamanho = 0;
    // Sends HEAD to the same address GetFile fetches; a failed HEAD gives 0.
    if (!FEstado->Transfere(QUrl(FTPFolder + FileName), nullptr, &tamanho))
        return 0;
    return tamanho;
}

bool TClassHttpLib::GetFile(const QString& FTPFolder, const QString& DestFolder,
                            const QString& FileNameDestino, const QString& FileNameOrigem) {
    const QString nomeDestino = FileNameDestino.isEmpty() ? FileNameOrigem : FileNameDestino;
    // The body goes to a "_new" sibling first, so the installed file stays in place until the
    // rename.
    const QString nomeTemporario = NomeTemporario(nomeDestino);
    DebugText(QStringLiteral("FTPFolder: ") + FTPFolder);
    DebugText(QStringLiteral("DestFolder: ") + DestFolder);
    DebugText(QStringLiteral("FileNameOrigem: ") + FileNameOrigem);
    DebugText(QStringLiteral("FileNameDestino: ") + nomeDestino);
    DebugText(QStringLiteral("NewFileName: ") + nomeTemporario);

    const QString caminhoFinal = DestFolder + nomeDestino;
    const QString caminhoTemporario = DestFolder + nomeTemporario;
    // A sub-path in the name ("adaptadores/x.png") lands in the same sub-folder.
    const QString pasta = QFileInfo(caminhoFinal).path() + QLatin1Char('/');
    if (QDir(pasta).exists()) {
        DebugText(QStringLiteral("Diretorio ja existia: ") + pasta);
    } else {
        DebugText(QStringLiteral("Diretorio não existia: ") + pasta);
        // A failed mkpath is only logged. Opening the temporary file below then fails and GetFile
        // returns false.
        QDir().mkpath(pasta);
        if (!QDir(pasta).exists())
            DebugText(QStringLiteral("Não conseguiu criar diretorio: ") + pasta);
    }
    if (QFileInfo::exists(caminhoTemporario)) {
        DebugText(QStringLiteral("Arquivo já existia (apagando): ") + caminhoTemporario);
        // A leftover temporary file is removed. A failure here is only logged, and the Truncate
        // open below empties the file anyway.
        QFile::remove(caminhoTemporario);
        if (QFileInfo::exists(caminhoTemporario))
            DebugText(QStringLiteral("Arquivo já existia (não conseguiu apagar): ") +
                      caminhoTemporario);
    }

    DebugText(QStringLiteral("Obtendo tamanho do arquivo"));
    // This HEAD size is the reference for the completeness check below. When HEAD fails it is 0,
    // and then only an empty body passes.
    const qint64 tamanho = GetFileSize(FTPFolder, FileNameOrigem);
    DebugText(QStringLiteral("tamanho do arquivo: ") + QString::number(tamanho));

    DebugText(QStringLiteral("baixando arquivo"));
    QFile temporario(caminhoTemporario);
    if (!temporario.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool baixou = FEstado->Transfere(QUrl(FTPFolder + FileNameOrigem), &temporario, nullptr);
    temporario.close();
    DebugText(QStringLiteral("arquivo baixado"));
    // On failure the temporary file stays on disk; the next GetFile for the same name removes it
    // first.
    if (!baixou || !QFileInfo::exists(caminhoTemporario) ||
        QFileInfo(caminhoTemporario).size() != tamanho)
        return false;

    DebugText(QStringLiteral("conseguiu baixar"));
    // A rename replaces the old file in one step: it is never gone before the new one is in.
    DebugText(QStringLiteral("copiando arquivo novo com nome do velho"));
    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(caminhoTemporario).toStdString(),
                            QFile::encodeName(caminhoFinal).toStdString(), erro);
    if (erro) {
        DebugText(QStringLiteral("falha ao copiar"));
        return false;
    }
    DebugText(QStringLiteral("copiado com sucesso"));
    return true;
}

// Creates the shared instance on first call. The reference stays valid until static destruction.
TClassHttpLib& HttpLibPrograma() {
    std::unique_ptr<TClassHttpLib>& instancia = InstanciaPrograma();
    if (!instancia)
        instancia = std::make_unique<TClassHttpLib>();
    return *instancia;
}

TClassHttpLib* HttpLibExistente() {
    return InstanciaPrograma().get();
}

} // namespace travenix
