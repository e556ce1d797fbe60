/*
 * Checks the in-memory behaviour of TListaDiagnosticos apart from any file: that it keeps its
 * kind, how its cursor moves, and its counts over records. The cursor is Index with Primeiro,
 * Proximo, Atual and Ultimo moving over it, and the tests pin that it never reads past the
 * records, even on an empty list or after SetIndex puts it out of range. The count tests show
 * which records QtdSistemasOk and QtdSistemasComAdaptadorOBD count, and that LimpaComunicou resets
 * only the first.
 */
#include "diagnosis/session/lista_diagnosticos.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Adds a record that sets only the three fields the tests below inspect, and returns the pointer
// the list holds.
TClassDiagnostico* Adiciona(TListaDiagnosticos& lista, int sistema, bool comunicou = false,
                            const QString& prog = {}) {
    auto diag = std::make_unique<TClassDiagnostico>();
    diag->SetSistemaID(sistema);
    diag->SetComunicou(comunicou);
    diag->SetAdaptadorProg(prog);
    return lista.Add(std::move(diag));
}

TEST(ListaDiagnosticosTest, KeepsItsKind) {
    EXPECT_EQ(TListaDiagnosticos(TTipoListaDiagnostico::ldUltimosSistemas).Tipo(),
              TTipoListaDiagnostico::ldUltimosSistemas);
    // The numeric value of ldBuscaAutomaticaSistema is pinned at 1.
    EXPECT_EQ(static_cast<int>(TTipoListaDiagnostico::ldBuscaAutomaticaSistema), 1);
}

TEST(ListaDiagnosticosTest, CursorWalksToTheLastAndStaysThere) {
    TListaDiagnosticos lista(TTipoListaDiagnostico::ldBuscaAutomaticaSistema);
    auto* a = Adiciona(lista, 1);
    auto* b = Adiciona(lista, 2);
    auto* c = Adiciona(lista, 3);

    EXPECT_EQ(lista.Primeiro(), a);
    // Ultimo is false while the cursor is at index 0 of 3.
    EXPECT_FALSE(lista.Ultimo());
    EXPECT_EQ(lista.Proximo(), b);
    EXPECT_EQ(lista.Atual(), b);
    EXPECT_EQ(lista.Proximo(), c);
    EXPECT_TRUE(lista.Ultimo());
    // Past the last record Proximo gives nullptr but leaves the cursor on the last one, index 2;
    // Primeiro then moves it back to 0.
    EXPECT_EQ(lista.Proximo(), nullptr);
    EXPECT_EQ(lista.Atual(), c);
    EXPECT_EQ(lista.Index(), 2);
    EXPECT_EQ(lista.Primeiro(), a);
    EXPECT_EQ(lista.Index(), 0);
}

TEST(ListaDiagnosticosTest, EmptyListIsNeverReadOutOfRange) {
    TListaDiagnosticos lista(TTipoListaDiagnostico::ldUltimosSistemas);
    EXPECT_EQ(lista.Primeiro(), nullptr);
    EXPECT_EQ(lista.Atual(), nullptr);
    // An empty list counts as being at its last record.
    EXPECT_TRUE(lista.Ultimo());
    EXPECT_EQ(lista.Proximo(), nullptr);
    // A cursor left beyond the records (the list emptied under it) reads nothing either.
    Adiciona(lista, 1);
    // Index 5 against a single record: Atual and Proximo give nullptr instead of reading out of
    // range.
    lista.SetIndex(5);
    EXPECT_EQ(lista.Atual(), nullptr);
    EXPECT_EQ(lista.Proximo(), nullptr);
}

TEST(ListaDiagnosticosTest, CountsAndClearsCommunication) {
    TListaDiagnosticos lista(TTipoListaDiagnostico::ldBuscaAutomaticaCategoria);
    Adiciona(lista, 1, true, QStringLiteral("prog obd"));
    Adiciona(lista, 2, false, QStringLiteral("prog obd"));
    Adiciona(lista, 3, true);
    Adiciona(lista, 4, false);
    EXPECT_EQ(lista.QtdSistemasOk(), 2);
    // Records 1 and 2, the ones with a program set, count toward the adapter total whether or not
    // they communicated.
    EXPECT_EQ(lista.QtdSistemasComAdaptadorOBD(), 2);

    // LimpaComunicou clears the communication flag of every record and leaves the program-based
    // count unchanged.
    lista.LimpaComunicou();
    EXPECT_EQ(lista.QtdSistemasOk(), 0);
    EXPECT_EQ(lista.QtdSistemasComAdaptadorOBD(), 2);
}

} // namespace
