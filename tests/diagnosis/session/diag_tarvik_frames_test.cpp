// The session controller's frame handlers, lookups and counts, without device traffic.
#include "common/falha.h"
#include "device/protocol/frame.h"
#include "diag_tarvik_teste.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

using Frames = DiagTarvikSimulado;

// One expected fault: its kind, its code, status and message texts as the frame spells them, and
// its page.
struct FalhaEsperada {
    TTipoFalha tipo;
    QString codigo, status, msg;
    quint32 pagina;
};

// One fault frame: a name for messages, the command code, the data after the command, and the
// faults it must leave.
struct CasoFalhas {
    const char* nome;
    quint8 comando;
    QString dados;
    std::vector<FalhaEsperada> falhas;
};

// For 32h the fifth data byte is the page and the sixth is the announced count, followed by three
// bytes per fault. For 36h the same head is followed by one byte per fault. A frame cut short
// keeps only whole entries. A frame missing a byte, holding a bad digit or carrying an unknown
// command adds nothing.
TEST_F(Frames, FaultFramesOfEveryKindBecomeFaults) {
    const CasoFalhas casos[] = {
        {"16h new", 0x16, "01 01 02 16 87 08 01", {{TTipoFalha::tfNew, "16 87", "08", "01", 0}}},
        {"16h without fault", 0x16, "00 01 02 16 87 08 01", {}},
        {"17h extended message",
         0x17,
         "01 01 01 44 12 03 04",
         {{TTipoFalha::tfNewMsgAdicExt, "44", "12", "03 04", 0}}},
        {"32h two generic",
         0x32,
         "01 02 00 00 03 02 01 12 23 03 22 00",
         {{TTipoFalha::tfGenerico, "01", "12", "23", 3},
          {TTipoFalha::tfGenerico, "03", "22", "00", 3}}},
        {"32h none", 0x32, "01 02 00 00 00 00", {}},
        {"34h reserved", 0x34, "01 02 12 34", {{TTipoFalha::tfOldReservado, "12 34", "", "", 0}}},
        {"36h known",
         0x36,
         "01 02 00 00 01 02 85 07",
         {{TTipoFalha::tfOldConhecido, "85", "", "", 1},
          {TTipoFalha::tfOldConhecido, "07", "", "", 1}}},
        // Frames cut short keep what they hold whole.
        {"32h announces two, holds one",
         0x32,
         "01 02 00 00 00 02 01 12 23 03",
         {{TTipoFalha::tfGenerico, "01", "12", "23", 0}}},
        {"36h announces three, holds one",
         0x36,
         "01 02 00 00 00 03 05",
         {{TTipoFalha::tfOldConhecido, "05", "", "", 0}}},
        {"16h without message byte", 0x16, "01 01 02 16 87 08", {}},
        {"17h with one message byte", 0x17, "01 01 01 44 12 03", {}},
        {"34h with one code byte", 0x34, "01 02 12", {}},
        {"not hexadecimal", 0x32, "01 02 00 00 00 ZZ", {}},
        {"other code", 0x37, "01 02 04", {}},
    };
    for (const auto& caso : casos) {
        // The list is cleared for each row because TrataDadosFalhas adds to it, as the next test
        // shows.
        Diag->ListaFalhas().Clear();
        Diag->TrataDadosFalhas(caso.comando, caso.dados);
        ASSERT_EQ(Diag->ListaFalhas().Count(), static_cast<int>(caso.falhas.size())) << caso.nome;
        for (int i = 0; i < Diag->ListaFalhas().Count(); ++i) {
            const TClassFalha& f = *Diag->ListaFalhas().Items(i);
            const FalhaEsperada& e = caso.falhas[static_cast<std::size_t>(i)];
            EXPECT_EQ(f.TipoFalha(), e.tipo) << caso.nome << i;
            EXPECT_EQ(f.FalhaHexa(), e.codigo) << caso.nome << i;
            EXPECT_EQ(f.Status(), e.status) << caso.nome << i;
            EXPECT_EQ(f.MsgAdicionalID(), e.msg) << caso.nome << i;
            EXPECT_EQ(f.PaginaFalha(), e.pagina) << caso.nome << i;
        }
    }
}

