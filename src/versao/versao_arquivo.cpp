#include "versao/versao_arquivo.h"

#include "common/falha.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace travenix {

namespace {

constexpr char Marcador[] = "TRAVENIX-VERSAO=";
constexpr qsizetype TamanhoMarcador = sizeof(Marcador) - 1;
constexpr qsizetype TamanhoCarimbo = 64;
constexpr qsizetype TamanhoCampo = TamanhoCarimbo - TamanhoMarcador;

// Kept by the compiler and the linker although nothing names it but the reader below.
[[gnu::used]] const char Carimbo[TamanhoCarimbo] = "TRAVENIX-VERSAO=" TRAVENIX_VERSAO;

bool VersaoValida(const QString& versao) {
    static const QRegularExpression formato(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    return formato.match(versao).hasMatch();
}

// The field's text up to its first NUL.
QString TextoCampo(const char* campo) {
    return QString::fromLatin1(campo, qstrnlen(campo, TamanhoCampo));
}

// The offset of the field holding a valid version, or -1. The marker also stands alone in the
// reader's own constants (followed by a NUL), so only a marker followed by a version counts.
qsizetype PosicaoCampo(const QByteArray& conteudo) {
    const QByteArrayView marcador(Marcador, TamanhoMarcador);
    for (qsizetype pos = conteudo.indexOf(marcador); pos >= 0;
         pos = conteudo.indexOf(marcador, pos + 1)) {
        const qsizetype campo = pos + TamanhoMarcador;
        if (campo + TamanhoCampo <= conteudo.size() &&
            VersaoValida(TextoCampo(conteudo.constData() + campo)))
            return campo;
    }
    return -1;
}

} // namespace

QString VersaoArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray conteudo = arquivo.readAll();
    const qsizetype campo = PosicaoCampo(conteudo);
    return campo < 0 ? QString() : TextoCampo(conteudo.constData() + campo);
}

QString VersaoArquivo() {
    // Read through volatile so the compiler cannot fold in the text it was built with.
    char copia[TamanhoCampo];
    const volatile char* campo = Carimbo + TamanhoMarcador;
    for (qsizetype i = 0; i < TamanhoCampo; ++i)
        copia[i] = campo[i];
    return TextoCampo(copia);
}

void ReescreveVersaoArquivo(const QString& caminho, const QString& versao) {
    if (!VersaoValida(versao) || versao.size() >= TamanhoCampo)
        throw Falha(QStringLiteral("Versão inválida: ") + versao);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadWrite))
        throw Falha(QStringLiteral("Falha ao abrir ") + caminho);
    const qsizetype campo = PosicaoCampo(arquivo.readAll());
    if (campo < 0)
        throw Falha(QStringLiteral("Arquivo sem versão: ") + caminho);
    QByteArray novo = versao.toLatin1();
    novo.append(TamanhoCampo - novo.size(), '\0');
    if (!arquivo.seek(campo) || arquivo.write(novo) != TamanhoCampo)
        throw Falha(QStringLiteral("Falha ao gravar ") + caminho);
}

} // namespace travenix
