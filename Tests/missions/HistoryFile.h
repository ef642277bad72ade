// The shipped mode history of the historical stage tests: one mission with the stages
// of those class names, none won yet, each briefed without messages by the picture of
// its class name.
#pragma once

#include <string>
#include <vector>

inline std::string historyFile(const std::vector<std::string>& stages) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Missions</key><array>
 <dict><key>Stage</key><integer>0</integer><key>Stages</key><array>
)";
    for (const std::string& stage : stages) {
        text += "  <dict><key>ClassName</key><string>" + stage + "</string><key>BriefingSceneName</key><string>" +
                stage + "</string><key>BriefingMessages</key><array/></dict>\n";
    }
    return text + " </array></dict>\n</array></dict></plist>\n";
}
