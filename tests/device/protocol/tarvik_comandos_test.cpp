/*
 * Runs every Tarvik command through one table of CasoComando rows and three generic checks, then
 * covers behaviour the table cannot express. For each row, ComandoTarvik programs model 258 (01
 * 02) in SetUp. It then runs the row's call through Executa, which turns a raised Falha into
 * "raise:" plus its text so every outcome compares as a string. The three checks answer the
 * command, leave it unanswered, or answer with the awaited text altered in its last byte. Each
 * measures elapsed time on the link's clock Agora against the row's limit. The DetalheComando
 * tests then cover information decoding, script loading, stored and cleared state, input checks,
 * port search and destruction.
 */
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "tarvik_fixture.h"

#include <functional>

using namespace travenix;
using namespace travenix::teste;

namespace {

using TChamada = std::function<QString(TClass_Tarvik&)>;

// Bools become text so bool commands fit the string results of the rows.
QString Texto(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// Every command row: what is written, the text awaited and for how long, what answers it, and
// the outcome answered and unanswered ("raise:" + the message when it raises). The model is
// 01 02 throughout.
struct CasoComando {
    const char* Nome;
    // Runs the command and turns its result into text, so void, bool and numeric calls compare
    // alike.
    TChamada Chama;
    const char* Enviado;    // body of the command frame
    const char* Aguardado;  // the text the answer must contain
    int LimiteMs;           // how long it is awaited
    QStringList Respostas;  // bodies the device answers with
    const char* Respondido; // result when answered
    const char* SemResposta;
};

void PrintTo(const CasoComando& caso, std::ostream* os) {
    *os << caso.Nome;
}

// Wraps a call with no result so that returning yields "ok"; a Falha it raises is turned into
// raise: text by Executa instead.
TChamada Vazio(std::function<void(TClass_Tarvik&)> f) {
    return [f](TClass_Tarvik& tarvik) {
        f(tarvik);
        return QStringLiteral("ok");
    };
}

// An answer to 72 with every field of the information block filled; its decoding is traced in
// InformationBlockIsDecodedAndAskedAnewOnEveryRead.
const QString BlocoInfo =
    QStringLiteral("72 03 0C 04 00 07 01 00 05 01 02 03 04 05 06 07 08 15 06 24 00 "
                   "24 06 15 10 30 45");

class ComandoTarvik : public TarvikFixture, public ::testing::WithParamInterface<CasoComando> {
protected:
    // Programs the model with a temporary responder, then removes the responder and the sent
    // frames. Each row starts on a silent link, with 01 02 in the bodies it expects.
    void SetUp() override {
        RespondePor({{QStringLiteral("11"), {QStringLiteral("01 01 02")}}});
        Tarvik->ProgramarModeloFLX(258);
        Link->Responde = {};
        Link->Enviados.clear();
    }

    // Falha is caught here so a raising command becomes a comparable "raise:" string instead of
    // failing the test.
    QString Executa(const CasoComando& caso) {
        try {
            return caso.Chama(*Tarvik);
        } catch (const Falha& f) {
            return QStringLiteral("raise:") + f.Texto();
        }
    }
};

// The awaited text with its last byte changed: a device answer that is almost, but not, the
// one awaited.
QString QuaseAguardado(const QString& aguardado) {
    // For example, 55 80 becomes 55 81; the quint8 cast wraps FF to 00.
    const int ultimo = QtdBytes(aguardado) - 1;
    const auto valor = static_cast<quint8>(HexaToInt(GetByteHexa(aguardado, ultimo)) + 1);
    HexaString texto = CopiaHexa(aguardado, 0, ultimo - 1);
    AddHexa(texto, IntToHexa(valor, 2));
    return texto;
}

TEST_P(ComandoTarvik, AnsweredGivesItsResultBeforeTheTimeLimit) {
    const CasoComando& caso = GetParam();
    const QString enviado = QString::fromUtf8(caso.Enviado);
    // Answers are keyed by the first two hex digits of the body, the command code.
    RespondePor({{enviado.left(2), caso.Respostas}});
    const qint64 inicio = Link->Agora();
    EXPECT_EQ(Executa(caso), QString::fromUtf8(caso.Respondido));
    // Strictly under the limit: an answered command must not wait its time out.
    EXPECT_LT(Link->Agora() - inicio, caso.LimiteMs);
    ASSERT_FALSE(Link->Enviados.isEmpty());
    EXPECT_EQ(CorposEnviados().first(), enviado);
}

// Waits out exactly its time limit for exactly its awaited text, then fails its own way.
TEST_P(ComandoTarvik, UnansweredFailsItsOwnWayAfterItsTimeLimit) {
    const CasoComando& caso = GetParam();
    const qint64 inicio = Link->Agora();
    EXPECT_EQ(Executa(caso), QString::fromUtf8(caso.SemResposta));
    EXPECT_GT(Link->Agora() - inicio, caso.LimiteMs);
    // No more than 2 ms past the limit, so the wait ends right after it expires.
    EXPECT_LE(Link->Agora() - inicio, caso.LimiteMs + 2);
    // ComandoAguardado reports the text last awaited, which must be the row's Aguardado.
    EXPECT_EQ(Tarvik->ComandoAguardado(), QString::fromUtf8(caso.Aguardado));
    ASSERT_FALSE(Link->Enviados.isEmpty());
    EXPECT_EQ(CorposEnviados().first(), QString::fromUtf8(caso.Enviado));
}

TEST_P(ComandoTarvik, AnAnswerThatIsNotTheAwaitedTextIsNotTaken) {
    const CasoComando& caso = GetParam();
    const QString enviado = QString::fromUtf8(caso.Enviado);
    // The altered answer is delivered yet must be ignored, so the result equals the unanswered one
    // and the full limit passes.
    RespondePor({{enviado.left(2), {QuaseAguardado(QString::fromUtf8(caso.Aguardado))}}});
    const qint64 inicio = Link->Agora();
    EXPECT_EQ(Executa(caso), QString::fromUtf8(caso.SemResposta));
    EXPECT_GT(Link->Agora() - inicio, caso.LimiteMs);
}

// The acknowledgement answer: 55 followed by the command's own code.
const QStringList Ack(const char* codigo) {
    return {QStringLiteral("55 ") + QString::fromUtf8(codigo)};
}

// Information rows. NrSerie reads 00 00 30 39 as 0x3039 = 12345, and QtdDiagnosticos reads 00 2A
// as 42. VersaoFirmware prints the first two data bytes as two decimal digits each, so 03 0C gives
// 0312. Unanswered numbers fall back to 0 and texts to empty.
INSTANTIATE_TEST_SUITE_P(
    Informacao, ComandoTarvik,
    ::testing::Values(
        CasoComando{"ConexaoAtiva",
                    [](TClass_Tarvik& tarvik) { return Texto(tarvik.ConexaoAtiva()); }, "80",
                    "55 80", 2000, Ack("80"), "true", "false"},
        CasoComando{"NrSerie",
                    [](TClass_Tarvik& tarvik) { return QString::number(tarvik.NrSerie()); },
                    "69",
                    "69",
                    3000,
                    {QStringLiteral("69 00 00 30 39")},
                    "12345",
                    "0"},
        CasoComando{"QtdDiagnosticos",
                    [](TClass_Tarvik& tarvik) { return QString::number(tarvik.QtdDiagnosticos()); },
                    "BE",
                    "BE",
                    3000,
                    {QStringLiteral("BE 00 2A")},
                    "42",
                    "0"},
        CasoComando{"GetVersaoFLX",
                    [](TClass_Tarvik& tarvik) { return tarvik.GetVersaoFLX(); },
                    "0F",
                    "0F",
                    5000,
                    {QStringLiteral("0F 56 31 2E 32 00")},
                    "V1.2",
                    ""},
        CasoComando{"VersaoFirmware",
                    [](TClass_Tarvik& tarvik) { return tarvik.VersaoFirmware(); },
                    "72",
                    "72",
                    2000,
                    {BlocoInfo},
                    "0312",
                    ""},
        CasoComando{"GravaDataHora", Vazio([](TClass_Tarvik& tarvik) {
                        // The 12 digits go out as six bytes, two digits per byte and in the same
                        // order: 24 12 31 23 59 59.
                        tarvik.GravaDataHora(QStringLiteral("241231235959"));
                    }),
                    "77 24 12 31 23 59 59", "55 77", 3000, Ack("77"), "ok",
                    "raise:Falha ao salvar data/hora: 241231235959"},
        CasoComando{"GravaDataHoraAtualizacao", Vazio([](TClass_Tarvik& tarvik) {
                        // Day, month and year are sent year first: 31, 12, 24 becomes 78 24 12 31.
                        tarvik.GravaDataHoraAtualizacao(QStringLiteral("31"), QStringLiteral("12"),
                                                        QStringLiteral("24"));
                    }),
                    "78 24 12 31", "55 78", 3000, Ack("78"), "ok",
                    "raise:Falha ao salvar data/hora atualizacao: 31/12/24"},
        CasoComando{
            "ReadCRC",
            [](TClass_Tarvik& tarvik) {
                // The eight answer bytes form the CRC in the order given; toUpper matches the
                // row's uppercase hex. The request is B2, two zero bytes, then the name's bytes.
                return QString::number(tarvik.ReadCRC(QStringLiteral("00123.flx")), 16).toUpper();
            },
            "B2 00 00 30 30 31 32 33 2E 66 6C 78 00",
            "B2",
            20000,
            {QStringLiteral("B2 62 EC 59 E3 F1 A4 F0 0A")},
            "62EC59E3F1A4F00A",
            "0"},
        CasoComando{"Reset", [](TClass_Tarvik& tarvik) { return Texto(tarvik.Reset()); }, "74",
                    "55 74", 8000, Ack("74"), "true", "false"},
        CasoComando{"ProgramarAdaptador", Vazio([](TClass_Tarvik& tarvik) {
                        // The leading V3 is dropped and the remaining hex digits become the data
                        // bytes 01 02 03 04 05.
                        tarvik.ProgramarAdaptador(QStringLiteral("V30102030405"));
                    }),
                    "61 01 02 03 04 05", "55 61", 5000, Ack("61"), "ok",
                    "raise:Programação adaptador não respondida."}));

// Diagnosis rows carry the model 01 02 after the code. CarregarFLX(123) sends 7B 00, 123
// little-endian, before the name, and needs the acknowledgement followed by a 00 frame.
// ProgramarModeloFLX is answered by code 01 followed by the model, not by an acknowledgement.
// SolicitaFalhas, ApagaFalhas, ConfiguraPID and RespondeInfoAdicional give ok even when
// unanswered.
INSTANTIATE_TEST_SUITE_P(
    Diagnostico, ComandoTarvik,
    ::testing::Values(
        CasoComando{"CarregarFLX",
                    [](TClass_Tarvik& tarvik) { return Texto(tarvik.CarregarFLX(123)); },
                    "B3 7B 00 30 30 31 32 33 2E 66 6C 78 00",
                    "55 B3",
                    20000,
                    {QStringLiteral("55 B3"), QStringLiteral("00")},
                    "true",
                    "false"},
        CasoComando{"ProgramarModeloFLX",
                    Vazio([](TClass_Tarvik& tarvik) { tarvik.ProgramarModeloFLX(258); }),
                    "11 01 02",
                    "01 01 02",
                    6000,
                    {QStringLiteral("01 01 02")},
                    "ok",
                    "raise:Programação modelo cf não respondida."},
        CasoComando{"InicioComunicacao",
                    Vazio([](TClass_Tarvik& tarvik) { tarvik.InicioComunicacao(); }), "12 01 02",
                    "55 12", 10000, Ack("12"), "ok", "raise:inicio de comunicação não respondida."},
        CasoComando{"DiagnosticoAtivo",
                    [](TClass_Tarvik& tarvik) { return Texto(tarvik.DiagnosticoAtivo()); }, "DA",
                    "55 DA", 3000, Ack("DA"), "true", "false"},
        CasoComando{"SolicitaFalhas", Vazio([](TClass_Tarvik& tarvik) { tarvik.SolicitaFalhas(); }),
                    "13 01 02", "55 13", 5000, Ack("13"), "ok", "ok"},
        CasoComando{"ApagaFalhas", Vazio([](TClass_Tarvik& tarvik) { tarvik.ApagaFalhas(); }),
                    "15 01 02", "55 15", 3000, Ack("15"), "ok", "ok"},
        CasoComando{"LimpaPIDS",
                    [](TClass_Tarvik& tarvik) { return Texto(tarvik.LimpaPIDS()); },
                    "36 01 02",
                    "F8",
                    3000,
                    {QStringLiteral("F8")},
                    "true",
                    "false"},
        CasoComando{"ConfiguraPID",
                    Vazio([](TClass_Tarvik& tarvik) { tarvik.ConfiguraPID(4660); }),
                    "30 01 02 12 34 01",
                    "30 01 02 12 34",
                    2000,
                    {QStringLiteral("30 01 02 12 34")},
                    "ok",
                    "ok"},
        CasoComando{"SelecionaTodosPids",
                    Vazio([](TClass_Tarvik& tarvik) { tarvik.SelecionaTodosPids(); }), "35 01 02",
                    "55 35", 3000, Ack("35"), "ok", "raise:Falha ao configurar parametros"},
        CasoComando{"ComandoIniciaContinuo",
                    [](TClass_Tarvik& tarvik) {
                        // EmContinuo is read after the call, so a true result shows the
                        // acknowledgement set it.
                        tarvik.ComandoIniciaContinuo();
                        return Texto(tarvik.EmContinuo());
                    },
                    "31 01 02", "55 31", 3000, Ack("31"), "true", "false"},
        CasoComando{"ComandoFinalizaContinuo",
                    [](TClass_Tarvik& tarvik) {
                        // Both values go into one string, so falsefalse shows that an unanswered
                        // stop still clears the continuous flag.
                        const bool parou = tarvik.ComandoFinalizaContinuo();
                        return Texto(parou) + Texto(tarvik.EmContinuo());
                    },
                    "32 01 02", "55 32", 10000, Ack("32"), "truefalse", "falsefalse"},
        CasoComando{"RespondeEntradaDadosHexa", Vazio([](TClass_Tarvik& tarvik) {
                        // Mode 0 sends each hex digit as its own byte: 1A becomes 01 0A.
                        tarvik.RespondeEntradaDados(QStringLiteral("1A"), 0);
                    }),
                    "56 01 02 02 01 0A", "55 56", 3000, Ack("56"), "ok",
                    "raise:Falha na entrada de dados"},
        CasoComando{"RespondeEntradaDadosBcd", Vazio([](TClass_Tarvik& tarvik) {
                        // Mode 2 sends each character's code as two decimal digits in one byte:
                        // codes 12 and 34 become 12 34.
                        tarvik.RespondeEntradaDados(QString(QChar(12)) + QChar(34), 2);
                    }),
                    "56 01 02 02 12 34", "55 56", 3000, Ack("56"), "ok",
                    "raise:Falha na entrada de dados"},
        CasoComando{"RespondeInfoAdicional", Vazio([](TClass_Tarvik& tarvik) {
                        // IntToHexa2(1) contributes 00 01 after the model.
                        tarvik.RespondeInfoAdicional(QStringLiteral("50"), IntToHexa2(1));
                    }),
                    "50 01 02 00 01", "55 50", 10000, Ack("50"), "ok", "ok"}));

// Calls the member with ID 4660, which is 0x1234, so every actuator and adjustment body ends in 12
// 34.
TChamada ChamaVazio(void (TClass_Tarvik::*metodo)(int)) {
    return [metodo](TClass_Tarvik& tarvik) {
        (tarvik.*metodo)(4660);
        return QStringLiteral("ok");
    };
}
// Same as ChamaVazio for members returning bool, whose result becomes true or false.
TChamada ChamaBool(bool (TClass_Tarvik::*metodo)(int)) {
    return [metodo](TClass_Tarvik& tarvik) {
        return Texto((tarvik.*metodo)(4660));
    };
}

// ConfiguraAtuador and ConfiguraAjuste are answered by their own code followed by the awaited
// text, not by an acknowledgement. That text is 02 or 06, then the model, then the ID. DecAtuador
// and DecAjuste give ok when unanswered. The other Inc, Finaliza, Passo and Configura calls raise
// with the ID in the message.
INSTANTIATE_TEST_SUITE_P(
    AtuadorAjuste, ComandoTarvik,
    ::testing::Values(
        CasoComando{"ConfiguraAtuador",
                    ChamaVazio(&TClass_Tarvik::ConfiguraAtuador),
                    "20 01 02 12 34",
                    "02 01 02 12 34",
                    3000,
                    {QStringLiteral("20 02 01 02 12 34")},
                    "ok",
                    "raise:Falha ao configurar atuador: 4660"},
        CasoComando{"IniciaAtuador", ChamaBool(&TClass_Tarvik::IniciaAtuador), "21 01 02 12 34",
                    "55 21", 3000, Ack("21"), "true", "false"},
        CasoComando{"IncAtuador", ChamaVazio(&TClass_Tarvik::IncAtuador), "22 01 02 12 34", "55 22",
                    3000, Ack("22"), "ok", "raise:Falha ao incrementar atuador: 4660"},
        CasoComando{"DecAtuador", ChamaVazio(&TClass_Tarvik::DecAtuador), "23 01 02 12 34", "55 23",
                    3000, Ack("23"), "ok", "ok"},
        CasoComando{"FinalizaAtuador", ChamaVazio(&TClass_Tarvik::FinalizaAtuador),
                    "24 01 02 12 34", "55 24", 3000, Ack("24"), "ok",
                    "raise:Falha ao finalizar atuador: 4660"},
        CasoComando{"PassoAtuador", ChamaVazio(&TClass_Tarvik::PassoAtuador), "2D 01 02 12 34",
                    "55 2D", 3000, Ack("2D"), "ok", "raise:Falha no passo atuador: 4660"},
        CasoComando{"ConfiguraAjuste",
                    ChamaVazio(&TClass_Tarvik::ConfiguraAjuste),
                    "27 01 02 12 34",
                    "06 01 02 12 34",
                    3000,
                    {QStringLiteral("27 06 01 02 12 34")},
                    "ok",
                    "raise:Falha ao configurar ajuste: 4660"},
        CasoComando{"IniciaAjuste", ChamaBool(&TClass_Tarvik::IniciaAjuste), "28 01 02 12 34",
                    "55 28", 3000, Ack("28"), "true", "false"},
        CasoComando{"IncAjuste", ChamaVazio(&TClass_Tarvik::IncAjuste), "29 01 02 12 34", "55 29",
                    3000, Ack("29"), "ok", "raise:Falha ao incrementar ajuste: 4660"},
        CasoComando{"DecAjuste", ChamaVazio(&TClass_Tarvik::DecAjuste), "2A 01 02 12 34", "55 2A",
                    3000, Ack("2A"), "ok", "ok"},
        CasoComando{"FinalizaAjuste", ChamaVazio(&TClass_Tarvik::FinalizaAjuste), "2B 01 02 12 34",
                    "55 2B", 3000, Ack("2B"), "ok", "raise:Falha ao finalizar ajuste: 4660"},
        CasoComando{"PassoAjuste", ChamaVazio(&TClass_Tarvik::PassoAjuste), "2E 01 02 12 34",
                    "55 2E", 3000, Ack("2E"), "ok", "raise:Falha no passo ajuste: 4660"}));

// ---- Details beyond the table ----

class DetalheComando : public TarvikFixture {};

TEST_F(DetalheComando, InformationBlockIsDecodedAndAskedAnewOnEveryRead) {
    RespondePor({{QStringLiteral("72"), {BlocoInfo}}});
    EXPECT_EQ(Tarvik->VersaoFirmware(), QStringLiteral("0312"));
    // Data byte 2 (04) gives TarvikV3, byte 4 gives service pack 7 and byte 5 (01) gives ES. Bytes
    // 6 and 7 (00 05) give company 5, and bytes 8 to 15 reversed give the UUID. Bytes 16 to 18 (15
    // 06 24) reversed give 24/06/15, and bytes 20 to 25 give 15/06/24 10:30:45.
    EXPECT_EQ(Tarvik->TipoEquipamento(), TarvikV3);
    EXPECT_EQ(Tarvik->VersaoServicePack(), 7);
    EXPECT_EQ(Tarvik->Idioma(), QStringLiteral("ES"));
    EXPECT_EQ(Tarvik->EmpresaID(), 5);
    EXPECT_EQ(Tarvik->UUID(), QStringLiteral("0807060504030201"));
    EXPECT_EQ(Tarvik->DataUltAtualizacao(), QStringLiteral("24/06/15"));
    EXPECT_EQ(Tarvik->DataHoraV4(), QStringLiteral("15/06/24 10:30:45"));
    // Eight getters, eight 72 requests: each read asks the device again.
    EXPECT_EQ(Link->Enviados.size(), 8);
}

TEST_F(DetalheComando, InformationFallsBackToTheLastAnswerThenToEmptyValues) {
    // With nothing answered, each getter returns its empty value, and the equipment type is
    // VersaoDesc.
    EXPECT_EQ(Tarvik->VersaoFirmware(), QString());
    EXPECT_EQ(Tarvik->TipoEquipamento(), VersaoDesc);
    EXPECT_EQ(Tarvik->UUID(), QString());
    RespondePor({{QStringLiteral("72"), {BlocoInfo}}});
    EXPECT_EQ(Tarvik->Idioma(), QStringLiteral("ES"));
    RespondePor({});
    // An unanswered read still reports the last block received.
    EXPECT_EQ(Tarvik->Idioma(), QStringLiteral("ES"));
    // Drops that stored answer, so the next unanswered read is empty again.
    Tarvik->LimpaListaFrames();
    EXPECT_EQ(Tarvik->Idioma(), QString());
}

struct CasoIdioma {
    const char* Byte5;
    const char* Idioma;
};
void PrintTo(const CasoIdioma& caso, std::ostream* os) {
    *os << caso.Byte5;
}
class IdiomaInfo : public TarvikFixture, public ::testing::WithParamInterface<CasoIdioma> {};
TEST_P(IdiomaInfo, ByteFiveNamesTheLanguage) {
    RespondePor({{QStringLiteral("72"),
                  {QStringLiteral("72 01 02 03 00 00 ") + QString::fromUtf8(GetParam().Byte5)}}});
    EXPECT_EQ(Tarvik->Idioma(), QString::fromUtf8(GetParam().Idioma));
    EXPECT_EQ(Tarvik->VersaoFirmware(), QStringLiteral("0102"));
}
INSTANTIATE_TEST_SUITE_P(Tabela, IdiomaInfo,
                         ::testing::Values(CasoIdioma{"00", "PT"}, CasoIdioma{"01", "ES"},
                                           CasoIdioma{"02", "EN"}, CasoIdioma{"03", ""}));

TEST_F(DetalheComando, ScriptForSystem700OnAV3DeviceIsTheAppFile) {
    // Byte 2 (04) marks a V3 device. System 700 goes out as BC 02, and the name ends with the app
    // extension instead of flx. After the 00 frame that ends the load, 55 00 is written back.
    RespondePor({{QStringLiteral("72"), {QStringLiteral("72 01 02 04")}},
                 {QStringLiteral("B3"), {QStringLiteral("55 B3"), QStringLiteral("00")}}});
    EXPECT_TRUE(Tarvik->CarregarFLX(700));
    EXPECT_EQ(
        CorposEnviados(),
        (QStringList{QStringLiteral("72"), QStringLiteral("B3 BC 02 30 30 37 30 30 2E 61 70 70 00"),
                     QStringLiteral("55 00")}));
    EXPECT_EQ(Tarvik->SistemaID(), 700u);
}

TEST_F(DetalheComando, ARefusalCarryingA00ByteIsNotTheEndOfLoading) {
    // The 5A frame is counted as a refusal even though it contains a 00 byte.
    RespondePor({{QStringLiteral("B3"), {QStringLiteral("55 B3"), QStringLiteral("5A 7B 00")}}});
    EXPECT_FALSE(Tarvik->CarregarFLX(123));
    EXPECT_EQ(Tarvik->Qtd5ARecebidos(), 1);
}

TEST_F(DetalheComando, ScriptLoadRefusedTwiceFiresFalhaCarga) {
    // Opens a diagnosis; the second refusal within it fires FalhaCarga, and only once.
    Tarvik->IniciaNovoDiagnostico();
    RespondePor({{QStringLiteral("B3"), {QStringLiteral("55 B3"), QStringLiteral("5A")}}});
    EXPECT_FALSE(Tarvik->CarregarFLX(123));
    EXPECT_FALSE(Tarvik->CarregarFLX(123));
    EXPECT_EQ(Tarvik->Qtd5ARecebidos(), 2);
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("FalhaCarga")});
    EXPECT_LT(Link->Agora(), 1000); // the refusals ended the 30 s waits early
}

