/*
 * Tests TDialogoTeste, which runs a queue of dialog steps and sends each step as a frame through
 * the callback given at construction. Inicia sets whether it is an adjustment, the test id and the
 * bytes placed after most frame codes. Acrescenta queues steps at a given time, Executa advances
 * timed steps, RespostaMensagem and RespostaEntrada feed answers, and Substitui replaces whatever
 * is pending. The fixture records each frame as hex text for comparison.
 */
#include "device/protocol/hexa_string.h"
#include "dialogo_teste.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

TPassoDialogo Passo(TPassoDialogo::TTipo tipo, quint16 texto = 0) {
    TPassoDialogo passo;
    passo.Tipo = tipo;
    passo.TextoID = texto;
    return passo;
}

class DialogoTeste : public ::testing::Test {
protected:
    DialogoTeste()
        : FDialogo([this](quint8 codigo, const QByteArray& dados) {
              // Joins the code byte and the data into one hex string per frame.
              FFrames.append(BytesToHexa(QByteArray(1, static_cast<char>(codigo)) + dados));
          }) {
        FDialogo.Inicia(false, 0x0007, QByteArray("\x01\x02", 2));
    }
    // Returns and clears the recorded frames, so each check sees only what the last call sent.
    QStringList Frames() {
        const QStringList frames = FFrames;
        FFrames.clear();
        return frames;
    }

    QStringList FFrames;
    TDialogoTeste FDialogo;
};

struct CasoPasso {
    TPassoDialogo Passo;
    const char* Frame; // code and data
};

TPassoDialogo Mensagem(quint8 frame, const char* texto) {
    TPassoDialogo passo = Passo(TPassoDialogo::TTipo::Mensagem, 0x0123);
    passo.Frame = frame;
    passo.Texto = QString::fromLatin1(texto);
    return passo;
}

TEST_F(DialogoTeste, CadaPassoComSeuFrame) {
    using T = TPassoDialogo::TTipo;
    TPassoDialogo temporizada = Passo(T::Temporizada, 0x0010);
    temporizada.TempoMs = 1500;
    TPassoDialogo entrada = Passo(T::Entrada, 0x0011);
    entrada.Quantidade = 4;
    TPassoDialogo keepAlive = Passo(T::KeepAlive);
    keepAlive.Ligado = true;
    TPassoDialogo recusa = Passo(T::Recusa);
    recusa.Frame = 0xFA;
    // A frame is the code, then the two Inicia bytes, then data that depends on the type. Status
    // has the 16-bit test id and text id. Messages have the text id, two 16-bit buttons and
    // NUL-terminated Latin-1 text, left out when empty. Temporizada has the text id and time (1500
    // = 05 DC), and Entrada the text id and quantity. KeepAlive sends only its on flag.
    const QList<CasoPasso> casos = {
        {Passo(T::Status, 0x0136), "46 01 02 00 07 01 36"},
        {Passo(T::Status2, 0x0136), "47 01 02 00 07 01 36"},
        {Passo(T::Sinalizacao, 0x0139), "4F 01 02 01 39"},
        {Mensagem(0x52, ""), "52 01 02 01 23 00 00 00 00"},
        {Mensagem(0x57, "AB"), "57 01 02 01 23 00 00 00 00 41 42 00"},
        {Mensagem(0x58, "C"), "58 01 02 01 23 00 00 00 00 43 00"},
        {temporizada, "53 01 02 00 10 05 DC"},
        {Passo(T::FechaMensagem), "54 01 02"},
        {Passo(T::Indisponivel), "3E 01 02"},
        {keepAlive, "4A 01"},
        {entrada, "56 01 02 00 11 04"},
    };
    // Inicia before each case starts a fresh dialog, so no case depends on the one before it.
    for (const CasoPasso& caso : casos) {
        FDialogo.Inicia(false, 0x0007, QByteArray("\x01\x02", 2));
        FDialogo.Acrescenta({caso.Passo}, 0);
        EXPECT_EQ(Frames(), QStringList{QString::fromLatin1(caso.Frame)});
    }
    FDialogo.Inicia(true, 0x0015, QByteArray("\x01\x02", 2));
    FDialogo.Acrescenta({Passo(T::Fim)}, 0);
    // Fim ends an adjustment with 45h, while a test ends with 43h, as the Substitui check below
    // shows.
    EXPECT_EQ(Frames(), QStringList{"45 01 02 00 15"}) << "an adjustment ends with 45h";
    EXPECT_FALSE(FDialogo.Ativo());
    FDialogo.Inicia(false, 0x0007, QByteArray("\x01\x02", 2));
    FDialogo.Acrescenta({recusa, Passo(T::Status, 1)}, 0);
    EXPECT_EQ(Frames(), QStringList{"FA 01 02 00 07"}) << "nothing runs after a refusal";
    EXPECT_FALSE(FDialogo.Ativo());
}

