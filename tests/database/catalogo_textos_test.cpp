/*
 * Checks the text lookups of the catalogue: parameter status, device messages and their buttons,
 * single titles, requested information and the database version. In every case here, a missing id
 * or missing data gives a fixed fallback or an empty text, never Falha. MensagemParaMostrar is
 * checked on values already read, to see how it rearranges buttons and appends extra text.
 */
#include "catalogo_teste.h"
#include "database/catalogo_textos.h"

using namespace travenix;

namespace {

class CatalogoTextosTest : public teste::CatalogoTeste {};

TEST_F(CatalogoTextosTest, ParameterStatusTextOrItsDefaults) {
    const TStatusParametro aberto = StatusParametro(dm, Normal(), 4);
    EXPECT_EQ(aberto.Titulo, "Aberto");
    EXPECT_EQ(aberto.Abreviacao, "ABT");
    // Status 5 is absent, so both members get fixed fallback texts rather than empty ones.
    const TStatusParametro ausente = StatusParametro(dm, Normal(), 5);
    EXPECT_EQ(ausente.Titulo, QString("Status não localizado"));
    EXPECT_EQ(ausente.Abreviacao, "n. localiz.");
}

TEST_F(CatalogoTextosTest, DeviceMessageTexts) {
    // The message and both buttons come from MSG_USUARIO, where ids 1, 2 and 3 all exist.
    const TMensagemDispositivo mensagem = MensagemDispositivo(dm, Normal(), 1, 2, 3);
    EXPECT_EQ(mensagem.Mensagem, QString("Ligue a ignição"));
    EXPECT_EQ(mensagem.Botao1, "OK");
    EXPECT_EQ(mensagem.IdBotao2, 3);
    EXPECT_EQ(mensagem.Botao2, "Cancelar");

    // Button id 0 means no button: that text stays empty while the message itself is still read.
    const TMensagemDispositivo semBotoes = MensagemDispositivo(dm, Normal(), 1, 0, 0);
    EXPECT_EQ(semBotoes.Mensagem, QString("Ligue a ignição"));
    EXPECT_TRUE(semBotoes.Botao1.isEmpty());
    // An unknown message id empties the whole result, including Botao1, even though button 2
    // exists.
    EXPECT_TRUE(MensagemDispositivo(dm, Normal(), 99, 2, 3).Mensagem.isEmpty());
    EXPECT_TRUE(MensagemDispositivo(dm, Normal(), 99, 2, 3).Botao1.isEmpty());
}

TEST_F(CatalogoTextosTest, ShowingFormMovesALoneSecondButtonFirst) {
    // Only the second button is set here. MensagemParaMostrar moves id 3 and its text into the
    // first slot, empties the second, and appends the extra text after one space.
    const TMensagemDispositivo lida = MensagemDispositivo(dm, Normal(), 1, 0, 3);
    const TMensagemDispositivo mostrada = MensagemParaMostrar(lida, "(motor frio)");
    EXPECT_EQ(mostrada.Mensagem, QString("Ligue a ignição (motor frio)"));
    EXPECT_EQ(mostrada.IdBotao1, 3);
    EXPECT_EQ(mostrada.Botao1, "Cancelar");
    EXPECT_TRUE(mostrada.Botao2.isEmpty());

    // With both buttons present their order is kept, and empty extra text adds no trailing space.
    const TMensagemDispositivo duas =
        MensagemParaMostrar(MensagemDispositivo(dm, Normal(), 1, 2, 3), "");
    EXPECT_EQ(duas.Mensagem, QString("Ligue a ignição"));
    EXPECT_EQ(duas.Botao1, "OK");
    EXPECT_EQ(duas.Botao2, "Cancelar");
}

TEST_F(CatalogoTextosTest, SingleTitles) {
    // Each of these lookups returns an empty string for an id that is absent: status 2, user
    // message 20 and extra message 2.
    EXPECT_EQ(TituloStatusFalha(dm, Normal(), 1), "Intermitente");
    EXPECT_EQ(TituloStatusFalha(dm, Normal(), 2), "");
    EXPECT_EQ(TituloMensagemUsuario(dm, Normal(), 2), "OK");
    EXPECT_EQ(TituloMensagemUsuario(dm, Normal(), 20), "");
    EXPECT_EQ(TituloMensagemAdicionalFalha(dm, Normal(), 1), "Verifique o chicote");
    EXPECT_EQ(TituloMensagemAdicionalFalha(dm, Normal(), 2), "");
}

TEST_F(CatalogoTextosTest, RequestedInformation) {
    // ASSOC_INFO_SOLICITADA links model 100 and system 1000 to info 40. Its option codes 1 and 2
    // resolve through OPCOES_INFO_SOLICITADA into the button texts.
    const auto infos = InfosSolicitadas(dm, Normal(), 100, 1000);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Codigo, 40);
    EXPECT_EQ(infos[0].Texto, QString("O veículo tem ar condicionado?"));
    EXPECT_EQ(infos[0].CodigoBotao1, 1);
    EXPECT_EQ(infos[0].Botao1, "SIM");
    EXPECT_EQ(infos[0].CodigoBotao2, 2);
    EXPECT_EQ(infos[0].Botao2, QString("NÃO"));
    // System 1001 has no link, which gives an empty list.
    EXPECT_TRUE(InfosSolicitadas(dm, Normal(), 100, 1001).empty());
}

TEST_F(CatalogoTextosTest, DatabaseVersionIsTheNewestCreationDate) {
    // Of the two rows in registroDeCriacao, the newer one is chosen and reformatted with the day
    // first.
    EXPECT_EQ(VersaoBancoDados(dm), "07/06/2025 08:09:10");
    // No rows, a text that is not a date, and a missing table all return the same fixed error
    // string rather than raising.
    Executa("DELETE FROM registroDeCriacao");
    EXPECT_EQ(VersaoBancoDados(dm), QString("exceção ao localizar data"));
    Executa("INSERT INTO registroDeCriacao VALUES (3, 'ontem')");
    EXPECT_EQ(VersaoBancoDados(dm), QString("exceção ao localizar data"));
    Executa("DROP TABLE registroDeCriacao");
    EXPECT_EQ(VersaoBancoDados(dm), QString("exceção ao localizar data"));
}

} // namespace