TEST_F(Frames, FaultsAccumulateOverFramesAndKeepTheirIdentity) {
    Diag->TrataDadosFalhas(0x32, QStringLiteral("01 02 00 00 00 01 01 12 23"));
    Diag->TrataDadosFalhas(0x36, QStringLiteral("01 02 00 00 01 01 85"));
    ASSERT_EQ(Diag->ListaFalhas().Count(), 2);
    // The generic bytes 01 12 23 read as P0123, and the old code 85h as identifier 133.
    EXPECT_EQ(Diag->ListaFalhas().Items(0)->CodPCBU(), QStringLiteral("P0123"));
    EXPECT_EQ(Diag->ListaFalhas().Items(1)->ID(), 133u);
}

// Data frames: 2 leading bytes (the model), then records id (2), format, value (4, most
// significant first).
QString Registro(quint16 id, quint8 formato, const QString& valor) {
    // IntToHexa2 gives the two identifier bytes and IntToHexa(formato, 2) gives one byte, so with
    // its value a record is seven bytes.
    return IntToHexa2(id) + u' ' + IntToHexa(formato, 2) + u' ' + valor;
}

// Each of the two visible parameters takes one record. The frame carries the value most
// significant first, and the parameter keeps it reversed.
TEST_F(Frames, DataFramesUpdateOneParameterPerWholeRecord) {
    TClassParametro* a = AddParam(Diag->ParametrosSVG(), 4660);
    TClassParametro* b = AddParam(Diag->ParametrosSVG(), 2);
    a->SetVisible(true);
    b->SetVisible(true);
    const QString dois =
        "01 02 " + Registro(4660, 0x12, "41 48 00 00") + u' ' + Registro(2, 0x82, "44 7A 00 00");
    Diag->TrataDadosPids(dois);
    EXPECT_EQ(a->Value(), QStringLiteral("00 00 48 41")); // kept least significant first
    EXPECT_EQ(a->Formato(), 0x12);
    // The expected text is built from the current default locale, so this line holds whichever
    // locale is in force.
    EXPECT_EQ(a->ValorFormatado(), QLocale().toString(12.5, 'f', 2));
    EXPECT_EQ(b->ValorFormatado(), QStringLiteral("1000"));

    // 2 + 13 bytes: the second record is cut and left alone.
    Diag->TrataDadosPids("01 02 " + Registro(4660, 0x12, "41 20 00 00") + " 00 02 82 44 7A 00");
    EXPECT_EQ(a->Value(), QStringLiteral("00 00 20 41"));
    EXPECT_EQ(b->Value(), QStringLiteral("00 00 7A 44"));
    // The count is 2 from the first frame plus 1 from the second; the cut record adds nothing.
    EXPECT_EQ(Diag->QtdValoresRecebidos(), 3u); // whole records only
}

// A parameter with a known numeric format takes its record only when visible or marked for the
// graph. One with format 0 or a text format takes it anyway and stores the record's format. An
// identifier with no parameter is dropped.
TEST_F(Frames, OnlyWantedRecordsAreTakenUnlessTheFormatIsUnknownOrText) {
    TClassParametro* oculto = AddParam(Diag->ParametrosSVG(), 1, 0x12);
    TClassParametro* grafico = AddParam(Diag->ParametrosSVG(), 2, 0x12);
    grafico->SetGraficoSelecionado(true);
    TClassParametro* novo = AddParam(Diag->ParametrosSVG(), 3);
    TClassParametro* texto = AddParam(Diag->ParametrosSVG(), 4, 0x6F);
    Diag->TrataDadosPids(
        "00 01 " + Registro(1, 0x12, "3F 80 00 00") + u' ' + Registro(2, 0x12, "40 00 00 00") +
        u' ' + Registro(3, 0x11, "40 40 00 00") + u' ' + Registro(4, 0x6F, "41 42 43 FF"));
    Diag->TrataDadosPids("00 01 " + Registro(4, 0x6F, "44 00 00 00") + u' ' +
                         Registro(99, 0x12, "40 00 00 00"));
    // This parameter has format 0x12 and is neither visible nor marked, so its record is ignored.
    EXPECT_EQ(oculto->Value(), QString());
    EXPECT_EQ(grafico->Value(), QStringLiteral("00 00 00 40"));
    EXPECT_EQ(novo->Formato(), 0x11);
    EXPECT_EQ(novo->Value(), QStringLiteral("00 00 40 40"));
    // Parameter 4's two chunks arrive in separate frames and are joined in arrival order.
    EXPECT_EQ(HexaToTexto(texto->Value()), QStringLiteral("ABCD")); // chunks keep their order
    // Counted are the graph parameter, the new one and both text chunks.
    EXPECT_EQ(Diag->QtdValoresRecebidos(), 4u); // neither the hidden nor the unknown record
}