TEST_F(DialogoTeste, PerguntaEsperaARespostaESegueORamo) {
    using T = TPassoDialogo::TTipo;
    TPassoDialogo pergunta = Passo(T::Mensagem, 0x0020);
    pergunta.Frame = 0x52;
    pergunta.Botao1 = 1;
    pergunta.Botao2 = 2;
    pergunta.Respostas[1] = {Passo(T::Status, 0x0021)};
    pergunta.Outra = {Passo(T::Status, 0x0022)};
    FDialogo.Acrescenta({pergunta, Passo(T::Status, 0x0023)}, 0);
    EXPECT_EQ(Frames(), QStringList{"52 01 02 00 20 00 01 00 02"});
    EXPECT_TRUE(FDialogo.AguardandoResposta());
    // -1 means no timed step is pending while an answer is awaited.
    EXPECT_EQ(FDialogo.ProximoMs(), -1);
    FDialogo.RespostaEntrada("x", 10); // not what is being waited for
    EXPECT_TRUE(Frames().isEmpty());
    // Button 9 is not in Respostas, so Outra runs, and then the queue resumes with status 0x0023.
    FDialogo.RespostaMensagem(9, 10);
    EXPECT_EQ(Frames(), (QStringList{"46 01 02 00 07 00 22", "46 01 02 00 07 00 23"}))
        << "any other code";
}

TEST_F(DialogoTeste, EsperaEEntradaESubstituicao) {
    using T = TPassoDialogo::TTipo;
    TPassoDialogo espera = Passo(T::Espera);
    espera.TempoMs = 500;
    TPassoDialogo entrada = Passo(T::Entrada, 0x0030);
    entrada.Quantidade = 2;
    // Steps are queued at time 100, so the 500 ms wait ends at 600.
    FDialogo.Acrescenta({espera, entrada, Passo(T::Status, 0x0031)}, 100);
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_EQ(FDialogo.ProximoMs(), 600);
    FDialogo.Executa(599);
    EXPECT_TRUE(Frames().isEmpty());
    FDialogo.Executa(600);
    EXPECT_EQ(Frames(), QStringList{"56 01 02 00 30 02"});
    FDialogo.RespostaEntrada("\x01\x02", 700);
    EXPECT_EQ(Frames(), QStringList{"46 01 02 00 07 00 31"});
    EXPECT_EQ(FDialogo.UltimaEntrada(), QByteArray("\x01\x02", 2));

    // The same entry is queued again and its request frame discarded, so the dialog is still
    // waiting for an answer when Substitui arrives.
    FDialogo.Acrescenta({entrada, Passo(T::Status, 0x0032)}, 800);
    Frames();
    FDialogo.Substitui({Passo(T::Fim)}, 900);
    EXPECT_EQ(Frames(), QStringList{"43 01 02 00 07"})
        << "finishing drops the question and what followed";
}

TEST_F(DialogoTeste, EntradaSegueORamoDoValorDigitado) {
    using T = TPassoDialogo::TTipo;
    TPassoDialogo entrada = Passo(T::Entrada, 0x0040);
    entrada.Quantidade = 3;
    // Entry type 1 accepting 1A: the answer bytes 01 0A match it, while 01 0B and an empty answer
    // do not.
    entrada.Entrada = {.Tipo = 1, .Aceitas = {"1A"}};
    entrada.Aceita = {Passo(T::Status, 0x0041)};
    TPassoDialogo recusa = Passo(T::Recusa);
    recusa.Frame = 0xF7;
    // On a wrong value a message is shown and then the refusal ends the test, so status 0x0042 is
    // never sent.
    entrada.Outra = {Mensagem(0x57, "X"), recusa};
    struct Caso {
        QByteArray Resposta;
        QStringList Frames;
    };
    const QList<Caso> casos = {
        {QByteArray("\x01\x0A", 2), {"46 01 02 00 07 00 41", "46 01 02 00 07 00 42"}},
        {QByteArray("\x01\x0B", 2), {"57 01 02 01 23 00 00 00 00 58 00", "F7 01 02 00 07"}},
        {QByteArray(), {"57 01 02 01 23 00 00 00 00 58 00", "F7 01 02 00 07"}},
    };
    for (const Caso& caso : casos) {
        FDialogo.Inicia(false, 0x0007, QByteArray("\x01\x02", 2));
        FDialogo.Acrescenta({entrada, Passo(T::Status, 0x0042)}, 0);
        EXPECT_EQ(Frames(), QStringList{"56 01 02 00 40 03"});
        FDialogo.RespostaMensagem(1, 5); // a button is no answer to a data request
        EXPECT_TRUE(Frames().isEmpty());
        FDialogo.RespostaEntrada(caso.Resposta, 10);
        EXPECT_EQ(Frames(), caso.Frames) << caso.Resposta.toHex().toStdString();
    }
    EXPECT_FALSE(FDialogo.Ativo()) << "the refusal ended the test";
}

} // namespace
} // namespace travenix
