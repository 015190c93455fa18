#pragma once

// Deployment settings of the game-server link. None of them is logged, shown
// or stored; the check secret has no built-in value, so a build that is not
// given one signs with an empty secret and any real server refuses it.

#include <string>

struct QVServerSettings {
    // Base address of the game server, e.g. "https://game.example.net" or,
    // for the local server, "http://127.0.0.1:PORT". Plain http is accepted
    // only on 127.0.0.0/8.
    std::string baseUrl;
    // Appended to the base address with nothing between them.
    std::string actionPath = "/game_action.php";
    // Request-check secret (at most 32 bytes, no line break or NUL).
    std::string checkSecret;
    // Every request ends as a transport failure after this long.
    double requestTimeoutSeconds = 20.0;

    static const QVServerSettings& Current();
    static void Set(QVServerSettings settings);
    // Launch options: a server address (empty keeps the current one) and a
    // check secret (null keeps the current one).
    static void UseLaunchOptions(const char* baseUrl, const char* checkSecret);
};