// A record with a non-hexadecimal digit does not stop the whole record that follows it in the same
// frame.
TEST_F(Frames, RecordsWithBadBytesAreSkippedOneByOne) {
    TClassParametro* p = AddParam(Diag->ParametrosSVG(), 1);
    p->SetVisible(true);
    Diag->TrataDadosPids("00 01 00 01 12 3F 8G 00 00 " + Registro(1, 0x12, "40 00 00 00"));
    EXPECT_EQ(p->Value(), QStringLiteral("00 00 00 40"));
    // An empty frame and a one-byte frame, both shorter than the two leading bytes, change
    // nothing.
    Diag->TrataDadosPids(QString());
    Diag->TrataDadosPids(QStringLiteral("00"));
    EXPECT_EQ(p->Value(), QStringLiteral("00 00 00 40"));
}

// MontaFrame wraps the data after command 1E and appends the checksum bytes.
HexaString FrameDisponiveis(const QString& dados) {
    return MontaFrame(QStringLiteral("1E"), dados);
}

// Each identifier takes two bytes after two leading ones. The frame with 01 second clears
// availability in both lists before marking; the frame with 02 only marks. New parameters start
// available, hence 3 at first.
TEST_F(Frames, AvailabilityListsClearOnTheirFirstFrameAndAddAfterwards) {
    TClassParametro* p2 = AddParam(Diag->ParametrosSVG(), 2);
    TClassParametro* p3 = AddParam(Diag->ParametrosSVG(), 3);
    TClassParametroVG* p4 = AddParamVG(Diag->ParametrosCVG(), 4);
    ASSERT_EQ(Diag->GetQtdParamDisponivel(), 3);
    Diag->OnParamDisp(FrameDisponiveis(QStringLiteral("02 01 00 02")));
    EXPECT_TRUE(p2->Disponivel());
    EXPECT_FALSE(p3->Disponivel());
    EXPECT_FALSE(p4->Disponivel());
    Diag->OnParamDisp(FrameDisponiveis(QStringLiteral("02 02 00 04")));
    EXPECT_TRUE(p2->Disponivel());
    EXPECT_FALSE(p3->Disponivel());
    EXPECT_TRUE(p4->Disponivel());
    // After both frames, only identifiers 2 and 4 are available.
    EXPECT_EQ(Diag->GetQtdParamDisponivel(), 2);
}

// The data is one byte longer than whole pairs, so a reader pairing bytes to the end would join
// the trailing 00 with the checksum's FF into 255.
TEST_F(Frames, AvailabilityNeverReadsTheChecksumAsAnIdentifier) {
    // Body 1E 02 01 00 02 00: the last pair would take the checksum's high byte (FFh).
    const HexaString frame = FrameDisponiveis(QStringLiteral("02 01 00 02 00"));
    ASSERT_EQ(GetByteHexa(frame, 7), QStringLiteral("FF"));
    TClassParametro* p255 = AddParam(Diag->ParametrosSVG(), 255);
    TClassParametro* p2 = AddParam(Diag->ParametrosSVG(), 2);
    Diag->OnParamDisp(frame);
    EXPECT_TRUE(p2->Disponivel());
    EXPECT_FALSE(p255->Disponivel());
}

