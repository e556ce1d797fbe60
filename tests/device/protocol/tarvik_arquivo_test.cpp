/*
 * Drives TClass_Tarvik's file upload against a scripted device and checks the frames, packet
 * sizes, progress texts and results it produces. The fixture's constructor installs
 * ArmazenamentoFalso as the link's responder. Every frame the uploader writes reaches it during
 * the write, so its replies are already queued when the uploader starts waiting. Each test shapes
 * one outcome by setting the fake's flags or forced CRC before calling GravaArquivo. The
 * parameterised suite runs only the 8.3 name check, through a table of names and expected error
 * texts.
 */
#include "device/protocol/crc64.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "tarvik_fixture.h"

#include <QTemporaryDir>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The device's side of an upload: the start command announces the size, raw packets follow
// until it is reached, then the device acknowledges again and keeps the file's CRC.
struct ArmazenamentoFalso {
    // Set by UploadTarvik's constructor; the fake answers through it, so it must be set before any
    // frame arrives.
    TConexaoFalsa* Link = nullptr;
    // Cleared to leave the start frame unanswered; the fake then never enters receiving mode
    // either, so later frames are not counted as packets.
    bool RespondeInicio = true;
    bool RespondeFim = true;
    // When set, it is answered in place of the CRC of the bytes actually received, so the device
    // disagrees with the source.
    std::optional<quint64> CrcForcado;
    QString Nome;
    qint64 Tamanho = 0;
    QByteArray Recebido;
    QList<int> Pacotes;
    bool Recebendo = false;

    // While receiving, every write is raw file data, not a frame. Sizes go into Pacotes, and once
    // the announced size is reached the end acknowledgement 55 B0 is sent unless RespondeFim is
    // cleared.
    void operator()(const HexaString& enviado) {
        if (Recebendo) {
            Recebido += HexaToBytes(enviado);
            Pacotes.append(QtdBytes(enviado));
            // Uses >= so a last packet larger than what remains still ends the transfer.
            if (Recebido.size() >= Tamanho) {
                Recebendo = false;
                if (RespondeFim)
                    Link->EntregaFrame(QStringLiteral("55 B0"), 5);
            }
            return;
        }
        const HexaString dados = FrameDados(enviado);
        if (FrameCodigoHexa(enviado) == QStringLiteral("B0") && RespondeInicio) {
            // Bytes 2 to 5 of the start data hold the size little-endian: 1000 arrives as E8 03 00
            // 00.
            Tamanho = HexaToIntLE(CopiaHexa(dados, 2, 5));
            Nome = HexaToTexto(CopiaHexa(dados, 6, QtdBytes(dados) - 1));
            Recebendo = true;
            Link->EntregaFrame(QStringLiteral("55 B0"), 5);
        } else if (FrameCodigoHexa(enviado) == QStringLiteral("B2")) {
            // The uploader compares this with its own CRC of the source; the answer carries it as
            // 16 hex digits.
            const quint64 crc = CrcForcado.value_or(Crc64(Recebido));
            Link->EntregaFrame(QStringLiteral("B2 ") + IntToHexa(crc, 16), 5);
        }
    }
};

class UploadTarvik : public TarvikFixture {
protected:
    UploadTarvik() {
        Dispositivo.Link = Link;
        // Routes every written frame into the fake device, so its answers are queued during the
        // write itself.
        Link->Responde = [this](const HexaString& t) {
            Dispositivo(t);
        };
    }

    QString Origem(qsizetype tamanho) {
        const QString caminho = FPasta.filePath(QStringLiteral("origem.bin"));
        QByteArray conteudo(tamanho, '\0');
        // Byte i is i*7 truncated to char, so the content varies and the CRC depends on every
        // byte.
        for (qsizetype i = 0; i < tamanho; ++i)
            conteudo[i] = static_cast<char>(i * 7);
        GravaArquivo(caminho, conteudo);
        return caminho;
    }

    QTemporaryDir FPasta;
    ArmazenamentoFalso Dispositivo;
};

TEST_F(UploadTarvik, SerialSends512BytePacketsAndReportsOnlyTheEnd) {
    const QString origem = Origem(1000);
    EXPECT_TRUE(Tarvik->GravaArquivo(origem, QStringLiteral("TESTE.FLX")));
    // 1000 bytes over 512-byte serial packets: 512, then the remaining 488.
    EXPECT_EQ(Dispositivo.Pacotes, (QList<int>{512, 488}));
    EXPECT_EQ(Dispositivo.Nome, QStringLiteral("TESTE.FLX"));
    EXPECT_EQ(Dispositivo.Tamanho, 1000);
    // Neither of the two packets is a tenth one, so only the closing message is reported.
    EXPECT_EQ(Progresso, QStringList{QStringLiteral("Finalizando atualização|0")});
    // The first body is the start command: B0, two zero bytes, the size as E8 03 00 00, then the
    // name.
    EXPECT_TRUE(CorposEnviados().first().startsWith(QStringLiteral("B0 00 00 E8 03 00 00 54")));
}

