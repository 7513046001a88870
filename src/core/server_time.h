#pragma once

/// The server's clock, as far as the player model needs it. Until one is set it is not ready.
class ServerTime {
public:
    virtual ~ServerTime() = default;
    virtual bool isReady() const { return false; }
    virtual int secondsOfYear() const { return 0; }
};

const ServerTime& serverTime();
/// For the rest of the run.
void setServerTime(const ServerTime& clock);
