#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Coinwise from start to exit in a private X session: driven with real X
input events (xdotool), read through AT-SPI the way a screen reader reads it,
then started again to see that every setting came back."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession as xs  # noqa: E402
from coinwise_app import (MAIN, ROLE, Coinwise, check, is_blue, is_red,  # noqa: E402
                          read_settings, run_steps, same, share, unnamed)


# The first run, with a null audio sink.

def starts_with_splash_then_main_window(c):
    splash = xs.wait_for("splash window", c.splash)
    check(xs.find(splash, ROLE.LABEL, "Coinwise") is not None, "the splash names the program")
    c.shot("splash", splash)

    main = c.ready()
    height = xs.extents(main)[3]
    check(height > 400, f"the main window has rolled open ({height} px high)")
    same(c.text("Amount"), "1", "amount at start")
    same(c.prompt().get_name(), "No conversion yet", "label at start")
    same(c.text("Euro amount"), "", "Euro result at start")
    c.button("Euro")  # captionless, yet named for a screen reader
    same(c.control(ROLE.TEXT, "Amount").get_description(),
         "Type the amount to convert, then choose the currency it is in. "
         "Hold F9 to see it in large print.", "the amount box's description")
    same(c.button("German Mark").get_description(), "One EURO = 1.955830 German Mark",
         "the rate hint, read as the button's description")
    coin = xs.wait_for("the coin", lambda: next(
        (n for n in xs.walk(c.main()) if n.get_name() == "Turning coin"), None))
    check(coin.get_description().startswith("It turns between the base currency"),
          f"the coin's description, got {coin.get_description()!r}")
    check(c.item_has("2 Decimals", "checked"), "two decimals at start")
    check(not c.item_has("Switch to US Dollar Base", "checked"), "Euro base at start")
    check(not c.item_has("Normal Mode", "enabled"), "normal mode at start")
    check(c.item_has("Exit", "enabled"), "Exit enabled at start")


def tab_order_follows_the_grid_column_by_column(c):
    c.focus_main()
    xs.click(c.control(ROLE.TEXT, "Amount"))
    xs.wait_for("focus in the amount box", lambda: c.focused() == "Amount")
    left_column = ["Austrian Schilling", "Belgian Franc", "Brazilian Real", "Canadian Dollar",
                   "China Renminbi", "Danish Krone", "Dutch Guilder", "Finnish Markka"]
    expected = [n for currency in left_column for n in (currency, currency + " amount")]
    expected.append("French Franc")  # top of the middle column
    for name in expected:
        xs.keys("Tab")
        try:
            xs.wait_for(f"focus on {name!r}", lambda: c.focused() == name, 5)
        except xs.Timeout:
            same(c.focused(), name, "next control in tab order")


def converts_an_amount_and_clicks(c):
    streams_before = c.session.playback_streams_opened()
    c.enter_amount("100")
    xs.click(c.button("Austrian Schilling"))
    c.wait_text("Euro amount", "7.27")
    for box, expected in [("Austrian Schilling amount", "100.00"), ("German Mark amount", "14.21"),
                          ("Italian Lira amount", "14,071.42"), ("US Dollar amount", "7.87")]:
        same(c.text(box), expected, box)
    prompt = c.prompt()
    same(prompt.get_name(), "Austrian Schilling", "label after a conversion")
    check(share(prompt, is_blue) > 0, "the label is blue")
    xs.wait_for("a playback stream for the click",
                lambda: c.session.playback_streams_opened() > streams_before, 10)
    c.shot("main", c.main())


def switches_to_dollar_base(c):
    # Pressed in the amount box, whose own Ctrl+U would delete the amount.
    c.enter_amount("100")
    xs.keys("ctrl+u")
    xs.wait_for("dollar base", lambda: c.item_has("Switch to US Dollar Base", "checked"))
    same(c.text("Amount"), "100", "amount after Ctrl+U")
    same(c.text("Euro amount"), "7.27", "results stay until the next click")
    xs.click(c.button("US Dollar"))
    c.wait_text("Euro amount", "92.38")
    for box, expected in [("Japanese Yen amount", "12,087.76"), ("British Pound amount", "62.14"),
                          ("US Dollar amount", "100.00")]:
        same(c.text(box), expected, box)
    same(c.prompt().get_name(), "US Dollar", "label")