TEST_F(DetalheComando, ModelIsTheStartOfTheDataAndIsAwaitedAfter01) {
    // The answer is 01 followed by the model, and ModeloFLX keeps only the part after 01.
    RespondePor({{QStringLiteral("11"), {QStringLiteral("01 01 02")}}});
    Tarvik->ProgramarModeloFLX(258);
    EXPECT_EQ(Tarvik->ModeloFLX(), QStringLiteral("01 02"));
    Tarvik->OnConectado();
    EXPECT_EQ(Tarvik->ModeloFLX(), QString()); // programmed again after every connection
}

TEST_F(DetalheComando, ControlUnitCodeIsAskedOnceThenAnsweredFromMemory) {
    // The device acknowledges 14 first, then sends the frame with the code; the event carries the
    // code read.
    RespondePor({{QStringLiteral("14"),
                  {QStringLiteral("55 14"), QStringLiteral("14 00 01 55 43 45 31 00")}}});
    Tarvik->GetUCE();
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("CodigoUCELido UCE1")});
    const qsizetype enviados = Link->Enviados.size();
    Tarvik->GetUCE();
    // The second call writes nothing, yet it still fires the event from the stored code.
    EXPECT_EQ(Link->Enviados.size(), enviados);
    EXPECT_EQ(Eventos, (QStringList{QStringLiteral("CodigoUCELido UCE1"),
                                    QStringLiteral("CodigoUCELido UCE1")}));
}

