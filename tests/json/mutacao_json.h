#pragma once

#include <QByteArray>
#include <random>

namespace travenix::teste {

// Deterministic damage to a valid text: byte flips, cuts, doubled or dropped runs and stray
// JSON punctuation, the shapes a broken download or a hand edit leaves behind.
class TMutadorJson {
public:
    explicit TMutadorJson(unsigned semente) : FGerador(semente) {}

    QByteArray Muta(QByteArray texto) {
        const int vezes = 1 + Sorteio(3);
        for (int i = 0; i < vezes && !texto.isEmpty(); ++i) {
            const int pos = Sorteio(static_cast<int>(texto.size()));
            switch (Sorteio(5)) {
            case 0:
                texto[pos] = static_cast<char>(Sorteio(256));
                break;
            case 1:
                texto.truncate(pos);
                break;
            case 2:
                texto.insert(pos, texto.mid(pos, Sorteio(40)));
                break;
            case 3:
                texto.remove(pos, Sorteio(40));
                break;
            default:
                texto.insert(pos, "{}[]:,\"-1e999null"[Sorteio(17)]);
                break;
            }
        }
        return texto;
    }

private:
    int Sorteio(int limite) { return std::uniform_int_distribution<int>(0, limite - 1)(FGerador); }

    std::mt19937 FGerador;
};

} // namespace travenix::teste
