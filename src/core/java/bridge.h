#pragma once

#include <string>

#include "core/java/messages.h"

// The game's calls to the Java side. They are synchronous, and do nothing when there is nobody to call.

/// Sends a message, unless it asks for an ad that this player is not shown.
void sendMesseageWizardAndroid(JavaMessage message);
/// Asks for a value; -1 when there is no answer.
int JoinValueFromAndroid(JavaQuery query);
/// An analytics event.
void sendStatistics(const std::string& name);
/// An analytics event with a value.
void onEvent(const std::string& name, const std::string& value);
/// Sends funnel point `point`, once per install.
void SendIntegrate(int point);
void openURL(const std::string& url);
void setCurrentLevel(int levelNumber);

/// Whether the player has come far enough to be shown ads and offered videos.
bool canShowDislike();
/// Whether a purchase has removed the ads.
bool adsRemoved();
void removeAds();
/// Whether the offerwall may be offered now.
bool isOfferwallTrain();