TEST_F(DetalheComando, ControlUnitCodeThatNeverComesFiresNothingAfterItsTimeLimit) {
    Tarvik->GetUCE();
    EXPECT_TRUE(Eventos.isEmpty());
    // The wait ends just after its 6 s limit.
    EXPECT_GT(Link->Agora(), 6000);
    EXPECT_LT(Link->Agora(), 6100);
}

TEST_F(DetalheComando, UnansweredResetStillCleansTheProtocolState) {
    RespondePor({{QStringLiteral("31"), {QStringLiteral("55 31")}}});
    Tarvik->ComandoIniciaContinuo();
    // These bytes do not complete a frame, so FazerLeitura leaves them buffered; Reset must then
    // empty the buffer.
    Link->Entrega(QStringLiteral("05 35 01")); // a partial frame stays in the buffer
    QString erro;
    Tarvik->FazerLeitura(erro);
    ASSERT_FALSE(Tarvik->Buffer().isEmpty());
    RespondePor({});
    // An unanswered reset returns false after its 8 s wait, but it still clears the continuous
    // flag, the buffer, frame reading and the active protocol.
    EXPECT_FALSE(Tarvik->Reset());
    EXPECT_FALSE(Tarvik->EmContinuo());
    EXPECT_TRUE(Tarvik->Buffer().isEmpty());
    EXPECT_FALSE(Tarvik->LendoFrames());
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protNone);
    EXPECT_GT(Link->Agora(), 8000);
}

