#pragma once

// Display prices of the store tiers, one row per tier: tier, US dollars,
// Korean won, Japanese yen. "[b]" ... "[/b]" is the labels' bold markup.
// Tier 60 really is 99.99 dollars. Remote settings may replace the three
// currency strings of the tiers up to 60; 70, 76 and 80 keep these values.

// clang-format off
#define TD_PRICE_TIERS(TIER) \
    TIER(1,  "[b]$ 0.99[/b]",   "[b]1,200원[/b]",   "[b]120円[/b]") \
    TIER(2,  "[b]$ 1.99[/b]",   "[b]2,500원[/b]",   "[b]250円[/b]") \
    TIER(4,  "[b]$ 3.99[/b]",   "[b]4,900원[/b]",   "[b]490円[/b]") \
    TIER(5,  "[b]$ 4.99[/b]",   "[b]5,900원[/b]",   "[b]610円[/b]") \
    TIER(7,  "[b]$ 6.99[/b]",   "[b]8,900원[/b]",   "[b]860円[/b]") \
    TIER(10, "[b]$ 9.99[/b]",   "[b]12,000원[/b]",  "[b]1,220円[/b]") \
    TIER(15, "[b]$ 14.99[/b]",  "[b]19,000원[/b]",  "[b]1,840円[/b]") \
    TIER(19, "[b]$ 18.99[/b]",  "[b]23,000원[/b]",  "[b]2,320円[/b]") \
    TIER(20, "[b]$ 19.99[/b]",  "[b]25,000원[/b]",  "[b]2,440円[/b]") \
    TIER(32, "[b]$ 31.99[/b]",  "[b]40,000원[/b]",  "[b]3,920円[/b]") \
    TIER(50, "[b]$ 49.99[/b]",  "[b]65,000원[/b]",  "[b]6,100円[/b]") \
    TIER(60, "[b]$ 99.99[/b]",  "[b]119,000원[/b]", "[b]12,000円[/b]") \
    TIER(70, "[b]$ 179.99[/b]", "[b]229,000원[/b]", "[b]22,000円[/b]") \
    TIER(76, "[b]$ 239.99[/b]", "[b]299,000원[/b]", "[b]29,400円[/b]") \
    TIER(80, "[b]$ 399.99[/b]", "[b]490,000원[/b]", "[b]49,800円[/b]")
// clang-format on
