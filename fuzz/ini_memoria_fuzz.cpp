// Arbitrary bytes as a dictionary file, read as the program reads one: the INI reader, the
// dictionary built on it and the program-wide dictionary. Checks that what was read keeps the
// reader's promises (names each once without case, trimmed, one line each), that writing it
// out as INI and reading that back gives the same, and that every translation is the file's
// text or, when that is missing or empty, the key.
#include "entrada_fuzz.h"
#include "i18n/dicionario.h"

#include <QSet>
#include <cstdint>
#include <cstring>

using namespace travenix;
using travenix::fuzz::GravaEntrada;
using travenix::fuzz::Verifica;

namespace {

const QString SecaoIdiomas = QStringLiteral("_conf_idiomas");

// The INI text of what was read: every section once, every line once, in the reader's order.
QString EscreveIni(const TIniMemoria& ini) {
    QString texto;
    for (const QString& secao : ini.Secoes()) {
        texto += u'[' + secao + QStringLiteral("]\n");
        for (const QString& chave : ini.Chaves(secao))
            texto += chave + u'=' + ini.Valor(secao, chave) + u'\n';
    }
    return texto;
}

bool Aparado(const QString& texto) {
    return texto == texto.trimmed() && !texto.contains(u'\n');
}

// Sections are told apart in lower case, keys by case folding, as the reader does.
template <class SemCaixa> void VerificaNomesUnicos(const QStringList& nomes, SemCaixa semCaixa) {
    QSet<QString> vistos;
    for (const QString& nome : nomes) {
        Verifica(Aparado(nome));
        const QString chave = semCaixa(nome);
        Verifica(!vistos.contains(chave));
        vistos.insert(chave);
    }
}

// Whether the name in capitals still names the same thing (not so for "ß" or dotless "ı").
bool MaiusculaEquivale(const QString& nome) {
    return nome.compare(nome.toUpper(), Qt::CaseInsensitive) == 0 &&
           nome.toLower() == nome.toUpper().toLower();
}

void VerificaLeitura(const TIniMemoria& ini) {
    VerificaNomesUnicos(ini.Secoes(), [](const QString& nome) { return nome.toLower(); });
    for (const QString& secao : ini.Secoes()) {
        Verifica(ini.ExisteSecao(secao));
        VerificaNomesUnicos(ini.Chaves(secao),
                            [](const QString& nome) { return nome.toCaseFolded(); });
        for (const QString& chave : ini.Chaves(secao)) {
            Verifica(!chave.isEmpty() && !chave.startsWith(u'[') && !chave.startsWith(u';'));
            Verifica(!chave.contains(u'='));
            const QString valor = ini.Valor(secao, chave);
            Verifica(Aparado(valor));
            if (MaiusculaEquivale(secao) && MaiusculaEquivale(chave))
                Verifica(ini.Valor(secao.toUpper(), chave.toUpper()) == valor);
        }
    }
}

void VerificaDicionario(const QString& arquivo, const TIniMemoria& ini) {
    const TDicionarioBase base(arquivo);
    const QStringList codigos = ini.Chaves(SecaoIdiomas);
    Verifica(base.Idiomas().size() == codigos.size());
    for (qsizetype i = 0; i < codigos.size(); ++i)
        Verifica(base.Idiomas()[i].first == codigos[i] &&
                 base.Idiomas()[i].second == ini.Valor(SecaoIdiomas, codigos[i]));

    QStringList chaves = ini.Secoes();
    chaves.removeIf(
        [](const QString& s) { return s.compare(SecaoIdiomas, Qt::CaseInsensitive) == 0; });
    Verifica(base.ChavesTrad() == chaves);
    Verifica(!base.ExisteChave(SecaoIdiomas));

    // The program-wide dictionary on the same file speaks the first listed language.
    TDicionario::Inicializa(arquivo, QString());
    Verifica(TDicionario::IdiomaAtual() == (codigos.isEmpty() ? QString() : codigos.first()));
    for (const QString& chave : chaves) {
        Verifica(base.ExisteChave(chave));
        for (const QString& idioma : ini.Chaves(chave)) {
            if (!MaiusculaEquivale(idioma))
                continue; // the dictionary looks languages up in capitals
            const QString texto = ini.Valor(chave, idioma);
            Verifica(base.Traduz(chave, idioma) == (texto.isEmpty() ? chave : texto));
        }
        if (!TDicionario::IdiomaAtual().isEmpty())
            Verifica(Traduz(chave) == base.Traduz(chave, TDicionario::IdiomaAtual()));
    }
    TDicionario::Finaliza();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString arquivo = GravaEntrada(bytes, QStringLiteral("entrada.ini"));

    const TIniMemoria ini = TIniMemoria::DoArquivo(arquivo);
    VerificaLeitura(ini);
    const QString escrito = EscreveIni(ini);
    Verifica(EscreveIni(TIniMemoria::DoTexto(escrito)) == escrito);
    VerificaDicionario(arquivo, ini);

    // The same bytes as UTF-16 text reach the reader with characters no file decoder makes
    // (lone surrogates, any control character).
    QString utf16(static_cast<qsizetype>(tamanho / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), dados, tamanho / 2 * sizeof(QChar));
    const TIniMemoria deTexto = TIniMemoria::DoTexto(utf16);
    VerificaLeitura(deTexto);
    Verifica(EscreveIni(TIniMemoria::DoTexto(EscreveIni(deTexto))) == EscreveIni(deTexto));
    return 0;
}