TEST_F(DetalheComando, FinalizingATestClearsItsFlagEvenWithoutAnswer) {
    RespondePor({{QStringLiteral("20"), {QStringLiteral("20 02 12 34")}}});
    // model not programmed: the data is the ID alone
    Tarvik->ConfiguraAtuador(4660);
    EXPECT_TRUE(Tarvik->EmAtuador());
    RespondePor({});
    // Finalizing raises when unanswered, yet the actuator flag is already clear.
    EXPECT_THROW(Tarvik->FinalizaAtuador(4660), Falha);
    EXPECT_FALSE(Tarvik->EmAtuador());
}

TEST_F(DetalheComando, DeviceEndOfTestFrameClearsBothTestFlags) {
    RespondePor({{QStringLiteral("27"), {QStringLiteral("27 06 12 34")}}});
    Tarvik->ConfiguraAjuste(4660);
    ASSERT_TRUE(Tarvik->EmAjuste());
    // A 45 frame from the device, read by FazerLeitura, clears the adjustment flag without any
    // command being written.
    Link->EntregaFrame(QStringLiteral("45"));
    QString erro;
    Tarvik->FazerLeitura(erro);
    EXPECT_FALSE(Tarvik->EmAjuste());
}

TEST_F(DetalheComando, AnsweredExtraInformationLetsTheSameMessageShowAgain) {
    // FazerLeitura turns message 52 into MostraMsgUsuario 7 1 2. Answering with 50 empties
    // UltimaMensagem, and the same message then shows a second time.
    const QString mensagem = QStringLiteral("52 00 00 00 07 00 01 00 02");
    Link->EntregaFrame(mensagem);
    QString erro;
    Tarvik->FazerLeitura(erro);
    RespondePor({{QStringLiteral("50"), Ack("50")}});
    Tarvik->RespondeInfoAdicional(QStringLiteral("50"), IntToHexa2(1));
    EXPECT_TRUE(Tarvik->UltimaMensagem().isEmpty());
    Link->EntregaFrame(mensagem);
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Eventos.count(QStringLiteral("MostraMsgUsuario 7 1 2 ")), 2);
}

