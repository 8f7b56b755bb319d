#pragma once

// A component that keeps whose turn it is, for the score keeper beside it to read. When an
// object carries several, the score keeper reads the one of lowest order.
class CurrentPlayerSource {
public:
    // The order in which the score keeper looks for its source.
    enum Order { game3 = 1, tourManagerGame2, game5, playersSimpleManager, game6, game7, game9, game11 };

    virtual ~CurrentPlayerSource() = default;
    // The current player, from 1.
    virtual int currentPlayer() const = 0;
    // Its place in the score keeper's search.
    virtual Order sourceOrder() const = 0;
};
