#include "autosearch/resposta_msg_busca.h"

#include <array>

namespace travenix {

namespace {

// Messages whose confirming button may stand in either place: pressing the other one would
// cancel what the device is about to do.
struct TConfirmacao {
    int TextoID;
    int BotaoID;
};
constexpr std::array<TConfirmacao, 5> Confirmacoes = {
    {{1, 74}, {193, 862}, {261, 76}, {558, 228}, {227, 228}}};

} // namespace

std::optional<int> RespostaMsgBusca(int ATextoID, int ABtn1ID, int ABtn2ID) {
    for (const TConfirmacao& c : Confirmacoes)
        if (c.TextoID == ATextoID && (ABtn1ID == c.BotaoID || ABtn2ID == c.BotaoID))
            return c.BotaoID;
    if (ABtn2ID > 0)
        return ABtn2ID;
    if (ABtn1ID > 0)
        return ABtn1ID;
    return std::nullopt;
}

} // namespace travenix
