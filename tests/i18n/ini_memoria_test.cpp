/*
 * Tests TIniMemoria, an INI reader held in memory and built either from text (DoTexto) or from a
 * file (DoArquivo). A parameterized table pins the parsing rules for Valor. Other tests cover
 * section and key order, file encodings, arbitrary bytes, and the failure raised for an unreadable
 * path.
 */
#include "common/falha.h"
#include "i18n/ini_memoria.h"
#include "support/temp_base.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// nome doubles as the test name. texto is parsed, and Valor is asked for secao/chave, expecting
// esperado.
struct CasoValor {
    const char* nome;
    const char* texto;
    const char* secao;
    const char* chave;
    const char* esperado;
};

void PrintTo(const CasoValor& caso, std::ostream* os) {
    *os << caso.nome;
}

class IniValorTest : public ::testing::TestWithParam<CasoValor> {};

// "<nada>" is passed as the default, so a lookup that finds nothing is told apart from an empty
// value.
TEST_P(IniValorTest, ReadsLikeWindowsProfileFiles) {
    const CasoValor caso = GetParam();
    const TIniMemoria ini = TIniMemoria::DoTexto(QString::fromUtf8(caso.texto));
    EXPECT_EQ(ini.Valor(caso.secao, caso.chave, "<nada>"), QString::fromUtf8(caso.esperado));
}

// Line ends may be CRLF. Section and key names match without case. Blanks around names and values
// are trimmed, but inner blanks are kept. Quotes and printf markers stay. Only the first '='
// splits. ';' starts a comment. The first duplicate key wins. A repeated section such as [A] and
// [a] merges. An empty value returns "", not the default. Lines before any section, lines without
// '=', and an unclosed '[' are skipped.
INSTANTIATE_TEST_SUITE_P(
    Regras, IniValorTest,
    ::testing::Values(
        CasoValor{"simples", "[A]\nPT=Olá", "A", "PT", "Olá"},
        CasoValor{"crlf", "[A]\r\nPT=Olá\r\n", "A", "PT", "Olá"},
        CasoValor{"secao_sem_caixa", "[Falha]\nPT=x", "FALHA", "pt", "x"},
        CasoValor{"brancos_em_volta", "  [ A ]  \n  PT  =  com  brancos  \n", "A", "PT",
                  "com  brancos"},
        CasoValor{"aspas_mantidas", "[A]\nPT=\"entre aspas\"", "A", "PT", "\"entre aspas\""},
        CasoValor{"igual_no_valor", "[A]\nPT=a=b", "A", "PT", "a=b"},
        CasoValor{"printf_mantido", "[A]\nPT=%s de %d", "A", "PT", "%s de %d"},
        CasoValor{"comentario", "[A]\n;PT=não\nPT=sim", "A", "PT", "sim"},
        CasoValor{"primeira_vence", "[A]\nPT=um\npt=dois", "A", "PT", "um"},
        CasoValor{"secao_repetida_junta", "[A]\nPT=um\n[B]\nX=1\n[a]\nEN=two", "A", "EN", "two"},
        CasoValor{"valor_vazio", "[A]\nPT=", "A", "PT", ""},
        CasoValor{"sem_secao_ignorada", "PT=solta\n[A]", "A", "PT", "<nada>"},
        CasoValor{"linha_sem_igual", "[A]\nlixo\nPT=ok", "A", "PT", "ok"},
        CasoValor{"colchete_aberto", "[A\nPT=x", "A", "PT", "<nada>"},
        CasoValor{"chave_faltando", "[A]\nEN=x", "A", "PT", "<nada>"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

// Secoes keeps the first spelling and order of each section, so "[Z]" merges into "z". Chaves("Z")
// finds the merged keys B, A, C in file order. An unknown section gives an empty list.
TEST(IniMemoria, KeepsSectionAndKeyOrder) {
    const TIniMemoria ini = TIniMemoria::DoTexto("[z]\nB=1\nA=2\n[a]\n[m]\nb=3\n[Z]\nC=4");
    EXPECT_EQ(ini.Secoes(), (QStringList{"z", "a", "m"}));
    EXPECT_EQ(ini.Chaves("Z"), (QStringList{"B", "A", "C"}));
    EXPECT_TRUE(ini.Chaves("nenhuma").isEmpty());
    EXPECT_TRUE(ini.ExisteSecao("A"));
    EXPECT_FALSE(ini.ExisteSecao("b"));
}

// The BOM of the first file is dropped. The second file is not valid UTF-8, yet its text reads the
// same.
TEST(IniMemoria, FileWithBomAndLatin1FileBothRead) {
    QTemporaryDir temp;
    teste::GravaArquivo(temp.path() + "/utf8.ini", "\xEF\xBB\xBF[A]\nPT=Atenção\n");
    teste::GravaArquivo(temp.path() + "/latin1.ini", "[A]\nPT=Aten\xE7\xE3o\n");
    EXPECT_EQ(TIniMemoria::DoArquivo(temp.path() + "/utf8.ini").Valor("A", "PT"),
              QStringLiteral("Atenção"));
    EXPECT_EQ(TIniMemoria::DoArquivo(temp.path() + "/latin1.ini").Valor("A", "PT"),
              QStringLiteral("Atenção"));
}

// Since 7919 is odd, i*7919 % 256 runs through all 256 byte values in every block of 256, so every
// byte value appears. The reader must finish and simply report the default.
TEST(IniMemoria, BinaryGarbageDoesNotBreakTheReader) {
    QByteArray lixo;
    for (int i = 0; i < 4096; ++i)
        lixo.append(static_cast<char>((i * 7919) % 256));
    const TIniMemoria ini = TIniMemoria::DoTexto(QString::fromLatin1(lixo));
    EXPECT_EQ(ini.Valor("qualquer", "PT", "x"), QStringLiteral("x"));
}

// A folder is passed where a file is expected. The Falha text must name the path.
TEST(IniMemoria, UnreadableFileIsAClearFailure) {
    QTemporaryDir temp;
    try {
        TIniMemoria::DoArquivo(temp.path()); // a folder, not a file
        FAIL() << "no failure";
    } catch (const Falha& falha) {
        EXPECT_TRUE(falha.Texto().contains(temp.path())) << falha.what();
    }
}

} // namespace
