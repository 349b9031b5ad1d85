#pragma once
#include "data/ENVData.h"

// The four flavor records, built at first use from code values and the build settings (engine/io/Settings).
// The selected flavor, Taiwan, reads the keys "env.<member>" ("env.serverUrl", "env.cheatKey", ...); the others
// read "env.<record>.<member>" ("env.Singapore.serverUrl"). The package identifier and the version come from
// "app.validId" and "app.version" for every flavor. Main thread only.
class ENV {
public:
    static const ENVData& develop();
    static const ENVData& Singapore();
    static const ENVData& Taiwan();
    static const ENVData& korea_global();
    // The flavor of this build.
    static const ENVData& now();

    // Builds the records again at the next use, from the settings as they are then; references taken before
    // are no longer valid.
    static void ResetForTests();
};