TEST_F(DetalheComando, InvalidEntriesAreRefusedBeforeAnythingIsSent) {
    // Each input is checked before writing. G is not a hex digit, and 2412 is shorter than twelve
    // digits. The date fields 1, 2 and 2024 are not all two digits, and V3XX has non-hex
    // characters.
    EXPECT_THROW(Tarvik->RespondeEntradaDados(QStringLiteral("G"), 0), Falha);
    EXPECT_THROW(Tarvik->GravaDataHora(QStringLiteral("2412")), Falha);
    EXPECT_THROW(Tarvik->GravaDataHoraAtualizacao(QStringLiteral("1"), QStringLiteral("2"),
                                                  QStringLiteral("2024")),
                 Falha);
    EXPECT_THROW(Tarvik->ProgramarAdaptador(QStringLiteral("V3XX")), Falha);
    EXPECT_TRUE(Link->Enviados.isEmpty());
}

TEST_F(DetalheComando, FinalizaDiagnosticoResetsAndSavesTheTraceUnderOk) {
    RastroTeste rastro;
    RespondePor({{QStringLiteral("74"), Ack("74")}});
    // Only the reset 74 is written, and the trace is saved in PastaLogs under a name marked OK.
    Tarvik->FinalizaDiagnostico();
    EXPECT_EQ(CorposEnviados(), QStringList{QStringLiteral("74")});
    EXPECT_FALSE(ArquivosDe(Contexto().PastaLogs, QStringLiteral("*_OK_00000.dbg")).isEmpty());
}

