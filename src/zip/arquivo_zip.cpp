/*
 * Reads zip archives through libzip. The constructor opens the archive read-only and caches its
 * entry count. Every extraction maps the entry name through CaminhoSeguroEntrada before touching
 * the disk. ExtraiTudo runs that check over all entries first, so one bad name stops the archive
 * before any file is written. Each file is streamed in 64 KiB blocks into a QSaveFile, so a failed
 * extraction does not replace an existing file.
 */
#include "zip/arquivo_zip.h"

#include "common/falha.h"

#include <QDir>
#include <QSaveFile>
#include <zip.h>

namespace travenix {

namespace {

constexpr qint64 TamanhoBloco = 64 * 1024;

QString MensagemZip(zip_error_t* erro) {
    return QString::fromUtf8(zip_error_strerror(erro));
}

} // namespace

QString CaminhoSeguroEntrada(const QString& nomeEntrada) {
    QString nome = nomeEntrada;
    // Backslashes are folded first so a name such as ..\x is caught by the same checks as ../x.
    nome.replace(u'\\', u'/');
    // A second character of ":" catches a drive letter, as in C:/x or C:x.
    if (nome.isEmpty() || nome.startsWith(u'/') || (nome.size() > 1 && nome[1] == u':'))
        return {};
    const bool pasta = nome.endsWith(u'/');
    QStringList partes;
    // Empty parts from doubled slashes are dropped and "." parts vanish, so a//./b becomes a/b.
    for (const QString& parte : nome.split(u'/', Qt::SkipEmptyParts)) {
        if (parte == QStringLiteral(".."))
            return {};
        if (parte != QStringLiteral("."))
            partes.append(parte);
    }
    // A name made only of "." parts, such as "./", leaves nothing to write to and is refused.
    if (partes.isEmpty())
        return {};
    return partes.join(u'/') + (pasta ? QStringLiteral("/") : QString());
}

TArquivoZip::TArquivoZip(const QString& arquivo) {
    int codigo = 0;
    // On failure libzip returns null and leaves the error code in codigo, which is turned into
    // text below.
    FZip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &codigo);
    if (!FZip) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const QString texto = MensagemZip(&erro);
        zip_error_fini(&erro);
        throw Falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(arquivo, texto));
    }
    FQuantidade = static_cast<int>(zip_get_num_entries(FZip, 0));
}

TArquivoZip::~TArquivoZip() {
    if (FZip)
        zip_discard(FZip);
}

QString TArquivoZip::NomeEntrada(int indice) const {
    // ZIP_FL_ENC_GUESS has libzip return the name in UTF-8, converting a guessed legacy encoding,
    // hence fromUtf8.
    const char* nome = zip_get_name(FZip, static_cast<zip_uint64_t>(indice), ZIP_FL_ENC_GUESS);
    return nome ? QString::fromUtf8(nome) : QString();
}

void TArquivoZip::ValidaEntradas() const {
    for (int i = 0; i < FQuantidade; ++i) {
        const QString nome = NomeEntrada(i);
        if (CaminhoSeguroEntrada(nome).isEmpty())
            throw Falha(
                QStringLiteral("Entrada do arquivo zip fora da pasta de destino: %1").arg(nome));
    }
}

void TArquivoZip::ExtraiEntrada(int indice, const QString& pastaDestino) {
    const QString nome = NomeEntrada(indice);
    const QString relativo = CaminhoSeguroEntrada(nome);
    if (relativo.isEmpty())
        throw Falha(
            QStringLiteral("Entrada do arquivo zip fora da pasta de destino: %1").arg(nome));
    const QString destino = QDir(pastaDestino).filePath(relativo);
    // A folder entry is told apart by the trailing "/" that CaminhoSeguroEntrada keeps.
    if (relativo.endsWith(u'/')) {
        if (!QDir().mkpath(destino))
            throw Falha(QStringLiteral("Não foi possível criar a pasta %1").arg(destino));
        return;
    }
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
        throw Falha(QStringLiteral("Não foi possível criar a pasta de %1").arg(destino));

    zip_file_t* entrada = zip_fopen_index(FZip, static_cast<zip_uint64_t>(indice), 0);
    if (!entrada)
        throw Falha(QStringLiteral("Não foi possível ler %1: %2")
                        .arg(nome, MensagemZip(zip_get_error(FZip))));
    QSaveFile saida(destino);
    QByteArray bloco(TamanhoBloco, Qt::Uninitialized);
    bool ok = saida.open(QIODevice::WriteOnly);
    QString erro = ok ? QString() : saida.errorString();
    // Reads until zip_fread returns 0 at the end of the entry. A negative count or a short write
    // stops the loop and keeps that first error text.
    while (ok) {
        const zip_int64_t lidos = zip_fread(entrada, bloco.data(), TamanhoBloco);
        if (lidos < 0) {
            ok = false;
            erro = MensagemZip(zip_file_get_error(entrada));
        } else if (lidos == 0) {
            break;
        } else if (saida.write(bloco.constData(), lidos) != lidos) {
            ok = false;
            erro = saida.errorString();
        }
    }
    // The entry is closed on every path before the throw below.
    zip_fclose(entrada);
    // Without commit, the QSaveFile drops its temporary file when it goes out of scope, so the
    // destination is only ever replaced by a complete copy.
    if (!ok || !saida.commit())
        throw Falha(QStringLiteral("Não foi possível extrair %1: %2")
                        .arg(nome, erro.isEmpty() ? saida.errorString() : erro));
}

void TArquivoZip::ExtraiTudo(const QString& pastaDestino,
                             const std::function<void(int atual, int total)>& progresso) {
    ValidaEntradas();
    for (int i = 0; i < FQuantidade; ++i) {
        ExtraiEntrada(i, pastaDestino);
        if (progresso)
            progresso(i + 1, FQuantidade);
    }
}

} // namespace travenix
