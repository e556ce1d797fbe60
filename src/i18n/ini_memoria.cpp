/*
 * Holds an INI text as sections in first-seen order, each with its name=value pairs in file order.
 * DoArquivo decodes the file's bytes, and DoTexto parses them line by line, creating sections
 * through SecaoParaEscrita. The queries find a section through FIndice by its lower-cased name and
 * then scan its pairs without regard to case. A section header seen again continues the earlier
 * section instead of starting a new one.
 */
#include "i18n/ini_memoria.h"

#include "common/falha.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace travenix {

namespace {

// A single UTF-8 error sends the whole file to Latin-1, and the BOM is dropped only from text that
// decoded as UTF-8.
QString DecodificaTexto(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes); // files saved by old ANSI editors
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto;
}

} // namespace

TIniMemoria TIniMemoria::DoArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Falha(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                        .arg(caminho, arquivo.errorString()));
    return DoTexto(DecodificaTexto(arquivo.readAll()));
}

TIniMemoria TIniMemoria::DoTexto(const QString& texto) {
    TIniMemoria ini;
    Secao* atual = nullptr;
    for (QStringView linhaBruta : QStringView(texto).split(u'\n')) {
        // Trimming also drops the "\r" of CRLF line ends, since the split is on "\n" only.
        const QStringView linha = linhaBruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';'))
            continue;
        if (linha.startsWith(u'[')) {
            const qsizetype fim = linha.indexOf(u']');
            // A "[" line without "]" is ignored, and later pairs stay in the previous section;
            // text after "]" is ignored too.
            if (fim < 0)
                continue;
            atual = &ini.SecaoParaEscrita(linha.mid(1, fim - 1).trimmed().toString());
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        // Pairs before the first header are dropped, as are lines with no "=" or with "=" as their
        // first character.
        if (atual == nullptr || igual <= 0)
            continue;
        const QString nome = linha.left(igual).trimmed().toString();
        if (nome.isEmpty())
            continue;
        const bool repetida =
            std::any_of(atual->Linhas.cbegin(), atual->Linhas.cend(), [&](const auto& par) {
                return par.first.compare(nome, Qt::CaseInsensitive) == 0;
            });
        // The first one wins, also across repeated headers of the same section: "Cor=1" followed
        // by "cor=2" keeps 1.
        if (!repetida)
            atual->Linhas.append({nome, linha.mid(igual + 1).trimmed().toString()});
    }
    return ini;
}

// The returned reference is valid only until the next section is appended, so DoTexto takes a new
// one at every header. The first spelling of a section name is the one kept.
TIniMemoria::Secao& TIniMemoria::SecaoParaEscrita(const QString& nome) {
    const QString chave = nome.toLower();
    const auto existente = FIndice.constFind(chave);
    if (existente != FIndice.cend())
        return FSecoes[*existente];
    FIndice.insert(chave, FSecoes.size());
    FSecoes.append(Secao{nome, {}});
    return FSecoes.last();
}

const TIniMemoria::Secao* TIniMemoria::SecaoExistente(const QString& nome) const {
    const auto existente = FIndice.constFind(nome.toLower());
    return existente == FIndice.cend() ? nullptr : &FSecoes[*existente];
}

QStringList TIniMemoria::Secoes() const {
    QStringList nomes;
    nomes.reserve(FSecoes.size());
    for (const Secao& secao : FSecoes)
        nomes.append(secao.Nome);
    return nomes;
}

QStringList TIniMemoria::Chaves(const QString& secao) const {
    QStringList nomes;
    if (const Secao* s = SecaoExistente(secao))
        for (const auto& par : s->Linhas)
            nomes.append(par.first);
    return nomes;
}

bool TIniMemoria::ExisteSecao(const QString& secao) const {
    return SecaoExistente(secao) != nullptr;
}

QString TIniMemoria::Valor(const QString& secao, const QString& chave,
                           const QString& padrao) const {
    if (const Secao* s = SecaoExistente(secao))
        for (const auto& par : s->Linhas)
            if (par.first.compare(chave, Qt::CaseInsensitive) == 0)
                return par.second;
    return padrao;
}

} // namespace travenix