def precision_applies_from_the_next_click(c):
    items = ["Integers Only", "1 Decimal", "2 Decimals"]
    for key, item, euro, yen in [("F11", "1 Decimal", "92.4", "12,087.8"),
                                 ("F12", "2 Decimals", "92.38", "12,087.76"),
                                 ("ctrl+i", "Integers Only", "92", "12,088")]:
        c.focus_main()
        xs.keys(key)
        xs.wait_for(f"check mark on {item!r}", lambda: c.item_has(item, "checked"))
        for other in items:
            if other != item:
                check(not c.item_has(other, "checked"), f"{key}: {other!r} unchecked")
        xs.click(c.button("US Dollar"))
        c.wait_text("Euro amount", euro)
        same(c.text("Japanese Yen amount"), yen, f"{key}: Japanese Yen amount")


def refuses_an_amount_that_is_no_number(c):
    c.enter_amount("abc")
    xs.click(c.button("Swiss Franc"))
    xs.wait_for("the amount prompt",
                lambda: c.prompt().get_name() == "Please enter amount here >>>>")
    same(c.prompt().get_description(), "The amount typed was not a number",
         "what the prompt shows after a bad amount")
    same(c.text("Amount"), "", "amount box after a bad amount")
    same(c.text("Euro amount"), "92", "results after a bad amount")
    check(share(c.prompt(), is_red) > 0, "the prompt is red")


def renames_a_button_and_cancel_keeps_the_name(c):
    xs.click(c.button("Belgian Franc"), button=3)
    dialog, role, texts = c.message("New Currency")
    check("Please enter new currency." in texts, f"rename prompt text, got {texts}")
    same(xs.text_of(xs.find(dialog, ROLE.TEXT)), "Belgian Franc", "name offered")
    xs.keys("ctrl+a")
    xs.type_text("Krugerrand")
    xs.keys("Return")
    c.gone(role, "New Currency")
    c.control(ROLE.PUSH_BUTTON, "Krugerrand")
    c.control(ROLE.TEXT, "Krugerrand amount")
    check(xs.find(c.main(), ROLE.PUSH_BUTTON, "Belgian Franc") is None, "old name gone")

    xs.click(c.button("Krugerrand"), button=3)
    dialog, role, _ = c.message("New Currency")
    xs.keys("ctrl+a")
    xs.type_text("Thaler")
    xs.click(xs.find(dialog, ROLE.PUSH_BUTTON, "Cancel"))
    c.gone(role, "New Currency")
    c.control(ROLE.PUSH_BUTTON, "Krugerrand")
    check(xs.find(c.main(), ROLE.PUSH_BUTTON, "Thaler") is None, "Cancel keeps the name")

    c.enter_amount("100")
    xs.click(c.button("Krugerrand"))
    xs.wait_for("the new name in the label", lambda: c.prompt().get_name() == "Krugerrand")
    same(c.prompt().get_description(), "The currency of the last conversion",
         "what the prompt shows after a conversion")


