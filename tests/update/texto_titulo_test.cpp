#include "i18n/dicionario.h"
#include "update/texto_titulo.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

class TextoTituloTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                    QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
    }
    void TearDown() override { TDicionario::Finaliza(); }
};

TEST_F(TextoTituloTest, TraduzEFormataComOsArgumentosAteOUltimo) {
    struct Caso {
        const char* Chave;
        QVariantList Argumentos;
        int Ultimo;
        const char* Esperado;
    };
    const Caso casos[] = {
        {"ConferindoArquivos", {3, 12}, 1, "Conferindo arquivos 3 de 12"},
        {"BaixandoNomeArquivo",
         {QStringLiteral("00123_flx_987.zip")},
         0,
         "Baixando 00123_flx_987.zip..."},
        // Arguments past the last index are not the title's.
        {"BaixandoImagem", {QStringLiteral("OBD.png"), 7}, 0, "Baixando a imagem OBD.png..."},
        {"VerificandoAdaptadores", {}, -1, "Verificando as imagens dos adaptadores..."},
        // Without an index the translation stands as it is, placeholders and all.
        {"InserindoTabela", {1, 2}, -1, "Inserindo tabela %d de %d"},
        // Too few arguments for the translation: shown unformatted rather than failing.
        {"InserindoArquivo", {1}, 0, "Inserindo arquivo %d de %d"},
        // A key the dictionary lacks comes back as it is.
        {"SemTraducao", {}, -1, "SemTraducao"},
        // An empty key clears the title.
        {"", {5}, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(TextoTitulo(QString::fromUtf8(c.Chave), c.Argumentos, c.Ultimo),
                  QString::fromUtf8(c.Esperado));
    }
}

} // namespace
} // namespace travenix