TEST_F(Frames, LookupsSearchTheGraphListFirstAndSkipNegativeTests) {
    TClassParametro* svg = AddParam(Diag->ParametrosSVG(), 7);
    TClassParametroVG* cvg = AddParamVG(Diag->ParametrosCVG(), 7);
    TClassParametro* soSvg = AddParam(Diag->ParametrosSVG(), 8);
    // GetParam looks in the graph list first, so identifier 7 gives the graph parameter;
    // GetParamSVG looks only in the panel list.
    EXPECT_EQ(Diag->GetParam(7), cvg);
    EXPECT_EQ(Diag->GetParamSVG(7), svg);
    EXPECT_EQ(Diag->GetParam(8), soSvg);
    EXPECT_EQ(Diag->GetParam(9), nullptr);
    // With no actuators loaded, no parameter is found through them.
    EXPECT_EQ(Diag->GetParamAtuador(7), nullptr);

    // A test with a negative identifier is in the list but is never returned, even when asked for
    // -1.
    AddTeste(Diag->ListaAtuadores(), -1, 0);
    TClassAtuadorAjuste* a5 = AddTeste(Diag->ListaAtuadores(), 5, 0);
    TClassAtuadorAjuste* j5 = AddTeste(Diag->ListaAjustes(), 5, 0);
    EXPECT_EQ(Diag->GetAtuador(-1), nullptr);
    EXPECT_EQ(Diag->GetAtuador(5), a5);
    EXPECT_EQ(Diag->GetAjuste(5), j5);
    EXPECT_EQ(Diag->GetAjuste(6), nullptr);
}

TEST_F(Frames, ChoosingAMissingTestRaisesAndLeavesNoneInUse) {
    TClassAtuadorAjuste* a5 = AddTeste(Diag->ListaAtuadores(), 5, 0);
    a5->SetIniciado(true);
    // SetAtuador clears the started flag of the test it picks.
    Diag->SetAtuador(5);
    EXPECT_EQ(Diag->AtuadorEmUso(), a5);
    EXPECT_FALSE(a5->Iniciado());
    // The exception text must match exactly.
    try {
        Diag->SetAtuador(6);
        FAIL() << "no exception";
    } catch (const Falha& e) {
        EXPECT_STREQ(e.what(), "Atuador não encontrado");
    }
    // A failed choice leaves no actuator in use, not the previous one.
    EXPECT_EQ(Diag->AtuadorEmUso(), nullptr);
    try {
        Diag->SetAjuste(5);
        FAIL() << "no exception";
    } catch (const Falha& e) {
        EXPECT_STREQ(e.what(), "Ajuste não encontrado");
    }
    EXPECT_EQ(Diag->AjusteEmUso(), nullptr);
    Diag->SetAtuador(5);
    // Finishing clears the actuator in use.
    Diag->AtuadorAjusteFinalizado();
    EXPECT_EQ(Diag->AtuadorEmUso(), nullptr);
}

// Counts run over both lists. Available are a and c, since b is turned off; selected are a and c;
// graph-marked are a and c, since b is text and refuses the mark. Then all three are hidden and
// the graph marks are cleared.
TEST_F(Frames, CountsAndResetsCoverBothParameterLists) {
    TClassParametro* a = AddParam(Diag->ParametrosSVG(), 1, 0x12);
    TClassParametro* b = AddParam(Diag->ParametrosSVG(), 2, 0x6F);
    TClassParametroVG* c = AddParamVG(Diag->ParametrosCVG(), 3);
    c->SetFormato(0x82);
    a->SetSelecionado(true);
    c->SetSelecionado(true);
    a->SetGraficoSelecionado(true);
    b->SetGraficoSelecionado(true); // text: stays off
    c->SetGraficoSelecionado(true);
    b->SetDisponivel(false);
    for (auto* p : {static_cast<TClassParametro*>(a), b, static_cast<TClassParametro*>(c)})
        p->SetVisible(true);
    EXPECT_EQ(Diag->GetQtdParamDisponivel(), 2);
    EXPECT_EQ(Diag->GetQtdParamSelecionados(), 2);
    EXPECT_EQ(Diag->GetQtdParamGrafSelecionados(), 2);
    Diag->ResetParamVisible();
    Diag->SetGraficoUnchecked();
    EXPECT_EQ(Diag->GetQtdParamGrafSelecionados(), 0);
    EXPECT_FALSE(a->Visible() || b->Visible() || c->Visible());
}

// With 300 available parameters the count gives 255, the largest value a byte holds.
TEST_F(Frames, CountsStopAtTheLargestByte) {
    for (quint32 id = 1; id <= 300; ++id)
        AddParam(Diag->ParametrosSVG(), id);
    EXPECT_EQ(Diag->GetQtdParamDisponivel(), 255);
}

} // namespace