def edits_a_rate_with_the_close_guard(c):
    rate = "Austrian Schilling per US dollar"
    c.enter_amount("100")  # Ctrl+E must pass the amount box's own end-of-line key
    xs.keys("ctrl+e")
    xs.wait_for("rate boxes on show", lambda: c.showing(ROLE.TEXT, rate))
    check(not c.showing(ROLE.TEXT, "Euro amount"), "results hidden in edit mode")
    check(not c.showing(ROLE.TEXT, "Amount"), "amount hidden in edit mode")
    check(not c.showing(ROLE.TEXT, "Austrian Schilling per Euro"), "only the table in force")
    check(not c.item_has("Exit", "enabled"), "Exit disabled in edit mode")
    check(not c.item_has("Edit Mode", "enabled"), "Edit Mode disabled in edit mode")

    c.retype(rate, "abc")
    xs.keys("ctrl+n")
    _, role, texts = c.message()
    same(texts, ["Please enter a number"], "message for a bad rate")
    check(share(c.control(ROLE.TEXT, rate), is_red) > 0.5, "the bad rate is red")
    c.shot("main-edit", c.main())
    xs.keys("Return")
    c.gone(role, "Coinwise")
    check(c.item_has("Normal Mode", "enabled"), "still in edit mode after a bad rate")

    xs.request_close(MAIN, prefix=True)
    _, role, texts = c.message()
    same(texts, ["Sorry, Can't Exit while in Edit Mode"], "message of the close guard")
    xs.keys("Return")
    c.gone(role, "Coinwise")
    check(c.proc.poll() is None, "the program runs on after the close box in edit mode")
    check(c.showing(ROLE.TEXT, rate), "still in edit mode after the close box")
    same(c.text(rate), "abc", "rate kept after the close box")

    c.retype(rate, "12.5")
    xs.keys("ctrl+n")
    xs.wait_for("normal mode", lambda: c.item_has("Exit", "enabled"))
    check(c.showing(ROLE.TEXT, "Euro amount"), "results back after edit mode")
    check(not c.showing(ROLE.TEXT, rate), "rates hidden after edit mode")
    same(read_settings(c.settings_file)["Values"].get("Text6(0)"), "12.5", "saved rate")

    c.enter_amount("100")
    xs.click(c.button("Austrian Schilling"))
    c.wait_text("US Dollar amount", "8")


def f9_shows_the_large_read_out_while_held(c):
    readout = c.control(ROLE.TEXT, "Large read-out")
    c.focus_main()
    for box in ["Euro amount", "Amount"]:
        xs.click(c.control(ROLE.TEXT, box))
        xs.wait_for(f"focus in {box!r}", lambda: c.focused() == box)
        xs.xdotool("keydown", "F9")
        try:
            xs.wait_for("the read-out", lambda: xs.has_state(readout, "showing"), 5)
            same(xs.text_of(readout), c.text(box), f"read-out of {box!r}")
            time.sleep(1.0)  # held past the keyboard's auto-repeat delay
            check(xs.has_state(readout, "showing"), "the read-out stays while F9 is held")
        finally:
            xs.xdotool("keyup", "F9")
        xs.wait_for("the read-out to go", lambda: not xs.has_state(readout, "showing"), 5)


def f1_opens_the_help_viewer_and_esc_closes_it(c):
    viewer, page = c.open_help()
    check(page.startswith("Coinwise Help\nCoinwise converts"), f"help page: {page[:120]!r}")
    same(c.rates_in_use(viewer), "Rates in use: Your own rates", "rates named above the help")
    c.shot("help", viewer)
    c.close_help()


def about_window_opens_from_the_help_menu(c):
    c.use_menu("Help", "About Coinwise...")
    about, role, texts = c.message("About Coinwise")
    for label in ["Coinwise", "Freeware Version 2.0"]:
        check(label in texts, f"About shows {label!r}, got {texts}")
    check(xs.find(about, ROLE.PUSH_BUTTON, "OK") is not None, "About has OK")
    same(unnamed(about), [], "unnamed controls in About")
    for picture in ["Coinwise icon", "Coinwise logo"]:
        check(any(n.get_name() == picture for n in xs.walk(about)), f"About names {picture!r}")
    c.shot("about", about)
    xs.keys("Escape")
    c.gone(role, "About Coinwise")


