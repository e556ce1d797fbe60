// Keeps the shipped dictionary complete: every key the code passes as a literal to a
// translating call must have a Portuguese text.
#include "i18n/dicionario_base.h"
#include "i18n/ini_memoria.h"
#include "support/qt_gtest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

const QString Fonte = QStringLiteral(TRAVENIX_SOURCE_DIR);
const QString ArquivoDicionario = Fonte + QStringLiteral("/data/i18n/dic_travenix_msgs.ini");

// Calls whose literal text arguments are dictionary keys.
const QStringList ChamadasQueTraduzem = {"Traduz",
                                         "TraduzUpper",
                                         "ControllerStatusShow",
                                         "ControllerMensagemShow",
                                         "ControllerConfirmacaoShow",
                                         "ControllerMensagemBotoesShow",
                                         "ControllerMensagemStatusShow"};

// The text between a call's parentheses, strings skipped over when matching.
QString ArgumentosDaChamada(const QString& codigo, qsizetype abre) {
    int nivel = 0;
    bool emTexto = false;
    for (qsizetype i = abre; i < codigo.size(); ++i) {
        const QChar c = codigo[i];
        if (emTexto) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                emTexto = false;
        } else if (c == u'"') {
            emTexto = true;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')' && --nivel == 0) {
            return codigo.mid(abre + 1, i - abre - 1);
        }
    }
    return {};
}

// Literal keys passed to translating calls in one source text. A literal with a blank is
// shown as it stands and is no key.
QSet<QString> ChavesUsadas(const QString& codigo) {
    static const QRegularExpression chamada(
        QStringLiteral("\\b(%1)\\s*\\(").arg(ChamadasQueTraduzem.join(u'|')));
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][A-Za-z0-9_]*)\""));
    QSet<QString> chaves;
    for (auto it = chamada.globalMatch(codigo); it.hasNext();) {
        const auto achado = it.next();
        const QString argumentos = ArgumentosDaChamada(codigo, achado.capturedEnd() - 1);
        for (auto lit = literal.globalMatch(argumentos); lit.hasNext();)
            chaves.insert(lit.next().captured(1));
    }
    return chaves;
}

QMap<QString, QStringList> ChavesDoCodigo() {
    QMap<QString, QStringList> usoPorChave;
    QDirIterator it(Fonte + QStringLiteral("/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile arquivo(it.next());
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        for (const QString& chave : ChavesUsadas(QString::fromUtf8(arquivo.readAll())))
            usoPorChave[chave].append(QDir(Fonte).relativeFilePath(arquivo.fileName()));
    }
    return usoPorChave;
}

TEST(DictionaryKeys, ScannerFindsLiteralKeysOnly) {
    const QSet<QString> chaves = ChavesUsadas(QStringLiteral(R"(
        Traduz(QStringLiteral("Aguarde"));
        ControllerMensagemShow("Falha", "Texto com brancos", f("x"), "Extra_1");
        TraduzUpper ( "Adaptador" ) + Traduz(variavel);
        NaoTraduz("Outra");
    )"));
    EXPECT_EQ(chaves, (QSet<QString>{"Aguarde", "Falha", "x", "Extra_1", "Adaptador"}));
}

// A key is complete when its PT line holds text (which may well equal the key: "Falha").
bool TemTextoPT(const TIniMemoria& ini, const QString& chave) {
    return !ini.Valor(chave, QStringLiteral("PT")).isEmpty();
}

TEST(DictionaryKeys, ShippedDictionaryHasPortugueseForEveryKeyTheCodeUses) {
    const TIniMemoria ini = TIniMemoria::DoArquivo(ArquivoDicionario);
    const auto usoPorChave = ChavesDoCodigo();
    ASSERT_FALSE(usoPorChave.isEmpty()) << "no translating call found under src/";
    for (auto it = usoPorChave.cbegin(); it != usoPorChave.cend(); ++it)
        EXPECT_TRUE(TemTextoPT(ini, it.key()))
            << "no PT text for \"" << it.key() << "\" used in " << it.value().join(", ");
}

TEST(DictionaryKeys, EveryShippedKeyHasPortugueseText) {
    const TDicionarioBase dicionario(ArquivoDicionario);
    const TIniMemoria ini = TIniMemoria::DoArquivo(ArquivoDicionario);
    ASSERT_FALSE(dicionario.Idiomas().isEmpty());
    EXPECT_EQ(dicionario.Idiomas().first().first, QStringLiteral("PT"));
    for (const QString& chave : dicionario.ChavesTrad())
        EXPECT_TRUE(TemTextoPT(ini, chave)) << chave;
}

} // namespace