TEST_F(UploadTarvik, SerialReportsEveryTenthPacket) {
    // 25 packets of 512: packet 10 is 10/25 = 40% and packet 20 is 80%; packet 25 is not a
    // multiple of ten.
    EXPECT_TRUE(Tarvik->GravaArquivo(Origem(25 * 512), QStringLiteral("A.FLX")));
    EXPECT_EQ(Progresso, (QStringList{QStringLiteral("Atualizando A.FLX 40%|0"),
                                      QStringLiteral("Atualizando A.FLX 80%|0"),
                                      QStringLiteral("Finalizando atualização|0")}));
}

TEST_F(UploadTarvik, BluetoothSends128BytePacketsAndReportsEachOne) {
    Link->Tipo = tcBluetooth;
    EXPECT_TRUE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("TESTE.FLX")));
    // Seven full 128-byte packets hold 896 bytes, leaving 104.
    EXPECT_EQ(Dispositivo.Pacotes, (QList<int>{128, 128, 128, 128, 128, 128, 128, 104}));
    QStringList esperado;
    // Percent is packets sent over 8 with the fraction dropped: 3/8 = 37.5 gives 37 and 7/8 = 87.5
    // gives 87.
    for (int p : {12, 25, 37, 50, 62, 75, 87, 100})
        esperado.append(QStringLiteral("Atualizando TESTE.FLX %1%|0").arg(p));
    esperado.append(QStringLiteral("Finalizando atualização|0"));
    EXPECT_EQ(Progresso, esperado);
}

TEST_F(UploadTarvik, CrcMismatchFails) {
    Dispositivo.CrcForcado = 0x1234;
    EXPECT_FALSE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("TESTE.FLX")));
}

TEST_F(UploadTarvik, DeviceCrcZeroFails) {
    // A device CRC of zero must fail as well.
    Dispositivo.CrcForcado = 0;
    EXPECT_FALSE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("TESTE.FLX")));
}

TEST_F(UploadTarvik, MissingStartAcknowledgementFails) {
    RastroTeste rastro;
    Dispositivo.RespondeInicio = false;
    EXPECT_FALSE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("TESTE.FLX")));
    EXPECT_TRUE(rastro.Linhas().contains(QStringLiteral("Ack do início do envio não recebido")));
    // Nothing after the start command is written when its acknowledgement is missing.
    EXPECT_TRUE(Dispositivo.Pacotes.isEmpty());
}

TEST_F(UploadTarvik, MissingEndAcknowledgementFailsAfterItsTimeLimit) {
    Dispositivo.RespondeFim = false;
    EXPECT_FALSE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("TESTE.FLX")));
    // The clock shows the end acknowledgement was waited for more than 20 s, and no CRC request
    // follows it.
    EXPECT_GT(Link->Agora(), 20000);
    EXPECT_EQ(CorposEnviados().filter(QRegularExpression(QStringLiteral("^B2"))).size(), 0);
}

TEST_F(UploadTarvik, MissingSourceFailsWithoutSending) {
    RastroTeste rastro;
    const QString origem = FPasta.filePath(QStringLiteral("nada.flx"));
    EXPECT_FALSE(Tarvik->GravaArquivo(origem, QStringLiteral("TESTE.FLX")));
    EXPECT_TRUE(Link->Enviados.isEmpty());
    EXPECT_TRUE(
        rastro.Linhas().contains(QStringLiteral("Arquivo de origem não existe\r") + origem));
}

TEST_F(UploadTarvik, EmptySourceEndsTheUploadWithAnException) {
    // Unlike a missing source, an empty one raises Falha instead of returning false, still before
    // any write.
    EXPECT_THROW(Tarvik->GravaArquivo(Origem(0), QStringLiteral("TESTE.FLX")), Falha);
    EXPECT_TRUE(Link->Enviados.isEmpty());
}

struct CasoNome {
    const char* Nome;
    const char* Mensagem; // empty when the name fits
};
void PrintTo(const CasoNome& caso, std::ostream* os) {
    *os << caso.Nome;
}

class NomeUpload : public UploadTarvik, public ::testing::WithParamInterface<CasoNome> {};

TEST_P(NomeUpload, DeviceNamesAre83) {
    const QString mensagem = QString::fromUtf8(GetParam().Mensagem);
    try {
        // The return value is not checked; only whether Falha is raised, and with which text,
        // matters here.
        Tarvik->GravaArquivo(Origem(10), QString::fromUtf8(GetParam().Nome));
        EXPECT_TRUE(mensagem.isEmpty());
    } catch (const Falha& f) {
        EXPECT_EQ(f.Texto(), mensagem);
    }
}

// A directory prefix is not counted against the 8 characters. When both parts are too long, the
// name message comes first and the extension message follows.
INSTANTIATE_TEST_SUITE_P(
    Tabela, NomeUpload,
    ::testing::Values(
        CasoNome{"ABCDEFGH.FLX", ""}, CasoNome{"pasta/ABCDEFGH.F", ""},
        CasoNome{"ABCDEFGHI.FLX",
                 "Impossível gravar arquivo\rNome de arquivo acima de 8 caracteres.\r"},
        CasoNome{"ABC.FLXX", "Impossível gravar arquivo\rExtensão do arquivo acima de 3 "
                             "caracteres."},
        CasoNome{"ABCDEFGHI.FLXX", "Impossível gravar arquivo\rNome de arquivo acima de 8 "
                                   "caracteres.\rExtensão do arquivo acima de 3 caracteres."}));

} // namespace