def exit_writes_nothing(c):
    with open(c.settings_file, "rb") as f:
        before = f.read()
    c.use_menu("File", "Exit")
    same(c.wait_exit(), 0, "exit code")
    with open(c.settings_file, "rb") as f:
        same(f.read(), before, "settings file after Exit")

    stored = read_settings(c.settings_file)
    same(stored["Startup"]["USDollarBase"], "True", "stored base mode")
    same(stored["DP"]["DP"], "###,##0", "stored display format")
    same(stored["Currency"]["Name2"], "Krugerrand", "stored name")
    same(stored["Values"]["Text6(0)"], "12.5", "stored rate")


# The second run, without any audio server.

def everything_comes_back_and_clicks_stay_silent(c):
    c.ready()
    xs.wait_for("dollar base restored", lambda: c.item_has("Switch to US Dollar Base", "checked"))
    check(c.item_has("Integers Only", "checked"), "precision restored")
    check(not c.item_has("2 Decimals", "checked"), "only one precision checked")
    c.control(ROLE.PUSH_BUTTON, "Krugerrand")
    same(c.text("Austrian Schilling per US dollar"), "12.5", "rate restored")
    same(c.text("Amount"), "1", "amount at start")

    c.enter_amount("100")
    xs.click(c.button("Austrian Schilling"))
    c.wait_text("US Dollar amount", "8")
    same(c.text("Krugerrand amount"), "298", "result with the restored rates")


RATE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows", "main",
                         "fixtures", "daily-all.xml")


def imports_a_rate_file_through_the_file_dialog(c):
    c.focus_main()
    xs.keys("ctrl+o")
    dialog, role, _ = c.message("Import Rates")
    xs.type_text(os.path.abspath(RATE_FILE))
    xs.keys("Return")
    c.gone(role, "Import Rates")
    confirm, role, texts = c.message("Apply Rates")
    check(any("11 December 2026" in t or "2026" in t for t in texts), f"the day shown, got {texts}")
    c.shot("confirm-rates", confirm)
    xs.keys("Return")
    c.gone(role, "Apply Rates")
    xs.wait_for("the rates' day in the title",
                lambda: " \u2013 Rates of " in c.main().get_name())

    # Dollar base, integers: the dollar table derived from the file's day.
    c.enter_amount("100")
    xs.click(c.button("US Dollar"))
    c.wait_text("Euro amount", "93")
    same(c.text("Japanese Yen amount"), "14,957", "result with the bank's rates")
    same(c.text("Krugerrand amount"), "3,727", "a renamed button keeps its rates")
    c.shot("main-bank-rates", c.main())


HISTORY_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rates",
                            "fixtures", "hist.xml")


def import_history(c):
    """Imports a file of three days; the chooser of a past day opens."""
    c.focus_main()
    xs.keys("ctrl+o")
    _, role, _ = c.message("Import Rates")
    xs.type_text(os.path.abspath(HISTORY_FILE))
    xs.keys("Return")
    c.gone(role, "Import Rates")
    return c.message("Rates of a Past Day")


def past_day_is_named_and_chosen_by_keyboard(c):
    dialog, role, _ = import_history(c)
    same(unnamed(dialog), [], "unnamed controls in Rates of a Past Day")
    # The newest day of the file is proposed, its cell read as a date.
    same(c.focused(dialog), "Wednesday, 2 January 2002", "the day proposed")
    for name in ["Date:", "OK", "Cancel", "Wednesday, 2 January 2002"]:
        c.tab_to(dialog, name)
    c.tab_to(dialog, "Cancel", key="shift+Tab")
    c.tab_to(dialog, "Wednesday, 2 January 2002")
    # A holiday: the rates of the last day before it apply, as the dialog says.
    c.tab_to(dialog, "Tuesday, 1 January 2002", key="Left")
    xs.wait_for("the description of the holiday", lambda: xs.find(
        dialog, ROLE.LABEL, "No rates were published on Tuesday, 1 January 2002; the rates of "
                            "Friday, 29 December 2000, the last day before it, apply."))
    same(xs.text_of(xs.find(dialog, ROLE.TEXT, "Date:")), "1 Jan 2002", "the date field")
    c.shot("past-day", dialog)
    xs.keys("Return")
    c.gone(role, "Rates of a Past Day")
    confirm, _, texts = c.message("Apply Rates")
    check(any("29 December 2000" in t for t in texts), f"the day chosen, got {texts}")