TEST_F(DetalheComando, LinkCheckWaitsLongerOverBluetoothAndNeverOverNoLink) {
    // Over Bluetooth the 80 check waits just over 5 s, instead of the 2 s in the table row.
    Link->Tipo = tcBluetooth;
    EXPECT_FALSE(Tarvik->ConexaoAtiva());
    EXPECT_GT(Link->Agora(), 5000);
    EXPECT_LT(Link->Agora(), 5010);
    // With no link type, ConexaoAtiva returns false without writing anything.
    Link->Tipo = tcNone;
    Link->Enviados.clear();
    EXPECT_FALSE(Tarvik->ConexaoAtiva());
    EXPECT_TRUE(Link->Enviados.isEmpty());
}

// No device anywhere: the saved port is tried once, then each other listed port once.
TEST_F(DetalheComando, SavedPortIsNotTriedAgainAmongTheListedPorts) {
    // The saved port is listed too, and it must not be tried a second time.
    Link->PortasListadas = {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1")};
    Link->Tentadas.clear();
    const qint64 inicio = Link->Agora();
    EXPECT_FALSE(Tarvik->LocalizarUSBTarvik(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_EQ(Link->Tentadas,
              (QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1")}));
    EXPECT_EQ(CorposEnviados(), (QStringList{QStringLiteral("80"), QStringLiteral("80")}));
    // Two unanswered 80 checks of 2 s each add up to just over 4 s.
    EXPECT_GT(Link->Agora() - inicio, 4000);
    EXPECT_LT(Link->Agora() - inicio, 4010);
    // The open link at the start, the saved port, the other port and the final close.
    EXPECT_EQ(Eventos.count(QStringLiteral("Desconectado")), 4);
    EXPECT_FALSE(Tarvik->Conectado());
}

TEST_F(DetalheComando, SavedPortThatAnswersIsKeptWithoutListingPorts) {
    // The saved port answers, so the listed port is never tried.
    Link->PortasListadas = {QStringLiteral("/dev/ttyUSB1")};
    Link->Tentadas.clear();
    RespondePor({{QStringLiteral("80"), Ack("80")}});
    EXPECT_TRUE(Tarvik->LocalizarUSBTarvik(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_EQ(Link->Tentadas, QStringList{QStringLiteral("/dev/ttyUSB0")});
    EXPECT_EQ(Tarvik->PortaConectada(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_TRUE(Eventos.contains(QStringLiteral("Conectado")));
}

TEST_F(DetalheComando, DestructorSendsTheHardResetAndTellsNobody) {
    QStringList enviados;
    // The responder collects frames directly, so the destructor's write is still seen after Tarvik
    // is gone.
    Link->Responde = [&](const HexaString& frame) {
        enviados.append(frame);
    };
    Tarvik.reset();
    // The whole frame as written is compared, not just a body.
    EXPECT_EQ(enviados, QStringList{QStringLiteral("01 76 FF 89")});
    EXPECT_TRUE(Eventos.isEmpty()); // the owner is going away too
}

} // namespace
