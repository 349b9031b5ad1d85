#pragma once

// The alchemy view of the bottom bar. Until it is built, it counts how often its bottom button opened it and its
// close button closed it.
class AlchemyPanel {
public:
    static inline int bottomOpens = 0;
    static inline int closes = 0;

    static void _OnClickBottomButton() { ++bottomOpens; }
    static void _OnClickCloseButton() { ++closes; }

    static void ResetForTests() {
        bottomOpens = 0;
        closes = 0;
    }
};