def apply_rates_is_named_and_worked_by_keyboard(c):
    confirm, role, _ = c.message("Apply Rates")
    same(unnamed(confirm), [], "unnamed controls in Apply Rates")
    check(xs.find(confirm, ROLE.TABLE, "Rate changes") is not None, "the table of changes named")
    check(xs.find(confirm, ROLE.TEXT, "Rates left as they are") is not None, "the notes named")
    table = xs.find(confirm, ROLE.TABLE, "Rate changes")
    cell = c.focused(confirm)
    check(xs.find(table, ROLE.TABLE_CELL, cell) is not None, f"a cell has the focus, not {cell!r}")
    # Tab leaves the table for the notes and the buttons, and comes back.
    for name in ["Rates left as they are", "OK", "Cancel", cell]:
        c.tab_to(confirm, name)
    c.tab_to(confirm, "Cancel", key="shift+Tab")
    c.shot("confirm-past-day", confirm)
    title = c.main().get_name()
    xs.keys("alt+c")
    c.gone(role, "Apply Rates")
    same(c.main().get_name(), title, "the title after Cancel")


def a_typed_date_is_taken(c):
    dialog, role, _ = import_history(c)
    c.tab_to(dialog, "Date:")
    xs.keys("ctrl+a")
    xs.type_text("2001-02-30")
    xs.keys("Return")
    box, box_role, texts = c.message("Coinwise")
    same(texts, ['"2001-02-30" is not a date.\nType a date such as 15 Mar 2001 or 2001-03-15.'],
         "the message for a day that does not exist")
    check(any(n.get_name() == "Warning" for n in xs.walk(box)), "the message's icon named")
    xs.keys("Return")
    c.gone(box_role, "Coinwise")
    xs.focus("Rates of a Past Day")
    xs.wait_for("focus back in the date field", lambda: c.focused(dialog) == "Date:")
    xs.keys("ctrl+a")
    xs.type_text("2000-12-29")
    xs.keys("Return")
    c.gone(role, "Rates of a Past Day")
    _, confirm_role, texts = c.message("Apply Rates")
    check(any("29 December 2000" in t for t in texts), f"the day typed, got {texts}")
    xs.keys("alt+o")
    c.gone(confirm_role, "Apply Rates")
    xs.wait_for("the typed day in the title", lambda: "Rates of 29 Dec 2000" in c.main().get_name())


def exits_after_the_rates(c):
    c.use_menu("File", "Exit")
    same(c.wait_exit(), 0, "exit code")


FIRST_RUN = [
    starts_with_splash_then_main_window,
    tab_order_follows_the_grid_column_by_column,
    converts_an_amount_and_clicks,
    switches_to_dollar_base,
    precision_applies_from_the_next_click,
    refuses_an_amount_that_is_no_number,
    renames_a_button_and_cancel_keeps_the_name,
    edits_a_rate_with_the_close_guard,
    f9_shows_the_large_read_out_while_held,
    f1_opens_the_help_viewer_and_esc_closes_it,
    about_window_opens_from_the_help_menu,
    exit_writes_nothing,
]
SECOND_RUN = [everything_comes_back_and_clicks_stay_silent,
              imports_a_rate_file_through_the_file_dialog,
              past_day_is_named_and_chosen_by_keyboard,
              apply_rates_is_named_and_worked_by_keyboard,
              a_typed_date_is_taken,
              exits_after_the_rates]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the coinwise executable")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    started = time.monotonic()
    with xs.Session(os.path.join(args.out, "logs"), audio=True) as session:
        if not run_steps(Coinwise(session, args.program, args.out), FIRST_RUN, args.out):
            return 1
        session.stop_audio()
        if not run_steps(Coinwise(session, args.program, args.out, run=2), SECOND_RUN, args.out):
            return 1
    print(f"passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
