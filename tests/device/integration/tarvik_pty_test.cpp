// The command engine over the program's real device connection, talking to tarvik-sim
// through a pseudo-terminal.
#include "device/protocol/crc64.h"
#include "device/protocol/gravador_eventos.h"
#include "device/protocol/tarvik.h"
#include "device/transport/tarvik_conexao.h"
#include "sim_pty.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each test starts tarvik-sim on a pty link and drives it through the connection built for real
// devices, so waits run on the wall clock, not a simulated one.
class TarvikPty : public SimPty {
protected:
    void Conecta(const QStringList& extras = {}) {
        ASSERT_EQ(Inicia(extras), FLink);
        // FabricaConexaoTarvik returns a factory, and the second call builds the connection that
        // the device object takes over.
        Tarvik = std::make_unique<TClass_Tarvik>(QStringLiteral("/tmp/"), FabricaConexaoTarvik()());
        GravaEventosTarvik(*Tarvik, Eventos, Progresso);
        ASSERT_TRUE(Tarvik->LocalizarTarvikNaUSB(FLink));
    }

    std::unique_ptr<TClass_Tarvik> Tarvik;
    QStringList Eventos, Progresso;
};

TEST_F(TarvikPty, FindsTheDeviceLoadsAScriptAndStreamsParameters) {
    Conecta();
    EXPECT_EQ(Tarvik->NrSerie(), 100234);
    EXPECT_EQ(Tarvik->VersaoFirmware(), QStringLiteral("0312"));
    ASSERT_TRUE(Tarvik->Reset());
    ASSERT_TRUE(Tarvik->CarregarFLX(123));
    Tarvik->ProgramarModeloFLX(258);
    Tarvik->InicioComunicacao();
    ASSERT_TRUE(Tarvik->LimpaPIDS());
    Tarvik->ConfiguraPID(4660);
    Tarvik->ComandoIniciaContinuo();
    ASSERT_TRUE(Tarvik->EmContinuo());
    // This reads for 300 ms of wall time; at least ten parameter events must arrive in that
    // window.
    const qint64 fim = RelogioMonotonico()() + 300;
    QString erro;
    while (RelogioMonotonico()() < fim)
        Tarvik->FazerLeitura(erro);
    EXPECT_GE(Eventos.filter(QStringLiteral("DadosPidsRecebidos")).size(), 10);
    EXPECT_TRUE(Tarvik->ComandoFinalizaContinuo());
}

TEST_F(TarvikPty, UploadsAFileWithMatchingCrc) {
    Conecta();
    QByteArray conteudo(64 * 1024, '\0');
    for (qsizetype i = 0; i < conteudo.size(); ++i)
        conteudo[i] = static_cast<char>(i * 13 + (i >> 9));
    const QString origem = FPasta.filePath(QStringLiteral("pacote.flx"));
    GravaArquivo(origem, conteudo);
    ASSERT_TRUE(Tarvik->GravaArquivo(origem, QStringLiteral("00300.FLX")));
    EXPECT_EQ(Tarvik->ReadCRC(QStringLiteral("00300.FLX")), Crc64(conteudo));
    // 64 KiB in 512-byte packets is 128 packets. A report at every tenth packet gives 12 (10 to
    // 120), plus one at the end.
    EXPECT_EQ(Progresso.size(), 12 + 1); // 128 packets of 512 bytes: every tenth, then the end
}

TEST_F(TarvikPty, PulledCableEndsTheWaitsWithoutHanging) {
    Conecta();
    // Stopping the simulator takes the pty away. The query must then give false within 3.5 s
    // rather than wait forever.
    FSim.Para();
    const qint64 inicio = RelogioMonotonico()();
    EXPECT_FALSE(Tarvik->DiagnosticoAtivo());
    EXPECT_LT(RelogioMonotonico()() - inicio, 3500);
}

} // namespace
